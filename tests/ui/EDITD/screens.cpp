// EDITD through its real screens: the inlet files, the weir types, the pick
// lists, the clicks that gray and switch, the character and range messages,
// the string table, the menu, the templates against the screen definitions,
// and a picture of every form screen.
#include "edfixture.h"
#include "screenops.h"

#include "display.h"
#include "editdrules.h"
#include "feids.h"
#include "hooks.h"
#include "moves.h"
#include "screen.h"
#include "validate.h"

#include <algorithm>

namespace {

// Form screens opened one after another by the picture test and the template test. Numbers such as
// 5, 8 and 18 are left out; the tests below treat those as grids and check their rows or their
// display flag.
const int kForms[] = {1, 2, 3, 4, 6, 7, 9, 11, 13, 14, 15, 17, 19, 20, 21, 22, 23};

// The buffer starts empty, so a field for which GetField writes nothing reads as "".
std::string Stored(int s, int c, int k = 1)
{
    char v[256] = "";
    GetField(s, c, k, v);
    return v;
}

// Writes the value straight into the stored data, past the open screen and its graying. Tests that
// depend on graying call Gray_Display_All or SetGroupPass afterwards. Text beyond 255 characters
// is cut by the local buffer, which also gives SetField a writable copy.
void Store(int s, int c, int k, const std::string &text)
{
    char v[256];
    snprintf(v, sizeof v, "%s", text.c_str());
    SetField(s, c, k, v);
}

class EditdScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(ed::CopyInletFiles());
        ui::Start();
    }
    void SetUp() override
    {
        ASSERT_TRUE(hWndMain != 0);
        ui::CloseScreen();
        Readfile("EDITD.DF");
        Gray_Display_All();
        changed = 0;
        screen = 0;
        ui::TakeBoxes();
    }
};

