// The graying and screen-switching rules, the grid advisories, the fixed and
// the built choice lists, on the store with window 0.
#include "edita_fixture.h"

#include <functional>
#include <vector>

// Field values are put into the store first, then Gray is called with the screen, field and new
// text as if the user had just changed it, and the effect is read from the grayed and display
// members of SI. Rules look at other fields as well, so the order of Put and Gray matters. The
// advisory and list tests use the same store through EditaWarnings and EditaBuildLists, which look
// at several screens to answer for one.
TEST_F(EditaStore, SweepingDaysFollowTheRunLength)
{
    // The limit is 30 days in each unit: 720 hours, 43200 minutes or 2592000 seconds, tested at
    // the limit and just below. Dates are compared as year times 1000 plus day of the year, so
    // 01/10/91 less 12/20/90 is 91010 - 90354 = 656, and the fields are open though the dates are
    // three weeks apart. Within one year the difference is exact: 06/13/91 less 05/14/91 is 164 -
    // 134 = 30.
    struct Case {
        const char *unit, *length, *start;
        int field;  // the field whose change runs the rule
        bool grayed;
    } cases[] = {
        {"Days", "29.5", "05/14/91", 6, true},
        {"Days", "30", "05/14/91", 6, false},
        {"Hours", "719", "05/14/91", 6, true},
        {"Hours", "720", "05/14/91", 6, false},
        {"Minutes", "43199", "05/14/91", 7, true},
        {"Minutes", "43200", "05/14/91", 7, false},
        {"Seconds", "2591999", "05/14/91", 7, true},
        {"Seconds", "2592000", "05/14/91", 7, false},
        {"Days", "abc", "05/14/91", 6, true},  // not a number: 0
        {"days", "1", "05/14/91", 6, false},   // units are compared exactly
        // Ending date: day-number differences as they are.
        {"Ending Date (mm/dd/yy)", "06/02/91", "05/14/91", 6, true},
        {"Ending Date (mm/dd/yy)", "06/13/91", "05/14/91", 6, false},
        {"Ending Date (mm/dd/yy)", "01/10/91", "12/20/90", 7, false},  // 656 "days"
        {"Ending Date (mm/dd/yy)", "05/20/91", "05/14/91", 5, true},
        {"Days", "1", "05/14/91", 5, false},  // the start date with any other unit ungrays
    };
    for (const Case &c : cases) {
        Put(1, 5, c.start);
        Put(1, 6, c.length);
        Put(1, 7, c.unit);
        // Both fields start in the opposite state, so a rule that did nothing would fail the case.
        SI[6].CI[11].grayed = SI[6].CI[12].grayed = c.grayed ? 0 : 1;
        // The rule gets the text of the changed field as an argument, and it has to be the same
        // text that was put into the store for that field.
        const char *value = c.field == 5 ? c.start : c.field == 6 ? c.length : c.unit;
        Gray(1, c.field, value);
        EXPECT_EQ(Grayed(6, 11), c.grayed) << c.unit << " " << c.length << " field " << c.field;
        EXPECT_EQ(Grayed(6, 12), c.grayed) << c.unit << " " << c.length << " field " << c.field;
    }
}

TEST_F(EditaStore, MetFileWithoutEvaporationGraysItsChoice)
{
    Put(2, 8, "T");
    Put(2, 9, "F");
    // The met file has the flag for no evaporation data, so field 8 is closed and field 9 is
    // chosen in its place. Field 8 keeps its T, which means that both hold T while it is grayed.
    Gray(1, 2, MetPath("METEVAP.MET"));
    EXPECT_TRUE(Grayed(2, 8));
    EXPECT_EQ(Get(2, 9), "T");
    EXPECT_EQ(Get(2, 8), "T");  // left as it was

    Gray(1, 2, MetPath("METGOOD.MET"));
    EXPECT_FALSE(Grayed(2, 8));
    // Grayed by hand, because the good file has just opened the field and the missing file's
    // effect could not be seen otherwise.
    SI[2].CI[8].grayed = 1;
    Gray(1, 2, MetPath("NOSUCH.MET"));  // cannot be opened: as without the flag
    EXPECT_FALSE(Grayed(2, 8));
}

