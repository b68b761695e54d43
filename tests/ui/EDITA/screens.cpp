// EDITA through its real screens: the met-file list, typing a length,
// changing its unit, the print lists built from other screens, the grid
// advisories, the sibling programs, and a picture of every form screen.
#include "screenops.h"
#include "edita_res.h"
#include "uitest.h"

#include "display.h"
#include "editarules.h"
#include "hooks.h"
#include "femsgs.h"
#include "globals.h"
#include "ronescr.h"
#include "screen.h"
#include "storage.h"
#include "validate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Copies the five files of one met set under a new base name. The fatal assertion leaves only this
// helper: the first file that fails is reported and the rest are skipped, but the caller goes on.
void CopyMetSet(const char *from, const char *as)
{
    for (const char *ext : {".MET", ".MT1", ".MT2", ".MT3", ".MT4"})
        ASSERT_TRUE(ui::CopyTestData(std::string("edita/") + from + ext, std::string(as) + ext)) << from << ext;
}

void StoreRow(int s, int c, int row, const std::string &text)
{
    char v[256];
    snprintf(v, sizeof v, "%s", text.c_str());
    SetArrayField(s, c, 1, row, v);
}


class EditaScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CopyMetSet("METGOOD", "STORM");
        CopyMetSet("METEVAP", "METEVAP");
        ui::Start();
    }
    void SetUp() override
    {
        ASSERT_TRUE(hWndMain != 0);
        ui::CloseScreen();
        Readfile("EDITA.DF");
        for (int s = 1; s <= numofscreens; s++)
            SI[s].display = 1;
        Gray_Display_All();
        changed = 0;
        screen = 0;
        ui::TakeBoxes();
    }
};

TEST_F(EditaScreens, StartsOnScreenOneWithTheMetFiles)
{
    EXPECT_EQ(ui::Text(hWndMain), "QUELM RUNOFF (EDITA001.INP)");
    HWND dlg = ui::OpenScreen(1);
    ASSERT_TRUE(dlg);
    std::vector<std::string> files = ui::ListItems(ui::Control(dlg, 1, 2), true);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"METEVAP.MET", "STORM.MET"}));
    EXPECT_EQ(ui::Text(ui::Control(dlg, 1, 2)), "STORM.MET");
    EXPECT_EQ(ui::ListItems(ui::Control(dlg, 1, 7), true).size(), 5u);
    EXPECT_TRUE(ui::TakeBoxes().empty());
}

TEST_F(EditaScreens, ChoosingAMetFileWithoutEvaporation)
{
    HWND dlg = ui::OpenScreen(1);
    EXPECT_FALSE(SI[2].CI[8].grayed);
    ui::PickItem(dlg, ui::Control(dlg, 1, 2), "METEVAP.MET");
    EXPECT_EQ(SI[2].CI[8].grayed, 1);
    EXPECT_EQ(ui::Stored(2, 9), "T");
    ui::PickItem(dlg, ui::Control(dlg, 1, 2), "STORM.MET");
    EXPECT_EQ(SI[2].CI[8].grayed, 0);
    dlg = ui::OpenScreen(2);
    EXPECT_TRUE(IsWindowEnabled(ui::Control(dlg, 2, 8)));
}

