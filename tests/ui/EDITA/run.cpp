// Run and the batch run of EDITA: the runoff deck, the run template and the
// engine start.  The batch run "EDITA.EXE /rFILE" runs as a program of its
// own; Open and Run go through the real main window.  Both must write the
// hand-worked decks of tests/data/edita, and so must those decks imported;
// the engine stand-in records that it ran and what "qexec.TEM" held.
#include "runops.h"
#include "uitest.h"

#include "edita_res.h"
#include "femsgs.h"
#include "globals.h"
#include "menus.h"
#include "../../tools/metbytes.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

const char *const kDecks[] = {"deck_single", "deck_snow", "deck_quality", "deck_weirs", "deck_print"};
std::vector<std::string> Decks() { return {std::begin(kDecks), std::end(kDecks)}; }

// The companions the decks were worked out with.
void WriteCompanions(const std::string &base)
{
    for (const auto &c : DeckCompanions())
        ui::WriteFile(base + c.first, c.second);
}

std::string Expected(const std::string &name) { return ui::ReadTestData("edita/" + name + ".RUN"); }

class Run : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const char *d : kDecks)
            ASSERT_TRUE(ui::CopyTestData(std::string("edita/") + d + ".inp", std::string(d) + ".inp")) << d;
        ASSERT_TRUE(ui::CopyTestData("edita/deck_met.met", "deck_met.met"));
        ASSERT_TRUE(ui::CopyTestData("edita/deck_si.met", "deck_si.met"));
    }
    void SetUp() override
    {
        WriteCompanions("deck_met");
        WriteCompanions("deck_si");
        ui::RemoveRunFiles(Decks(), ".RUN");
        ui::TakeBoxes();
    }
};

TEST_F(Run, BatchRunWritesTheDeckAndStartsTheEngine) { ui::ExpectBatchRuns("EDITA", Decks(), ".RUN", Expected); }
TEST_F(Run, OpenAndRunGiveTheBatchRunsDecks)
{
    ui::Start();
    ui::ExpectOpenAndRuns(Decks(), ".RUN", Expected);
    // What the user sees after Run: the input's screen 1 again.
    ShowWindow(hWndMain, SW_SHOWMAXIMIZED);
    ui::MainWindowShot("edita_after_run", 20);
}

