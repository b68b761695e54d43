// Run of CALBA: the current selection alone, with no selection dialog,
// framed by the calibration lines of the graph command file; the same from
// the batch run, which also checks the observed rows.
#include "../PLOTA/plota_ui.h"

#include "menus.h"
#include "plotstate.h"

#include <dlgs.h>

using plota::Ctl;

namespace {

bool Exists(const char *name) { return GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES; }

class CalbaRun : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const char *f : {"EDITA001.INT", "EDITA001.inp", "CALBA001.INP", "CALBA002.INP"})
            ASSERT_TRUE(plota::CopySample("CALBA", f)) << f;
    }
    void SetUp() override
    {
        for (const char *f : {"plotview.tmp", "plotview.seen", "standins.log", "errlog.log"})
            DeleteFileA(f);
    }
};

TEST_F(CalbaRun, RunDrawsTheCurrentSelection)
{
    ui::Start();
    int dialogs = 0;
    // Opened as a user does; after that no dialog is to be shown.
    ui::OnDialog([](HWND dlg) {
        SetDlgItemTextA(dlg, cmb13, "CALBA001.INP");
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
    });
    ui::AnswerBoxes({IDNO});
    ui::Command(IDM_OPEN);
    ui::Pump(10);
    ui::OnDialog([&dialogs](HWND dlg) {
        dialogs++;
        PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    ASSERT_EQ(std::string(inputfilename), "CALBA001.INP");
    ui::TakeBoxes();

    ui::Command(IDM_RUN);
    ui::Pump(5);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
    EXPECT_EQ(ui::ReadFile("plotview.tmp"), "OPTION OBSERVE\r\n"
                                            "TOPTITLE Computed and observed flow at inlet 10, May 14, 1991\r\n"
                                            "TOTVIEW 1\r\n");
    EXPECT_EQ(ui::StandinLog("plotview|"), "plotview|\n");
    EXPECT_EQ(observe_nrows, 14);

    // A changed description is saved first and titles the run.
    HWND dlg = hDlgSCREEN;
    ASSERT_TRUE(dlg);
    plota::Type(dlg, Ctl(dlg, 1, 1), "Inlet 10 after the change");
    ui::AnswerBoxes({IDOK});
    ui::Command(IDM_RUN);
    ui::Pump(5);
    ui::AnswerBoxes({});
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()),
              "[Run Graphics] Current selections will be saved to the current filename.\n");
    const std::string head = "OPTION OBSERVE\r\nTOPTITLE Inlet 10 after the change\r\nTOTVIEW 1\r\n";
    EXPECT_EQ(ui::ReadFile("plotview.tmp").substr(0, head.size()), head);
    EXPECT_EQ(ui::ReadFile("CALBA001.INP").substr(0, 35), "1 20 1 1 Inlet 10 after the change\r");
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(dialogs, 0);
    ui::OnDialog(nullptr);
}

TEST_F(CalbaRun, TheBatchRunDrawsTheSelectionNamed)
{
    EXPECT_EQ(ui::RunProgram("CALBA", "/rCALBA002.INP"), 0);
    EXPECT_EQ(ui::ReadFile("plotview.tmp"), "OPTION OBSERVE\r\n"
                                            "TOPTITLE Computed and observed TSS at inlet 10, May 14, 1991\r\n"
                                            "TOTVIEW 1\r\n");
    EXPECT_EQ(ui::ReadFile("errlog.log"), "");
    EXPECT_EQ(ui::StandinLog("plotview|"), "plotview|\n");

    // An observed row with a blank day: logged, nothing drawn.
    std::string sel = ui::ReadFile("CALBA002.INP");
    size_t grid = sel.find("3 16 1 14 ");
    ASSERT_NE(grid, std::string::npos);
    // Column 3 (the day) of row 2: the 14 + 14 + 2nd value after the header.
    size_t at = grid + 10;
    for (int i = 0; i < 14 * 2 + 1; i++)
        at = sel.find("\r\n", at) + 2;
    ASSERT_EQ(sel.substr(at, 4), "14\r\n");
    sel.replace(at, 2, "");
    ui::WriteFile("BADOBS.INP", sel);
    DeleteFileA("plotview.tmp");
    DeleteFileA("standins.log");
    EXPECT_NE(ui::RunProgram("CALBA", "/rBADOBS.INP"), 0);
    EXPECT_EQ(ui::ReadFile("errlog.log"), "*** BADOBS.INP ***\r\nYou must enter a value for this field.\r\n");
    EXPECT_FALSE(Exists("plotview.tmp"));
}

}  // namespace
