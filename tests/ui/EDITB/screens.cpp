// EDITB through its real screens, on its sample data: the inflow-file list
// and its two modes, clicks that switch screens, the element lists of the
// list screens, checked closes and Run with their messages, the grid
// advisories, the sibling programs and the import dialog, the resources and
// a picture of every form screen.
#include "screenops.h"

#include "display.h"
#include "editb_res.h"
#include "editbrules.h"
#include "globals.h"
#include "hooks.h"
#include "ronescr.h"
#include "screen.h"
#include "storage.h"
#include "validate.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Of these files, screen 1 offers only EDITA001.int and STORM.hp as inflow files; the others must
// be in the folder without appearing in that list.
const char *kSample[] = {"EDITA001.int", "STORM.hp", "STORM.HP1", "STORM.HP2", "STORM.HP3", "xshap1.pip",
                         "EDITB001.INP"};

// Stops at the first file that cannot be copied and returns false, which fails the suite's set-up.
// The FALSE passed to CopyFileA lets a copy left by an earlier run be overwritten.
bool CopySample()
{
    // Under Wine drive Z: is the Unix root, so the prefix turns an absolute Unix path into one
    // CopyFileA can open. The slashes are turned round to match.
    std::string from = std::string("Z:") + FE_TESTDATA + "/../../resources/EDITB/sample/";
    std::replace(from.begin(), from.end(), '/', '\\');
    for (const char *name : kSample)
        if (!CopyFileA((from + name).c_str(), (ui::WorkDir() + "\\" + name).c_str(), FALSE))
            return false;
    return true;
}

// Loads a saved input as File Open does (values, then the graying pass).
void Load(const char *file)
{
    // The close comes before the read because closing a screen stores its fields; done afterwards
    // it could write the old input's values over those just loaded.
    ui::CloseScreen();
    Readfile(file);
    // Each screen starts as displayed, so a screen switched off by an earlier test does not stay
    // off. The graying pass then settles which ones the loaded values leave in the sequence.
    for (int s = 1; s <= numofscreens; s++)
        SI[s].display = 1;
    Gray_Display_All();
    // The loaded values do not count as an edit, and no screen is current until a test opens one.
    changed = 0;
    screen = 0;
}

// The editor is started once for the suite and keeps its state in globals, so the tests share one
// main window. SetUp loads the defaults again before each test; anything else a test changes, such
// as failedcheck, inputfilename or the current directory, it has to put back itself.
class EditbScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The sample is copied before the start because the graying pass of start-up already reads
        // the interface file.
        ASSERT_TRUE(CopySample());
        ui::Start();
    }
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so no test works on a missing
        // window.
        ASSERT_TRUE(hWndMain != 0);
        Load("EDITB.DF");
        // Drops boxes raised by the loading, so that the counts in a test cover only its own
        // actions.
        ui::TakeBoxes();
    }
};

// The screens that are pictured and compared with their definitions as forms; screens of
// screentype 0 get their pictures in the walk with Next instead.
const int kForms[] = {1, 2, 5, 9, 10, 13, 14, 15, 16, 17};

}  // namespace

TEST_F(EditbScreens, StartsOnTheSampleRunoffResults)
{
    // Finding the text at position 0 compares only the start of the title, so what follows the
    // program name is left open.
    EXPECT_EQ(ui::Text(hWndMain).rfind("QUELM TRANSPORT (EDITB", 0), 0u) << ui::Text(hWndMain);
    // The graying pass of start-up read the defaults' interface file.
    EXPECT_EQ(SI[4].display, 1);
    EXPECT_EQ(SI[4].nrows, 2);
    EXPECT_EQ(ui::Choices(4, 1), (std::vector<std::string>{"SS", "BOD"}));
    HWND dlg = ui::OpenScreen(1);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(ui::ListItems(ui::Control(dlg, 1, 2), true), (std::vector<std::string>{"EDITA001.int", "STORM.hp"}));
    EXPECT_EQ(ui::Text(ui::Control(dlg, 1, 2)), "EDITA001.int");
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
}