// Each of those decks, imported through Import > Runoff file, gives itself
// again on Run and, from the input saved after the import, in the batch
// run; only the interface file it names follows the new input's name.
TEST_F(Run, ImportedDecksRunToTheSameDecks)
{
    ui::Start();
    for (const char *d : kDecks) {
        SCOPED_TRACE(d);
        std::string name = d;
        std::string file = "runoff_" + name + ".dat";
        ASSERT_TRUE(ui::CopyTestData("edita/" + name + ".RUN", file));
        ui::OnDialog([file](HWND dlg) {
            SetDlgItemTextA(dlg, edt1, file.c_str());
            PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        ui::AnswerBoxes({IDYES});
        ui::Command(IDM_IMPORT_RUNOFF);
        ui::OnDialog(nullptr);
        EXPECT_EQ("[Import] Are you sure you want to exit the current input file?\n", BoxTexts(ui::TakeBoxes()));
        std::string input = inputfilename;
        std::string base = input.substr(0, input.find('.'));
        std::string want = Expected(name);
        std::string assign = "@ 8 '" + name + ".INT'";
        ASSERT_NE(std::string::npos, want.find(assign));
        want.replace(want.find(assign), assign.size(), "@ 8 '" + base + ".INT'");

        ui::Command(IDM_RUN);
        EXPECT_EQ("", BoxTexts(ui::TakeBoxes()));
        EXPECT_EQ(want, ui::ReadFile(base + ".RUN"));

        ui::Command(IDM_SAVE);
        DeleteFileA((base + ".RUN").c_str());
        ASSERT_EQ(0, ui::RunProgram("EDITA", "/r" + input));
        EXPECT_EQ("", ui::ReadFile("errlog.log"));
        EXPECT_EQ(want, ui::ReadFile(base + ".RUN"));
    }
}

// A deck that cannot be completed: reported, the previous deck kept, no run
// template, no engine.
TEST_F(Run, IncompleteCompanionLeavesNothingHalfWritten)
{
    const std::string text = "The meteorological data file deck_si.MT4 holds fewer values than card C2 needs. "
                             "The model input deck deck_snow.RUN was not written.";
    std::vector<float> twenty(20, 1.0f);

    // The batch run: the message goes to errlog.log, and the exit code says
    // that no deck was written.
    ui::WriteFile("deck_snow.RUN", "previous deck\r\n");
    ui::WriteFile("deck_si.MT4", Reals(twenty));
    ASSERT_EQ(1, ui::RunProgram("EDITA", "/rdeck_snow.inp"));
    EXPECT_EQ("previous deck\r\n", ui::ReadFile("deck_snow.RUN"));
    EXPECT_FALSE(ui::Exists("deck_snow.RUN.new"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));
    EXPECT_EQ("*** deck_snow.inp ***\r\n" + text + "\r\n", ui::ReadFile("errlog.log"));
    Sleep(300);
    EXPECT_EQ("", ui::ReadFile("standins.log"));

    // Open and Run: the message in a box.
    ui::Start();
    ui::OpenThroughDialog("deck_snow.inp");
    DeleteFileA("deck_si.MT4");
    ui::TakeBoxes();
    ui::Command(IDM_RUN);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size()) << ui::BoxTexts(boxes);
    EXPECT_EQ("Error", boxes[0].caption);
    EXPECT_EQ("The meteorological data file deck_si.MT4 that card C2 needs cannot be opened. "
              "The model input deck deck_snow.RUN was not written.",
              boxes[0].text);
    EXPECT_EQ("previous deck\r\n", ui::ReadFile("deck_snow.RUN"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));
    Sleep(300);
    EXPECT_EQ("", ui::ReadFile("standins.log"));
}

// A .MT1 whose rain gage count is no 16-bit count (12 random bytes): Run
// stops at the met file with the message, and writes no deck.
TEST_F(Run, ADamagedGageCountStopsRunAtTheMetFile)
{
    const std::string text = "MET data is damaged: the .MT1 file holds no rain gage count of 0 to 32767.";
    ui::Start();
    ui::OpenThroughDialog("deck_single.inp");
    ui::WriteFile("deck_met.MT1", std::string("\x9e\x01\x7f\x33\x57\xba\x4c\xcb\x10\xe2\x05\xa4", 12));
    ui::WriteFile("deck_single.RUN", "previous deck\r\n");
    ui::TakeBoxes();

    // Screen 1 is open: its check asks; Yes keeps it open at the met file.
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_RUN);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size()) << ui::BoxTexts(boxes);
    EXPECT_EQ(text + "\nDo you want to correct the error?", boxes[0].text);
    EXPECT_EQ(1, screen);
    ASSERT_TRUE(hDlgSCREEN != 0);
    EXPECT_EQ(ui::Control(hDlgSCREEN, 1, 2), GetFocus());

    // No: Run checks every screen, and the met file fails again.
    ui::AnswerBoxes({IDNO});
    ui::Command(IDM_RUN);
    boxes = ui::TakeBoxes();
    ASSERT_EQ(2u, boxes.size()) << ui::BoxTexts(boxes);
    EXPECT_EQ(text, boxes[1].text);
    EXPECT_EQ(1, screen);
    ui::AnswerBoxes({});

    EXPECT_EQ("previous deck\r\n", ui::ReadFile("deck_single.RUN"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));
    Sleep(300);
    EXPECT_EQ("", ui::ReadFile("standins.log"));
    WriteCompanions("deck_met");
}

// An engine that cannot be started is reported; the deck and the template
// are written.
TEST_F(Run, EngineThatCannotBeStartedIsReported)
{
    std::string engine = ui::WorkDir() + "\\qexec.EXE";
    std::string aside = ui::WorkDir() + "\\qexec.EX_";
    ASSERT_TRUE(MoveFileA(engine.c_str(), aside.c_str()));

    ASSERT_EQ(1, ui::RunProgram("EDITA", "/rdeck_print.inp"));
    EXPECT_EQ(Expected("deck_print"), ui::ReadFile("deck_print.RUN"));
    EXPECT_EQ("deck_print\r\n", ui::ReadFile("qexec.TEM"));
    EXPECT_EQ("*** deck_print.inp ***\r\nThe engine qexec.EXE could not be started.\r\n", ui::ReadFile("errlog.log"));

    ui::Start();
    ui::OpenThroughDialog("deck_print.inp");
    DeleteFileA("qexec.TEM");
    ui::TakeBoxes();
    ui::Command(IDM_RUN);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size()) << ui::BoxTexts(boxes);
    EXPECT_EQ("Error", boxes[0].caption);
    EXPECT_EQ("The engine qexec.EXE could not be started.", boxes[0].text);
    EXPECT_EQ("deck_print\r\n", ui::ReadFile("qexec.TEM"));
    // After OK the keys go to the open screen's field again.
    ASSERT_TRUE(hDlgSCREEN != 0);
    EXPECT_TRUE(IsChild(hDlgSCREEN, GetFocus())) << GetFocus() << " " << hWndMain;

    MoveFileA(aside.c_str(), engine.c_str());
}

