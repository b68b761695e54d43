// The codes, the fixed and built choice lists, the graying and
// screen-switching rules and the growth of the two repeated groups, on the
// store with window 0 (and, for the rules that act on the open screen, a
// stand-in window whose controls are a table).
#include "editd_fixture.h"

#include <map>
#include <utility>
#include <vector>

namespace {

// A stand-in for the open screen: its controls' texts, and what the rules
// showed in them.
std::map<std::pair<int, int>, std::string> controls;
std::vector<std::string> shown;
HWND const kScreen = (HWND)1;

void ControlRead(HWND h, int s, int c, int inst, char *v)
{
    if (!h) {
        RuleStoreOps.read(h, s, c, inst, v);
        return;
    }
    snprintf(v, 256, "%s", controls[{s, c}].c_str());
}
void ControlShow(HWND h, int s, int c, int, char *v)
{
    if (h) {
        controls[{s, c}] = v;
        shown.push_back(std::to_string(s) + "," + std::to_string(c) + "=" + v);
    }
}
int ControlSelected(HWND h, int s, int, int *, int) { return h ? atoi(controls[{s, 1}].c_str()) : -1; }
const RuleOps kOpenOps = {ControlRead, RuleStoreOps.gray, RuleStoreOps.ungray,
                          ControlShow, ControlSelected, RuleStoreOps.listcontrol};

}  // namespace

TEST(EditdCodes, ShapeAndBoundaryTexts)
{
    struct {
        const char *text;
        int shape, boundary;
    } cases[] = {
        {"Circular", 1, 0},      {"RECTANGULAR", 2, 0},    {"horseshoe", 3, 0},      {"Egg", 4, 0},
        {"Baskethandle", 5, 0},  {"Trapezoid", 6, 0},      {"Parabolic", 7, 0},      {"HEC-2 format", 8, 0},
        {"hec-2", 8, 0},         {"Hec-2 section 4", 8, 0}, {"HEC-", 0, 0},          {"Circular ", 0, 0},
        {"", 0, 0},              {"Free outfall", 0, 1},   {"constant ELEV", 0, 2},  {"Tide coeff", 0, 3},
        {"Compute coeff", 0, 4}, {"Stage-history", 0, 5},  {"Stage history", 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ctype_num(c.text), c.shape) << c.text;
        EXPECT_EQ(btype_num(c.text), c.boundary) << c.text;
    }
    EXPECT_EQ(EditdInletKindOf("EDITA001.INT"), EDITD_INLET_INTERFACE);
    EXPECT_EQ(EditdInletKindOf("flow.Hp"), EDITD_INLET_FLOMA);
    EXPECT_EQ(EditdInletKindOf("RUN.OLD.HP"), EDITD_INLET_NONE);  // the text after the first "."
    EXPECT_EQ(EditdInletKindOf("C:\\my.hp\\FLOW"), EDITD_INLET_NONE);
    EXPECT_EQ(EditdInletKindOf("C:\\my.dir\\FLOW.hp"), EDITD_INLET_FLOMA);
}

TEST_F(EditdStore, FixedChoiceLists)
{
    struct {
        int s, c;
        std::vector<std::string> items;
    } lists[] = {
        {2, 8, {"Explicit", "Enhanced explicit", "Iterative explicit"}},
        {2, 9, {"Normal and dynamic", "Normal"}},
        {2, 10, {"Depth", "Elevation"}},
        {2, 11, {"Normal or critical", "Critical", "Normal"}},
        {3, 5, {"Circular", "Rectangular", "Horseshoe", "Egg", "Baskethandle", "Trapezoid", "Parabolic", "HEC-2 format"}},
        {6, 14, {"Free outfall", "Constant elev", "Tide coeff", "Compute coeff", "Stage-history"}},
        {9, 3, {"Bottom outlet", "T-H bottom"}},
        {11, 3, {"Side outlet", "T-H side"}},
        {13, 3, {"Transverse", "Trans w/ tide"}},
        {14, 3, {"Side flow", "Side flow w/ tide"}},
        {15, 3, {"Off-line", "In-line", "Dynamic head"}},
        {17, 10, {"Tidal height", "High-low water values"}},
    };
    for (const auto &l : lists)
        EXPECT_EQ(Choices(l.s, l.c), l.items) << l.s << "," << l.c;
}

