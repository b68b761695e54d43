// Run of CALBA: the current selection alone, with no selection dialog,
// framed by the calibration lines of the graph command file; the same from
// the batch run, which also checks the observed rows.
#include "../PLOTA/plota_ui.h"

#include "array.h"
#include "femsgs.h"
#include "menus.h"
#include "plotstate.h"

#include "../tools/intdesc.h"

#include <dlgs.h>

using plota::Ctl;

namespace {

// File Open through the open dialog.
void Open(const std::string &file)
{
    ui::OpenThroughDialog(file);
    ASSERT_EQ(std::string(inputfilename), file);
}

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
    std::string text = ui::ReadFile("plotview.tmp");
    const std::string head = "OPTION OBSERVE\r\n"
                             "TOPTITLE Computed and observed flow at inlet 10, May 14, 1991\r\n"
                             "TOTVIEW 1\r\n"
                             "TITLE Flow Rate vs. Time\r\n";
    EXPECT_EQ(plota::Head(text, head), head);
    EXPECT_EQ(plota::Lines(text, "TITLE "), (std::vector<std::string>{"TITLE Flow Rate vs. Time",
                                                                      "TITLE Observed vs. Predicted"}));
    // The observed series: the 14 complete rows, all in the period.
    EXPECT_EQ(plota::Lines(text, "NPOINTS "), (std::vector<std::string>{"NPOINTS 145", "NPOINTS 14", "NPOINTS 14"}));
    EXPECT_NE(text.find("\r\nTABLE \r\nVolume\r\nPeak Flow\r\nTime to Peak\r\nDuration\r\n"), std::string::npos);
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
    const std::string changedhead = "OPTION OBSERVE\r\nTOPTITLE Inlet 10 after the change\r\nTOTVIEW 1\r\n";
    EXPECT_EQ(plota::Head(ui::ReadFile("plotview.tmp"), changedhead), changedhead);
    EXPECT_EQ(ui::ReadFile("CALBA001.INP").substr(0, 35), "1 20 1 1 Inlet 10 after the change\r");
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(dialogs, 0);
    ui::OnDialog(nullptr);
}

TEST_F(CalbaRun, TheBatchRunDrawsTheSelectionNamed)
{
    EXPECT_EQ(ui::RunProgram("CALBA", "/rCALBA002.INP"), 0);
    const std::string head = "OPTION OBSERVE\r\n"
                             "TOPTITLE Computed and observed TSS at inlet 10, May 14, 1991\r\n"
                             "TOTVIEW 1\r\n"
                             "TITLE Concentration vs. Time\r\n";
    EXPECT_EQ(plota::Head(ui::ReadFile("plotview.tmp"), head), head);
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
    EXPECT_FALSE(ui::Exists("plotview.tmp"));
}

// A selection of a graph type that calibration does not offer (one saved by
// the graphics program, say) is refused as Open and Run refuse it: logged,
// nothing drawn, and no success reported for an empty command file.
TEST_F(CalbaRun, TheBatchRunRefusesAGraphTypeCalibrationDoesNotOffer)
{
    const struct {
        int type;
        const char *what;
    } cases[] = {{3, "loadograph"}, {4, "flow volume"}, {5, "mass"}, {6, "land use"}};
    for (const auto &c : cases) {
        plota::Selection sel;
        sel.desc = "Inlet 10";
        sel.intfile = "EDITA001.INT";
        sel.type = c.type;
        sel.inlets = {"10      "};
        sel.bdate = sel.edate = "05/14/91";
        sel.bhour = "10";
        sel.ehour = "22";
        sel.polls = {"TSS"};
        sel.points = 1;
        sel.observed = {{"91", "5", "14", "11", "0", "2.66", "221"}};
        ui::WriteFile("CALBA903.INP", plota::SelectionFile(sel));
        DeleteFileA("plotview.tmp");
        DeleteFileA("errlog.log");
        EXPECT_EQ(ui::RunProgram("CALBA", "/rCALBA903.INP"), 1) << c.what;
        EXPECT_EQ(ui::ReadFile("errlog.log"), "*** CALBA903.INP ***\r\nYou must select Type of graph.\r\n") << c.what;
        EXPECT_FALSE(ui::Exists("plotview.tmp")) << c.what;
    }
}

// A selection of graph type `type` at inlet 7 of `intfile`, from hour 0 to
// `ehour` of 01/01/91, with `points` observed points to come.
plota::Selection AtInlet7(const char *desc, const char *intfile, int type, const char *ehour, int points)
{
    plota::Selection sel;
    sel.desc = desc;
    sel.intfile = intfile;
    sel.type = type;
    sel.inlets = {"7       "};
    sel.bdate = sel.edate = "01/01/91";
    sel.bhour = "0";
    sel.ehour = ehour;
    sel.points = points;
    return sel;
}

