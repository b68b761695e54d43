// Run of PLOTA through the real windows: the save question, the graph
// selection dialog (the folder's selection files, at most four), the graph
// command file and the display program's start, a command file that cannot
// be created, and the current selection as it was after the run.
#include "plota_ui.h"

#include "femsgs.h"
#include "menus.h"
#include "plotids.h"
#include "plotstate.h"

#include "../tools/intdesc.h"

#include <dlgs.h>

// The selections the dialog chose, in list order.
extern std::string msfname[4];

using plota::Ctl;
using Strings = std::vector<std::string>;

namespace {

using plota::Hydrograph;

const char *const kSelections[] = {"PLOTA001.INP", "PLOTA002.INP", "PLOTA003.INP", "PLOTA004.INP",
                                   "PLOTA005.INP"};

std::string g_help;

// The title line of the graph of a sample selection.
std::string Title(const std::string &file)
{
    static const std::pair<const char *, const char *> titles[] = {
        {"PLOTA001.INP", "TITLE Flow at inlets 10 and 20, storm of May 14, 1991 (Flow Rate vs. Time)"},
        {"PLOTA002.INP", "TITLE TSS, lead and fecal coliforms at inlet 10 (Concentration vs. Time)"},
        {"PLOTA003.INP", "TITLE TSS load at inlets 10 and 30 (Mass Rate vs. Time)"},
        {"PLOTA004.INP", "TITLE Daily runoff depth, May 14 to 20, 1991 (Daily Total Flow)"},
        {"PLOTA005.INP", "TITLE Land use of the sample watershed (Land Use Distribution)"},
    };
    for (const auto &t : titles)
        if (file == t.first)
            return t.second;
    return "";
}

// What the graph selection dialog showed, and how it was answered.
struct Dialog {
    int shown = 0;
    std::string caption;
    Strings entries, selected;
    bool openAfterFive = false;
    std::string boxes;
};

Strings SelectedEntries(HWND list)
{
    Strings v;
    int n = (int)SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++)
        if (SendMessageA(list, LB_GETSEL, i, 0) > 0) {
            char t[512] = "";
            SendMessageA(list, LB_GETTEXT, i, (LPARAM)t);
            v.push_back(t);
        }
    return v;
}

// Answers the graph selection dialog: selects the entries of the names
// given (none: what it preselected stays) and presses OK; or Cancel.
void AnswerSelection(Dialog *d, Strings names, bool ok = true)
{
    ui::OnDialog([d, names, ok](HWND dlg) {
        d->shown++;
        d->caption = ui::Text(dlg);
        HWND list = GetDlgItem(dlg, IDC_GRAPHSEL_LIST);
        d->entries = plota::Items(list);
        d->selected = SelectedEntries(list);
        if (!names.empty()) {
            SendMessageA(list, LB_SETSEL, FALSE, -1);
            for (const std::string &n : names)
                for (size_t i = 0; i < d->entries.size(); i++)
                    if (d->entries[i].compare(0, n.size() + 1, n + "\t") == 0)
                        SendMessageA(list, LB_SETSEL, TRUE, (LPARAM)i);
        }
        SendMessageA(dlg, WM_COMMAND, ok ? IDOK : IDCANCEL, 0);
    });
}

// File Open through the open dialog, typing the file name.
void Open(const std::string &file)
{
    ui::OnDialog([file](HWND dlg) {
        SetDlgItemTextA(dlg, cmb13, file.c_str());
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
    });
    ui::AnswerBoxes({IDNO});  // a save question for the input before
    ui::Command(IDM_OPEN);
    ui::Pump(10);
    ui::OnDialog(nullptr);
    ui::AnswerBoxes({});
    ASSERT_EQ(std::string(inputfilename), file);
}