TEST_F(EditaScreens, TypingALengthAndChangingItsUnit)
{
    HWND dlg = ui::OpenScreen(1);
    ui::PickItem(dlg, ui::Control(dlg, 1, 7), "Days");
    ui::TypeInto(ui::Control(dlg, 1, 6), "20");
    SetFocus(ui::Control(dlg, 1, 8));  // leaving the field runs its rule
    ui::Pump();
    EXPECT_EQ(SI[6].CI[11].grayed, 1);
    EXPECT_EQ(SI[6].CI[12].grayed, 1);
    ui::TypeInto(ui::Control(dlg, 1, 6), "45");
    SetFocus(ui::Control(dlg, 1, 8));
    ui::Pump();
    EXPECT_EQ(SI[6].CI[11].grayed, 0);
    ui::PickItem(dlg, ui::Control(dlg, 1, 7), "Hours");  // 45 hours
    EXPECT_EQ(SI[6].CI[11].grayed, 1);
    ui::PickItem(dlg, ui::Control(dlg, 1, 7), "Minutes");
    EXPECT_EQ(SI[6].CI[12].grayed, 1);
    // Closed with a check, the 45 hours pass against the sample storm.
    ui::CloseScreen();
    EXPECT_EQ(ui::Stored(1, 6), "45");
    EXPECT_EQ(ui::Stored(1, 7), "Minutes");
    dlg = ui::OpenScreen(6);
    EXPECT_FALSE(IsWindowEnabled(ui::Control(dlg, 6, 11)));
    EXPECT_FALSE(IsWindowEnabled(ui::Control(dlg, 6, 12)));
}

TEST_F(EditaScreens, CheckedCloseReportsThePeriod)
{
    ui::Store(1, 5, "05/16/91");  // after the storm's last record
    HWND dlg = ui::OpenScreen(1);
    ui::AnswerBoxes({IDNO});
    SendMessageA(dlg, WM_CLOSE, 0, 0);
    ui::Pump();
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Simulation period is later than MET data.\nDo you want to correct the error?");
    failedcheck = 0;
}

TEST_F(EditaScreens, PrintListsFromChannelsAndSubcatchments)
{
    SI[11].nrows = 3;
    SI[13].nrows = 3;
    const char *c1[] = {"5", "7", ""}, *c2[] = {"7", "9", ""}, *c3[] = {"9", "11", ""};
    for (int r = 1; r <= 3; r++) {
        StoreRow(11, 1, r, c1[r - 1]);
        StoreRow(11, 2, r, c2[r - 1]);
        StoreRow(13, 3, r, c3[r - 1]);
    }
    StoreRow(21, 1, 1, "9");
    StoreRow(21, 1, 2, "11");
    SI[21].nrows = 2;
    HWND dlg = ui::OpenScreen(21);
    ASSERT_TRUE(dlg);
    HWND list = ui::Control(dlg, 21, 1);
    EXPECT_EQ(ui::ListItems(list, false), (std::vector<std::string>{"11", "5", "7", "9"}));  // sorted as text
    EXPECT_EQ(ui::ListItems(list, false, true), (std::vector<std::string>{"11", "9"}));
    ui::CloseScreen();
    dlg = ui::OpenScreen(23);
    EXPECT_EQ(ui::ListItems(ui::Control(dlg, 23, 1), false), (std::vector<std::string>{"5", "7"}));
    ui::CloseScreen();
}

TEST_F(EditaScreens, GridAdvisoryBoxes)
{
    ui::Store(12, 2, "Green-Ampt");
    Warning_Screen(hWndMain, 13, 13, 1, 1);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Under Wine a system-modal box activates before its text is set, so
    // the text is not seen here; the texts are tested with the rules.
    EXPECT_EQ(boxes[0].caption, "INFORMATION");
    Warning_Screen(hWndMain, 13, 5, 1, 1);
    EXPECT_TRUE(ui::TakeBoxes().empty());
    SI[11].nrows = 1;
    StoreRow(11, 3, 1, "Circular");
    StoreRow(11, 12, 1, "Orifice");
    Warning_Screen(hWndMain, 11, 13, 1, 1);  // two boxes, one after the other
    boxes = ui::TakeBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "WARNING");
    EXPECT_EQ(boxes[1].caption, "INFORMATION");
}