// Subcatchment numbers pasted or grid-imported into screen 13 are numbers
// like typed ones: they reach column 1 of screens 14 to 18, so that the
// groundwater, snowmelt, erosion and land-use cards name them too.
TEST_F(Run, PastedAndImportedSubcatchmentsReachEveryCard)
{
    ui::Start();
    ASSERT_TRUE(ui::WriteFile("numbers.txt", "7\r\n8\r\n"));
    for (const char *deck : {"deck_snow", "deck_quality"})
        for (bool paste : {true, false}) {
            SCOPED_TRACE(std::string(deck) + (paste ? " paste" : " import"));
            std::string name = deck;
            ui::OpenThroughDialog(name + ".inp");
            HWND grid = ui::OpenScreen(13);
            PostMessageA(grid, WM_GOTOFIELD, 2, 1);
            ui::Pump();
            ui::TakeBoxes();
            ui::AnswerBoxes({IDOK});
            if (paste) {
                ASSERT_TRUE(ui::SetClipboardText("7\n8\n"));
                ui::Command(IDM_PASTE);
            } else {
                std::string file = ui::WorkDir() + "\\numbers.txt";
                ui::OnDialog([file](HWND dlg) {
                    SetDlgItemTextA(dlg, edt1, file.c_str());
                    SetDlgItemTextA(dlg, cmb13, file.c_str());
                    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
                });
                ui::Command(IDM_IMPORT);
                ui::OnDialog(nullptr);
            }
            std::vector<ui::Box> boxes = ui::TakeBoxes();
            ASSERT_EQ(1u, boxes.size()) << ui::BoxTexts(boxes);
            EXPECT_EQ(paste ? "Paste" : "Import", boxes[0].caption);
            EXPECT_EQ("7", ui::Stored(13, 2, 1));
            EXPECT_EQ("8", ui::Stored(13, 2, 2));
            ui::AnswerBoxes({});
            if (paste) {
                // What the user sees next: the groundwater grid follows.
                ui::OpenScreen(14);
                ui::Screenshot(hWndMain, "edita_pasted_" + name);
            }
            DeleteFileA((name + ".RUN").c_str());
            ui::Command(IDM_RUN);
            EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
            std::string renumbered = "renumbered_" + name.substr(5);
            EXPECT_EQ(Expected(renumbered), ui::ReadFile(name + ".RUN"));
        }
}

// Restore takes back pasted subcatchment numbers as typing them back
// would: screens 14 to 18 go back too, so the deck is the one of before the
// paste, never H1 cards for 1 and 2 with H2, I1 and I2 naming 7 and 8.
TEST_F(Run, RestoredSubcatchmentsReachEveryCard)
{
    ui::Start();
    ui::OpenThroughDialog("deck_snow.inp");
    HWND grid = ui::OpenScreen(13);
    PostMessageA(grid, WM_GOTOFIELD, 2, 1);
    ui::Pump();
    ui::TakeBoxes();
    ASSERT_TRUE(ui::SetClipboardText("7\n8\n"));
    ui::AnswerBoxes({IDOK});
    ui::Command(IDM_PASTE);
    ui::AnswerBoxes({});
    ASSERT_EQ("7", ui::Stored(15, 1, 1));
    ui::Command(IDM_RESTORE);
    EXPECT_EQ("1", ui::Stored(13, 2, 1));
    EXPECT_EQ("1", ui::Stored(15, 1, 1));
    ui::TakeBoxes();
    DeleteFileA("deck_snow.RUN");
    ui::Command(IDM_RUN);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ(Expected("deck_snow"), ui::ReadFile("deck_snow.RUN"));
}

}  // namespace