// The hand-worked calibration of inlet 7: flows 1, 3, 2, 0 at hours 0 to 3
// of 01/01/91 in EDITA902.INT; its selection over hours 0 to `ehour` with
// the observations 1.5, 2.5, 3, 0.5 at the same hours.
plota::Selection HandWorked(const char *desc, const char *ehour)
{
    ui::WriteFile("EDITA902.INT", IntBytesOf("locations 7\n"
                                             "step 91001 0 3600 1\n"
                                             "step 91001 3600 3600 3\n"
                                             "step 91001 7200 3600 2\n"
                                             "step 91001 10800 3600 0\n"));
    plota::Selection sel = AtInlet7(desc, "EDITA902.INT", 1, ehour, 4);
    sel.observed = {{"91", "1", "1", "0", "0", "1.5"},
                    {"91", "1", "1", "1", "0", "2.5"},
                    {"91", "1", "1", "2", "0", "3"},
                    {"91", "1", "1", "3", "0", "0.5"}};
    return sel;
}

// A calibration run worked out by hand: flows 1, 3, 2, 0 at hours 0 to 3;
// observed 1.5, 2.5, 3, 0.5 at the same hours.  Volumes are the trapezoids
// of the flows over 3600 s (computed 1800 + 7200 + 9000 + 3600 = 21600,
// the first from a flow of 0 before it; observed 7200 + 9900 + 6300 =
// 23400); each observation pairs with the step at its time.
TEST_F(CalbaRun, ACalibrationRunWorkedOutByHand)
{
    plota::Selection sel = HandWorked("Inlet 7 against the gauge", "3");
    ui::WriteFile("CALBA901.INP", plota::SelectionFile(sel));
    EXPECT_EQ(ui::RunProgram("CALBA", "/rCALBA901.INP"), 0);
    EXPECT_EQ(ui::ReadFile("errlog.log"), "");
    EXPECT_EQ(ui::ReadFile("plotview.tmp"), "OPTION OBSERVE\r\n"
                                            "TOPTITLE Inlet 7 against the gauge\r\n"
                                            "TOTVIEW 1\r\n"
                                            "TITLE Flow Rate vs. Time\r\n"
                                            "NGTYPE 6\r\nNSTYLE 4096\r\nNSETS 1\r\n"
                                            "XLABEL Hours (01/01/91 00:00  to  01/01/91 03:00)\r\n"
                                            "YLABEL Flow (cfs)\r\n"
                                            "LEGEND Inlet 7\r\n"
                                            "NPOINTS 4\r\n1 0\r\n3 1\r\n2 2\r\n0 3\r\n"
                                            "NPOINTS 4\r\n1.5 0\r\n2.5 1\r\n3 2\r\n0.5 3\r\n"
                                            "TITLE Observed vs. Predicted\r\n"
                                            "NGTYPE 9\r\nNSTYLE 16\r\nNSETS 1\r\n"
                                            "XLABEL Predicted (cfs)\r\n"
                                            "YLABEL Observed (cfs)\r\n"
                                            "NPOINTS 4\r\n1.5 1\r\n2.5 3\r\n3 2\r\n0.5 0\r\n"
                                            "TABLE \r\n"
                                            "Volume\r\nPeak Flow\r\nTime to Peak\r\nDuration\r\n"
                                            "(ft3)\r\n(cfs)\r\n(hours)\r\n(hours)\r\n"
                                            "21600\r\n3\r\n1\r\n3\r\n"
                                            "23400\r\n3\r\n2\r\n3\r\n");
    EXPECT_EQ(ui::StandinLog("plotview|"), "plotview|\n");
}