TEST_F(EditaScreens, HiddenMetFilesAreNotListed)
{
    // Only normal files go into the list: a hidden one (a dot file under
    // Wine, or one given the attribute) stays out.
    ASSERT_TRUE(ui::WriteFile(".DOT.MET", "1 1 1 x\r\n"));
    ASSERT_TRUE(ui::WriteFile("HID.MET", "1 1 1 x\r\n"));
    SetFileAttributesA("HID.MET", FILE_ATTRIBUTE_HIDDEN);
    std::vector<std::string> hidden;
    for (const char *name : {".DOT.MET", "HID.MET"}) {
        DWORD a = GetFileAttributesA(name);
        if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_HIDDEN))
            hidden.push_back(name);
    }
    ASSERT_FALSE(hidden.empty()) << "no file could be made hidden here";
    HWND dlg = ui::OpenScreen(1);
    std::vector<std::string> files = ui::ListItems(ui::Control(dlg, 1, 2), true);
    for (const std::string &h : hidden)
        EXPECT_EQ(std::count(files.begin(), files.end(), h), 0) << h;
    EXPECT_EQ(std::count(files.begin(), files.end(), "STORM.MET"), 1);
    ui::CloseScreen();
    SetFileAttributesA("HID.MET", FILE_ATTRIBUTE_NORMAL);
    remove(".DOT.MET");
    remove("HID.MET");
}

TEST_F(EditaScreens, ClicksOnTheOpenScreenGrayAndSwitch)
{
    // Each case: a screen, the stored values it opens with, what the user
    // does, and the controls and screens that follow.
    struct Case {
        int s;
        std::vector<std::pair<int, const char *>> before;  // (field, stored value)
        int field;            // the control clicked, or picked from
        const char *pick;     // drop-down text to pick, 0 for a click
        std::vector<int> enabled, disabled;  // fields of the open screen
        std::vector<int> shown, hidden;      // display of screens
    } cases[] = {
        {2, {{1, "F"}, {2, "F"}}, 2, 0, {}, {}, {6, 7, 8, 9, 18}, {}},
        {2, {{2, "T"}}, 2, 0, {}, {}, {}, {6, 7, 8, 9, 10, 17, 18}},
        {2, {{4, "T"}, {5, "F"}, {6, "F"}}, 5, 0, {}, {}, {3, 15}, {4, 5, 16}},
        {2, {{4, "T"}, {5, "F"}, {6, "F"}}, 6, 0, {}, {}, {3, 4, 5, 15, 16}, {}},
        {6, {{6, "F"}}, 6, 0, {7, 8}, {}, {}, {}},
        {6, {{6, "T"}}, 6, 0, {}, {7, 8}, {}, {17}},
        {12, {{2, "Horton"}}, 2, "Green-Ampt", {}, {3}, {}, {}},
        {12, {{2, "Green-Ampt"}}, 2, "Horton", {3}, {}, {}, {}},
        {19, {{2, "T"}, {3, "F"}, {4, "F"}}, 4, 0, {5, 6, 7, 8}, {}, {}, {}},
        {19, {{2, "F"}, {3, "F"}, {4, "T"}}, 3, 0, {}, {5, 6, 7, 8}, {}, {}},
        {19, {{15, "T"}, {16, "F"}, {17, "F"}}, 17, 0, {18}, {}, {}, {}},
        {19, {{15, "F"}, {16, "F"}, {17, "T"}}, 16, 0, {}, {18}, {}, {}},
    };
    int n = 0;
    for (const Case &c : cases) {
        n++;
        Readfile("EDITA.DF");
        for (int s = 1; s <= numofscreens; s++)
            SI[s].display = 1;
        for (const auto &fv : c.before)
            ui::Store(c.s, fv.first, fv.second);
        Gray_Display_All();
        // Screens to be shown start hidden, the others shown.
        for (int s = 3; s <= 18; s++)
            SI[s].display = (short)(std::count(c.shown.begin(), c.shown.end(), s) ? 0 : 1);
        HWND dlg = ui::OpenScreen(c.s);
        ASSERT_TRUE(dlg) << "case " << n;
        ui::ExpectClickGrays(dlg, c.s, c.field, c.pick, c.enabled, c.disabled, c.shown, c.hidden, n);
        ui::CloseScreen();
    }
    EXPECT_TRUE(ui::TakeBoxes().empty());
}

