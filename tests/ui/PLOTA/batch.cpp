// The batch run "PLOTA.EXE /r<selection>" as a program of its own: it draws
// the one selection named, asks nothing, saves nothing, ends by itself and
// tells by its exit code whether the graph command file was written; its
// messages go to errlog.log.
#include "plota_ui.h"

namespace {

bool Exists(const char *name) { return GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES; }

class PlotaBatch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const char *f : {"EDITA001.INT", "EDITA002.INT", "EDITA001.inp", "PLOTA002.INP", "PLOTA004.INP"})
            ASSERT_TRUE(plota::CopySample("PLOTA", f)) << f;
    }
    void SetUp() override
    {
        for (const char *f : {"plotview.tmp", "plotview.seen", "standins.log", "errlog.log"})
            DeleteFileA(f);
    }
};

TEST_F(PlotaBatch, DrawsTheSelectionNamed)
{
    const std::string before = ui::ReadFile("PLOTA002.INP");
    EXPECT_EQ(ui::RunProgram("PLOTA", "/rPLOTA002.INP"), 0);
    std::string text = ui::ReadFile("plotview.tmp");
    const std::string head = "OPTION MULTIVIEW\r\nTOTVIEW 1\r\n"
                             "TITLE TSS, lead and fecal coliforms at inlet 10 (Concentration vs. Time)\r\n";
    EXPECT_EQ(plota::Head(text, head), head);
    EXPECT_EQ(plota::Lines(text, "LEGEND "),
              (std::vector<std::string>{"LEGEND Inlet 10 TSS (mg/l)", "LEGEND Inlet 10 LEAD (ug/l)",
                                        "LEGEND Inlet 10 FECAL (MPN/l)"}));
    EXPECT_EQ(ui::StandinLog("plotview|"), "plotview|\n");
    EXPECT_EQ(ui::ReadFile("plotview.seen"), ui::ReadFile("plotview.tmp"));
    EXPECT_EQ(ui::ReadFile("errlog.log"), "");
    EXPECT_EQ(ui::ReadFile("PLOTA002.INP"), before);

    // The same from another folder, named with it.
    CreateDirectoryA("sub", 0);
    for (const char *f : {"EDITA002.INT", "PLOTA004.INP", "plotview.exe"})
        CopyFileA(f, (std::string("sub\\") + f).c_str(), FALSE);
    EXPECT_EQ(ui::RunProgram("PLOTA", "/r sub\\PLOTA004.INP"), 0);
    EXPECT_EQ(plota::Lines(ui::ReadFile("sub\\plotview.tmp"), "TITLE "),
              (std::vector<std::string>{"TITLE Daily runoff depth, May 14 to 20, 1991 (Daily Total Flow)"}));
    EXPECT_EQ(ui::ReadFile("sub\\errlog.log"), "");
}

TEST_F(PlotaBatch, EndsWithoutWaitingForTheGraphDisplay)
{
    // The stand-in stays until the event is set.
    HANDLE hold = CreateEventA(0, TRUE, FALSE, "fe.standin.hold");
    ASSERT_TRUE(hold);
    EXPECT_EQ(ui::RunProgram("PLOTA", "/rPLOTA002.INP", 20000, false), 0);
    EXPECT_EQ(ui::StandinLog("plotview|"), "plotview|\n");
    EXPECT_TRUE(Exists("plotview.holding")) << "the graph display program still runs";
    SetEvent(hold);
    for (int i = 0; i < 200 && Exists("plotview.holding"); i++)
        Sleep(50);
    CloseHandle(hold);
    EXPECT_EQ(ui::ReadFile("errlog.log"), "");
}

TEST_F(PlotaBatch, ASelectionThatFailsItsCheckDrawsNothing)
{
    // PLOTA002 without its inlet.
    std::string sel = ui::ReadFile("PLOTA002.INP");
    size_t at = sel.find("1 19 1 1 ");
    size_t row = sel.find("10      \r\n");
    ASSERT_EQ(at, 0u);
    ASSERT_NE(row, std::string::npos);
    sel.replace(row, 8, "");
    sel.replace(0, 9, "1 19 1 0 ");
    ui::WriteFile("NOINLET.INP", sel);
    EXPECT_NE(ui::RunProgram("PLOTA", "/rNOINLET.INP"), 0);
    EXPECT_EQ(ui::ReadFile("errlog.log"), "*** NOINLET.INP ***\r\nNumber of selected Inlet Id must be between ( 1 - 3 ).\r\n");
    EXPECT_FALSE(Exists("plotview.tmp"));
    Sleep(300);
    EXPECT_EQ(ui::ReadFile("standins.log"), "");
}

TEST_F(PlotaBatch, ACommandFileThatCannotBeCreatedIsLogged)
{
    ui::WriteFile("plotview.tmp", "previous\r\n");
    ASSERT_TRUE(CreateDirectoryA("plotview.tmp.new", 0));
    EXPECT_NE(ui::RunProgram("PLOTA", "/rPLOTA002.INP"), 0);
    RemoveDirectoryA("plotview.tmp.new");
    EXPECT_EQ(ui::ReadFile("errlog.log"), "*** PLOTA002.INP ***\r\nThe file plotview.tmp cannot be created. "
                                          "The graph display program was not started.\r\n");
    EXPECT_EQ(ui::ReadFile("plotview.tmp"), "previous\r\n");
    Sleep(300);
    EXPECT_EQ(ui::ReadFile("standins.log"), "");
}

}  // namespace
