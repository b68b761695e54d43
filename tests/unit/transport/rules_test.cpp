// The transport editor's choice lists, the inflow file's two modes, the
// graying and screen-switching rules and the grid advisories, on the store
// with window 0.
#include "editb_fixture.h"

#include <algorithm>
#include <functional>

namespace {

// Six names are more than the four rows that the pollutant grid may show, so one file serves to
// test both limits. Their order matters: EditbPollutantIndex numbers them from 1, which makes SS 1
// and ZN 6.
const char *kSix =
    "locations 10 20\n"
    "pollutant SS mg/l 0\npollutant BOD mg/l 0\npollutant COLI MPN/l 0\n"
    "pollutant TN mg/l 0\npollutant TP mg/l 0\npollutant ZN ug/l 0\n";

// The fields that only a run with pollutants uses.
const int kPollutantFields[][2] = {{7, 3}, {7, 4}, {8, 2}, {8, 3}, {8, 4}};

// The flag is reduced to zero or nonzero before it is compared, and the failure text names the
// screen and field at fault.
void ExpectPollutantFields(bool grayed, const char *what)
{
    for (const auto &f : kPollutantFields)
        EXPECT_EQ(SI[f[0]].CI[f[1]].grayed != 0, grayed) << what << " (" << f[0] << "," << f[1] << ")";
}

// Which of the concentrations (5,5) to (5,8) are open.
std::string OpenConcentrations()
{
    // Pollutant n belongs to field 4 + n, so three pollutants read "xxx-" and none reads "----".
    std::string s;
    for (int c = 5; c <= 8; c++)
        s += SI[5].CI[c].grayed ? '-' : 'x';
    return s;
}

}  // namespace

TEST_F(EditbStore, FixedListsAndNames)
{
    // The element types in the list's order are the codes of card E1 in order.
    std::vector<std::string> types = Choices(3, 5);
    ASSERT_EQ(types.size(), 21u);
    EXPECT_EQ(types[3], "Horseshore");
    EXPECT_EQ(types[7], "Baslet-Handle");
    // The codes have gaps after 15 and after 21, so a place in the list cannot stand for the code:
    // the sixteenth choice has code 19. A type added or moved in the list needs the matching
    // change here.
    const int codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21, 23, 24, 25};
    for (size_t i = 0; i < types.size(); i++)
        EXPECT_EQ(type_num(types[i].c_str()), codes[i]) << types[i];
    EXPECT_EQ(Choices(12, 3), (std::vector<std::string>{"Single-F R", "Multi-F R", "Commercial", "Industrial",
                                                        "U/P lands"}));
    EXPECT_EQ(Choices(12, 4), (std::vector<std::string>{"Metered", "No metered"}));
    EXPECT_EQ(Choices(12, 5), (std::vector<std::string>{"Thousand gal/mo", "Thousand cfs/mo", "Thousand m3/mo"}));
    EXPECT_EQ(Choices(12, 6), (std::vector<std::string>{"No", "Yes"}));
    // Every choice is stored whole in its cell, so the deck finds its code.
    for (int c : {5}) {
        for (const std::string &t : Choices(3, c)) {
            PutRow(3, c, 1, t);
            EXPECT_EQ(Row(3, c, 1), t);
        }
    }
    for (int c = 3; c <= 6; c++)
        for (const std::string &t : Choices(12, c)) {
            PutRow(12, c, 1, t);
            EXPECT_EQ(Row(12, c, 1), t) << c;
        }
    EXPECT_EQ(Row(6, 1, 1), "JAN");
    EXPECT_EQ(Row(6, 1, 12), "DEC");
    EXPECT_EQ(Row(7, 1, 1), "SUN");
    EXPECT_EQ(Row(7, 1, 7), "SAT");
    EXPECT_TRUE(Grayed(4, 2));
    EXPECT_TRUE(Grayed(4, 3));
    for (int s = 14; s <= 17; s++)
        EXPECT_EQ(SI[s].nrows, 0) << s;
    // Any rule grays the month and day names.
    SI[6].CI[1].grayed = SI[7].CI[1].grayed = 0;
    // Field (13,3) has nothing to do with the names. Both flags were just cleared, so they can be
    // set again only by work that the rules do whatever field they are called for.
    Gray(13, 3, "1");
    EXPECT_TRUE(Grayed(6, 1));
    EXPECT_TRUE(Grayed(7, 1));
}