TEST_F(EditdStore, GrayingAndScreenSwitching)
{
    // Each case: stored values first, then one field changed; the fields
    // grayed and ungrayed and the screens shown and hidden afterwards.
    struct Case {
        std::vector<std::pair<std::pair<int, int>, const char *>> before;  // ((s, c), value) of pass 1
        int s, c;
        const char *value;
        std::vector<std::pair<int, int>> grayed, ungrayed;
        std::vector<int> shown, hidden;
    } cases[] = {
        {{}, 1, 4, "T", {{1, 8}}, {}, {}, {}},
        {{}, 1, 6, "T", {}, {{1, 8}}, {}, {}},
        {{{{3, 5}, "HEC-2 format"}}, 2, 1, "3", {}, {}, {3, 4, 5}, {}},
        {{{{3, 5}, "Circular"}}, 2, 1, "3", {}, {}, {3}, {}},
        {{}, 2, 1, "0", {}, {}, {}, {3, 4, 5}},
        {{}, 2, 1, "-1", {}, {}, {}, {3, 4, 5}},  // held at 0
        {{}, 3, 5, "Circular", {{3, 8}, {3, 6}, {3, 13}, {3, 14}, {3, 17}, {3, 15}, {3, 16}},
         {{3, 7}, {3, 9}, {3, 12}}, {}, {4, 5}},
        {{}, 3, 5, "Egg", {{3, 13}, {3, 15}}, {{3, 6}, {3, 8}, {3, 7}}, {}, {4, 5}},
        {{}, 3, 5, "Trapezoid", {{3, 6}, {3, 17}}, {{3, 8}, {3, 13}, {3, 14}}, {}, {4, 5}},
        {{}, 3, 5, "Parabolic", {{3, 13}}, {{3, 17}}, {}, {4, 5}},
        {{}, 3, 5, "hec-2 x", {{3, 8}, {3, 6}, {3, 7}, {3, 9}, {3, 12}, {3, 17}}, {{3, 15}, {3, 16}}, {4, 5}, {}},
        {{}, 3, 5, "Spline", {{3, 6}, {3, 15}}, {{3, 8}, {3, 7}}, {}, {4, 5}},  // code 0: "otherwise"
        {{}, 4, 5, "12", {}, {}, {5}, {}},
        {{}, 4, 5, "0", {}, {}, {}, {5}},
        {{{{7, 4}, "T"}}, 6, 6, "T", {}, {}, {7, 8}, {}},
        {{{{7, 4}, "F"}}, 6, 6, "T", {}, {}, {7}, {}},
        {{}, 6, 6, "F", {}, {}, {}, {7, 8}},
        {{{{9, 3}, "t-h BOTTOM"}}, 6, 7, "T", {}, {}, {9, 10}, {}},
        {{{{9, 3}, "Bottom outlet"}}, 6, 7, "T", {}, {}, {9}, {}},
        {{}, 6, 7, "F", {}, {}, {}, {9, 10}},
        {{{{11, 3}, "T-H side"}}, 6, 8, "T", {}, {}, {11, 12}, {}},
        {{}, 6, 8, "F", {}, {}, {}, {11, 12}},
        {{}, 6, 9, "T", {}, {}, {13}, {}},
        {{}, 6, 10, "F", {}, {}, {}, {14}},
        {{{{15, 3}, "Dynamic head"}}, 6, 11, "T", {}, {}, {15, 16}, {}},
        {{{{15, 3}, "Off-line"}}, 6, 11, "T", {}, {}, {15}, {}},
        {{{{6, 13}, "F"}}, 6, 12, "T", {}, {{6, 14}}, {17, 18}, {}},
        {{{{6, 13}, "F"}}, 6, 12, "F", {{6, 14}}, {}, {}, {17, 18}},
        {{}, 6, 14, "Free outfall", {}, {}, {}, {17, 18}},
        {{}, 6, 14, "Constant elev", {{17, 3}, {17, 4}, {17, 10}, {17, 11}, {17, 13}}, {{17, 2}}, {17}, {18}},
        {{}, 6, 14, "Tide coeff", {{17, 10}, {17, 11}, {17, 12}}, {{17, 2}, {17, 3}, {17, 4}, {17, 9}}, {17}, {18}},
        {{}, 6, 14, "Compute coeff", {{17, 2}, {17, 4}, {17, 9}}, {{17, 3}, {17, 10}, {17, 11}, {17, 12}, {17, 13}}, {17, 18}, {}},
        {{}, 6, 14, "Stage-history", {{17, 2}, {17, 3}, {17, 10}, {17, 12}}, {{17, 11}, {17, 13}}, {17, 18}, {}},
        {{}, 6, 14, "Tide", {{17, 2}, {17, 3}, {17, 9}, {17, 10}, {17, 11}, {17, 12}, {17, 13}}, {}, {17}, {18}},
        {{}, 7, 3, "T", {{7, 8}, {7, 9}, {7, 10}}, {{7, 7}}, {}, {8}},
        {{}, 7, 4, "T", {{7, 7}, {7, 9}, {7, 10}}, {{7, 8}}, {8}, {}},
        {{}, 7, 5, "T", {{7, 7}, {7, 8}}, {{7, 9}, {7, 10}}, {}, {8}},
        {{}, 7, 8, "30", {}, {}, {8}, {}},
        {{}, 9, 3, "T-H bottom", {}, {{9, 6}}, {10}, {}},
        {{}, 9, 3, "Bottom outlet", {{9, 6}}, {}, {}, {10}},
        {{}, 11, 3, "T-H side", {}, {{11, 7}}, {12}, {}},
        {{}, 11, 3, "Side outlet", {{11, 7}}, {}, {}, {12}},
        {{}, 15, 3, "Off-line", {{15, 11}, {15, 12}, {15, 13}, {15, 16}}, {{15, 7}, {15, 10}}, {}, {16}},
        {{}, 15, 3, "In-line", {{15, 7}, {15, 10}, {15, 13}, {15, 16}}, {{15, 11}, {15, 12}}, {}, {16}},
        {{}, 15, 3, "Dynamic head", {{15, 7}, {15, 12}}, {{15, 13}, {15, 16}}, {16}, {}},
        {{}, 17, 10, "Tidal height", {}, {{17, 11}}, {}, {}},
    };
    int n = 0;
    for (const Case &c : cases) {
        n++;
        for (int s = 1; s <= numofscreens; s++) {
            SI[s].display = 1;
            for (int f = 1; f < MAXCONTROLS; f++)
                SI[s].CI[f].grayed = 0;
        }
        for (int s : c.shown)
            SI[s].display = 0;
        for (const auto &g : c.grayed)
            SI[g.first].CI[g.second].grayed = 0;
        for (const auto &u : c.ungrayed)
            SI[u.first].CI[u.second].grayed = 1;
        for (const auto &b : c.before)
            Put(b.first.first, b.first.second, 1, b.second);
        EditdGrayRules(0, c.s, c.c, 1, c.value, RuleStoreOps);
        for (const auto &g : c.grayed)
            EXPECT_TRUE(Grayed(g.first, g.second)) << "case " << n << ": " << g.first << "," << g.second;
        for (const auto &u : c.ungrayed)
            EXPECT_FALSE(Grayed(u.first, u.second)) << "case " << n << ": " << u.first << "," << u.second;
        for (int s : c.shown)
            EXPECT_EQ(SI[s].display, 1) << "case " << n << ": screen " << s;
        for (int s : c.hidden)
            EXPECT_EQ(SI[s].display, 0) << "case " << n << ": screen " << s;
        ASSERT_EQ(Readfile(EDITD_DEFAULTS), 0);
    }

    // What a rule leaves alone stays as it was: the natural-channel screens
    // when the first conduit is no natural channel, screen 8 for a storage
    // without points, screens 17 and 18 while the other gate is checked, the
    // hot-start file for a radio button that was left.
    struct Stays {
        std::pair<int, int> before;
        const char *stored;
        int s, c;
        const char *value;
        int screen;
    } stays[] = {
        {{3, 5}, "Circular", 2, 1, "2", 4},
        {{7, 4}, "F", 6, 6, "T", 8},
        {{9, 3}, "Bottom outlet", 6, 7, "T", 10},
        {{11, 3}, "Side outlet", 6, 8, "T", 12},
        {{15, 3}, "In-line", 6, 11, "T", 16},
        {{6, 12}, "T", 6, 13, "F", 17},
        {{1, 1}, "", 1, 5, "F", 0},
    };
    for (const Stays &c : stays)
        for (int d : {0, 1}) {
            Put(c.before.first, c.before.second, 1, c.stored);
            SI[c.screen].display = (short)d;
            SI[1].CI[8].grayed = (short)d;
            SI[6].CI[14].grayed = (short)d;
            EditdGrayRules(0, c.s, c.c, 1, c.value, RuleStoreOps);
            EXPECT_EQ(SI[c.screen].display, d) << c.s << "," << c.c << " screen " << c.screen;
            EXPECT_EQ(SI[1].CI[8].grayed, d) << c.s << "," << c.c;
            EXPECT_EQ(SI[6].CI[14].grayed, d) << c.s << "," << c.c;
        }
}