TEST_F(EditaScreens, OwnChecksSkipScreensOutOfTheSequence)
{
    // Land uses whose days since the last cleaning exceed the interval, and
    // a rain gage that is no station: reported while their screens take
    // part, passed when the screens are taken out.
    SI[8].nrows = 1;
    // The interval is 3 days and the last cleaning 5 days ago, so 5 exceeds 3 and the check
    // reports field 7.
    StoreRow(8, 7, 1, "3");
    StoreRow(8, 9, 1, "5");
    SI[13].nrows = 1;
    StoreRow(13, 1, 1, "NOSTATION");
    struct Case {
        // The result serves twice: it is the return value of CheckScreen and also the number of
        // message boxes expected, 1 or 0.
        int s, display, result, field;
    } cases[] = {
        {8, 1, 1, 7},
        {8, 0, 0, 0},
        {13, 1, 1, 1},
        {13, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SI[c.s].display = (short)c.display;
        // Set to 0 for each case, so a field number left by the case before cannot pass for a new
        // one.
        int field = 0, row = 0;
        ui::AnswerBoxes({IDOK});
        EXPECT_EQ(CheckScreen(hWndMain, c.s, 0, &field, &row), c.result) << c.s << " " << c.display;
        EXPECT_EQ(field, c.field) << c.s;
        EXPECT_EQ(ui::TakeBoxes().size(), (size_t)c.result) << c.s;
        failedcheck = 0;
    }
    SI[8].display = SI[13].display = 1;
}

TEST_F(EditaScreens, RangeNumbersFollowTheUnitsField)
{
    char v[] = "10";
    // (1,6) is followed by its units choice: the number converts by that
    // unit ("Hours" is none of convtom's, so the plain number).
    EXPECT_DOUBLE_EQ(convert(0, 1, 6, 1, v), 10.0);
    // The D exponent, as Fortran writes it, is accepted like an E: 1.5D3 is 1500.
    char d[] = "1.5D3";
    EXPECT_DOUBLE_EQ(convert(0, 3, 1, 1, d), 1500.0);
    char w[] = "1.5";
    // The return value is the id of the message in the string table, here screen times 100 plus
    // field: 3 * 100 + 7 = 307 for a weight of 1.5, and 103 below for hour 25, which is beyond 24.
    EXPECT_EQ(CheckField(0, 3, 7, 1, w), 307);  // the weight's range 0-1
    char h[] = "25";
    EXPECT_EQ(CheckField(0, 1, 3, 1, h), 103);
}

TEST_F(EditaScreens, SiblingProgramsAndTheMetProgram)
{
    // The stand-ins record the arguments after the program's name.
    remove("standins.log");
    snprintf(inputfilename, FE_PATHMAX, "%s", "RUN1.INP");
    ui::Command(IDM_TABLES);  // no interface file: "POSTA "
    Sleep(700);
    ui::WriteFile("RUN1.int", "x");
    ui::Command(IDM_BAR_TABLES);  // the bar's Tables button: "POSTA RUN1"
    Sleep(700);
    ui::Command(IDM_METDATA);
    Sleep(700);
    EXPECT_EQ(ui::ReadFile("standins.log"), "POSTA|\nPOSTA|RUN1\nQCLM|\n");
    remove("RUN1.int");
    snprintf(inputfilename, FE_PATHMAX, "%s", "EDITA001.INP");
}

// A sibling started from the bar with the mouse, or one that is not there
// to start, leaves the keys where they were: typing goes on in the form
// field or the grid cell, and Space starts nothing again.
TEST_F(EditaScreens, BarSiblingsLeaveTheKeysInTheField)
{
    struct {
        int button;
        const char *program;
        bool missing;
    } bar[] = {{3000, "POSTA", false}, {3010, "PLOTA", false}, {3020, "CALBA", false}, {3020, "CALBA", true}};
    SetForegroundWindow(hWndMain);
    for (int grid = 0; grid <= 1; grid++)
        for (const auto &b : bar) {
            SCOPED_TRACE(std::string(b.program) + (b.missing ? " missing" : ""));
            remove("standins.log");
            std::string exe = std::string(b.program) + ".EXE", aside = std::string(b.program) + ".EX_";
            if (b.missing) {
                ASSERT_TRUE(MoveFileA(exe.c_str(), aside.c_str()));
            }
            HWND field;
            if (grid) {
                PostMessageA(ui::OpenScreen(13), WM_GOTOFIELD, 4, 2);
                ui::Pump();
                field = GetFocus();
            } else {
                field = ui::Control(ui::OpenScreen(1), 1, 1);
                ui::ClickOn(field);
                SetWindowTextA(field, "");
            }
            ASSERT_EQ(field, GetFocus());
            ui::ClickOn(GetDlgItem(hWndMain, b.button));
            std::string started = b.missing ? "" : std::string(b.program) + "|\n";
            if (!b.missing)
                ui::StandinLog(started);
            EXPECT_EQ(field, GetFocus());
            SendMessageA(field, EM_SETSEL, 0, -1);
            ui::TypeKeys("12 ");
            Sleep(300);
            EXPECT_EQ(ui::ReadFile("standins.log"), started);
            if (b.missing)
                MoveFileA(aside.c_str(), exe.c_str());
            if (grid)
                EXPECT_EQ("12 ", ui::Stored(13, 4, 2));
            else
                EXPECT_EQ("12 ", ui::Text(field));
        }
}

TEST_F(EditaScreens, RunningMetProgramIsShownNotStartedAgain)
{
    // A window of the class QCLM stands for the running program.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(0);
    wc.lpszClassName = "QCLM";
    RegisterClassA(&wc);
    HWND running = CreateWindowA("QCLM", "QCLM", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, wc.hInstance, 0);
    ASSERT_TRUE(running);
    remove("standins.log");
    ui::Command(IDM_METDATA);
    Sleep(800);
    EXPECT_EQ(ui::ReadFile("standins.log"), "");
    EXPECT_TRUE(IsWindowVisible(running));
    DestroyWindow(running);
    ui::Pump();
}

TEST_F(EditaScreens, PictureOfEveryFormScreen)
{
    ui::Store(1, 1, "Single-event runoff run on the sample storm");
    SI[11].nrows = 2;
    StoreRow(11, 1, 1, "10");
    StoreRow(11, 1, 2, "20");
    for (int s : {1, 2, 3, 6, 12, 19, 21, 22, 23}) {
        HWND dlg = ui::OpenScreen(s);
        ASSERT_TRUE(dlg) << s;
        char title[128] = "";
        GetWindowTextA(dlg, title, sizeof title);
        EXPECT_GT(strlen(title), 0u) << s;
        RedrawWindow(hWndMain, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_FALSE(ui::Screenshot(hWndMain, "edita_screen" + std::to_string(s)).empty());
        // Every field of the screen has its control.
        for (int c = 1; c <= SI[s].ncontrols; c++)
            EXPECT_TRUE(ui::Control(dlg, s, c)) << s << "," << c;
    }
    ui::CloseScreen();
    EXPECT_TRUE(ui::TakeBoxes().empty());
}

TEST_F(EditaScreens, StringTable)
{
    ui::ExpectStrings({{13, "A required field has not been completed"},
                       {14, "QUELM RUNOFF"},
                       {15, "EDITA"},
                       {16, "Are you ready to submit a RUNOFF block run?"},
                       {18, "Runoff file(runoff*.dat)|runoff*.dat|All files(*.*)|*.*|"},
                       {27, "EDITA???.INP"},
                       {28, "EDITA???.RUN"},
                       {40, "Tables"},
                       {41, "Graphics"},
                       {42, "Calibration"},
                       {90, "Not enough memory!"},
                       {91, "HYETO# does not match a station in the MET data."},
                       {94, "Simulation period is later than MET data."},
                       {95, "Simulation period is earlier than MET data."},
                       {96, "Date storm ends is later than MET data."},
                       {98, "MET data is damaged: the .MT1 file holds no rain gage count of 0 to 32767."},
                       {102, "ERROR opening MET data files, No data found."},
                       {103, "Hour of day storm starts must be (0-24)."},
                       {104, "Minute storm starts must be (0-60)."},
                       {105, "Date storm starts is invalid, must be mm/dd/yy."},
                       {106, "Simulation length is invalid."},
                       {107, "Units of simulation length cannot be left blank."},
                       {108, "WET time step must be greater than 1 second."},
                       {207, "Evaporation cannot be negative."},
                       {211, "MET data units are in METRIC, they must match RUNOFF units."},
                       {212, "MET data is in U.S. units, they must match RUNOFF units."},
                       {307, "Weight is out of range (0.0 - 1.0)."},
                       {401, "ADCI is out of range (0.0 - 1.0)."},
                       {501, "ADCP is out of range (0.0 - 1.0)."},
                       {601, "Only ten constituents (including erosion) can be simulated."},
                       {602, "Only five land uses can be entered."},
                       {603, "Number of days prior to storm cannot be negative."},
                       {605, "Dry days required to recharge catchbasin cannot be negative."},
                       {807, "Days since last cleaning must be less than cleaning interval (DAYS2<=DAYS1)"},
                       {809, "Days since last cleaning must be less than cleaning interval (DAYS2<=DAYS1)"},
                       {1612, "FRATIMP is out of range (0.0 - 1.0)."},
                       {1613, "FRATPER is out of range (0.0 - 1.0)."},
                       {1614, "FRATLAS is out of range (0.0 - 1.0)."},
                       {1615, "FRATOUT is out of range (0.0 - 1.0)."},
                       {1616, "FRACIMP is out of range (0.0 - 1.0)."}});
    // Ids the editor leaves without a text: the date character check, a
    // fourth bar button, fields without a message of their own (the dates
    // of screen 20 among them: a bad date there passes the checks without a
    // box, as every silent field's value does).
    const std::vector<int> silent = {3,   4,   17,  19,  26,  29,  39,   43,   92,   93,   97,   101,  109,  110,
                                     201, 208, 210, 301, 604, 606, 612, 808, 1201, 1301, 1611, 1617, 2001, 2002};
    ui::ExpectNoStrings(silent);
    // The messages of the range checks and of the editor's own rules.
    ui::ExpectMessageTexts({EDITA_MSG_NOMEMORY, EDITA_MSG_STATION, EDITA_MSG_LATER, EDITA_MSG_EARLIER,
                            EDITA_MSG_ENDLATER, EDITA_MSG_METDAMAGED, EDITA_MSG_METFILE, EDITA_MSG_STARTDATE,
                            EDITA_MSG_LENGTH, EDITA_MSG_UNIT, EDITA_MSG_METRIC, EDITA_MSG_USUNITS,
                            EDITA_MSG_CLEANING},
                           silent);
}

TEST_F(EditaScreens, FormTemplatesMatchTheScreenDefinitions)
{
    // Every field's control has the class its kind needs; a button shows the
    // field's label; each radio button and check box after a group box field
    // lies inside that box; the caption is the screen's title.
    for (int s : {1, 2, 3, 6, 12, 19, 21, 22, 23}) {
        HWND dlg = ui::OpenScreen(s);
        ASSERT_TRUE(dlg) << s;
        EXPECT_EQ(ui::Text(dlg), std::string(MemText(SI[s].screentitle))) << s;
        RECT box = {0, 0, 0, 0};
        for (int c = 1; c <= SI[s].ncontrols; c++) {
            HWND h = ui::Control(dlg, s, c);
            ASSERT_TRUE(h) << s << "," << c;
            char cls[32] = "";
            GetClassNameA(h, cls, sizeof cls);
            LONG style = GetWindowLongA(h, GWL_STYLE) & 0x0F;
            int kind = SI[s].CI[c].controltype;
            std::string label = MemText(SI[s].CI[c].label);
            switch (kind) {
            case 1: EXPECT_STREQ(cls, "Edit") << s << "," << c; break;
            case 3:
            case 9: EXPECT_STREQ(cls, "ComboBox") << s << "," << c; break;
            case 7: EXPECT_STREQ(cls, "ListBox") << s << "," << c; break;
            case 4:
            case 5:
            case 6:
                EXPECT_STREQ(cls, "Button") << s << "," << c;
                EXPECT_EQ(style, kind == 4 ? BS_CHECKBOX : kind == 5 ? BS_GROUPBOX : BS_RADIOBUTTON) << s << "," << c;
                EXPECT_EQ(ui::Text(h), label) << s << "," << c;
                break;
            default: ADD_FAILURE() << "kind " << kind << " at " << s << "," << c;
            }
            RECT r;
            GetWindowRect(h, &r);
            if (kind == 5)
                box = r;
            // (Screen 6 has no group box field; "Plot graphs" sits in a box
            // of its own that is no field.)
            else if ((kind == 6 || kind == 4) && box.right > box.left && s != 6 && !(s == 19 && c == 13)) {
                EXPECT_TRUE(r.left >= box.left && r.right <= box.right && r.top >= box.top && r.bottom <= box.bottom)
                    << s << "," << c << " outside its group box";
            }
        }
    }
    ui::CloseScreen();
}

TEST_F(EditaScreens, MenuEDITA)
{
    HMENU menu = LoadMenuA(GetModuleHandleA(0), "EDITA");
    ASSERT_TRUE(menu);
    EXPECT_EQ(ui::MenuText(menu),
              std::string(ui::kFileEditToolMenus) +
                  "&Utilities\n  2400 &Setup output file viewer...\n  4010 &Met. data (user supplied)...\n"
                  "  4020 &Tables...\n  4030 &Graphics...\n  4040 &Calibration...\n"
                  "I&mport\n  3003 &Runoff file...\n" +
                  ui::kHelpMenu);
    DestroyMenu(menu);
}

TEST_F(EditaScreens, RunOnTheDefaults)
{
    // The defaults with the sample storm pass every check and start the engine.
    remove("standins.log");
    remove("EDITA001.RUN");
    snprintf(inputfilename, FE_PATHMAX, "%s", "EDITA001.INP");
    ui::OpenScreen(1);
    ui::Command(IDM_RUN);
    Sleep(800);
    ui::Pump();
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    for (const ui::Box &b : boxes)
        ADD_FAILURE() << b.caption << ": " << b.text;
    EXPECT_NE(ui::ReadFile("EDITA001.RUN").find("$RUNOFF"), std::string::npos);
    EXPECT_NE(ui::ReadFile("standins.log").find("qexec|"), std::string::npos);
    ui::CloseScreen();
}

TEST_F(EditaScreens, PictureOfSomeGridScreens)
{
    ui::Store(2, 2, "T");
    ui::Store(2, 1, "T");
    Gray_Display_All();
    for (int s : {7, 8, 11, 13, 14}) {
        HWND w = ui::OpenScreen(s);
        ASSERT_TRUE(w) << s;
        RedrawWindow(hWndMain, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        ui::Pump();
        EXPECT_FALSE(ui::Screenshot(hWndMain, "edita_grid" + std::to_string(s)).empty());
    }
    ui::CloseScreen();
    ui::TakeBoxes();
}

}  // namespace