TEST_F(EditbStore, InterfaceFileWithPollutants)
{
    IntFile("EDITA001.int", kSix);
    // The stored count decides the rows, within the limits of the file. Here 3 is below both the
    // six names and the four rows, so the grid gets 3 rows while the field's maximum becomes 4.
    Put(2, 7, "3");
    SI[4].display = 0;
    SI[2].CI[7].grayed = 1;
    Gray(1, 2, "EDITA001.int");
    EXPECT_EQ(SI[4].display, 1);
    EXPECT_EQ(SI[4].nrows, 3);
    // The choice list offers all six names although at most four rows can be filled: the user
    // picks which ones to route.
    EXPECT_EQ(Choices(4, 1), (std::vector<std::string>{"SS", "BOD", "COLI", "TN", "TP", "ZN"}));
    EXPECT_FALSE(Grayed(4, 1));
    EXPECT_EQ(SI[2].CI[7].max, 4);
    EXPECT_FALSE(Grayed(2, 7));
    EXPECT_EQ(OpenConcentrations(), "xxx-");
    ExpectPollutantFields(false, "with pollutants");
    EXPECT_EQ(npollut, 6);
    // The table counts from 0 and pads each name to eight characters, while the choice list shows
    // the same name without its blanks.
    EXPECT_STREQ(pollut[1], "BOD     ");  // the names as stored

    // The count is held at the file's pollutants and at four.
    Put(2, 7, "9");
    IntFile("EDITA002.int", "locations 10\npollutant SS mg/l 0\npollutant BOD mg/l 0\n");
    Gray(1, 2, "EDITA002.int");
    EXPECT_EQ(SI[4].nrows, 2);
    EXPECT_EQ(SI[2].CI[7].max, 2);
    EXPECT_EQ(OpenConcentrations(), "xx--");
    // The stored 9 is still there after the file with two names: the limit of 2 shaped the grid
    // but not the field, so the rows rise again to 4.
    Gray(1, 2, "EDITA001.int");
    EXPECT_EQ(SI[4].nrows, 4);
    EXPECT_EQ(OpenConcentrations(), "xxxx");
}

TEST_F(EditbStore, ErosionAsLastNameIsNotOffered)
{
    // The name ends in a zero byte where the others are padded with blanks, and that is what sets
    // it apart. Its mixed case shows that the comparison ignores case.
    IntFile("EDITA001.int", "locations 10\npollutant SS mg/l 0\npollutant BOD mg/l 0\n"
                            "pollutant \"eROSION\\0\" mg/l 0\n");
    Put(2, 7, "4");
    Gray(1, 2, "EDITA001.int");
    EXPECT_EQ(Choices(4, 1), (std::vector<std::string>{"SS", "BOD"}));
    EXPECT_EQ(SI[4].nrows, 2);
    // The maximum counts the names on offer, 3 - 1 = 2, and the stored count of 4 is held to it as
    // well.
    EXPECT_EQ(SI[2].CI[7].max, 2);
    EXPECT_EQ(npollut, 3);  // the name stays in the table
    // Padded with a blank it is a pollutant like the others.
    IntFile("EDITA002.int", "locations 10\npollutant SS mg/l 0\npollutant Erosion mg/l 0\n");
    Gray(1, 2, "EDITA002.int");
    EXPECT_EQ(Choices(4, 1), (std::vector<std::string>{"SS", "Erosion"}));
}