TEST_F(EditdStore, FieldsCopiedToOtherScreens)
{
    Type(6, 1, 2, "207");
    for (int s : {7, 9, 11, 13, 14, 15, 17})
        EXPECT_EQ(Get(s, 1, 2), "207") << s;
    EXPECT_EQ(Get(7, 1, 1), "10");  // the other passes keep theirs
    Type(3, 15, 2, "12");
    EXPECT_EQ(Get(4, 1, 2), "12");
}

TEST_F(EditdStore, CountsGiveTheGridsTheirRowsWithinTheirMaxima)
{
    // "5000" or "-1" typed as a count: never more rows than the field and
    // the grid allow, never fewer than none.
    struct {
        int s, c, grid;
        const char *value;
        int rows, display;
    } cases[] = {
        {4, 5, 5, "7", 7, 1},     {4, 5, 5, "98", 98, 1},  {4, 5, 5, "5000", 98, 1}, {4, 5, 5, "-1", 0, 0},
        {4, 5, 5, "0", 0, 0},     {4, 5, 5, "abc", 0, 0},  {7, 8, 8, "29", 29, 1},   {7, 8, 8, "30", 29, 1},
        {9, 6, 10, "50", 50, 1},  {9, 6, 10, "51", 50, 1}, {11, 7, 12, "3", 3, 1},   {17, 11, 18, "21", 20, 1},
        {17, 11, 18, "-20", 0, 0},
    };
    for (const auto &c : cases) {
        SI[c.grid].display = (short)!c.display;
        EditdGrayRules(0, c.s, c.c, 1, c.value, RuleStoreOps);
        EXPECT_EQ(SI[c.grid].nrows, c.rows) << c.s << "," << c.c << " = " << c.value;
        EXPECT_EQ(SI[c.grid].display, c.display) << c.s << "," << c.c << " = " << c.value;
    }
}