TEST_F(EditbScreens, NoInflowFilesInTheFolder)
{
    std::string empty = ui::WorkDir() + "\\empty";
    CreateDirectoryA(empty.c_str(), 0);
    // The list of inflow files is taken from the current directory when the screen opens, so the
    // change must come before OpenScreen. It is undone right after, ahead of the first ASSERT,
    // since a failing ASSERT leaves the test at once and later tests would run in the empty
    // folder.
    SetCurrentDirectoryA(empty.c_str());
    HWND dlg = ui::OpenScreen(1);
    SetCurrentDirectoryA(ui::WorkDir().c_str());
    ASSERT_TRUE(dlg) << "the screen opens all the same";
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No pollutagraph / hydrograph files found");
    EXPECT_TRUE(ui::ListItems(ui::Control(dlg, 1, 2), true).empty());
    ui::CloseScreen();
}

TEST_F(EditbScreens, ChoosingTheHydrographProgramsFiles)
{
    HWND dlg = ui::OpenScreen(1);
    // Choosing the hydrograph program's file grays the number of constituents (screen 2, field 7)
    // and the first pollutant column, and fills the pollutant grid by itself. Stored takes screen,
    // field and row, so the next lines read row 2 of that grid.
    ui::PickItem(dlg, ui::Control(dlg, 1, 2), "STORM.hp");
    EXPECT_EQ(SI[2].CI[7].grayed, 1);
    EXPECT_EQ(SI[4].CI[1].grayed, 1);
    EXPECT_EQ(ui::Stored(4, 1, 2), "BOD");
    EXPECT_EQ(ui::Stored(4, 2, 2), "mg/l");
    EXPECT_EQ(ui::Stored(4, 3, 2), "0");
    ui::PickItem(dlg, ui::Control(dlg, 1, 2), "EDITA001.int");
    EXPECT_EQ(SI[2].CI[7].grayed, 0);
    EXPECT_EQ(SI[4].CI[1].grayed, 0);
    // Chosen once more so that the value stored at the close differs from the EDITA001.int the
    // test began with.
    ui::PickItem(dlg, ui::Control(dlg, 1, 2), "STORM.hp");
    ui::CloseScreen();
    EXPECT_EQ(ui::Stored(1, 2), "STORM.hp");
    // The grayed flag was set while screen 2 was closed; opening it shows that the flag reaches
    // the real controls.
    dlg = ui::OpenScreen(2);
    EXPECT_FALSE(IsWindowEnabled(ui::Control(dlg, 2, 7)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, 7))) << "its label too";
    ui::CloseScreen();
}