TEST_F(EditbStore, InterfaceFileWithoutPollutants)
{
    IntFile("EDITA001.int", "locations 10 20\n");
    // Twelve pollutants are more than the editor's table holds: none is taken.
    std::string twelve = "locations 10\n";
    for (int i = 1; i <= 12; i++)
        twelve += "pollutant P" + std::to_string(i) + " mg/l 0\n";
    IntFile("EDITA012.int", twelve);
    Put(2, 7, "2");
    // Three different causes must end in the same state, so that the screens do not depend on why
    // there are no pollutants.
    for (const char *name : {"EDITA001.int", "EDITA404.int", "EDITA012.int"}) {  // none, no file, too many
        // Everything is opened again before each name; otherwise the second and third would pass
        // on what the first had closed.
        SI[4].display = 1;
        SI[4].nrows = 3;
        SI[2].CI[7].grayed = 0;
        for (int c = 5; c <= 8; c++)
            SI[5].CI[c].grayed = 0;
        Gray(1, 2, name);
        EXPECT_EQ(SI[4].display, 0) << name;
        // The hidden grid keeps one row, not zero.
        EXPECT_EQ(SI[4].nrows, 1) << name;
        EXPECT_TRUE(Grayed(2, 7)) << name;
        EXPECT_EQ(SI[2].CI[7].max, 0) << name;
        EXPECT_EQ(OpenConcentrations(), "----") << name;
        ExpectPollutantFields(true, name);
        EXPECT_TRUE(Choices(4, 1).empty()) << name;
        EXPECT_EQ(npollut, 0) << name;
    }
    // A file cut inside its header is read as none, never partly.
    std::string whole = ifx::Int(kSix);
    File("EDITA003.int", whole.substr(0, 450));  // in the names
    Gray(1, 2, "EDITA003.int");
    EXPECT_EQ(SI[4].display, 0);
    EXPECT_EQ(npollut, 0);
    // Names that stood before the cut must not remain in the table, where later lookups would find
    // them.
    EXPECT_STREQ(pollut[0], "");
}

TEST_F(EditbStore, LongInflowNamesAreOpenedWhole)
{
    // Beyond 12 characters the name still opens the file.
    IntFile("EDITA_SECOND_STORM.int", "locations 10\npollutant SS mg/l 0\n");
    Put(2, 7, "1");
    Gray(1, 2, "EDITA_SECOND_STORM.int");
    EXPECT_EQ(Choices(4, 1), (std::vector<std::string>{"SS"}));
    EXPECT_EQ(SI[4].display, 1);
    // The rule is given the .hp name and finds the pollutant list in the companion .HP2 beside it,
    // so the long base name has to survive the change of extension too.
    Floma("HYDROGRAPHS", "SS mg/l 0\r\n");
    Gray(1, 2, "HYDROGRAPHS.hp");
    // In this mode the name goes straight into the grid row, where an interface file would fill
    // the choice list.
    EXPECT_EQ(Row(4, 1, 1), "SS");
}

TEST_F(EditbStore, ChoosingAnotherInterfaceFileClearsTheNames)
{
    // All three files hold the same pollutants, so a cleared row can come only from the change of
    // file name and not from a name that the new file lacks.
    IntFile("EDITA001.int", kSix);
    IntFile("edita001.INT", kSix);  // the same file where names ignore case
    IntFile("EDITA002.int", kSix);
    Put(1, 2, "EDITA001.int");
    Put(2, 7, "2");
    struct Case {
        const char *file;
        const char *name1;  // row 1's name afterwards
    } cases[] = {
        {"EDITA001.int", "TN"},  // the stored file again: kept
        {"edita001.INT", "TN"},  // the same, case ignored
        {"EDITA002.int", ""},    // another file: cleared
    };
    for (const Case &c : cases) {
        // The rows are filled again for each case because the rule clears units and types even
        // when it keeps the names.
        PutRow(4, 1, 1, "TN");
        PutRow(4, 1, 2, "ZN");
        PutRow(4, 2, 1, "mg/l");
        PutRow(4, 3, 2, "0");
        // The new name is passed as an argument while EDITA001.int stays in the store. The rule
        // compares the two, so it has to run before the new value is stored.
        Gray(1, 2, c.file);
        EXPECT_EQ(Row(4, 1, 1), c.name1) << c.file;
        EXPECT_EQ(Row(4, 1, 2), *c.name1 ? "ZN" : "") << c.file;
        EXPECT_EQ(Row(4, 2, 1), "") << c.file;  // units and types: cleared in any case
        EXPECT_EQ(Row(4, 3, 2), "") << c.file;
    }
}