TEST_F(EditaStore, ControlScreenSwitchesScreens)
{
    // The cases run in order on one store, and those with an empty first function build on the
    // state the previous case left. Screen 10 needs three things together: fields 1 and 2 of
    // screen 2 and field 9 of screen 6. Whichever of them changes last, the rule has to check the
    // others. Screen 17 likewise needs field 6 of screen 6.
    struct Case {
        std::function<void()> before;
        int field;
        const char *value;
        std::vector<int> shown, hidden;
    } cases[] = {
        {[] { Put(2, 2, "T"); Put(6, 9, "T"); }, 1, "T", {14, 10}, {}},
        {[] { Put(2, 2, "F"); Put(6, 9, "T"); SI[10].display = 0; }, 1, "T", {14}, {10}},
        {[] {}, 1, "F", {}, {10, 14}},
        {[] { Put(2, 1, "T"); Put(6, 9, "T"); Put(6, 6, "T"); for (int s = 6; s <= 18; s++) SI[s].display = 0; },
         2, "T", {6, 7, 8, 9, 10, 17, 18}, {}},
        {[] { Put(2, 1, "F"); Put(6, 9, "T"); Put(6, 6, "F"); for (int s = 6; s <= 18; s++) SI[s].display = 0; },
         2, "T", {6, 7, 8, 9, 18}, {10, 17}},
        {[] {}, 2, "F", {}, {6, 7, 8, 9, 10, 17, 18}},
        {[] {}, 4, "T", {}, {3, 4, 5, 15, 16}},
        {[] {}, 5, "T", {3, 15}, {4, 5, 16}},
        {[] { for (int s = 3; s <= 16; s++) SI[s].display = 0; }, 6, "T", {3, 4, 5, 15, 16}, {}},
        {[] { SI[3].display = 1; }, 4, "F", {3}, {}},  // no rule but for "T"
    };
    int n = 0;
    for (const Case &c : cases) {
        n++;
        // Must run before Gray, since it sets the other fields and the display flags that the rule
        // reads or changes.
        c.before();
        Gray(2, c.field, c.value);
        ExpectDisplays(c.shown, c.hidden, n);
    }
}

TEST_F(EditaStore, SnowmeltChoiceGraysItsFields)
{
    // Single-event snowmelt leaves fields 1 to 3 of screen 3 open and closes 4 to 10, in line with
    // the three values the import takes from a C1 card. Choosing field 6 turns this round and
    // closes field 3 of screen 15, which field 4 opens again.
    Gray(2, 5, "T");
    for (int c = 4; c <= 10; c++)
        EXPECT_TRUE(Grayed(3, c)) << c;
    EXPECT_FALSE(Grayed(3, 3));
    EXPECT_FALSE(Grayed(15, 3));
    Gray(2, 6, "T");
    for (int c = 4; c <= 10; c++)
        EXPECT_FALSE(Grayed(3, c)) << c;
    EXPECT_TRUE(Grayed(15, 3));
    Gray(2, 4, "T");
    EXPECT_FALSE(Grayed(15, 3));
}

TEST_F(EditaStore, QualityScreenSetsRowsAndSwitches)
{
    // The count of constituents sets the rows of two grids at once, screens 7 and 10, and is cut
    // to the maximum. The 3 set afterwards is what the 0 and -4 below must leave in place.
    Gray(6, 1, "12");  // above the field's maximum of 9
    EXPECT_EQ(SI[7].nrows, 9);
    EXPECT_EQ(SI[10].nrows, 9);
    Gray(6, 1, "3");
    EXPECT_EQ(SI[7].nrows, 3);
    Gray(6, 1, "0");  // 0 leaves them
    EXPECT_EQ(SI[7].nrows, 3);
    Gray(6, 1, "-4");  // a negative count leaves them too
    EXPECT_EQ(SI[7].nrows, 3);
    EXPECT_EQ(SI[10].nrows, 3);
    // The land use count has its own maximum: 7 is cut to 5.
    Gray(6, 2, "7");
    EXPECT_EQ(SI[8].nrows, 5);

    Put(2, 2, "T");
    Gray(6, 6, "T");
    EXPECT_FALSE(Grayed(6, 7));
    EXPECT_FALSE(Grayed(6, 8));
    EXPECT_EQ(SI[17].display, 1);
    Gray(6, 6, "F");
    EXPECT_TRUE(Grayed(6, 7));
    EXPECT_TRUE(Grayed(6, 8));
    EXPECT_EQ(SI[17].display, 0);

    // Screen 10 is shown if field 1 of screen 2 is T as well. It is hidden by hand before each T,
    // so that the rule itself must show it or leave it hidden.
    Put(2, 1, "T");
    SI[10].display = 0;
    Gray(6, 9, "T");
    EXPECT_EQ(SI[10].display, 1);
    Put(2, 1, "F");
    SI[10].display = 0;
    Gray(6, 9, "T");
    EXPECT_EQ(SI[10].display, 0);
    SI[10].display = 1;
    Gray(6, 9, "F");
    EXPECT_EQ(SI[10].display, 0);
}