class PlotaRun : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const char *f : {"EDITA001.INT", "EDITA002.INT", "EDITA001.inp"})
            ASSERT_TRUE(plota::CopySample("PLOTA", f)) << f;
        ui::Start();
    }
    void SetUp() override
    {
        for (const char *f : kSelections)
            ASSERT_TRUE(plota::CopySample("PLOTA", f)) << f;
        for (const char *f : {"plotview.tmp", "plotview.seen", "standins.log", "errlog.log"})
            DeleteFileA(f);
        ui::OnDialog(nullptr);
        ui::TakeBoxes();
        Open("PLOTA001.INP");
        ui::TakeBoxes();
    }
    void TearDown() override { ui::OnDialog(nullptr); }

    static void Run(std::vector<UINT> answers = {})
    {
        ui::AnswerBoxes(answers);
        ui::Command(IDM_RUN);
        ui::Pump(5);
        ui::AnswerBoxes({});
    }
};

TEST_F(PlotaRun, TheDialogOffersTheFoldersSelectionsAndTakesAtMostFour)
{
    Dialog d;
    ui::OnDialog([&d](HWND dlg) {
        d.shown++;
        d.caption = ui::Text(dlg);
        HWND list = GetDlgItem(dlg, IDC_GRAPHSEL_LIST);
        d.entries = plota::Items(list);
        d.selected = SelectedEntries(list);
        if (!IsWindowVisible(dlg))
            ShowWindow(dlg, SW_SHOW);
        RedrawWindow(dlg, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ui::ClientShot(dlg, "plota_graphsel");
        // F1 in the dialog asks for its help context.
        fe_helprecorder = [](HWND, const char *file, UINT command, ULONG_PTR data) {
            g_help = std::string(file) + " " + std::to_string(command) + " " + std::to_string(data);
        };
        SendMessageA(dlg, WM_HELPREQUEST, 0, 0);
        fe_helprecorder = nullptr;
        // Five chosen: the message, and the dialog stays.
        SendMessageA(list, LB_SETSEL, TRUE, -1);
        SendMessageA(dlg, WM_COMMAND, IDOK, 0);
        d.openAfterFive = IsWindow(dlg) && IsWindowVisible(dlg);
        d.boxes = ui::BoxTexts(ui::TakeBoxes());
        // Four.
        SendMessageA(list, LB_SETSEL, FALSE, 2);
        SendMessageA(dlg, WM_COMMAND, IDOK, 0);
    });
    Run();
    EXPECT_EQ(d.shown, 1);
    EXPECT_EQ(d.caption, "Graphics Selection");
    Strings entries = d.entries;
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (Strings{
                             "PLOTA001.INP\tFlow at inlets 10 and 20, storm of May 14, 1991",
                             "PLOTA002.INP\tTSS, lead and fecal coliforms at inlet 10",
                             "PLOTA003.INP\tTSS load at inlets 10 and 30",
                             "PLOTA004.INP\tDaily runoff depth, May 14 to 20, 1991",
                             "PLOTA005.INP\tLand use of the sample watershed",
                         }));
    EXPECT_EQ(d.selected, (Strings{"PLOTA001.INP\tFlow at inlets 10 and 20, storm of May 14, 1991"}));
    EXPECT_EQ(g_help, "PLOTA.hlp 1 19998");  // HELP_CONTEXT
    EXPECT_TRUE(d.openAfterFive);
    EXPECT_EQ(d.boxes, "[Graph Selection] The number of selections cannot exceed 4.\n");
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");

    // Four selections drawn, in the order of the list: all but its third.
    ASSERT_EQ(d.entries.size(), 5u);
    Strings want;
    for (size_t i = 0; i < 5; i++)
        if (i != 2)
            want.push_back(d.entries[i].substr(0, 12));
    EXPECT_EQ(Strings(msfname, msfname + 4), want);
    std::string text = ui::ReadFile("plotview.tmp");
    EXPECT_EQ(plota::Head(text, "OPTION MULTIVIEW\r\nTOTVIEW 4\r\nTITLE "), "OPTION MULTIVIEW\r\nTOTVIEW 4\r\nTITLE ");
    Strings titles;
    for (const std::string &f : want)
        titles.push_back(Title(f));
    EXPECT_EQ(plota::Lines(text, "TITLE "), titles);
    EXPECT_EQ(ui::StandinLog("plotview|"), "plotview|\n");
    EXPECT_EQ(ui::ReadFile("plotview.seen"), ui::ReadFile("plotview.tmp"));

    // The current selection is open again, as it was.
    EXPECT_EQ(screen, 1);
    ASSERT_TRUE(hDlgSCREEN);
    EXPECT_EQ(ui::Text(Ctl(hDlgSCREEN, 1, 2)), "EDITA001.INT");
    EXPECT_EQ(changed, 0);
}