// The .HP2 list supplies names, units, types and their number together. No count is put into (2,7)
// first: three lines give three rows, and both the names and the count are grayed because the file
// settles them.
TEST_F(EditbStore, HydrographProgramMode)
{
    Floma("RUN", "SS mg/l 0\r\nBOD mg/l 1\r\nCOLI MPN/l 2\r\n");
    SI[4].display = 0;
    Gray(1, 2, "RUN.hp");
    EXPECT_EQ(SI[4].display, 1);
    EXPECT_EQ(SI[4].nrows, 3);
    const char *rows[][3] = {{"SS", "mg/l", "0"}, {"BOD", "mg/l", "1"}, {"COLI", "MPN/l", "2"}};
    for (int r = 1; r <= 3; r++)
        for (int c = 1; c <= 3; c++)
            EXPECT_EQ(Row(4, c, r), rows[r - 1][c - 1]) << r << "," << c;
    EXPECT_TRUE(Grayed(4, 1));
    EXPECT_TRUE(Grayed(2, 7));
    EXPECT_EQ(OpenConcentrations(), "xxx-");
    ExpectPollutantFields(false, "FLOMA list");
    EXPECT_EQ(npollut, 3);

    // A list that cannot be opened, and one beyond the tables, give none.
    struct Case {
        const char *what;
        std::function<void()> make;
    } cases[] = {
        {"no list", [] { remove("RUN.HP2"); }},
        {"twelve lines", [] {
             std::string l;
             for (int i = 0; i < 12; i++)
                 l += "P" + std::to_string(i) + " mg/l 0\r\n";
             File("RUN.HP2", l);
         }},
        {"a name of nine", [] { File("RUN.HP2", "SS mg/l 0\r\nNINELETTR mg/l 0\r\n"); }},
    };
    // The cases run in order on one file, which the first removes and the others write anew. One
    // bad line spoils the whole list: the name of nine characters also costs the valid SS before
    // it.
    for (const Case &c : cases) {
        c.make();
        SI[4].display = 1;
        // The extension is in capitals here and in small letters above; both select the same mode.
        Gray(1, 2, "RUN.HP");
        EXPECT_EQ(SI[4].display, 0) << c.what;
        EXPECT_EQ(npollut, 0) << c.what;
        EXPECT_EQ(OpenConcentrations(), "----") << c.what;
        ExpectPollutantFields(true, c.what);
    }
    // A name with neither extension selects no mode: screen 4 stays.
    SI[4].display = 1;
    Gray(1, 2, "RUN");
    EXPECT_EQ(SI[4].display, 1);
    // These are still closed from the last case, which shows that the rule left them alone.
    EXPECT_EQ(OpenConcentrations(), "----");
}

// The mode depends on the extension of the last path component. A dot in a directory name does not
// count, so "my.dir\RUN.hp" has a mode and "my.int\RUN" has none, but a second dot in the file
// name itself rules it out.
TEST_F(EditbStore, InflowModes)
{
    struct Case {
        const char *name;
        EditbMode mode;
    } cases[] = {
        {"EDITA001.int", EDITB_INTERFACE}, {"EDITA001.INT", EDITB_INTERFACE}, {"RUN.hp", EDITB_FLOMA},
        {"RUN.HP", EDITB_FLOMA},           {"RUN", EDITB_NO_MODE},            {"RUN.hp1", EDITB_NO_MODE},
        {"RUN.x.int", EDITB_NO_MODE},      {"my.dir\\RUN.hp", EDITB_FLOMA},   {"", EDITB_NO_MODE},
        {"my.int\\RUN", EDITB_NO_MODE},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EditbInflowMode(c.name), c.mode) << c.name;
}