TEST_F(EditaStore, SubcatchmentsSetRowsAndNumbers)
{
    // Unlike the constituent count, a 0 is not ignored here but raised to 1, and 250 is cut to the
    // 100 rows of the grids. Six screens follow this one number.
    Gray(12, 1, "0");
    for (int s = 13; s <= 18; s++)
        EXPECT_EQ(SI[s].nrows, 1) << s;
    Gray(12, 1, "250");
    for (int s = 13; s <= 18; s++)
        EXPECT_EQ(SI[s].nrows, 100) << s;
    Gray(12, 1, "3");
    EXPECT_EQ(SI[16].nrows, 3);

    Gray(12, 2, "Green-Ampt");
    EXPECT_TRUE(Grayed(12, 3));
    // Field 3 is open for the exact text "Horton" alone among the three tried, so a change to that
    // choice text would also have to be made in the rule.
    Gray(12, 2, "Horton");
    EXPECT_FALSE(Grayed(12, 3));
    Gray(12, 2, "horton");  // exact texts
    EXPECT_TRUE(Grayed(12, 3));

    PutRow(13, 2, 1, "21");
    PutRow(13, 2, 2, "22");
    PutRow(13, 2, 3, "23");
    // One number has changed, but the whole column is copied into column 1 of screens 14 to 18:
    // rows 1 and 3 must arrive there too, not just the 22 that is passed.
    Gray(13, 2, "22");
    for (int s = 14; s <= 18; s++)
        for (int r = 1; r <= 3; r++)
            EXPECT_EQ(Row(s, 1, r), std::to_string(20 + r)) << s << " row " << r;
}

// The fields behave as groups of buttons: 4 opens fields 5 to 8 while 2 and 3 close them, and 17
// opens field 18 while 15 and 16 close it. The opening button is pressed again between the checks,
// because a field that is already grayed could not show the next button's effect. Setting 17 to F
// closes field 18 too.
TEST_F(EditaStore, PrintControlGraysWithTheButtons)
{
    Gray(19, 4, "T");
    for (int c = 5; c <= 8; c++)
        EXPECT_FALSE(Grayed(19, c));
    Gray(19, 2, "T");
    for (int c = 5; c <= 8; c++)
        EXPECT_TRUE(Grayed(19, c));
    Gray(19, 4, "T");
    Gray(19, 3, "T");
    EXPECT_TRUE(Grayed(19, 5));
    Gray(19, 17, "T");
    EXPECT_FALSE(Grayed(19, 18));
    Gray(19, 16, "T");
    EXPECT_TRUE(Grayed(19, 18));
    Gray(19, 17, "T");
    Gray(19, 15, "T");
    EXPECT_TRUE(Grayed(19, 18));
    Gray(19, 17, "T");
    Gray(19, 17, "F");
    EXPECT_TRUE(Grayed(19, 18));
}