TEST_F(EditbScreens, SimulationControlSwitchesScreens)
{
    ui::Store(5, 4, "0.3");
    HWND dlg = ui::OpenScreen(2);
    ui::Click(ui::Control(dlg, 2, 1));
    EXPECT_EQ(SI[5].display, 1);
    EXPECT_EQ(SI[6].display, 1);
    // The second click clears the box again, and screen 5 must leave the sequence with it.
    ui::Click(ui::Control(dlg, 2, 1));
    EXPECT_EQ(SI[5].display, 0);
    ui::Click(ui::Control(dlg, 2, 2));
    for (int s : {7, 8, 9, 12})
        EXPECT_EQ(SI[s].display, 1) << s;
    EXPECT_EQ(SI[10].display, 0);  // no treatment-plant estimate in the defaults
    ui::TypeInto(ui::Control(dlg, 2, 7), "1");
    SetFocus(ui::Control(dlg, 2, 1));  // leaving the field runs its rule
    ui::Pump();
    // One constituent cuts the pollutant grid from two rows to one and leaves field 5 of screen 5
    // open while field 6 is grayed.
    EXPECT_EQ(SI[4].nrows, 1);
    EXPECT_EQ(SI[5].CI[5].grayed, 0);
    EXPECT_EQ(SI[5].CI[6].grayed, 1);
    // Fields 5 and 6 exclude each other: choosing 6 must clear 5 on the screen, and the close then
    // stores T for 6.
    ui::Click(ui::Control(dlg, 2, 6));
    EXPECT_EQ(SendMessageA(ui::Control(dlg, 2, 5), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    ui::CloseScreen();
    EXPECT_EQ(ui::Stored(2, 6), "T");
    // The subarea units follow the unit system.
    ui::OpenScreen(12);
    EXPECT_EQ(ui::Choices(12, 5), (std::vector<std::string>{"Thousand cfs/mo", "Thousand m3/mo"}));
    ui::CloseScreen();
}

TEST_F(EditbScreens, ElementListsOfTheListScreens)
{
    // One stored row holding 40 should come up as the single selected item among all the inlets
    // offered.
    ui::Store(14, 1, "40", 1);
    SI[14].nrows = 1;
    HWND dlg = ui::OpenScreen(14);
    ASSERT_TRUE(dlg);
    HWND list = ui::Control(dlg, 14, 1);
    EXPECT_EQ(ui::ListItems(list, false), (std::vector<std::string>{"10", "20", "30", "40"}));  // sorted as text
    EXPECT_EQ(ui::ListItems(list, false, true), (std::vector<std::string>{"40"}));
    // The user adds inlet 20.
    int i = (int)SendMessageA(list, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "20");
    // LB_SETSEL does not notify the parent window, so the LBN_SELCHANGE that a real click would
    // cause is sent by hand.
    SendMessageA(list, LB_SETSEL, TRUE, i);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE), (LPARAM)list);
    ui::Pump();
    ui::CloseScreen();
    EXPECT_EQ(SI[14].nrows, 2);
    // Rows follow the order of the list, not the order of choosing: 20 was added last but becomes
    // row 1 and moves 40 to row 2.
    EXPECT_EQ(ui::Stored(14, 1, 1), "20");
    EXPECT_EQ(ui::Stored(14, 1, 2), "40");
    dlg = ui::OpenScreen(17);
    EXPECT_EQ(ui::ListItems(ui::Control(dlg, 17, 1), false), (std::vector<std::string>{"100", "200"}));
    ui::CloseScreen();
}

TEST_F(EditbScreens, PipeFilesAmongTheTypes)
{
    ui::OpenScreen(3);
    std::vector<std::string> types = ui::Choices(3, 5);
    // The pipe file comes last, after 21 other entries. The count depends on which pipe files lie
    // in the work folder.
    ASSERT_EQ(types.size(), 22u);
    EXPECT_EQ(types.back(), "xshap1.pip");
    ui::CloseScreen();
}

TEST_F(EditbScreens, CheckedCloseReportsTheStormDate)
{
    // The date has the right mm/dd/yy form but February has no 30th day, so only a check against
    // the calendar catches it.
    ui::Store(1, 6, "02/30/95");
    HWND dlg = ui::OpenScreen(1);
    // The answer is set beforehand because the box opens inside the SendMessage below, which does
    // not return until the box is answered.
    ui::AnswerBoxes({IDYES});
    SendMessageA(dlg, WM_CLOSE, 0, 0);
    ui::Pump();
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Starting date of storm is invalid, must be mm/dd/yy.\nDo you want to correct the error?");
    EXPECT_EQ(hDlgSCREEN, dlg) << "Yes keeps the screen open";
    EXPECT_EQ(GetFocus(), ui::Control(dlg, 1, 6));
    // The refused close leaves the flag set; it is cleared so that the failed check does not carry
    // over to this close or to later tests.
    failedcheck = 0;
    ui::CloseScreen();
}

