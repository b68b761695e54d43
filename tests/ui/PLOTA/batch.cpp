// The batch run "PLOTA.EXE /r<selection>" as a program of its own: it draws
// the one selection named, asks nothing, saves nothing, ends by itself and
// tells by its exit code whether the graph command file was written; its
// messages go to errlog.log.
#include "plota_ui.h"

#include "../tools/intdesc.h"

namespace {

using plota::Hydrograph;

// The samples are copied once for the whole suite, so a test must leave PLOTA002.INP as it found
// it for the others.
class PlotaBatch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const char *f : {"EDITA001.INT", "EDITA002.INT", "EDITA001.inp", "PLOTA002.INP", "PLOTA004.INP"})
            ASSERT_TRUE(plota::CopySample("PLOTA", f)) << f;
    }
    void SetUp() override
    {
        // What an earlier run left behind would otherwise pass for output of this one, and the
        // checks for an absent file or an empty log would mean nothing.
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
    // The three pollutants are not all in one unit, so each legend names its own.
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
    // Here a blank follows /r, unlike in the run above, and the output is looked for beside the
    // selection, in sub.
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
    EXPECT_TRUE(ui::Exists("plotview.holding")) << "the graph display program still runs";
    SetEvent(hold);
    for (int i = 0; i < 200 && ui::Exists("plotview.holding"); i++)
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
    EXPECT_FALSE(ui::Exists("plotview.tmp"));
    Sleep(300);
    EXPECT_EQ(ui::ReadFile("standins.log"), "");
}

TEST_F(PlotaBatch, ACommandFileThatCannotBeCreatedIsLogged)
{
    ui::WriteFile("plotview.tmp", "previous\r\n");
    // A folder that holds the name plotview.tmp.new keeps a file of that name from being created.
    ASSERT_TRUE(CreateDirectoryA("plotview.tmp.new", 0));
    EXPECT_NE(ui::RunProgram("PLOTA", "/rPLOTA002.INP"), 0);
    RemoveDirectoryA("plotview.tmp.new");
    EXPECT_EQ(ui::ReadFile("errlog.log"), "*** PLOTA002.INP ***\r\nThe file plotview.tmp cannot be created. "
                                          "The graph display program was not started.\r\n");
    // The failed run must leave the earlier command file whole.
    EXPECT_EQ(ui::ReadFile("plotview.tmp"), "previous\r\n");
    Sleep(300);
    EXPECT_EQ(ui::ReadFile("standins.log"), "");
}

// The period the selection holds is the one drawn and checked, whatever
// the interface file spans (the sample storm: 10:00 to 22:00 of 05/14/91);
// only an empty one is the file's whole span.  A period that fails its
// check is logged as Run would show it, and nothing is drawn.
TEST_F(PlotaBatch, TheStoredPeriodIsCheckedAndDrawn)
{
    const struct {
        const char *period[4];
        int exit;
        const char *result;  // the x label, or the message logged
    } cases[] = {
        {{"05/14/91", "12", "05/14/91", "14"}, 0, "XLABEL Hours (05/14/91 12:00  to  05/14/91 14:00)"},
        {{"", "", "", ""}, 0, "XLABEL Hours (05/14/91 10:00  to  05/14/91 22:00)"},
        {{"2/3/95", "12", "05/14/91", "14"}, 1, "Beginning date is invalid, must be mm/dd/yy."},
        {{"05/14/91", "24", "05/14/91", "14"}, 1, "Beginning hour must be between ( 0  - 23 )."},
        {{"05/14/91", "12", "05/14/91", "24"}, 1, "Ending hour must be between ( 0  - 23 )."},
        {{"05/14/91", "12", "05/00/91", "14"}, 1, "Ending date is invalid, must be mm/dd/yy."},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(std::string(k.period[0]) + " " + k.period[1] + " " + k.period[2] + " " + k.period[3]);
        const std::string sel =
            plota::SelectionFile(Hydrograph("Inlet 10", "EDITA001.INT", k.period[0], k.period[1], k.period[2],
                                            k.period[3]));
        ui::WriteFile("PLOTA906.INP", sel);
        for (const char *f : {"plotview.tmp", "standins.log", "errlog.log"})
            DeleteFileA(f);
        EXPECT_EQ(ui::RunProgram("PLOTA", "/rPLOTA906.INP"), k.exit);
        EXPECT_EQ(ui::ReadFile("PLOTA906.INP"), sel);
        if (k.exit == 0) {
            EXPECT_EQ(plota::Lines(ui::ReadFile("plotview.tmp"), "XLABEL "), (std::vector<std::string>{k.result}));
            EXPECT_EQ(ui::ReadFile("errlog.log"), "");
            EXPECT_EQ(ui::StandinLog("plotview|"), "plotview|\n");
        } else {
            EXPECT_EQ(ui::ReadFile("errlog.log"), std::string("*** PLOTA906.INP ***\r\n") + k.result + "\r\n");
            EXPECT_FALSE(ui::Exists("plotview.tmp"));
        }
    }
}