TEST_F(PlotaRun, ChangedSelectionIsSavedFirstOrNothingHappens)
{
    HWND dlg = hDlgSCREEN;
    ASSERT_TRUE(dlg);
    const std::string before = ui::ReadFile("PLOTA001.INP");
    plota::Type(dlg, Ctl(dlg, 1, 1), "Flow at inlets 10 and 20, changed");

    Dialog d;
    AnswerSelection(&d, {});
    Run({IDCANCEL});
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "[Run Graphics] Current selections will be saved to the current filename.\n");
    EXPECT_EQ(d.shown, 0);
    EXPECT_EQ(ui::ReadFile("PLOTA001.INP"), before);
    EXPECT_FALSE(ui::Exists("plotview.tmp"));
    EXPECT_EQ(changed, 1);

    // OK saves; Cancel in the dialog then draws nothing.
    AnswerSelection(&d, {}, false);
    Run({IDOK});
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "[Run Graphics] Current selections will be saved to the current filename.\n");
    EXPECT_EQ(d.shown, 1);
    EXPECT_EQ(ui::ReadFile("PLOTA001.INP").substr(0, 45), "1 19 1 2 Flow at inlets 10 and 20, changed\r\nE");
    EXPECT_FALSE(ui::Exists("plotview.tmp"));
    Sleep(300);
    EXPECT_EQ(ui::ReadFile("standins.log"), "");
    EXPECT_EQ(changed, 0);

    // Unchanged, nothing is asked, and the selection is saved all the same:
    // gone from the folder, it is there again to be chosen.
    ASSERT_TRUE(DeleteFileA("PLOTA001.INP"));
    Run();
    EXPECT_EQ(d.shown, 2);
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
    EXPECT_EQ(d.selected, (Strings{"PLOTA001.INP\tFlow at inlets 10 and 20, changed"}));
    EXPECT_EQ(ui::ReadFile("PLOTA001.INP").substr(0, 45), "1 19 1 2 Flow at inlets 10 and 20, changed\r\nE");
    EXPECT_EQ(changed, 0);
}

TEST_F(PlotaRun, ACommandFileThatCannotBeCreatedIsReported)
{
    ui::WriteFile("plotview.tmp", "previous\r\n");
    ASSERT_TRUE(CreateDirectoryA("plotview.tmp.new", 0));
    Dialog d;
    AnswerSelection(&d, {});
    Run();
    RemoveDirectoryA("plotview.tmp.new");
    EXPECT_EQ(d.shown, 1);
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()),
              "[Run Graphics] The file plotview.tmp cannot be created. The graph display program was not started.\n");
    EXPECT_EQ(ui::ReadFile("plotview.tmp"), "previous\r\n");
    Sleep(300);
    EXPECT_EQ(ui::ReadFile("standins.log"), "");
    EXPECT_EQ(screen, 1);
    EXPECT_TRUE(hDlgSCREEN != 0);
}