TEST_F(EditbScreens, RunChecksOnlyTheScreensInTheSequence)
{
    // A maximum size above the fifth size on the pollutant grid (of a
    // gravity above 1, whose particle data the grid asks for).
    ui::Store(4, 5, "2.65", 1);
    // Field 12 is the fifth size and field 14 the maximum: 0.5 is above 0.1, so the check must
    // fail.
    ui::Store(4, 12, "0.1", 1);
    ui::Store(4, 14, "0.5", 1);
    ui::OpenScreen(1);
    ui::AnswerBoxes({IDOK});
    ui::Command(IDM_RUN);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << ui::BoxTexts(boxes);
    EXPECT_EQ(boxes[0].text, "MAX SIZE must be equal to or less than PSIZE(5).");
    // Run was given from screen 1 and has to bring up the screen at fault.
    EXPECT_EQ(screen, 4);
    failedcheck = 0;
    // Without constituents the pollutant grid is out of the sequence: Run
    // neither stops there nor opens it.
    ui::Store(2, 7, "0");
    // Store only sets the value; the rule that takes screen 4 out of the sequence is run here
    // directly. The bad sizes are still stored, so a Run without boxes shows that the grid was
    // skipped.
    Gray_Display(0, 2, 7, 1, const_cast<char *>("0"));
    EXPECT_EQ(SI[4].display, 0);
    ui::OpenScreen(1);
    ui::Command(IDM_RUN);
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
    EXPECT_EQ(screen, 1);
    ui::CloseScreen();
}

TEST_F(EditbScreens, RunOnTheSampleInputs)
{
    for (const char *file : {"EDITB.DF", "EDITB001.INP"}) {
        Load(file);
        ui::OpenScreen(1);
        ui::Command(IDM_RUN);
        EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "") << file;
        EXPECT_EQ(failedcheck, 0) << file;
        ui::CloseScreen();
    }
    // The sample input was loaded last, so these values are its own and not those of the defaults.
    EXPECT_EQ(ui::Stored(1, 2), "STORM.hp");
    EXPECT_EQ(SI[14].nrows, 1);
    EXPECT_EQ(SI[17].nrows, 2);
}

TEST_F(EditbScreens, NextThroughEveryScreenOfTheSample)
{
    Load("EDITB001.INP");
    ui::Store(2, 2, "T");  // with dry-weather inflow: the grids of screens 7 to 12
    Gray_Display_All();
    ui::Command(IDM_TOPBUT);
    std::vector<int> visited = {screen};
    bool ended = false;
    std::string boxes;
    // The limit of 40 steps ends the test if Next never reaches the end of the input.
    for (int step = 0; step < 40 && !ended; step++) {
        ui::Command(IDM_NEXTBUT);
        ui::Pump(3);
        // The end is recognised by the caption of its box. Other boxes are collected rather than
        // failing at once, so the check after the loop shows them all together.
        for (const ui::Box &b : ui::TakeBoxes()) {
            if (b.caption == "END OF INPUT")
                ended = true;
            else
                boxes += "[" + b.caption + "] " + b.text + "\n";
        }
        if (!ended) {
            ASSERT_TRUE(hDlgSCREEN) << "screen " << screen;
            visited.push_back(screen);
            if (SI[screen].screentype == 0) {
                ui::MainWindowShot("editb_grid" + std::to_string(screen), 3);
            }
        }
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(boxes, "");
    std::vector<int> shown;
    for (int s = 1; s <= numofscreens; s++)
        if (SI[s].display == 1)
            shown.push_back(s);
    // The first comparison proves that Next follows the display flags, the second that the flags
    // themselves are right: screens 5, 6, 10 and 11 are left out for this input.
    EXPECT_EQ(visited, shown);
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 7, 8, 9, 12, 13, 14, 15, 16, 17}));
}

TEST_F(EditbScreens, GridAdvisoryBoxes)
{
    Warning_Screen(hWndMain, 4, 6, 1, 1);  // gravity 1.0: no particle data needed
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Under Wine a system-modal box activates before its text is set; the
    // texts are tested with the rules.
    EXPECT_EQ(boxes[0].caption, "WARNING");
    Warning_Screen(hWndMain, 4, 5, 1, 1);
    Warning_Screen(hWndMain, 3, 6, 1, 3);  // a circular conduit
    // One check covers both calls above, neither of which may raise a box.
    EXPECT_TRUE(ui::TakeBoxes().empty());
}