// The selection of the hand-worked run over hours 0 to 2 of the file's 0 to
// 3: the graph, the observed series, the pairs and the comparison table are
// those of the stored period (computed volume 1800 + 7200 + 9000, observed
// 7200 + 9900; the observation at hour 3 lies outside), in the batch run and
// after File Open of it with a selection of another file before.
TEST_F(CalbaRun, TheStoredPeriodIsTheOneCompared)
{
    plota::Selection sel = HandWorked("Inlet 7, hours 0 to 2", "2");
    ui::WriteFile("CALBA904.INP", plota::SelectionFile(sel));
    const std::string want = "OPTION OBSERVE\r\n"
                             "TOPTITLE Inlet 7, hours 0 to 2\r\n"
                             "TOTVIEW 1\r\n"
                             "TITLE Flow Rate vs. Time\r\n"
                             "NGTYPE 6\r\nNSTYLE 4096\r\nNSETS 1\r\n"
                             "XLABEL Hours (01/01/91 00:00  to  01/01/91 02:00)\r\n"
                             "YLABEL Flow (cfs)\r\n"
                             "LEGEND Inlet 7\r\n"
                             "NPOINTS 3\r\n1 0\r\n3 1\r\n2 2\r\n"
                             "NPOINTS 3\r\n1.5 0\r\n2.5 1\r\n3 2\r\n"
                             "TITLE Observed vs. Predicted\r\n"
                             "NGTYPE 9\r\nNSTYLE 16\r\nNSETS 1\r\n"
                             "XLABEL Predicted (cfs)\r\n"
                             "YLABEL Observed (cfs)\r\n"
                             "NPOINTS 3\r\n1.5 1\r\n2.5 3\r\n3 2\r\n"
                             "TABLE \r\n"
                             "Volume\r\nPeak Flow\r\nTime to Peak\r\nDuration\r\n"
                             "(ft3)\r\n(cfs)\r\n(hours)\r\n(hours)\r\n"
                             "18000\r\n3\r\n1\r\n2\r\n"
                             "17100\r\n3\r\n2\r\n2\r\n";
    EXPECT_EQ(ui::RunProgram("CALBA", "/rCALBA904.INP"), 0);
    EXPECT_EQ(ui::ReadFile("errlog.log"), "");
    EXPECT_EQ(ui::ReadFile("plotview.tmp"), want);
    // A stored period that fails its check is logged as Run shows it.
    plota::Selection late = sel;
    late.ehour = "24";
    ui::WriteFile("CALBA907.INP", plota::SelectionFile(late));
    DeleteFileA("plotview.tmp");
    EXPECT_EQ(ui::RunProgram("CALBA", "/rCALBA907.INP"), 1);
    EXPECT_EQ(ui::ReadFile("errlog.log"), "*** CALBA907.INP ***\r\nEnding hour must be between ( 0  - 23 ).\r\n");
    EXPECT_FALSE(ui::Exists("plotview.tmp"));

    ui::Start();
    Open("CALBA001.INP");
    Open("CALBA904.INP");
    HWND dlg = hDlgSCREEN;
    ASSERT_TRUE(dlg);
    EXPECT_EQ(ui::Text(Ctl(dlg, 1, 17)), "0");
    EXPECT_EQ(ui::Text(Ctl(dlg, 1, 19)), "2");
    DeleteFileA("plotview.tmp");
    ui::Command(IDM_RUN);
    ui::Pump(5);
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
    EXPECT_EQ(ui::ReadFile("plotview.tmp"), want);
    EXPECT_NE(ui::ReadFile("CALBA904.INP").find("\r\n01/01/91\r\n0\r\n01/01/91\r\n2\r\n"), std::string::npos);
}

// An interface file cut inside its last step, which the period reaches: in
// the batch run logged once, no graph command file (the previous one stays),
// no display program, exit code 1.  Through Run (the file cut after it was
// opened, as when the engine writes it again) the messages, each once, and
// no file either, rather than a graph of no points and a table of zeros.
TEST_F(CalbaRun, ADamagedInterfaceFileGivesNoGraphCommandFile)
{
    std::string whole = IntBytesOf("locations 7\n"
                                   "step 91001 0 3600 1\n"
                                   "step 91001 3600 3600 3\n"
                                   "step 91001 7200 3600 2\n");
    const std::string cut = whole.substr(0, whole.size() - 6);
    ui::WriteFile("EDITA905.INT", cut);
    plota::Selection sel = AtInlet7("Inlet 7 of a cut file", "EDITA905.INT", 1, "2", 1);
    sel.observed = {{"91", "1", "1", "1", "0", "2.5"}};
    ui::WriteFile("CALBA905.INP", plota::SelectionFile(sel));
    ui::WriteFile("plotview.tmp", "previous\r\n");
    const std::string damaged =
        "The runoff interface file EDITA905.INT is damaged: it ends inside its header or inside a time step.";
    EXPECT_EQ(ui::RunProgram("CALBA", "/rCALBA905.INP"), 1);
    EXPECT_EQ(ui::ReadFile("errlog.log"), "*** CALBA905.INP ***\r\n" + damaged + "\r\n");
    EXPECT_EQ(ui::ReadFile("plotview.tmp"), "previous\r\n");
    Sleep(300);
    EXPECT_EQ(ui::ReadFile("standins.log"), "");

    ui::Start();
    ui::WriteFile("EDITA905.INT", whole);
    Open("CALBA905.INP");
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
    ui::WriteFile("EDITA905.INT", cut);
    ui::Command(IDM_RUN);
    ui::Pump(5);
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()),
              "[Runoff interface file] " + damaged +
                  "\n[Run Graphics] No graph could be drawn: plotview.tmp was not written and the graph display "
                  "program was not started.\n");
    EXPECT_EQ(ui::ReadFile("plotview.tmp"), "previous\r\n");
    Sleep(300);
    EXPECT_EQ(ui::ReadFile("standins.log"), "");
    EXPECT_EQ(screen, 1);
}

