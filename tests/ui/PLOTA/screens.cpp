// PLOTA through its real screens: the interface files of the folder, the
// inlets and period of the file chosen, the graying by graph type, the
// checks and their messages, the pollutant screen and the sibling programs,
// with a picture of each screen.
#include "plota_ui.h"

#include "../tools/intdesc.h"
#include "plotids.h"
#include "plotstate.h"

using plota::Ctl;
using plota::Enabled;
using plota::Items;
using Strings = std::vector<std::string>;

namespace {

std::string g_title;
std::vector<ui::Box> g_startboxes;

class PlotaScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const char *f : {"EDITA001.INT", "EDITA002.INT", "EDITA001.inp", "PLOTA001.INP"})
            ASSERT_TRUE(plota::CopySample("PLOTA", f)) << f;
        // Five locations and one pollutant, and no runoff input beside it.
        ui::WriteFile("EDITA003.INT", IntBytesOf("locations 1 2 3 4 5\npollutant SS mg/l 0\n"
                                                 "step 91001 0 60 1 1\nstep 91001 60 60 2 2\n"));
        ui::Start();
        g_title = ui::Text(hWndMain);
        g_startboxes = ui::TakeBoxes();
    }
    void SetUp() override
    {
        ASSERT_TRUE(hWndMain != 0);
        plota::Fresh("PLOTA.DF");
        DeleteFileA("standins.log");
    }
    // Screen 1 with a file chosen.
    static HWND WithFile(const char *name)
    {
        HWND dlg = ui::OpenScreen(1);
        ui::PickItem(dlg, Ctl(dlg, 1, 2), name);
        return dlg;
    }
    static std::string Edit(HWND dlg, int c) { return ui::Text(Ctl(dlg, 1, c)); }
    // Next, answering the correction question with Yes; the boxes shown.
    static std::string Next()
    {
        ui::AnswerBoxes({IDYES});
        ui::Command(IDM_NEXT);
        ui::AnswerBoxes({});
        failedcheck = 0;
        return ui::BoxTexts(ui::TakeBoxes());
    }
};

TEST_F(PlotaScreens, StartsWithTheFoldersInterfaceFiles)
{
    EXPECT_EQ(g_title, "QUELM RUNOFF GRAPHICS (PLOTA002.INP)");
    EXPECT_EQ(ui::BoxTexts(g_startboxes), "");
    EXPECT_EQ(ui::MenuText(GetMenu(hWndMain)), plota::kMenu);
    EXPECT_EQ(ui::Text(GetDlgItem(hWndMain, IDM_BAR_TABLES)), "Tables");
    EXPECT_EQ(ui::Text(GetDlgItem(hWndMain, IDM_BAR_CALIBRATION)), "Calibration");
    EXPECT_FALSE(GetDlgItem(hWndMain, IDM_BAR_GRAPHICS));
    HWND dlg = ui::OpenScreen(1);
    ASSERT_TRUE(dlg);
    ui::ExpectFormMatchesDefinitions(dlg, 1);
    EXPECT_EQ(Items(Ctl(dlg, 1, 2), true), (Strings{"EDITA001.INT", "EDITA002.INT", "EDITA003.INT"}));
    // No file chosen: only the graphs that need no pollutants are offered.
    EXPECT_EQ(Edit(dlg, 2), "");
    EXPECT_TRUE(Enabled(dlg, 1, 4));
    EXPECT_TRUE(Enabled(dlg, 1, 7));
    for (int f : {5, 6, 8, 9})
        EXPECT_FALSE(Enabled(dlg, 1, f)) << f;
    EXPECT_TRUE(Items(Ctl(dlg, 1, 10)).empty());
}

TEST_F(PlotaScreens, ChoosingAFileShowsItsInletsAndPeriod)
{
    HWND dlg = WithFile("EDITA001.INT");
    EXPECT_EQ(Items(Ctl(dlg, 1, 10)), (Strings{"10      ", "20      ", "30      "}));
    EXPECT_EQ(Edit(dlg, 16), "05/14/91");
    EXPECT_EQ(Edit(dlg, 17), "10");
    EXPECT_EQ(Edit(dlg, 18), "05/14/91");
    EXPECT_EQ(Edit(dlg, 19), "22");
    for (int f = 4; f <= 9; f++)
        EXPECT_TRUE(Enabled(dlg, 1, f)) << f;

    // The same file again keeps a shortened period; another writes its own.
    plota::Type(dlg, Ctl(dlg, 1, 17), "14");
    ui::PickItem(dlg, Ctl(dlg, 1, 2), "EDITA001.INT");
    EXPECT_EQ(Edit(dlg, 17), "14");
    ui::PickItem(dlg, Ctl(dlg, 1, 2), "EDITA002.INT");
    EXPECT_EQ(Edit(dlg, 16), "05/14/91");
    EXPECT_EQ(Edit(dlg, 17), "0");
    EXPECT_EQ(Edit(dlg, 18), "05/20/91");
    EXPECT_EQ(Edit(dlg, 19), "23");
    EXPECT_EQ(Items(Ctl(dlg, 1, 10)), (Strings{"101     ", "102     "}));
    // No pollutants in it.
    for (int f : {5, 6, 8, 9})
        EXPECT_FALSE(Enabled(dlg, 1, f)) << f;
    EXPECT_TRUE(Enabled(dlg, 1, 4));
    EXPECT_TRUE(Enabled(dlg, 1, 7));
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
}