// The current selection, of one interface file with a shortened period,
// after a run that drew a selection of another file: still its own period.
TEST_F(PlotaRun, TheCurrentSelectionKeepsItsPeriod)
{
    HWND dlg = hDlgSCREEN;
    plota::Type(dlg, Ctl(dlg, 1, 17), "12");
    plota::Type(dlg, Ctl(dlg, 1, 19), "14");
    Dialog d;
    AnswerSelection(&d, {"PLOTA004.INP"});
    Run({IDOK});
    EXPECT_EQ(d.shown, 1);
    EXPECT_EQ(msfname[0], "PLOTA004.INP");
    std::string text = ui::ReadFile("plotview.tmp");
    EXPECT_EQ(plota::Head(text, "OPTION MULTIVIEW\r\nTOTVIEW 1\r\n"), "OPTION MULTIVIEW\r\nTOTVIEW 1\r\n");
    EXPECT_EQ(plota::Lines(text, "TITLE "), (Strings{Title("PLOTA004.INP")}));
    EXPECT_EQ(plota::Lines(text, "YLABEL "), (Strings{"YLABEL Flow (mm)"}));
    ASSERT_EQ(screen, 1);
    dlg = hDlgSCREEN;
    ASSERT_TRUE(dlg);
    EXPECT_EQ(ui::Text(Ctl(dlg, 1, 2)), "EDITA001.INT");
    EXPECT_EQ(ui::Text(Ctl(dlg, 1, 17)), "12");
    EXPECT_EQ(ui::Text(Ctl(dlg, 1, 19)), "14");
    EXPECT_EQ(plota::Items(Ctl(dlg, 1, 10)), (Strings{"10      ", "20      ", "30      "}));
    EXPECT_EQ(SendMessageA(Ctl(dlg, 1, 10), LB_GETSELCOUNT, 0, 0), 2);
    EXPECT_EQ(vintfile, "EDITA001.INT");
    EXPECT_EQ(ui::Stored(1, 19), "14");
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()),
              "[Run Graphics] Current selections will be saved to the current filename.\n");
}

// Two selections of one interface file whose pollutants differ in their
// units: each graph's labels follow its own selection.  The file worked out
// by hand: concentrations are the loads over the flows, hours the summed
// step lengths.
TEST_F(PlotaRun, TwoSelectionsOfPollutantsInDifferentUnits)
{
    ui::WriteFile("EDITA901.INT", IntBytesOf("locations 5\n"
                                             "pollutant SS mg/l 0\n"
                                             "pollutant PB ug/l 2\n"
                                             "step 91001 0 3600 1 10 0.5\n"
                                             "step 91001 3600 3600 2 40 2\n"
                                             "step 91001 7200 3600 4 40 8\n"));
    plota::Selection both;
    both.desc = "SS and lead at inlet 5";
    both.intfile = "EDITA901.INT";
    both.type = 2;
    both.inlets = {"5       "};
    both.bdate = both.edate = "01/01/91";
    both.bhour = "0";
    both.ehour = "2";
    both.polls = {"SS", "PB"};
    plota::Selection lead = both;
    lead.desc = "Lead at inlet 5";
    lead.polls = {"PB"};
    ui::WriteFile("PLOTA901.INP", plota::SelectionFile(both));
    ui::WriteFile("PLOTA902.INP", plota::SelectionFile(lead));

    Dialog d;
    AnswerSelection(&d, {"PLOTA901.INP", "PLOTA902.INP"});
    Run();
    ASSERT_EQ(d.shown, 1);
    const std::string blocks[2] = {
        "TITLE SS and lead at inlet 5 (Concentration vs. Time)\r\n"
        "NGTYPE 6\r\nNSTYLE 4096\r\nNSETS 2\r\n"
        "XLABEL Hours (01/01/91 00:00  to  01/01/91 02:00)\r\n"
        "YLABEL Conc\r\n"
        "LEGEND Inlet 5 SS (mg/l)\r\nNPOINTS 3\r\n10 0\r\n20 1\r\n10 2\r\n"
        "LEGEND Inlet 5 PB (ug/l)\r\nNPOINTS 3\r\n0.5 0\r\n1 1\r\n2 2\r\n",
        "TITLE Lead at inlet 5 (Concentration vs. Time)\r\n"
        "NGTYPE 6\r\nNSTYLE 4096\r\nNSETS 1\r\n"
        "XLABEL Hours (01/01/91 00:00  to  01/01/91 02:00)\r\n"
        "YLABEL Conc (ug/l)\r\n"
        "LEGEND Inlet 5 PB\r\nNPOINTS 3\r\n0.5 0\r\n1 1\r\n2 2\r\n",
    };
    // The blocks stand in the order of the dialog's list.
    bool first = msfname[0] == "PLOTA901.INP";
    EXPECT_EQ(msfname[first ? 1 : 0], first ? "PLOTA902.INP" : "PLOTA901.INP");
    EXPECT_EQ(ui::ReadFile("plotview.tmp"),
              "OPTION MULTIVIEW\r\nTOTVIEW 2\r\n" + blocks[first ? 0 : 1] + blocks[first ? 1 : 0]);
    EXPECT_EQ(ui::StandinLog("plotview|"), "plotview|\n");
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
    DeleteFileA("PLOTA901.INP");
    DeleteFileA("PLOTA902.INP");
}