// The pollutant's unit, copied from the interface file into the labels and
// the table, keeps to its lines: its CR LF is written as two blanks.
TEST_F(CalbaRun, TheUnitOfTheFileKeepsToItsLines)
{
    ui::WriteFile("EDITA906.INT", IntBytesOf("locations 7\n"
                                             "pollutant TSS \"mg/l\\x0d\\x0aX\" 0\n"
                                             "step 91001 0 3600 1 10\n"
                                             "step 91001 3600 3600 2 40\n"));
    plota::Selection sel = AtInlet7("TSS at inlet 7", "EDITA906.INT", 2, "1", 2);
    sel.polls = {"TSS"};
    sel.observed = {{"91", "1", "1", "0", "0", "1", "12"}, {"91", "1", "1", "1", "0", "2", "18"}};
    ui::WriteFile("CALBA906.INP", plota::SelectionFile(sel));
    EXPECT_EQ(ui::RunProgram("CALBA", "/rCALBA906.INP"), 0);
    EXPECT_EQ(ui::ReadFile("errlog.log"), "");
    std::string text = ui::ReadFile("plotview.tmp");
    using Strings = std::vector<std::string>;
    EXPECT_EQ(plota::Lines(text, "YLABEL "),
              (Strings{"YLABEL Conc (mg/l  X)", "YLABEL Observed (mg/l  X)"}));
    EXPECT_EQ(plota::Lines(text, "XLABEL Predicted"), (Strings{"XLABEL Predicted (mg/l  X)"}));
    EXPECT_EQ(plota::Lines(text, " ("), (Strings{" (mg/l  X)", " (mg/l  X)"}));
    EXPECT_EQ(plota::Lines(text, "X)"), Strings{});
    EXPECT_EQ(plota::Lines(text, "NPOINTS "), (Strings{"NPOINTS 2", "NPOINTS 2", "NPOINTS 2"}));
}

// An observed value that no single-precision value holds is refused like a
// bad character, typed into the grid and in the batch run: the comparison
// table never shows it, and no graph command file is written.
TEST_F(CalbaRun, AnObservedValueBeyondSinglePrecisionIsRefused)
{
    ui::Start();
    ui::OnDialog([](HWND dlg) {
        SetDlgItemTextA(dlg, cmb13, "CALBA001.INP");
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
    });
    ui::AnswerBoxes({IDNO});
    ui::Command(IDM_OPEN);
    ui::Pump(10);
    ui::OnDialog(nullptr);
    ASSERT_EQ(std::string(inputfilename), "CALBA001.INP");
    ui::TakeBoxes();
    HWND grid = ui::OpenScreen(3);
    ASSERT_TRUE(grid);
    PostMessageA(grid, WM_GOTOFIELD, 6, 2);
    ui::Pump();
    HWND edit = GridEditLine();
    ASSERT_TRUE(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    for (const char *p = "1e308"; *p; p++) {
        PostMessageA(edit, WM_CHAR, (unsigned char)*p, 1);
        ui::Pump(1);
    }
    EXPECT_EQ(ui::Stored(3, 6, 2), "1e308");
    ui::AnswerBoxes({IDNO});
    ui::Command(IDM_RUN);
    ui::Pump(5);
    ui::AnswerBoxes({});
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "[Error] Invalid real number input\nDo you want to correct the error?\n"
                                             "[Error] Invalid real number input\n");
    EXPECT_FALSE(ui::Exists("plotview.tmp"));
    EXPECT_EQ(screen, 3);
    EXPECT_EQ(GridCurCol(), 6);
    EXPECT_EQ(GridCurRow(), 2);
    ui::CloseScreen();

    // The batch run of the hand-worked selection with such a value.
    plota::Selection sel = AtInlet7("Inlet 7 against the gauge", "EDITA902.INT", 1, "3", 2);
    ui::WriteFile("EDITA902.INT", IntBytesOf("locations 7\nstep 91001 0 3600 1\nstep 91001 3600 3600 3\n"));
    for (const char *big : {"1e308", "-3.5E38", "1d39"}) {
        SCOPED_TRACE(big);
        sel.observed = {{"91", "1", "1", "0", "0", "1.5"}, {"91", "1", "1", "1", "0", big}};
        ui::WriteFile("CALBA904.INP", plota::SelectionFile(sel));
        DeleteFileA("plotview.tmp");
        DeleteFileA("errlog.log");
        EXPECT_EQ(ui::RunProgram("CALBA", "/rCALBA904.INP"), 1);
        EXPECT_EQ(ui::ReadFile("errlog.log"), "*** CALBA904.INP ***\r\nInvalid real number input\r\n");
        EXPECT_FALSE(ui::Exists("plotview.tmp"));
    }
}

}  // namespace