TEST_F(EditdScreens, PictureOfEveryFormScreen)
{
    ShowWindow(hWndMain, SW_SHOWMAXIMIZED);
    ui::Pump();
    for (int s : kForms) {
        // The group screens at pass 2, their pass counter showing.
        HWND dlg = ui::OpenScreen(s, s >= 3 && s <= 18 ? 2 : 1);
        ASSERT_TRUE(dlg) << s;
        RedrawWindow(hWndMain, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        ui::Pump();
        EXPECT_FALSE(ui::Screenshot(hWndMain, "editd_screen" + std::to_string(s)).empty());
        for (int c = 1; c <= SI[s].ncontrols; c++)
            EXPECT_TRUE(ui::Control(dlg, s, c)) << s << "," << c;
    }
    ui::CloseScreen();
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
}

TEST_F(EditdScreens, StartsOnScreenOneWithTheInletFiles)
{
    EXPECT_EQ(ui::Text(hWndMain), "QUELM DYNFLO (EDITD001.inp)");
    HWND dlg = ui::OpenScreen(1, 1);
    ASSERT_TRUE(dlg);
    // Interface files first, then the hydrograph program's.
    EXPECT_EQ(ui::ListItems(ui::Control(dlg, 1, 2), true), (std::vector<std::string>{"EDITA001.INT", "FLOW.hp"}));
    EXPECT_EQ(ui::Text(ui::Control(dlg, 1, 2)), "EDITA001.INT");
    EXPECT_FALSE(IsWindowEnabled(ui::Control(dlg, 1, 8))) << "no hot start: no hot-start file";
    EXPECT_EQ(GetFocus(), ui::Control(dlg, 1, 1));
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));

    // None of either kind: a box, and an empty list.
    ui::CloseScreen();
    ASSERT_TRUE(MoveFileA("EDITA001.INT", "EDITA001.IN_"));
    ASSERT_TRUE(MoveFileA("FLOW.hp", "FLOW.h_"));
    ui::WriteFile("EDITB001.int", "x");  // not a runoff editor's
    dlg = ui::OpenScreen(1, 1);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    EXPECT_TRUE(ui::ListItems(ui::Control(dlg, 1, 2), true).empty());
    ui::CloseScreen();
    DeleteFileA("EDITB001.int");
    ASSERT_TRUE(MoveFileA("EDITA001.IN_", "EDITA001.INT"));
    ASSERT_TRUE(MoveFileA("FLOW.h_", "FLOW.hp"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No pollutagraph / hydrograph files found");
}

TEST_F(EditdScreens, WeirTypesFollowTheJunctionsOutfall)
{
    struct {
        int s;
        const char *free, *gate;
        std::vector<std::string> items;
    } cases[] = {
        {13, "T", "F", {"Transverse"}},
        {13, "F", "T", {"Trans w/ tide"}},
        {13, "F", "F", {"Transverse", "Trans w/ tide"}},
        {14, "F", "T", {"Side flow w/ tide"}},
    };
    for (const auto &c : cases) {
        Store(6, 9, 2, "T");
        Store(6, 10, 2, "T");
        Store(6, 12, 2, c.free);
        Store(6, 13, 2, c.gate);
        HWND dlg = ui::OpenScreen(c.s, 2);
        ASSERT_TRUE(dlg);
        EXPECT_EQ(ui::ListItems(ui::Control(dlg, c.s, 3), true), c.items) << c.s << " " << c.free << c.gate;
        // The keys go to the first field the user can type into.
        EXPECT_EQ(GetFocus(), ui::Control(dlg, c.s, 2)) << c.s;
    }
    ui::CloseScreen();
}

// A weir type chosen for a tide gate, and then the junction made an outfall
// without one: screen 13 offers "Transverse" alone and shows none chosen;
// Next asks for a choice, and the type picked then is the one kept.
TEST_F(EditdScreens, WeirTypeNoLongerOfferedIsAskedFor)
{
    Store(6, 9, 2, "T");
    Store(6, 13, 2, "T");
    Store(13, 3, 2, "Trans w/ tide");
    Gray_Display_All();
    SetGroupPass(18, 2, 1);
    HWND dlg = ui::OpenScreen(6, 2);
    ui::Click(ui::Control(dlg, 6, 12));
    ui::CloseScreen();
    ASSERT_EQ(Stored(6, 13, 2), "F");

    dlg = ui::OpenScreen(13, 2);
    HWND type = ui::Control(dlg, 13, 3);
    EXPECT_EQ(ui::ListItems(type, true), (std::vector<std::string>{"Transverse"}));
    EXPECT_EQ(SendMessageA(type, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_FALSE(ui::Screenshot(hWndMain, "editd_weir_not_offered").empty());
    ui::TakeBoxes();
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_NEXTBUT);  // Next
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << ui::BoxTexts(boxes);
    EXPECT_EQ(boxes[0].text, "You have to select a item from the list.\nDo you want to correct the error?");
    ASSERT_EQ(screen, 13);
    EXPECT_EQ(GetFocus(), ui::Control(hDlgSCREEN, 13, 3));

    ui::PickItem(ui::Control(hDlgSCREEN, 13, 3), "Transverse");
    ui::Command(IDM_NEXTBUT);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_NE(screen, 13);
    EXPECT_EQ(Stored(13, 3, 2), "Transverse");
    ui::CloseScreen();
}

// An interface file that opens but whose inlets cannot be read: chosen on
// screen 1, Next says so and keeps the choice's field focused.
TEST_F(EditdScreens, DamagedInterfaceFileIsReportedWhenChosen)
{
    std::string whole = ui::ReadFile("EDITA001.INT");
    ASSERT_GT(whole.size(), 420u);
    ui::WriteFile("EDITA009.INT", whole.substr(0, 400));
    HWND dlg = ui::OpenScreen(1, 1);
    ui::PickItem(ui::Control(dlg, 1, 2), "EDITA009.INT");
    ui::TakeBoxes();
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_NEXTBUT);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << ui::BoxTexts(boxes);
    EXPECT_EQ(boxes[0].text,
              "RUNOFF interface file is damaged or holds more than 100 inlets: its inlets cannot be checked.\n"
              "Do you want to correct the error?");
    EXPECT_EQ(screen, 1);
    EXPECT_EQ(GetFocus(), ui::Control(hDlgSCREEN, 1, 2));

    // The sample's file passes.
    ui::PickItem(ui::Control(hDlgSCREEN, 1, 2), "EDITA001.INT");
    ui::Command(IDM_NEXTBUT);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ(screen, 2);
    ui::CloseScreen();
    DeleteFileA("EDITA009.INT");
}

TEST_F(EditdScreens, PickListsOfferTheCountedNumbersAndKeepTheChoice)
{
    // EDITD.DF: conduits 1001 and 1002 (both printed), junctions 10, 20, 30
    // (30 plotted).
    HWND dlg = ui::OpenScreen(20, 1);
    HWND list = ui::Control(dlg, 20, 1);
    EXPECT_EQ(ui::ListItems(list, false), (std::vector<std::string>{"1001", "1002"}));
    EXPECT_EQ(ui::ListItems(list, false, true), (std::vector<std::string>{"1001", "1002"}));
    dlg = ui::OpenScreen(21, 1);
    list = ui::Control(dlg, 21, 1);
    EXPECT_EQ(ui::ListItems(list, false), (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_EQ(ui::ListItems(list, false, true), (std::vector<std::string>{"30"}));
    // Choosing 10 as well: stored in list order when the screen closes.
    SendMessageA(list, LB_SETSEL, TRUE, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE), (LPARAM)list);
    ui::Pump();
    ui::CloseScreen();
    EXPECT_EQ(SI[21].nrows, 2);
    char row[256] = "";
    GetArrayField(21, 1, 1, 1, row);
    EXPECT_STREQ(row, "10");
    // A third conduit counted: offered the next time the list opens.
    Store(2, 1, 1, "3");
    Store(3, 1, 3, "1003");
    dlg = ui::OpenScreen(23, 1);
    EXPECT_EQ(ui::ListItems(ui::Control(dlg, 23, 1), false), (std::vector<std::string>{"1001", "1002", "1003"}));
    EXPECT_TRUE(ui::ListItems(ui::Control(dlg, 23, 1), false, true).empty());
    ui::CloseScreen();
}

TEST_F(EditdScreens, ClicksOnTheOpenScreenGrayAndSwitch)
{
    // Each case: a screen at pass 2, the stored values it opens with, what
    // the user does, and the controls and screens that follow.
    struct Case {
        int s;
        std::vector<std::pair<std::pair<int, int>, const char *>> before;  // ((screen, field), value) of pass 2
        int field;
        const char *pick;  // drop-down text to pick, 0 for a click
        std::vector<int> enabled, disabled;  // fields of the open screen
        std::vector<int> shown, hidden;      // display of screens
    } cases[] = {
        {1, {}, 5, 0, {8}, {}, {}, {}},
        {1, {{{1, 5}, "T"}, {{1, 4}, "F"}}, 4, 0, {}, {8}, {}, {}},
        {3, {}, 5, "HEC-2 format", {15, 16}, {7, 9, 12, 8, 6}, {4, 5}, {}},
        {3, {{{3, 5}, "HEC-2 format"}}, 5, "Trapezoid", {13, 14, 7, 9, 12, 8}, {15, 16, 6, 17}, {}, {4, 5}},
        {3, {}, 5, "Egg", {6, 8}, {13, 17}, {}, {}},
        {6, {{{6, 13}, "T"}, {{6, 14}, "Stage-history"}}, 12, 0, {14}, {}, {17, 18}, {}},
        {6, {{{6, 12}, "T"}, {{6, 14}, "Free outfall"}}, 13, 0, {14}, {}, {}, {17, 18}},
        {6, {{{6, 12}, "T"}}, 12, 0, {}, {14}, {}, {17, 18}},
        {6, {{{7, 4}, "T"}}, 6, 0, {}, {}, {7, 8}, {}},
        {6, {{{6, 11}, "T"}}, 11, 0, {}, {}, {}, {15, 16}},
        {7, {}, 4, 0, {8}, {7, 9, 10}, {8}, {}},
        {7, {{{7, 4}, "T"}, {{7, 3}, "F"}}, 5, 0, {9, 10}, {7, 8}, {}, {8}},
        {9, {}, 3, "T-H bottom", {6}, {}, {10}, {}},
        {11, {{{11, 3}, "T-H side"}}, 3, "Side outlet", {}, {7}, {}, {12}},
        {15, {}, 3, "Dynamic head", {13, 14, 15, 16}, {7, 8, 9, 10, 11, 12}, {16}, {}},
        {15, {}, 3, "In-line", {11, 12}, {7, 10, 13, 16}, {}, {16}},
    };
    int n = 0;
    for (const Case &c : cases) {
        n++;
        Readfile("EDITD.DF");
        for (const auto &fv : c.before)
            Store(fv.first.first, fv.first.second, 2, fv.second);
        Gray_Display_All();
        SetGroupPass(18, 2, 1);
        SetGroupPass(5, 2, 1);
        for (int s = 3; s <= 18; s++)
            SI[s].display = (short)(std::count(c.shown.begin(), c.shown.end(), s) ? 0 : 1);
        HWND dlg = ui::OpenScreen(c.s, 2);
        ASSERT_TRUE(dlg) << "case " << n;
        ui::ExpectClickGrays(dlg, c.s, c.field, c.pick, c.enabled, c.disabled, c.shown, c.hidden, n);
        ui::CloseScreen();
    }
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
}

TEST_F(EditdScreens, ScreenSwitchedOnDuringAPassOpensAsThatPassSays)
{
    // Pass 1 was regrayed with its own structure; moving to pass 2 skipped
    // the screen, hidden there.  Made that kind of junction or conduit on the
    // open screen, pass 2 then opens the screen by its own stored type: the
    // fields that type needs can be typed into, the grid after it has pass
    // 2's rows.
    struct Case {
        std::vector<std::pair<std::pair<int, int>, const char *>> pass1, pass2;  // ((screen, field), value)
        int s, field;
        const char *pick;  // drop-down text to pick on screen s, 0 for a click
        std::vector<int> next;  // the screens Next then opens
        std::vector<int> enabled, disabled;  // fields of the last of them
        int grid, rows;  // a grid's rows afterwards (0: none)
    } cases[] = {
        {{{{6, 11}, "T"}, {{15, 3}, "Dynamic head"}},
         {{{6, 11}, "F"}, {{15, 3}, "Off-line"}},
         6, 11, 0, {15}, {7, 8, 9, 10}, {11, 12, 13, 14, 15, 16}, 0, 0},
        {{{{6, 6}, "T"}, {{7, 3}, "F"}, {{7, 4}, "T"}, {{7, 8}, "7"}},
         {{{6, 6}, "F"}, {{7, 3}, "T"}, {{7, 4}, "F"}},
         6, 6, 0, {7}, {7}, {8, 9, 10}, 8, 7},
        {{{{3, 5}, "HEC-2 format"}, {{4, 5}, "7"}},
         {{{3, 5}, "Circular"}, {{4, 5}, "4"}},
         3, 5, "HEC-2 format", {4, 5}, {}, {}, 5, 4},
    };
    int n = 0;
    for (const Case &c : cases) {
        n++;
        Readfile("EDITD.DF");
        for (const auto &fv : c.pass1)
            Store(fv.first.first, fv.first.second, 1, fv.second);
        for (const auto &fv : c.pass2)
            Store(fv.first.first, fv.first.second, 2, fv.second);
        Gray_Display_All();
        SetGroupPass(c.s == 3 ? 5 : 18, 2, 1);
        HWND dlg = ui::OpenScreen(c.s, 2);
        ASSERT_TRUE(dlg) << "case " << n;
        if (c.pick)
            ui::PickItem(ui::Control(dlg, c.s, c.field), c.pick);
        else
            ui::Click(ui::Control(dlg, c.s, c.field));
        for (int want : c.next) {
            ui::Command(IDM_NEXTBUT);  // Next
            ASSERT_EQ(screen, want) << "case " << n;
            EXPECT_EQ(SI[screen].curinst, 2) << "case " << n;
        }
        for (int f : c.enabled)
            EXPECT_TRUE(IsWindowEnabled(ui::Control(hDlgSCREEN, screen, f))) << "case " << n << " field " << f;
        for (int f : c.disabled)
            EXPECT_FALSE(IsWindowEnabled(ui::Control(hDlgSCREEN, screen, f))) << "case " << n << " field " << f;
        if (c.grid == 8) {
            EXPECT_EQ(SI[8].display, 0) << "case " << n << ": a constant area has no points";
        } else if (c.grid) {
            EXPECT_EQ(SI[c.grid].nrows, c.rows) << "case " << n;
        }
        ui::CloseScreen();
    }
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
}

TEST_F(EditdScreens, CheckingOneOutfallGateClearsTheOther)
{
    Store(6, 13, 2, "T");
    Store(6, 14, 2, "Compute coeff");
    SetGroupPass(18, 2, 1);
    HWND dlg = ui::OpenScreen(6, 2);
    ui::Click(ui::Control(dlg, 6, 12));
    EXPECT_EQ(SendMessageA(ui::Control(dlg, 6, 12), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(ui::Control(dlg, 6, 13), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SI[17].display, 1);
    EXPECT_EQ(SI[18].display, 1);
    EXPECT_EQ(SI[17].CI[10].grayed, 0) << "the boundary type the screen shows: computed coefficients";
    ui::CloseScreen();
    EXPECT_EQ(Stored(6, 12, 2), "T");
    EXPECT_EQ(Stored(6, 13, 2), "F");
}

TEST_F(EditdScreens, HighLowWaterValuesSetFourPoints)
{
    Store(6, 12, 2, "T");
    Store(6, 14, 2, "Compute coeff");
    SetGroupPass(18, 2, 1);
    HWND dlg = ui::OpenScreen(17, 2);
    ASSERT_TRUE(IsWindowEnabled(ui::Control(dlg, 17, 10)));
    ui::PickItem(ui::Control(dlg, 17, 10), "High-low water values");
    EXPECT_EQ(ui::Text(ui::Control(dlg, 17, 11)), "4");
    EXPECT_FALSE(IsWindowEnabled(ui::Control(dlg, 17, 11)));
    EXPECT_EQ(SI[18].nrows, 4);
    ui::CloseScreen();
    EXPECT_EQ(Stored(17, 11, 2), "4");
}

TEST_F(EditdScreens, FieldMessages)
{
    // The character checks have their texts in this program; the range
    // messages are 100 x screen + field.
    struct {
        // id is what CheckField must return, 0 meaning accepted. Screen 17, field 11 gives 100 x
        // 17 + 11 = 1711. Ids 1 and 2 report characters that do not fit a real or an integer.
        // Several fields are tried on both sides of a limit: (4,5) takes 98 and refuses 99 with
        // 405, (2,1) takes 0 and refuses 201.
        int s, c;
        const char *value;
        int id;
    } cases[] = {
        {1, 13, "1.5.5", 1},     {1, 14, "3 6", 2},      {2, 1, "x", 2},        {1, 13, "0", 113},
        {1, 13, "20", 0},        {1, 14, "0", 114},      {1, 15, "1001", 115},  {1, 16, "-1", 116},
        {2, 1, "201", 201},      {2, 1, "0", 0},         {2, 2, "0", 202},      {2, 2, "200", 0},
        {2, 5, "0", 205},        {3, 9, "0", 309},       {3, 12, "-0.01", 312}, {4, 5, "99", 405},
        {4, 5, "98", 0},         {6, 5, "-1", 605},      {7, 8, "30", 708},     {9, 6, "0", 906},
        {11, 7, "51", 1107},     {13, 6, "0", 1306},     {17, 11, "21", 1711},  {17, 2, "-90.5", 0},
        {17, 3, "0", 1703},      {1, 12, "1e3", 0},      {6, 1, "07", 0},       {6, 1, "J7", 2},
    };
    screen = 0;
    for (const auto &c : cases) {
        // CheckField gets a writable copy, because the table holds string literals.
        char v[256];
        snprintf(v, sizeof v, "%s", c.value);
        EXPECT_EQ(CheckField(0, c.s, c.c, 1, v), c.id) << "(" << c.s << "," << c.c << ") " << c.value;
    }
}

TEST_F(EditdScreens, ClosingWithABadNumberAsksToCorrectIt)
{
    HWND dlg = ui::OpenScreen(1, 1);
    ui::TypeInto(ui::Control(dlg, 1, 13), "2.0.");
    ui::TakeBoxes();
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_NEXTBUT);  // Next
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << ui::BoxTexts(boxes);
    EXPECT_EQ(boxes[0].text, "Invalid real number input\nDo you want to correct the error?");
    EXPECT_EQ(screen, 1);
    EXPECT_EQ(GetFocus(), ui::Control(hDlgSCREEN, 1, 13));
    ui::CloseScreen();
}

TEST_F(EditdScreens, OutfallQuestionOnTheLastJunction)
{
    // EDITD.DF: junction 30 of three is the outfall.  Unchecked on the last
    // junction's screen, Next asks for one; on another junction it does not.
    Gray_Display_All();
    SetGroupPass(18, 3, 1);
    HWND dlg = ui::OpenScreen(6, 3);
    ui::Click(ui::Control(dlg, 6, 12));
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_NEXTBUT);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << ui::BoxTexts(boxes);
    EXPECT_EQ(boxes[0].text, "At least one outfall junction type is required.\nDo you want to correct the error?");
    EXPECT_EQ(screen, 6);
    ui::CloseScreen();
    SetGroupPass(18, 2, 1);
    ui::OpenScreen(6, 2);
    ui::Command(IDM_NEXTBUT);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    ui::CloseScreen();
}

TEST_F(EditdScreens, StringTable)
{
    ui::ExpectStrings({{14, "QUELM DYNFLO"},
                       {15, "EDITD"},
                       {52, "User's Hydrograph file does not exist."},
                       {53, "RUNOFF interface file does not exist."},
                       {54, "At least one outfall junction type is required."},
                       {55, "Number of selections over the limit (30)."},
                       {56, "RUNOFF interface file is damaged or holds more than 100 inlets: its inlets cannot be "
                            "checked."},
                       {91, "All the inlet #'s from FLOMA are not present."},
                       {92, "All the inlet #'s from RUNOFF are not present."},
                       {93, "You have to select a item from the list."},
                       {96, "Starting time is less than FLOMA start time."},
                       {97, "End of simulation is greater than FLOMA end time."},
                       {102, "No inlet hydrographs file selected!"},
                       {110, "Hydrograph/Pollutograph file units is in METRIC,  DYNFLO units must match."},
                       {111, "Hydrograph/Pollutograph file is in U.S. units, DYNFLO units must match."},
                       {112, "Invalid input for Starting time of simulation (hour)."},
                       {201, "Number of channels/conduits must be between 0 and 200."},
                       {202, "Number of junctions must be between 1 and 200."},
                       {312, "Invalid input for Manning's n coefficient."},
                       {405, "Number of elev/station points must be between 1 and 98."},
                       {605, "Invalid input for Initial depth above junction invert elevation."},
                       {708, "Number of stage/storage area points must be between 1 and 29."},
                       {801, "Invalid input for AREA (JUN #)."},
                       {906, "Number of discharge coeff/area points must be between 1 and 50."},
                       {1001, "Invalid input for TIME (JUN#)."},
                       {1107, "Number of discharge coeff/area points must be between 1 and 50."},
                       {1406, "Invalid input for Weir length."},
                       {1506, "Invalid input for High pumping rate."},
                       {1602, "Invalid input for DEPTH OFF (JUN #)."},
                       {1711, "Number of input points must be between 1 and 20."},
                       {1802, "Invalid input for STAGE."}});
    // No bar buttons, no file templates, no import filter.
    ui::ExpectNoStrings({17, 18, 27, 37, 40, 41, 42, 43});
    // Every field with a range in the screen definitions has its message,
    // and so has every rule of the editor's own.
    ui::ExpectMessageTexts({EDITD_MSG_NOHYDROGRAPH, EDITD_MSG_NOINTERFACE, EDITD_MSG_NOOUTFALL, EDITD_MSG_TOOMANY,
                            EDITD_MSG_BADINTERFACE, EDITD_MSG_FLOMAINLETS, EDITD_MSG_RUNOFFINLETS, EDITD_MSG_CHOOSE,
                            EDITD_MSG_EARLY, EDITD_MSG_LATE, EDITD_MSG_NOINLETFILE, EDITD_MSG_METRIC,
                            EDITD_MSG_USUNITS},
                           {});
}

TEST_F(EditdScreens, MenuEDITD)
{
    EXPECT_EQ(ui::MenuText(GetMenu(hWndMain)),
              std::string(ui::kFileEditToolMenus) +
                  "&Utilities\n  2400 &Setup output file viewer...\n" +
                  ui::kHelpMenu);
    // Four framework buttons on the bar and no others of the program's own.
    for (int id : {3000, 3010, 3020, 3030})
        EXPECT_FALSE(GetDlgItem(hWndMain, id)) << id;
}

TEST_F(EditdScreens, FormTemplatesMatchTheScreenDefinitions)
{
    // Every field's control has the class its kind needs, a button shows the
    // field's label, every radio button lies inside the group box before it,
    // the caption is the screen's title, and every label fits its text.
    for (int s : kForms) {
        HWND dlg = ui::OpenScreen(s, 1);
        ASSERT_TRUE(dlg) << s;
        EXPECT_EQ(ui::Text(dlg), std::string(MemText(SI[s].screentitle))) << s;
        HDC dc = GetDC(dlg);
        HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(dlg, WM_GETFONT, 0, 0));
        RECT box = {0, 0, 0, 0};
        for (int c = 1; c <= SI[s].ncontrols; c++) {
            HWND h = ui::Control(dlg, s, c);
            ASSERT_TRUE(h) << s << "," << c;
            char cls[32] = "";
            GetClassNameA(h, cls, sizeof cls);
            LONG style = GetWindowLongA(h, GWL_STYLE) & 0x0F;
            int kind = SI[s].CI[c].controltype;
            std::string label = MemText(SI[s].CI[c].label);
            HWND text = GetDlgItem(dlg, c);
            switch (kind) {
            case 1:
                EXPECT_STREQ(cls, "Edit") << s << "," << c;
                ASSERT_TRUE(text) << s << "," << c << " has no label";
                EXPECT_EQ(ui::Text(text), label) << s << "," << c;
                break;
            case 3:
                EXPECT_STREQ(cls, "ComboBox") << s << "," << c;
                ASSERT_TRUE(text) << s << "," << c << " has no label";
                EXPECT_EQ(ui::Text(text), label) << s << "," << c;
                break;
            case 7: EXPECT_STREQ(cls, "ListBox") << s << "," << c; break;
            case 4:
            case 5:
            case 6:
                EXPECT_STREQ(cls, "Button") << s << "," << c;
                EXPECT_EQ(style, kind == 4 ? BS_CHECKBOX : kind == 5 ? BS_GROUPBOX : BS_RADIOBUTTON) << s << "," << c;
                EXPECT_EQ(ui::Text(h), label) << s << "," << c;
                text = h;
                break;
            default: ADD_FAILURE() << "kind " << kind << " at " << s << "," << c;
            }
            if (text && kind != 5 && kind != 7) {
                // The text's extent in the dialog's font, and a button's box.
                RECT r;
                GetClientRect(text, &r);
                SIZE ext = {0, 0};
                GetTextExtentPoint32A(dc, label.c_str(), (int)label.size(), &ext);
                int room = r.right - (kind == 4 || kind == 6 ? GetSystemMetrics(SM_CXMENUCHECK) + 4 : 0);
                EXPECT_LE(ext.cx, room) << s << "," << c << " \"" << label << "\" is cut";
            }
            if (kind == 3) {
                // Every choice shows whole beside the arrow.
                RECT r;
                GetClientRect(h, &r);
                for (const std::string &item : ui::ListItems(h, true)) {
                    SIZE ext = {0, 0};
                    GetTextExtentPoint32A(dc, item.c_str(), (int)item.size(), &ext);
                    EXPECT_LE(ext.cx, r.right - GetSystemMetrics(SM_CXVSCROLL) - 4)
                        << s << "," << c << " \"" << item << "\" is cut";
                }
            }
            RECT r;
            GetWindowRect(h, &r);
            if (kind == 5) {
                box = r;
            } else if (kind == 6) {
                EXPECT_TRUE(r.left >= box.left && r.right <= box.right && r.top >= box.top && r.bottom <= box.bottom)
                    << s << "," << c << " outside its group box";
            }
        }
        SelectObject(dc, old);
        ReleaseDC(dlg, dc);
    }
    ui::CloseScreen();
}

// The delete dialog opened in a folder whose path is wider than the
// dialog's folder line: the line shows the path shortened in its middle,
// never cut at its end (which reads as another folder).
TEST_F(EditdScreens, DeleteDialogShowsALongFolderShortenedNotCut)
{
    std::string deep = ui::WorkDir() + "\\an input folder with a long name\\another folder below it";
    CreateDirectoryA((ui::WorkDir() + "\\an input folder with a long name").c_str(), 0);
    CreateDirectoryA(deep.c_str(), 0);
    ASSERT_TRUE(SetCurrentDirectoryA(deep.c_str()));
    std::string shown;
    LONG style = 0;
    int room = 0, wide = 0;
    ui::OnDialog([&](HWND dlg) {
        HWND line = GetDlgItem(dlg, stc1);
        shown = ui::Text(line);
        style = GetWindowLongA(line, GWL_STYLE);
        RECT r;
        GetClientRect(line, &r);
        room = r.right;
        HDC dc = GetDC(line);
        HGDIOBJ old = SelectObject(dc, (HGDIOBJ)SendMessageA(line, WM_GETFONT, 0, 0));
        SIZE ext = {0, 0};
        GetTextExtentPoint32A(dc, shown.c_str(), (int)shown.size(), &ext);
        wide = ext.cx;
        SelectObject(dc, old);
        ReleaseDC(line, dc);
        PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    ui::Command(IDM_DELETE);
    ui::Pump(5);
    ui::OnDialog(nullptr);
    SetCurrentDirectoryA(ui::WorkDir().c_str());
    ASSERT_NE(std::string::npos, shown.find("another folder below it")) << shown;
    ASSERT_GT(wide, room) << "the folder fits the line: nothing to shorten";
    EXPECT_EQ(SS_PATHELLIPSIS, style & SS_ELLIPSISMASK) << "the folder line cuts the path at its end";
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
}

}  // namespace