// An interface file cut inside a step, or with more pollutants than the
// graphs take: logged, and then no graph command file at all (the previous
// one stays), no display program, exit code 1.
TEST_F(PlotaBatch, ADamagedInterfaceFileGivesNoGraphCommandFile)
{
    std::string cut = ui::ReadFile("EDITA001.INT");
    ui::WriteFile("EDITA903.INT", cut.substr(0, cut.size() - 6));
    std::string eleven = "locations 10\n";
    for (int p = 1; p <= 11; p++)
        eleven += "pollutant P" + std::to_string(p) + " mg/l 0\n";
    eleven += "step 91134 43200 300 1 0 0 0 0 0 0 0 0 0 0 0\n";
    ui::WriteFile("EDITA904.INT", IntBytesOf(eleven));
    const struct {
        const char *file, *message;
    } cases[] = {
        {"EDITA903.INT", "is damaged: it ends inside its header or inside a time step."},
        {"EDITA904.INT", "holds more than 100 locations or 10 pollutants, more than the graphs take."},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.file);
        ui::WriteFile("PLOTA909.INP",
                      plota::SelectionFile(Hydrograph("Inlet 10", k.file, "05/14/91", "12", "05/14/91", "14")));
        ui::WriteFile("plotview.tmp", "previous\r\n");
        DeleteFileA("errlog.log");
        DeleteFileA("standins.log");
        EXPECT_EQ(ui::RunProgram("PLOTA", "/rPLOTA909.INP"), 1);
        EXPECT_EQ(ui::ReadFile("errlog.log"),
                  std::string("*** PLOTA909.INP ***\r\nThe runoff interface file ") + k.file + " " + k.message + "\r\n");
        EXPECT_EQ(ui::ReadFile("plotview.tmp"), "previous\r\n");
        Sleep(300);
        EXPECT_EQ(ui::ReadFile("standins.log"), "");
    }
}

// Texts copied from the files into the graph command file (the description
// from the selection, the unit from the interface file) never break a line:
// their control characters are written as blanks.  Worked out by hand:
// concentrations are the loads over the flows.
TEST_F(PlotaBatch, TextsFromTheFilesKeepToTheirLines)
{
    ui::WriteFile("EDITA906.INT", IntBytesOf("locations 7 8\n"
                                             "pollutant TSS \"mg/l\\x0d\\x0aX\" 0\n"
                                             "step 91001 0 3600 1 10 2 10\n"
                                             "step 91001 3600 3600 2 40 4 20\n"));
    plota::Selection sel = Hydrograph("Inlet 10", "EDITA906.INT", "01/01/91", "0", "01/01/91", "1");
    sel.desc = "Storm\x01one\x7f";
    sel.type = 2;
    sel.inlets = {"7       ", "8       "};
    sel.polls = {"TSS"};
    ui::WriteFile("PLOTA910.INP", plota::SelectionFile(sel));
    EXPECT_EQ(ui::RunProgram("PLOTA", "/rPLOTA910.INP"), 0);
    EXPECT_EQ(ui::ReadFile("errlog.log"), "");
    EXPECT_EQ(ui::ReadFile("plotview.tmp"), "OPTION MULTIVIEW\r\nTOTVIEW 1\r\n"
                                            "TITLE Storm one  (Concentration vs. Time)\r\n"
                                            "NGTYPE 6\r\nNSTYLE 4096\r\nNSETS 2\r\n"
                                            "XLABEL Hours (01/01/91 00:00  to  01/01/91 01:00)\r\n"
                                            "YLABEL Conc\r\n"
                                            "LEGEND Inlet 7 TSS (mg/l  X)\r\nNPOINTS 2\r\n10 0\r\n20 1\r\n"
                                            "LEGEND Inlet 8 TSS (mg/l  X)\r\nNPOINTS 2\r\n5 0\r\n5 1\r\n");
}

}  // namespace