TEST_F(EditaStore, GridAdvisories)
{
    // The cases share one store, so values from earlier ones stay unless replaced; that is why
    // several set a second field they need empty or F. Texts such as "NO BUILDUP" and "cir w/weir"
    // are recognized although the choice lists write them with other capitals. An orifice on a
    // plain circular channel raises two boxes, and the warning comes before the information.
    struct Case {
        std::function<void()> row;  // fills row 1
        int screen, col;
        std::vector<std::string> texts;
        std::vector<std::string> captions;
    } cases[] = {
        {[] { PutRow(7, 4, 1, "NO BUILDUP"); Put(2, 4, "F"); }, 7, 6, {"FUNCTION is not required"}, {"WARNING"}},
        {[] { PutRow(7, 4, 1, "Fraction"); }, 7, 6, {"FUNCTION is not required"}, {"WARNING"}},
        {[] { PutRow(7, 4, 1, "Exponential"); }, 7, 6, {}, {}},
        {[] { PutRow(7, 4, 1, "Exponential"); Put(2, 4, "T"); }, 7, 7, {"LINK-SNOW should be No."}, {"WARNING"}},
        {[] { PutRow(7, 4, 1, "Exponential"); Put(2, 4, "F"); }, 7, 7, {}, {}},
        {[] { PutRow(7, 4, 1, "Mich-men"); }, 7, 12, {"FOURTH and FIFTH buildup are not required"}, {"WARNING"}},
        {[] { PutRow(7, 4, 1, "Fraction"); }, 7, 11, {}, {}},
        {[] { PutRow(11, 3, 1, "cir w/weir"); PutRow(11, 12, 1, ""); }, 11, 10, {"DEPTH is not required"}, {"WARNING"}},
        {[] { PutRow(11, 3, 1, "Dummy"); PutRow(11, 12, 1, ""); }, 11, 12, {"Field is not required with Dummy TYPE"}, {"WARNING"}},
        {[] { PutRow(11, 3, 1, "Dummy"); }, 11, 3, {}, {}},
        {[] { PutRow(11, 3, 1, "Circular"); PutRow(11, 12, 1, "Orifice"); }, 11, 13,
         {"Field is not required with this TYPE", "WELEV -  elev. of orifice centerline in square ft [m]."},
         {"WARNING", "INFORMATION"}},
        {[] { PutRow(11, 3, 1, "Trap w/weir"); PutRow(11, 12, 1, "V N weir"); }, 11, 15,
         {"SPILL - angle of the notch in degrees."}, {"INFORMATION"}},
        {[] { PutRow(11, 3, 1, "Trap w/weir"); PutRow(11, 12, 1, "B N weir"); }, 11, 13,
         {"WELEV represents elevation of weir in ft [m]."}, {"INFORMATION"}},
        {[] { Put(12, 2, "Horton"); }, 13, 12, {"COEFF1 - Max. initial infiltration rate in/hr [mm/hr]"}, {"INFORMATION"}},
        {[] { Put(12, 2, "Green-Ampt"); }, 13, 13,
         {"COEFF2- Saturated hydraulic conductivity of soil in/hr [mm/hr]"}, {"INFORMATION"}},
        {[] { Put(12, 2, "Green-Ampt"); }, 13, 14, {"COEFF3- Initial moisture deficit for soil (fraction)"}, {"INFORMATION"}},
        {[] { Put(12, 2, "Horton"); }, 13, 11, {}, {}},
    };
    int n = 0;
    for (const Case &c : cases) {
        n++;
        c.row();
        std::vector<EditaBox> boxes = EditaWarnings(c.screen, c.col, 1, 1);
        // Asserted and not just expected, as the loop below uses the number of boxes to index the
        // expected texts.
        ASSERT_EQ(boxes.size(), c.texts.size()) << "case " << n;
        for (size_t i = 0; i < boxes.size(); i++) {
            EXPECT_EQ(boxes[i].text, c.texts[i]) << "case " << n;
            EXPECT_EQ(boxes[i].caption, c.captions[i]) << "case " << n;
        }
    }
}