TEST_F(PlotaScreens, TheGraphTypeGraysWhatItDoesNotTake)
{
    HWND dlg = WithFile("EDITA001.INT");
    struct Case {
        int field;
        bool inlets, increment, period;
        short pollutants;
    } cases[] = {
        {9, false, false, false, 0}, {7, true, true, true, 0}, {5, true, false, true, 1},
        {8, true, true, true, 1},    {6, true, false, true, 1}, {4, true, false, true, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.field);
        ui::Click(Ctl(dlg, 1, k.field));
        EXPECT_EQ(SendMessageA(Ctl(dlg, 1, k.field), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(Enabled(dlg, 1, 10), k.inlets);
        for (int f = 12; f <= 14; f++)
            EXPECT_EQ(Enabled(dlg, 1, f), k.increment) << f;
        for (int f = 16; f <= 19; f++)
            EXPECT_EQ(Enabled(dlg, 1, f), k.period) << f;
        EXPECT_EQ(SI[2].display, k.pollutants);
        EXPECT_EQ(gtype, k.field - 3);
    }
    plota::Type(dlg, Ctl(dlg, 1, 1), "Flow at inlets 10 and 20");
    plota::Choose(dlg, Ctl(dlg, 1, 10), {0, 1});
    plota::Shot("plota_screen1");
}

// A user clicks a radio button on its circle: the mouse goes to whatever
// control lies under that point, so no control may cover another's circle.
TEST_F(PlotaScreens, EveryRadioButtonTakesAClickOnItsCircle)
{
    HWND dlg = WithFile("EDITA001.INT");
    // Flow volume last, so that the time increments are offered.
    for (int f : {4, 5, 6, 8, 9, 7, 13, 14, 12}) {
        SCOPED_TRACE(f);
        HWND radio = Ctl(dlg, 1, f);
        ASSERT_TRUE(Enabled(dlg, 1, f));
        RECT r;
        GetWindowRect(radio, &r);
        POINT circle = {r.left + 6, (r.top + r.bottom) / 2};
        SetCursorPos(circle.x, circle.y);
        INPUT in[2] = {};
        in[0].type = in[1].type = INPUT_MOUSE;
        in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, in, sizeof in[0]);
        ui::Pump(6);
        EXPECT_EQ(SendMessageA(radio, BM_GETCHECK, 0, 0), BST_CHECKED);
    }
    EXPECT_EQ(gtype, 4);
    EXPECT_EQ(period, 1);
}

// The type of graph and the time increment are checked on their group
// boxes: Yes to the correction question puts the keys into the group.
TEST_F(PlotaScreens, CorrectingAGroupFocusesItsButtons)
{
    // A pollutograph, then a file without pollutants: no type of graph.
    HWND dlg = WithFile("EDITA001.INT");
    ui::Click(Ctl(dlg, 1, 5));
    ui::PickItem(dlg, Ctl(dlg, 1, 2), "EDITA002.INT");
    plota::Choose(dlg, Ctl(dlg, 1, 10), {0});
    EXPECT_EQ(Next(), "[Error] You must select Type of graph.\nDo you want to correct the error?\n");
    EXPECT_EQ(GetFocus(), Ctl(dlg, 1, 4));
    // The sample hydrograph, which holds no time increment, as flow volumes.
    plota::Fresh("PLOTA001.INP");
    dlg = ui::OpenScreen(1);
    ui::Click(Ctl(dlg, 1, 7));
    EXPECT_EQ(Next(), "[Error] You must select Time increment.\nDo you want to correct the error?\n");
    EXPECT_EQ(GetFocus(), Ctl(dlg, 1, 12));
    ui::Click(Ctl(dlg, 1, 13));
    Next();
    EXPECT_EQ(period, 2);
}

TEST_F(PlotaScreens, ChecksAndTheirMessages)
{
    const std::string fix = "\nDo you want to correct the error?\n";
    HWND dlg = WithFile("EDITA003.INT");
    EXPECT_EQ(Items(Ctl(dlg, 1, 10)).size(), 5u);
    plota::Choose(dlg, Ctl(dlg, 1, 10), {0, 1, 2, 3});
    EXPECT_EQ(Next(), "[Error] Number of selected Inlet Id must be between ( 1 - 3 )." + fix);
    EXPECT_EQ(screen, 1);
    plota::Choose(dlg, Ctl(dlg, 1, 10), {});
    EXPECT_EQ(Next(), "[Error] Number of selected Inlet Id must be between ( 1 - 3 )." + fix);
    plota::Choose(dlg, Ctl(dlg, 1, 10), {1, 4});
    plota::Type(dlg, Ctl(dlg, 1, 16), "2/3/95");
    EXPECT_EQ(Next(), "[Error] Beginning date is invalid, must be mm/dd/yy." + fix);
    plota::Type(dlg, Ctl(dlg, 1, 16), "02/31/95");
    plota::Type(dlg, Ctl(dlg, 1, 19), "24");
    EXPECT_EQ(Next(), "[Error] Ending hour must be between ( 0  - 23 )." + fix);
    plota::Type(dlg, Ctl(dlg, 1, 19), "23");
    plota::Type(dlg, Ctl(dlg, 1, 18), "12/31/95");
    ui::Click(Ctl(dlg, 1, 9));
    EXPECT_EQ(Next(), "[Error] The EDITAxxx.INP file required for Land use was not found in the current directory." +
                          fix);

    // A pollutograph of two inlets goes on to its pollutant, exactly one.
    ui::Click(Ctl(dlg, 1, 5));
    EXPECT_EQ(Next(), "");
    ASSERT_EQ(screen, 2);
    dlg = hDlgSCREEN;
    EXPECT_EQ(Items(Ctl(dlg, 2, 1)), (Strings{"SS"}));
    EXPECT_EQ(Next(), "[Error] You must select a pollutant name." + fix);
    EXPECT_EQ(screen, 2);
    plota::Choose(dlg, Ctl(dlg, 2, 1), {0});
    EXPECT_EQ(Next(), "[END OF INPUT] End of QUELM RUNOFF GRAPHICS input screens!\n"
                      "Press Run to execute the input values, if desired.\n");
    EXPECT_EQ(ui::Stored(1, 16), "02/31/95");
    EXPECT_EQ(bdate, 95062);
    EXPECT_EQ(ninlet, 2);
    EXPECT_EQ(inlet_ind[0], 1);
    EXPECT_EQ(inlet_ind[1], 4);
    EXPECT_EQ(add_unit, 1);
}

// Every message a check can return has its text: the range checks of the
// screen definitions and the program's own rules.
TEST_F(PlotaScreens, EveryCheckHasItsMessage)
{
    ui::ExpectMessageTexts(plota::kRuleMessages, {});
}

TEST_F(PlotaScreens, PollutantScreen)
{
    HWND dlg = WithFile("EDITA001.INT");
    ui::Click(Ctl(dlg, 1, 5));
    plota::Choose(dlg, Ctl(dlg, 1, 10), {0});
    EXPECT_EQ(Next(), "");
    ASSERT_EQ(screen, 2);
    dlg = hDlgSCREEN;
    ui::ExpectFormMatchesDefinitions(dlg, 2);
    EXPECT_EQ(Items(Ctl(dlg, 2, 1)), (Strings{"TSS", "LEAD", "FECAL"}));
    plota::Choose(dlg, Ctl(dlg, 2, 1), {0, 1, 2});
    plota::Shot("plota_screen2");
    // One inlet takes up to three pollutants; their units differ.
    EXPECT_EQ(Next(), "[END OF INPUT] End of QUELM RUNOFF GRAPHICS input screens!\n"
                      "Press Run to execute the input values, if desired.\n");
    EXPECT_EQ(npoll, 3);
    EXPECT_EQ(same_unit, 0);
    // Opened again, the screen shows the stored choice.
    dlg = ui::OpenScreen(2);
    EXPECT_EQ(SendMessageA(Ctl(dlg, 2, 1), LB_GETSELCOUNT, 0, 0), 3);
}

TEST_F(PlotaScreens, SiblingProgramsGetTheInterfaceBaseName)
{
    WithFile("EDITA001.INT");
    ui::Command(IDM_BAR_CALIBRATION);
    ui::StandinLog("CALBA|");
    ui::Command(IDM_BAR_TABLES);
    EXPECT_EQ(ui::StandinLog("POSTA|"), "CALBA|EDITA001\nPOSTA|EDITA001\n");
    // With no interface file: the module name and two blanks.
    ui::CloseScreen();
    DeleteFileA("standins.log");
    char none[1] = "";
    SetField(1, 2, 1, none);
    ui::Command(IDM_BAR_CALIBRATION);
    // ("CALBA  ": the program started finds its command line empty.)
    EXPECT_EQ(ui::StandinLog("CALBA|"), "CALBA|\n");
}

}  // namespace