// A selection of the sample storm (10:00 to 22:00) from noon to two, opened
// after one of another interface file: it shows, draws and saves its own
// period.
TEST_F(PlotaRun, AnOpenedSelectionKeepsItsStoredPeriod)
{
    ui::WriteFile("PLOTA906.INP", plota::SelectionFile(Hydrograph("Inlet 10 from noon to two", "EDITA001.INT",
                                                                  "05/14/91", "12", "05/14/91", "14")));
    Open("PLOTA004.INP");
    Open("PLOTA906.INP");
    HWND dlg = hDlgSCREEN;
    ASSERT_TRUE(dlg);
    Strings period;
    for (int f = 16; f <= 19; f++)
        period.push_back(ui::Text(Ctl(dlg, 1, f)));
    EXPECT_EQ(period, (Strings{"05/14/91", "12", "05/14/91", "14"}));
    EXPECT_EQ(changed, 0);
    plota::Shot("plota_opened_period");

    Dialog d;
    AnswerSelection(&d, {});
    Run();
    EXPECT_EQ(d.selected, (Strings{"PLOTA906.INP\tInlet 10 from noon to two"}));
    std::string text = ui::ReadFile("plotview.tmp");
    EXPECT_EQ(plota::Lines(text, "XLABEL "), (Strings{"XLABEL Hours (05/14/91 12:00  to  05/14/91 14:00)"}));
    EXPECT_EQ(plota::Lines(text, "NPOINTS "), (Strings{"NPOINTS 25"}));
    EXPECT_NE(ui::ReadFile("PLOTA906.INP").find("\r\n05/14/91\r\n12\r\n05/14/91\r\n14\r\n"), std::string::npos);
    ASSERT_TRUE(hDlgSCREEN);
    EXPECT_EQ(ui::Text(Ctl(hDlgSCREEN, 1, 17)), "12");
    EXPECT_EQ(ui::Text(Ctl(hDlgSCREEN, 1, 19)), "14");
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
    DeleteFileA("PLOTA906.INP");
}

// Chosen selections whose period fails its check are left out, with the
// period's message, rather than drawn with dates that are none
// ("01/00/00"): one whose dates fail, and a flow volume whose check stops
// at its missing time increment before it reaches the period.  One whose
// check stops there over a sound period is drawn over that period.
TEST_F(PlotaRun, AChosenSelectionWhosePeriodFailsIsLeftOut)
{
    ui::WriteFile("PLOTA907.INP", plota::SelectionFile(Hydrograph("Dates that are none", "EDITA001.INT", "2/3/95",
                                                                  "12", "13/01/91", "14")));
    plota::Selection volume = Hydrograph("No increment", "EDITA001.INT", "2/3/95", "0", "05/14/91", "23");
    volume.type = 4;
    volume.increment = 0;
    ui::WriteFile("PLOTA908.INP", plota::SelectionFile(volume));
    volume.desc = "No increment, a sound period";
    volume.bdate = "05/14/91";
    ui::WriteFile("PLOTA911.INP", plota::SelectionFile(volume));
    Dialog d;
    AnswerSelection(&d, {"PLOTA001.INP", "PLOTA907.INP", "PLOTA908.INP", "PLOTA911.INP"});
    Run();
    ASSERT_EQ(d.shown, 1);
    std::string want;
    for (int i = 0; i < 4; i++) {
        if (msfname[i] == "PLOTA907.INP")
            want += "[Error] Beginning date is invalid, must be mm/dd/yy.\n";
        else if (msfname[i] == "PLOTA908.INP")
            want += "[Error] You must select Time increment.\n[Error] Beginning date is invalid, must be mm/dd/yy.\n";
        else if (msfname[i] == "PLOTA911.INP")
            want += "[Error] You must select Time increment.\n";
    }
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), want);
    std::string text = ui::ReadFile("plotview.tmp");
    EXPECT_EQ(plota::Head(text, "OPTION MULTIVIEW\r\nTOTVIEW 4\r\n"), "OPTION MULTIVIEW\r\nTOTVIEW 4\r\n");
    Strings titles = plota::Lines(text, "TITLE ");
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (Strings{Title("PLOTA001.INP"), "TITLE No increment, a sound period (Annual Total Flow)"}));
    EXPECT_EQ(plota::Lines(text, "XLABEL Years"), (Strings{"XLABEL Years (91  to  91)"}));
    EXPECT_EQ(text.find("/00/"), std::string::npos);
    EXPECT_EQ(ui::StandinLog("plotview|"), "plotview|\n");
    DeleteFileA("PLOTA907.INP");
    DeleteFileA("PLOTA908.INP");
    DeleteFileA("PLOTA911.INP");
}