TEST_F(EditaStore, FixedChoiceLists)
{
    EditaFixedLists();
    // Every fixed list, exactly and in order: the deck compares these texts.
    struct Case {
        int s, c;
        std::vector<std::string> texts;
    } cases[] = {
        {1, 7, {"Seconds", "Minutes", "Hours", "Days", "Ending Date (mm/dd/yy)"}},
        {7, 3, {"mg/l", "MPN/l", "OTHER"}},
        {7, 4, {"Fraction", "Power-linear", "Exponential", "Mich-men", "No buildup"}},
        {7, 5, {"Power-Exp", "R.Curve/N", "R.Curve/B"}},
        {7, 6, {"F(gutter len)", "F(area)", "Constant"}},
        {7, 7, {"Yes", "No"}},
        {8, 2, {"Power-linear", "Exponential", "Michaelis-Menton"}},
        {8, 3, {"F(gutter len)", "F(area)", "Constant"}},
        {11, 3, {"Trapezoidal", "Circular", "Dummy", "Parabolic", "Trap w/weir", "Cir w/weir", "Par w/weir"}},
        {11, 12, {"B N weir", "V N weir", "Orifice"}},
        {12, 2, {"Horton", "Green-Ampt"}},
        {14, 3, {"No", "Yes"}},
        {14, 4, {"Yes", "No"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Choices(c.s, c.c), c.texts) << c.s << "," << c.c;
    // Column 1 of these screens is a copy of the subcatchment numbers from screen 13, so it is
    // closed to typing.
    for (int s = 14; s <= 18; s++)
        EXPECT_TRUE(Grayed(s, 1)) << s;
    // Every choice fits its field.
    for (int s = 1; s <= 23; s++)
        for (int c = 1; c <= SI[s].ncontrols; c++)
            for (const std::string &t : Choices(s, c))
                EXPECT_LE((int)t.size(), SI[s].CI[c].length) << s << "," << c << " " << t;
    // Calling it again does not double the lists.
    EditaFixedLists();
    EXPECT_EQ(Choices(12, 2), (std::vector<std::string>{"Horton", "Green-Ampt"}));
}

TEST_F(EditaStore, ListsBuiltFromOtherScreens)
{
    // The lists for screens 21 and 22 run through columns 1 and 2 of screen 11, then column 3 of
    // screen 13, and drop repeats: 5 and 7, then 9 since 7 is known, then 11 since 9 is. The
    // result of EditaBuildLists names the fields whose lists were built.
    PutRow(11, 1, 1, "5");
    PutRow(11, 1, 2, "7");
    PutRow(11, 1, 3, "");
    PutRow(11, 2, 1, "7");
    PutRow(11, 2, 2, "9");
    PutRow(11, 2, 3, "");
    PutRow(13, 3, 1, "9");
    PutRow(13, 3, 2, "11");
    PutRow(13, 3, 3, "");
    EXPECT_EQ(EditaBuildLists(21), std::vector<int>{1});
    EXPECT_EQ(Choices(21, 1), (std::vector<std::string>{"5", "7", "9", "11"}));
    EditaBuildLists(22);
    EXPECT_EQ(Choices(22, 1), (std::vector<std::string>{"5", "7", "9", "11"}));

    // Screen 23 reads on past empty rows and keeps repeats.
    PutRow(11, 1, 1, "5");
    PutRow(11, 1, 2, "");
    PutRow(11, 1, 3, "5");
    EditaBuildLists(23);
    EXPECT_EQ(Choices(23, 1), (std::vector<std::string>{"5", "5"}));
    // The others stop at the first empty row.
    EditaBuildLists(21);
    // The same texts come out by another way. Column 1 now stops after its first 5, and the 7 is
    // found in column 2 instead.
    EXPECT_EQ(Choices(21, 1), (std::vector<std::string>{"5", "7", "9", "11"}));

    PutRow(7, 1, 1, "LEAD");
    PutRow(7, 1, 2, "ZINC");
    PutRow(7, 1, 3, "LEAD");
    PutRow(7, 1, 4, "");
    // One pass fills both columns of screen 9, which pair one constituent with another. The second
    // LEAD is dropped.
    EditaBuildLists(9);
    EXPECT_EQ(Choices(9, 1), (std::vector<std::string>{"LEAD", "ZINC"}));
    EXPECT_EQ(Choices(9, 2), (std::vector<std::string>{"LEAD", "ZINC"}));
    PutRow(8, 1, 1, "RESID");
    PutRow(8, 1, 2, "ABCDEFGHIJ");
    PutRow(8, 1, 3, "COMM");
    PutRow(8, 1, 4, "");
    EditaBuildLists(18);
    EXPECT_EQ(Choices(18, 2), (std::vector<std::string>{"RESID", "ABCDEFGHIJ", "COMM"}));
    // Screen 5 has no list that depends on other screens, so no field is reported.
    EXPECT_TRUE(EditaBuildLists(5).empty());
}

TEST_F(EditaStore, ListBuilderStopsAtHundredRows)
{
    for (int r = 1; r <= 100; r++)
        PutRow(11, 1, r, std::to_string(r));
    EditaBuildLists(23);
    EXPECT_EQ(Choices(23, 1).size(), 100u);
    // With column 1 already full this offers 300 different numbers to the list for screen 21, of
    // which 200 are kept.
    for (int r = 1; r <= 100; r++) {
        PutRow(11, 2, r, std::to_string(200 + r));
        PutRow(13, 3, r, std::to_string(400 + r));
    }
    EditaBuildLists(21);
    EXPECT_EQ(Choices(21, 1).size(), 200u);  // the scratch table's limit
}

TEST_F(EditaStore, AdvisoriesReadOtherScreensAtTheGridsInstance)
{
    // The field of another screen is read at the instance the grid passes,
    // whatever that screen's own current instance says.
    struct Case {
        int screen, col;
        int other;  // the screen whose field decides
        const char *text;
    } cases[] = {
        {13, 12, 12, "COEFF1 - Max. initial infiltration rate in/hr [mm/hr]"},
        {7, 7, 2, "LINK-SNOW should be No."},
    };
    // These values go in before the current instance is moved, so they belong to the instance that
    // the grid passes and not to instance 2.
    Put(12, 2, "Horton");
    Put(2, 4, "T");
    PutRow(7, 4, 1, "Exponential");
    for (const Case &c : cases) {
        short kept = SI[c.other].curinst;
        SI[c.other].curinst = 2;
        std::vector<EditaBox> boxes = EditaWarnings(c.screen, c.col, 1, 1);
        // Put back before the assertion, which leaves the test at once if it fails and would skip
        // the line.
        SI[c.other].curinst = kept;
        ASSERT_EQ(boxes.size(), 1u) << c.screen << "," << c.col;
        EXPECT_EQ(boxes[0].text, c.text);
    }
}