TEST_F(EditdStore, HighLowWaterValuesSetFourPoints)
{
    SI[18].nrows = 9;
    Type(17, 10, 2, "High-low water values");
    EXPECT_EQ(Get(17, 11, 2), "4");
    EXPECT_EQ(SI[18].nrows, 4);
    EXPECT_TRUE(Grayed(17, 11));
    // On the open screen the four goes into the control; the store waits
    // for the screen to close.
    Put(17, 11, 3, "9");
    EditdGrayRules(kScreen, 17, 10, 3, "High-low water values", kOpenOps);
    EXPECT_EQ(controls[std::make_pair(17, 11)], "4");
    EXPECT_EQ(Get(17, 11, 3), "9");
    Type(17, 10, 2, "Tidal height");
    EXPECT_FALSE(Grayed(17, 11));
}

TEST_F(EditdStore, OutfallOnTheOpenJunctionScreen)
{
    // Checking one gate clears the other in its control and switches 17 and
    // 18 by the boundary type the screen shows.
    controls.clear();
    shown.clear();
    controls[{6, 13}] = "T";
    controls[{6, 14}] = "Free outfall";
    SI[17].display = SI[18].display = 1;
    EditdGrayRules(kScreen, 6, 12, 1, "T", kOpenOps);
    EXPECT_EQ(shown, (std::vector<std::string>{"6,13=F"}));
    EXPECT_EQ(SI[17].display, 0);
    EXPECT_FALSE(Grayed(6, 14));
    controls[{6, 14}] = "Stage-history";
    EditdGrayRules(kScreen, 6, 13, 1, "T", kOpenOps);
    EXPECT_EQ(SI[17].display, 1);
    EXPECT_EQ(SI[18].display, 1);
    EXPECT_TRUE(Grayed(17, 2));
    // Unchecking both: the boundary type grays and 17, 18 go.
    controls[{6, 12}] = "F";
    EditdGrayRules(kScreen, 6, 13, 1, "F", kOpenOps);
    EXPECT_TRUE(Grayed(6, 14));
    EXPECT_EQ(SI[17].display, 0);
    EXPECT_EQ(SI[18].display, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"6,13=F", "6,12=F"}));
    // With no window nothing else is shown or changed in the store.
    Put(6, 13, 1, "T");
    EditdGrayRules(0, 6, 12, 1, "T", RuleStoreOps);
    EXPECT_EQ(Get(6, 13), "T");
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(EditdStore, NewPassesTakeTheDefaultsWhenAStoredCountGrows)
{
    // EDITD.DF: conduits 1001 (pass 1, circular 1.5) and 1002.  Raising a
    // stored count of 3 to 5 fills passes 4 and 5 from instance 1 of the
    // defaults file, grid rows included; 3 stays as it was.
    Put(2, 1, 1, "3");
    Put(3, 1, 3, "1003");
    PutRow(5, 1, 3, 1, "77");
    EditdGrayRules(0, 2, 1, 1, "5", RuleStoreOps);
    for (int k : {4, 5}) {
        EXPECT_EQ(Get(3, 1, k), "1001") << k;
        EXPECT_EQ(Get(3, 5, k), "Circular") << k;
        EXPECT_EQ(Get(3, 7, k), "1.5") << k;
        EXPECT_EQ(Get(4, 8, k), "400") << k;
        EXPECT_EQ(Row(5, 1, k, 2), "100") << k;
    }
    EXPECT_EQ(Get(3, 1, 3), "1003");
    EXPECT_EQ(Row(5, 1, 3, 1), "77");
    for (int s = 3; s <= 5; s++)
        EXPECT_EQ(SI[s].jumpmax, 5) << s;
    EXPECT_NE(SI[6].jumpmax, 5) << "the junction group is another";

    // The stored count is still 3 (the screen has not closed): a second
    // change copies the defaults into 4 to 6 again.
    Put(3, 1, 4, "edited");
    EditdGrayRules(0, 2, 1, 1, "6", RuleStoreOps);
    EXPECT_EQ(Get(3, 1, 4), "1001");
    EXPECT_EQ(Get(3, 1, 6), "1001");

    // Lowering keeps the passes above; from 0 nothing is copied.
    Put(2, 1, 1, "6");
    EditdGrayRules(0, 2, 1, 1, "2", RuleStoreOps);
    EXPECT_EQ(Get(3, 1, 6), "1001");
    EXPECT_EQ(SI[5].jumpmax, 2);
    Put(2, 2, 1, "0");
    EditdGrayRules(0, 2, 2, 1, "5", RuleStoreOps);
    EXPECT_EQ(Get(6, 1, 4), "");
    EXPECT_EQ(SI[18].jumpmax, 5);
    EXPECT_EQ(SI[6].jumpmax, 5);
}