// A selection of an interface file cut inside its last step, over a period
// that reaches that step, draws nothing: alone,
// no graph command file is written (the previous one stays) and the display
// program is not started, and the messages say why; beside one that draws,
// that one is drawn.
TEST_F(PlotaRun, ADamagedInterfaceFileDrawsNoGraph)
{
    std::string cut = ui::ReadFile("EDITA001.INT");
    ui::WriteFile("EDITA903.INT", cut.substr(0, cut.size() - 6));
    ui::WriteFile("PLOTA909.INP", plota::SelectionFile(Hydrograph("Of a cut file", "EDITA903.INT", "05/14/91", "12",
                                                                  "05/14/91", "22")));
    ui::WriteFile("plotview.tmp", "previous\r\n");
    const std::string damaged =
        "[Runoff interface file] The runoff interface file EDITA903.INT is damaged: it ends inside its header or "
        "inside a time step.\n";
    Dialog d;
    AnswerSelection(&d, {"PLOTA909.INP"});
    Run();
    EXPECT_EQ(d.shown, 1);
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()),
              damaged + "[Run Graphics] No graph could be drawn: plotview.tmp was not written and the graph display "
                        "program was not started.\n");
    EXPECT_EQ(ui::ReadFile("plotview.tmp"), "previous\r\n");
    Sleep(300);
    EXPECT_EQ(ui::ReadFile("standins.log"), "");
    EXPECT_EQ(screen, 1);
    EXPECT_TRUE(hDlgSCREEN != 0);

    AnswerSelection(&d, {"PLOTA909.INP", "PLOTA001.INP"});
    Run();
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), damaged);
    std::string text = ui::ReadFile("plotview.tmp");
    EXPECT_EQ(plota::Head(text, "OPTION MULTIVIEW\r\nTOTVIEW 2\r\n"), "OPTION MULTIVIEW\r\nTOTVIEW 2\r\n");
    EXPECT_EQ(plota::Lines(text, "TITLE "), (Strings{Title("PLOTA001.INP")}));
    EXPECT_EQ(ui::StandinLog("plotview|"), "plotview|\n");

    // The current selection's own file cut after it was opened, and another
    // selection drawn: the current one is put back without a word (neither
    // the damage nor the graph type its file no longer offers), as its
    // messages belong to a run that draws it.
    plota::Selection tss = Hydrograph("TSS of a file cut later", "EDITA903.INT", "05/14/91", "12", "05/14/91", "22");
    tss.type = 2;
    tss.polls = {"TSS"};
    ui::WriteFile("PLOTA910.INP", plota::SelectionFile(tss));
    ui::WriteFile("EDITA903.INT", cut);
    Open("PLOTA910.INP");
    ui::WriteFile("EDITA903.INT", cut.substr(0, cut.size() - 6));
    ui::TakeBoxes();
    DeleteFileA("standins.log");
    AnswerSelection(&d, {"PLOTA001.INP"});
    Run();
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
    EXPECT_EQ(plota::Lines(ui::ReadFile("plotview.tmp"), "TITLE "), (Strings{Title("PLOTA001.INP")}));
    EXPECT_EQ(ui::StandinLog("plotview|"), "plotview|\n");
    DeleteFileA("PLOTA909.INP");
    DeleteFileA("PLOTA910.INP");
    DeleteFileA("EDITA903.INT");
}

}  // namespace