// Numbers start at 1 and 0 means not found. Case and trailing blanks are ignored, but a leading
// blank is part of the name, so " ZN" is not found. An empty or blank name gives 0 and does not
// match a padded entry.
TEST_F(EditbStore, PollutantNumbersIgnoreTrailingBlanks)
{
    IntFile("EDITA001.int", kSix);
    Gray(1, 2, "EDITA001.int");
    struct Case {
        const char *name;
        int index;
    } cases[] = {
        {"SS", 1}, {"bod", 2}, {"BOD   ", 2}, {"ZN      ", 6}, {" ZN", 0}, {"", 0}, {"   ", 0}, {"NONE", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EditbPollutantIndex(c.name), c.index) << "'" << c.name << "'";
    // Only the first ten names number pollutants.
    std::string eleven = "locations 10\n";
    for (int i = 1; i <= 11; i++)
        eleven += "pollutant P" + std::to_string(i) + " mg/l 0\n";
    IntFile("EDITA002.int", eleven);
    Gray(1, 2, "EDITA002.int");
    // Eleven names still fit the table, unlike twelve, so the 0 for P11 comes from the limit on
    // numbering and not from a file that was refused.
    EXPECT_EQ(EditbPollutantIndex("P10"), 10);
    EXPECT_EQ(EditbPollutantIndex("P11"), 0);
}

// A switch on screen 2 shows a screen only if the fields that govern it in detail agree. Screen
// 11, for example, needs the switch (2,2), process flows in (9,7) and a count above 0 in (9,2);
// with "T" and "0" screen 10 appears and 11 stays hidden.
TEST_F(EditbStore, ControlScreenSwitchesScreens)
{
    struct Case {
        std::function<void()> before;
        int field;
        const char *value;
        std::vector<int> shown, hidden;
    } cases[] = {
        {[] { Put(5, 4, "0.5"); }, 1, "T", {5, 6}, {}},
        {[] { Put(5, 4, "0"); }, 1, "T", {5}, {6}},
        {[] {}, 1, "F", {}, {5, 6}},
        {[] { Put(9, 7, "T"); Put(9, 2, "3"); }, 2, "T", {7, 8, 9, 10, 11, 12}, {}},
        {[] { Put(9, 7, "T"); Put(9, 2, "0"); }, 2, "T", {7, 8, 9, 10, 12}, {11}},
        {[] { Put(9, 7, "F"); Put(9, 2, "3"); }, 2, "T", {7, 8, 9, 12}, {10, 11}},
        {[] {}, 2, "F", {}, {7, 8, 9, 10, 11, 12}},
        {[] {}, 7, "2", {4}, {}},
        {[] {}, 7, "0", {}, {4}},
        // Peak residual moisture: screen 6 with sewer infiltration only.
        {[] { Put(2, 1, "T"); }, 0, "0.2", {6}, {}},
        {[] { Put(2, 1, "F"); }, 0, "0.2", {}, {6}},
        {[] { Put(2, 1, "T"); }, 0, "0", {}, {6}},
        {[] { Put(2, 1, "T"); }, 0, "1e-50", {}, {6}},  // 0 in single precision
    };
    int n = 0;
    for (const Case &c : cases) {
        n++;
        // Each screen starts in the opposite of its expected state: those to be shown start hidden
        // and the others displayed. A rule that does nothing then fails the case.
        for (int s = 4; s <= 12; s++)
            SI[s].display = (short)(std::count(c.shown.begin(), c.shown.end(), s) ? 0 : 1);
        // The fields that the rule looks up must be in the store before it runs, since only the
        // changed field's value is passed to it.
        c.before();
        // Field 0 in the table stands for the moisture field (5,4); the other numbers are fields
        // of screen 2.
        if (c.field == 0)
            Gray(5, 4, c.value);
        else
            Gray(2, c.field, c.value);
        ExpectDisplays(c.shown, c.hidden, n);
    }
}

TEST_F(EditbStore, ConstituentCountSetsThePollutantGrid)
{
    struct Case {
        const char *value;
        int rows;  // -1: left as it was
        const char *open;
        bool grayed;
    } cases[] = {
        {"1", 1, "x---", false}, {"3", 3, "xxx-", false}, {"6", 4, "xxxx", false},
        {"0", -1, "----", true}, {"-2", -1, "----", true}, {"", -1, "----", true},
    };
    for (const Case &c : cases) {
        // Seven is more than the limit of four, so the rule cannot produce it, and finding it
        // afterwards proves that the row count was not touched.
        SI[4].nrows = 7;
        Gray(2, 7, c.value);
        EXPECT_EQ(SI[4].nrows, c.rows < 0 ? 7 : c.rows) << c.value;
        // Zero, a negative number and an empty field all mean no pollutants: the grid is hidden,
        // but its row count is kept.
        EXPECT_EQ(SI[4].display, c.rows > 0 ? 1 : 0) << c.value;
        EXPECT_EQ(OpenConcentrations(), c.open) << c.value;
        ExpectPollutantFields(c.grayed, c.value);
    }
}

// One row with a user shape is enough to force (13,2) to "T" and lock it. When the last such row
// goes, the field is unlocked but its value is not turned back.
TEST_F(EditbStore, UserShapeForcesShapeSuppression)
{
    SI[3].nrows = 3;
    Element(1, "10", "Manhole");
    Element(2, "11", "XSHAP01.PIP");
    Element(3, "12", "Circular");
    Put(13, 2, "F");
    Gray(3, 5, "XSHAP01.PIP");
    EXPECT_EQ(Get(13, 2), "T");
    EXPECT_TRUE(Grayed(13, 2));
    // The grid is changed before the rule runs, because the rule searches the stored rows and not
    // just the value it is given.
    Element(2, "11", "Gothic");
    Gray(3, 5, "Gothic");
    EXPECT_FALSE(Grayed(13, 2));
    EXPECT_EQ(Get(13, 2), "T");  // left as it is
    // Only the rows of the grid count.
    Element(4, "13", "xshap02.pip");
    // The grid has three rows, so the shape left in row 4 is stale data and must not lock the
    // field again.
    Gray(3, 5, "Gothic");
    EXPECT_FALSE(Grayed(13, 2));
}

TEST_F(EditbStore, StudyAreaRowsAndScreens)
{
    // An empty study area list still keeps one row, so the result runs from 1 to 100.
    Gray(9, 1, "0");
    EXPECT_EQ(SI[12].nrows, 1);
    Gray(9, 1, "150");  // held at the field's maximum of 100
    EXPECT_EQ(SI[12].nrows, 100);
    Gray(9, 1, "7");
    EXPECT_EQ(SI[12].nrows, 7);

    Put(9, 7, "F");
    SI[11].display = 1;
    // Process flows are off, so the count of 4 neither shows screen 11 nor sizes it.
    Gray(9, 2, "4");
    EXPECT_EQ(SI[11].display, 0);
    EXPECT_EQ(SI[11].nrows, 1);
    Put(9, 2, "4");
    // Turning process flows on shows the screen from the stored count but does not set its rows;
    // that is left to the rule of the count field.
    Gray(9, 7, "T");
    EXPECT_EQ(SI[11].display, 1);
    EXPECT_EQ(SI[10].display, 1);
    EXPECT_EQ(SI[11].nrows, 1);  // as the last rule of (9,2) left it
    Put(9, 7, "T");
    Gray(9, 2, "250");
    EXPECT_EQ(SI[11].nrows, 100);
    Gray(9, 2, "0");
    EXPECT_EQ(SI[11].display, 0);
    Gray(9, 7, "F");
    EXPECT_EQ(SI[10].display, 0);
    EXPECT_EQ(SI[11].display, 0);

    // With a window the other field comes from the open screen.
    static std::string onscreen;
    RuleOps screenOps = RuleStoreOps;
    // The lambda captures nothing, and it can still reach the text because that variable is
    // static. Fields other than the two under test read as empty.
    screenOps.read = [](HWND, int s, int c, int, char *v) {
        snprintf(v, 256, "%s", s == 9 && (c == 7 || c == 2) ? onscreen.c_str() : "");
    };
    // Any handle that is not null makes the rules read through the operations; this one stands for
    // no real window, and the read function here ignores it.
    HWND dlg = reinterpret_cast<HWND>(1);
    // Store and screen are made to disagree, "F" against "T". Screen 11 can appear with 5 rows
    // only if the screen's value was used.
    Put(9, 7, "F");
    onscreen = "T";
    EditbGrayRules(dlg, 9, 2, 1, "5", screenOps);
    EXPECT_EQ(SI[11].display, 1);
    EXPECT_EQ(SI[11].nrows, 5);
    // The same the other way round: the stored count of 0 would keep screen 11 hidden, while the 3
    // on the screen shows it.
    Put(9, 2, "0");
    onscreen = "3";
    EditbGrayRules(dlg, 9, 7, 1, "T", screenOps);
    EXPECT_EQ(SI[11].display, 1);
}

// The cases sit on the edges of the column ranges. Gravity covers columns 6 to 14 but not 5 or 15,
// and an empty gravity counts as 0. XHEC2 files warn from column 9 and XTANK files from column 8,
// both up to 12. Land use warns at 14 and 19 but not at 13.
TEST_F(EditbStore, GridAdvisories)
{
    const std::string gravity = "When Gravity is less than or equal to 1, additional parameters are not required";
    const std::string hec2 = "When TYPE is XHEC2???.PIP, this parameter is not required";
    const std::string tank = "When TYPE is XTANK???.PIP, this parameter is not required";
    const std::string land = "When LAND is Commercial, Industrial or U/P lands, additional parameters are not required";
    struct Case {
        int s, col;
        int c;               // the cell that decides, in row 2
        const char *value;
        std::vector<std::string> boxes;
    } cases[] = {
        {4, 6, 5, "1", {gravity}},     {4, 14, 5, "", {gravity}},    {4, 9, 5, "0.5", {gravity}},
        {4, 6, 5, "1.01", {}},         {4, 5, 5, "0.5", {}},         {4, 15, 5, "0.5", {}},
        {3, 8, 5, "xhec2a.pip", {}},   {3, 9, 5, "xhec2a.pip", {hec2}}, {3, 12, 5, "XHEC2B.PIP", {hec2}},
        {3, 12, 5, "xtank1.pip", {tank}}, {3, 8, 5, "XTANK1.PIP", {tank}}, {3, 13, 5, "xtank1.pip", {}},
        {3, 6, 5, "Circular", {}},     {12, 14, 3, "commercial", {land}}, {12, 19, 3, "U/P lands", {land}},
        {12, 13, 3, "Industrial", {}}, {12, 14, 3, "Single-F R", {}},
    };
    for (const Case &c : cases) {
        // The deciding value goes into row 2, so an advisory that looked at the first row would
        // miss it.
        PutRow(c.s, c.c, 2, c.value);
        EXPECT_EQ(EditbWarnings(c.s, c.col, 1, 2), c.boxes) << c.s << " col " << c.col << " " << c.value;
    }
}

TEST_F(EditbStore, ElementListsOfTheListScreens)
{
    // The shape list counts from 1, so the single name goes into entry 1. The fixture empties the
    // list again after the test.
    nshape = 1;
    shape[1] = "xshap1.pip";
    const char *rows[][2] = {
        {"1", "Circular"},    {"2", "Manhole"},     {"3", "xhec2a.pip"}, {"4", "xtank1.pip"},
        {"5", "XSHAP1.PIP"},  {"6", "Backwater"},   {"7", "anything"},   {"8", "Flow divider-weir"},
        {"9", "Lift station"}, {"10", "Power F"},
        {"2", "Manhole"},     // a second row with the same number is listed again
        {"", "Manhole"},      // ends the scan
        {"11", "Manhole"},
    };
    // Row 12 has a type but no number, and that ends the scan: element 11 in row 13 appears in
    // neither list.
    for (int r = 1; r <= 13; r++)
        Element(r, rows[r - 1][0], rows[r - 1][1]);
    // The two lists divide the numbered rows between them. Screen 17 takes the pipes, including
    // XHEC2 and XSHAP files and a type it does not know, such as "anything"; manholes, XTANK files
    // and the other structures go to screens 14 to 16.
    EXPECT_EQ(EditbElementList(17), (std::vector<std::string>{"1", "3", "5", "7", "10"}));
    // The call also loads the list into the screen's choices, besides returning it.
    EXPECT_EQ(Choices(17, 1), (std::vector<std::string>{"1", "3", "5", "7", "10"}));
    for (int s = 14; s <= 16; s++)
        EXPECT_EQ(EditbElementList(s), (std::vector<std::string>{"2", "4", "6", "8", "9", "2"})) << s;
    EXPECT_TRUE(EditbElementList(13).empty());
}

TEST_F(EditbStore, FileListsTakeWhatTheirFieldsHold)
{
    // This is 5 + 80 + 4 = 89 characters. Cut to fit, it would name another file, so it is dropped
    // instead.
    std::string longname = "EDITA" + std::string(80, 'X') + ".int";  // beyond the field's 80
    // Interface files first, then FLOMA files; a name that selects no mode,
    // or that the field would not hold whole, is left out.
    EXPECT_EQ(EditbInflowList({"EDITA001.int", "EDITA.x.int", longname, "EDITA002.INT"},
                              {"RUN.hp", "RUN.hpx", "B.HP"}),
              4);
    EXPECT_EQ(Choices(1, 2), (std::vector<std::string>{"EDITA001.int", "EDITA002.INT", "RUN.hp", "B.HP"}));
    // Empty lists must also remove the four choices left by the call before.
    EXPECT_EQ(EditbInflowList({}, {}), 0);
    EXPECT_TRUE(Choices(1, 2).empty());

    EditbTypeList({"xhec2a.pip", "xshap1.pip", "XTANK1.PIP", "xhec2b.pipe", "xshap_with_a_long_name.pip", "other.pip"});
    std::vector<std::string> types = Choices(3, 5);
    // The 21 fixed types stay in front and three pipe files follow. The others fail on the
    // extension, on the prefix or, for the name that starts with xshap, on its length.
    ASSERT_EQ(types.size(), 24u);
    EXPECT_EQ(std::vector<std::string>(types.begin() + 21, types.end()),
              (std::vector<std::string>{"xhec2a.pip", "xshap1.pip", "XTANK1.PIP"}));
}

// The list is rebuilt from the unit switch (2,6) at each call. Metric leaves the cfs and m3
// choices, and the change back leaves gallons alone, so nothing of the previous system remains.
TEST_F(EditbStore, SubareaUnitsFollowTheUnitSystem)
{
    Put(2, 6, "T");
    EditbUnitChoices();
    EXPECT_EQ(Choices(12, 5), (std::vector<std::string>{"Thousand cfs/mo", "Thousand m3/mo"}));
    EditbUnitChoices();  // again: the same, nothing added twice
    EXPECT_EQ(Choices(12, 5), (std::vector<std::string>{"Thousand cfs/mo", "Thousand m3/mo"}));
    Put(2, 6, "F");
    EditbUnitChoices();
    EXPECT_EQ(Choices(12, 5), (std::vector<std::string>{"Thousand gal/mo"}));
}