TEST_F(EditdStore, GroupCountsAreHeldToTheirMaxima)
{
    // 5000 typed as the junction count makes 200 passes, not 5000.
    Put(2, 2, 1, "3");
    EditdGrayRules(0, 2, 2, 1, "5000", RuleStoreOps);
    EXPECT_EQ(SI[18].jumpmax, 200);
    EXPECT_EQ(SI[6].totalinst, 200);
    EXPECT_EQ(Get(6, 1, 200), "10");
    EXPECT_EQ(Get(6, 1, 201), "");
    EditdGrayRules(0, 2, 1, 1, "-1", RuleStoreOps);
    EXPECT_EQ(SI[5].jumpmax, 0);
    EXPECT_EQ(SI[3].display, 0);
}

TEST_F(EditdStore, NoDefaultsFileNoValues)
{
    remove(EDITD_DEFAULTS);
    Put(2, 2, 1, "3");
    EditdGrayRules(0, 2, 2, 1, "4", RuleStoreOps);
    EXPECT_EQ(Get(6, 1, 4), "");
    EXPECT_EQ(SI[6].jumpmax, 4);
}

TEST_F(EditdStore, WeirTypesFollowTheOutfall)
{
    struct {
        int s;
        const char *weir, *free, *gate;
        std::vector<std::string> items;
    } cases[] = {
        {13, "T", "T", "F", {"Transverse"}},
        {13, "T", "F", "T", {"Trans w/ tide"}},
        {13, "T", "T", "T", {"Transverse"}},
        {13, "F", "T", "F", {"Transverse", "Trans w/ tide"}},
        {13, "T", "F", "F", {"Transverse", "Trans w/ tide"}},
        {14, "T", "T", "F", {"Side flow"}},
        {14, "T", "F", "T", {"Side flow w/ tide"}},
        {14, "F", "F", "T", {"Side flow", "Side flow w/ tide"}},
    };
    for (const auto &c : cases) {
        Put(6, c.s == 13 ? 9 : 10, 2, c.weir);
        Put(6, 12, 2, c.free);
        Put(6, 13, 2, c.gate);
        EditdWeirList(c.s, 2);
        EXPECT_EQ(Choices(c.s, 3), c.items) << c.s << " " << c.weir << c.free << c.gate;
    }
}