TEST_F(EditbScreens, SiblingProgramsAndTheImportDialog)
{
    remove("standins.log");
    // The sibling programs are given the base name of the current input, here RUN1, but only if
    // its interface file exists.
    snprintf(inputfilename, FE_PATHMAX, "%s", "RUN1.INP");
    ui::Command(IDM_TABLES);  // no interface file RUN1.int: the name alone
    EXPECT_NE(ui::StandinLog("POSTB|\n").find("POSTB|\n"), std::string::npos);
    ui::WriteFile("RUN1.INT", "x");
    ui::Command(IDM_BAR_TABLES);
    // The result is dropped: the call is there to let the started program write its line before
    // the next one starts, which keeps the log in the order of the commands.
    ui::StandinLog("POSTB|RUN1");
    ui::Command(IDM_GRAPHICS);
    ui::StandinLog("PLOTB|RUN1");
    ui::Command(IDM_BAR_GRAPHICS);
    // Two lines are asked for, since a single one would already be met by the launch before.
    ui::StandinLog("PLOTB|RUN1\nPLOTB|RUN1");
    ui::Command(IDM_CALIBRATION);
    ui::StandinLog("CALBB|RUN1");
    ui::Command(IDM_BAR_CALIBRATION);
    EXPECT_EQ(ui::StandinLog("CALBB|RUN1\nCALBB|RUN1"),
              "POSTB|\nPOSTB|RUN1\nPLOTB|RUN1\nPLOTB|RUN1\nCALBB|RUN1\nCALBB|RUN1\n");
    remove("RUN1.INT");
    snprintf(inputfilename, FE_PATHMAX, "%s", "EDITB002.INP");

    // Import: the framework's open dialog with the transport filter, shown
    // whole in its drop-down line; cancelled.
    std::string caption, filter;
    bool described = false;
    int need = 0, room = 0;
    // The handler is set before the command because the dialog is modal and the command returns
    // only after it closes. It gathers what it needs while the dialog is open and checks nothing
    // itself.
    ui::OnDialog([&](HWND dlg) {
        caption = ui::Text(dlg);
        HWND types = GetDlgItem(dlg, cmb1);
        filter = ui::Text(types);
        described = GetDlgItem(dlg, 1039) != 0;
        COMBOBOXINFO ci = {};
        // GetComboBoxInfo fails unless the size of the structure is filled in first.
        ci.cbSize = sizeof ci;
        if (GetComboBoxInfo(types, &ci)) {
            HDC dc = GetDC(types);
            // The text is measured in the font of the control; a fresh device context would
            // measure it in the system font and give another width.
            HGDIOBJ old = SelectObject(dc, (HGDIOBJ)SendMessageA(types, WM_GETFONT, 0, 0));
            SIZE sz = {0, 0};
            GetTextExtentPoint32A(dc, filter.c_str(), (int)filter.size(), &sz);
            SelectObject(dc, old);
            ReleaseDC(types, dc);
            need = sz.cx + 2;
            room = ci.rcItem.right - ci.rcItem.left;
        }
        // Posted rather than sent, so the handler finishes before the dialog begins to close.
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    ui::Command(IDM_IMPORT_TRANSPORT);
    ui::Pump(5);
    // The handler refers to local variables of this test and must not stay set after they are
    // gone.
    ui::OnDialog(nullptr);
    EXPECT_TRUE(described) << caption;
    EXPECT_EQ(filter, "transport file(editb*.dat)");
    // Guards the comparison below: if the measuring never ran, need and room would both be 0 and 0
    // >= 0 would pass, while an empty text gives exactly 2.
    EXPECT_GT(need, 2);
    EXPECT_GE(room, need) << "the file type '" << filter << "' is cut";
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
}

TEST_F(EditbScreens, PictureOfEveryFormScreen)
{
    Load("EDITB001.INP");
    for (int s : kForms) {
        HWND dlg = ui::OpenScreen(s);
        ASSERT_TRUE(dlg) << s;
        EXPECT_FALSE(ui::MainWindowShot("editb_screen" + std::to_string(s), 3).empty());
    }
    ui::CloseScreen();
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
}

TEST_F(EditbScreens, FormTemplatesMatchTheScreenDefinitions)
{
    // Runs on the defaults loaded by SetUp; each OpenScreen takes the place of the form before it,
    // so one close after the loop is enough.
    for (int s : kForms)
        ui::ExpectFormMatchesDefinitions(ui::OpenScreen(s), s);
    ui::CloseScreen();
}

TEST_F(EditbScreens, StringTable)
{
    ui::ExpectStrings({{13, "A required field has not been completed"},
                       {14, "QUELM TRANSPORT"},
                       {15, "EDITB"},
                       {16, "Are you ready to submit a TRANSPORT block run?"},
                       {18, "transport file(editb*.dat)|editb*.dat|"},
                       {27, "EDITB???.INP"},
                       {28, "EDITB???.RUN"},
                       {40, "Tables"},
                       {41, "Graphics"},
                       {42, "Calibration"},
                       {82, "Invalid Input data file name."},
                       {83, "You have to select a sewer type"},
                       {87, "Starting time is less than RUNOFF start time."},
                       {88, "Starting time is greater than RUNOFF end time."},
                       {91, "All the inlet #'s from FLOMA are not present."},
                       {92, "All the inlet #'s from RUNOFF are not present."},
                       {96, "Starting time is less than FLOMA start time."},
                       {97, "Starting time is greater than FLOMA end time."},
                       {102, "ERROR opening Input data files, No data found."},
                       {103, "Invalid input for Number of days prior to simulation."},
                       {106, "Starting date of storm is invalid, must be mm/dd/yy."},
                       {205, "Hydrograph/Pollutograph file units are in METRIC, Transport units must match."},
                       {206, "Hydrograph/Polutograph file units are in U.S., Transport units must match."},
                       {207, "Number of constituents must be less than or equal to the number of pollutants in the "
                             "interface file and less than 4."},
                       {305, "More than two user-supplied new shapes."},
                       {412, "MAX SIZE must be equal to or less than PSIZE(5)."},
                       {414, "MAX SIZE must be equal to or less than PSIZE(5)."},
                       {901, "Number of subareas must be between 1 and 100."}});
    // No fourth bar button, no import filter of another kind, and no text
    // for the fields without a message of their own.
    const std::vector<int> silent = {3, 4, 17, 37, 43, 101, 104, 107, 201, 208, 301, 401, 413, 902};
    // These numbers must stay without a text. The same list goes to the check of the message texts
    // below, so a number given a string later has to leave the list.
    ui::ExpectNoStrings(silent);
    // The messages of the range checks and of the editor's own rules.
    ui::ExpectMessageTexts({EDITB_MSG_FILENAME, EDITB_MSG_NOTYPE, EDITB_MSG_FLOMAINLETS, EDITB_MSG_RUNOFFINLETS,
                            EDITB_MSG_BEFOREFLOMA, EDITB_MSG_AFTERFLOMA, EDITB_MSG_INFLOW, EDITB_MSG_STORMDATE,
                            EDITB_MSG_METRICFILE, EDITB_MSG_USFILE, EDITB_MSG_SHAPES, EDITB_MSG_MAXSIZE},
                           silent);
}

TEST_F(EditbScreens, MenuEDITB)
{
    // A null module name means the running program, so the menu must be linked into the test
    // program itself.
    HMENU menu = LoadMenuA(GetModuleHandleA(0), "EDITB");
    ASSERT_TRUE(menu);
    EXPECT_EQ(ui::MenuText(menu),
              std::string(ui::kFileEditToolMenus) +
                  "&Utilities\n  2400 &Setup output file viewer...\n  4020 &Tables...\n  4030 &Graphics...\n"
                  "  4040 &Calibration...\n"
                  "I&mport\n  3003 &Transport file...\n" +
                  ui::kHelpMenu);
    // A menu that belongs to no window is not freed by Windows along with one, so the test
    // destroys it.
    DestroyMenu(menu);
}