TEST_F(EditdStore, PickListsOfferTheNumbersOfTheCountedPasses)
{
    // EDITD.DF: conduits 1001, 1002; junctions 10, 20, 30.
    Put(3, 1, 3, "1003");  // a stored pass beyond the count
    EXPECT_EQ(EditdPickList(20), (std::vector<std::string>{"1001", "1002"}));
    EXPECT_EQ(Choices(22, 1), (std::vector<std::string>{}));
    EXPECT_EQ(EditdPickList(22), EditdPickList(23));
    EXPECT_EQ(EditdPickList(19), (std::vector<std::string>{"10", "20", "30"}));
    Put(6, 1, 2, "");
    EXPECT_EQ(EditdPickList(21), (std::vector<std::string>{"10", "30"}));
    Put(2, 1, 1, "0");
    EXPECT_TRUE(EditdPickList(20).empty());
    EXPECT_TRUE(Choices(20, 1).empty());
    Put(2, 1, 1, "5000");
    EXPECT_EQ(EditdPickList(23).size(), 3u);
}

TEST_F(EditdStore, SavedPassesKeepTheirGridRows)
{
    // A grid of a group has one row count, the current pass's: saving while
    // a pass with fewer points is current keeps the others' points.
    // Conduit 1 has seven points, conduit 2 the four of EDITD.DF and is
    // current with a count of 3.
    for (int r = 1; r <= 7; r++)
        PutRow(5, 1, 1, r, std::to_string(100 + r));
    Type(4, 5, 2, "3");
    ASSERT_EQ(SI[5].nrows, 3);
    ASSERT_EQ(Savefile("SAVED.INP"), 0);
    ASSERT_EQ(Readfile("SAVED.INP"), 0);
    EXPECT_EQ(SI[5].nrows, 7);
    EXPECT_EQ(Row(5, 1, 1, 7), "107");
    EXPECT_EQ(Row(5, 1, 2, 4), "105");
    EXPECT_EQ(Row(5, 1, 2, 5), "");
}
