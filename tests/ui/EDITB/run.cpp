// Run and the batch run of EDITB: the transport deck, the run template and
// the engine start.  The batch run "EDITB.EXE /rFILE" runs as a program of
// its own; Open and Run go through the real main window.  Both must write
// the hand-worked decks of tests/data/editb, and so must the decks imported
// through Import > Transport file; a deck that cannot be completed is
// reported and leaves the previous one, no run template and no engine.
#include "ebfixture.h"
#include "runops.h"

#include "editb_res.h"
#include "globals.h"
#include "menus.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

const char *const kDecks[] = {"deck_iface", "deck_floma", "deck_shapes"};
std::vector<std::string> Decks() { return {std::begin(kDecks), std::end(kDecks)}; }
const char *const kFiles[] = {"EDITA101.int", "EDITA102.int", "RUN7.hp",    "RUN7.HP1",   "RUN7.HP2",
                              "RUN7.HP3",     "xshap1.pip",   "XSHAP2.PIP", "xhec2a.pip", "xtank1.pip"};

std::string Expected(const std::string &name) { return ui::ReadTestData("editb/" + name + ".run"); }

// An input whose pollutant grid names one pollutant the interface file
// does not list: the checks pass it, the deck cannot be completed.
void WriteBadPollutantInput(const std::string &file)
{
    std::string inp = ui::ReadFile("deck_iface.inp");
    size_t at = inp.find("\r\nCOLI\r\n");
    ASSERT_NE(std::string::npos, at);
    inp.replace(at, 8, "\r\nTSS\r\n");
    ASSERT_TRUE(ui::WriteFile(file, inp));
}

class Run : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const char *d : kDecks)
            ASSERT_TRUE(ui::CopyTestData(std::string("editb/") + d + ".inp", std::string(d) + ".inp")) << d;
    }
    void SetUp() override
    {
        for (const char *f : kFiles)
            ASSERT_TRUE(ui::CopyTestData(std::string("editb/") + f, f)) << f;
        ui::RemoveRunFiles(Decks(), ".run");
        ui::TakeBoxes();
    }
};

TEST_F(Run, BatchRunWritesTheDeckAndStartsTheEngine) { ui::ExpectBatchRuns("EDITB", Decks(), ".run", Expected); }
TEST_F(Run, OpenAndRunGiveTheBatchRunsDecks)
{
    ui::Start();
    ui::ExpectOpenAndRuns(Decks(), ".run", Expected);
    ShowWindow(hWndMain, SW_SHOWMAXIMIZED);
    ui::MainWindowShot("editb_after_run", 20);
}

// The decks imported through Import > Transport file: the interface-mode
// deck gives itself again on Run and, from the input saved after the
// import, in the batch run (only the output interface file it names follows
// the new input's name); the others are reported as the import leaves them.
TEST_F(Run, ImportedDecksRunToTheSameDecks)
{
    ui::Start();
    ASSERT_TRUE(ui::CopyTestData("editb/deck_iface.run", "editb_iface.dat"));
    std::vector<ui::Box> boxes = eb::Import("editb_iface.dat");
    EXPECT_EQ("[Import] Are you sure you want to exit the current input file?\n", ui::BoxTexts(boxes));
    std::string input = inputfilename;
    std::string base = input.substr(0, input.find('.'));
    std::string want = Expected("deck_iface");
    std::string assign = "@   9   'deck_iface.int'";
    ASSERT_NE(std::string::npos, want.find(assign));
    want.replace(want.find(assign), assign.size(), "@   9   '" + base + ".int'");

    ui::Command(IDM_RUN);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ(want, ui::ReadFile(base + ".run"));

    ui::Command(IDM_SAVE);
    DeleteFileA((base + ".run").c_str());
    ASSERT_EQ(0, ui::RunProgram("EDITB", "/r" + input));
    EXPECT_EQ("", ui::ReadFile("errlog.log"));
    EXPECT_EQ(want, ui::ReadFile(base + ".run"));

    const struct {
        const char *deck, *message;
    } refused[] = {
        {"deck_floma", "Runoff interface file is not found, Import process was not completed."},
        {"deck_shapes", "Couldn't import user-defined pipe, Import process was not completed."},
    };
    for (const auto &r : refused) {
        std::string file = std::string("editb_") + (r.deck + 5) + ".dat";
        ASSERT_TRUE(ui::CopyTestData(std::string("editb/") + r.deck + ".run", file));
        boxes = eb::Import(file);
        ASSERT_EQ(2u, boxes.size()) << ui::BoxTexts(boxes);
        EXPECT_EQ("Error", boxes[1].caption);
        EXPECT_EQ(r.message, boxes[1].text);
    }
}

// A deck that cannot be completed: reported (in the batch run, logged), the
// previous deck kept, no run template, no engine.
TEST_F(Run, IncompleteDeckLeavesNothingHalfWritten)
{
    // The batch run: a pollutant the interface file does not list.
    WriteBadPollutantInput("badpoll.inp");
    ui::WriteFile("badpoll.run", "previous deck\r\n");
    EXPECT_EQ(1, ui::RunProgram("EDITB", "/rbadpoll.inp"));
    EXPECT_EQ("previous deck\r\n", ui::ReadFile("badpoll.run"));
    EXPECT_FALSE(ui::Exists("badpoll.run.new"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));
    EXPECT_EQ("*** badpoll.inp ***\r\nInvalid Pollutant found or error reading FLOMA file.\r\n",
              ui::ReadFile("errlog.log"));
    // A hydrograph-program companion that is missing is reported by the
    // check of the inflow file, before any deck.
    DeleteFileA("errlog.log");
    DeleteFileA("RUN7.HP3");
    ui::WriteFile("deck_floma.run", "previous deck\r\n");
    EXPECT_EQ(1, ui::RunProgram("EDITB", "/rdeck_floma.inp"));
    EXPECT_EQ("previous deck\r\n", ui::ReadFile("deck_floma.run"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));
    EXPECT_EQ("*** deck_floma.inp ***\r\nERROR opening Input data files, No data found.\r\n", ui::ReadFile("errlog.log"));
    Sleep(300);
    EXPECT_EQ("", ui::ReadFile("standins.log"));

    // Open and Run: the message in a box.
    ui::Start();
    const struct {
        const char *input;
        const char *remove;
        const char *boxes;
    } cases[] = {
        {"badpoll.inp", nullptr, "[Error] Invalid Pollutant found or error reading FLOMA file.\n"},
        {"deck_shapes.inp", "xtank1.pip",
         "[Error] The pipe file xtank1.pip cannot be read. The model input deck deck_shapes.run was not written.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        ui::OpenThroughDialog(c.input);
        std::string deck = std::string(c.input).substr(0, std::string(c.input).find('.')) + ".run";
        ui::WriteFile(deck, "previous deck\r\n");
        if (c.remove)
            DeleteFileA(c.remove);
        ui::TakeBoxes();
        ui::Command(IDM_RUN);
        EXPECT_EQ(c.boxes, ui::BoxTexts(ui::TakeBoxes()));
        EXPECT_EQ("previous deck\r\n", ui::ReadFile(deck));
        EXPECT_FALSE(ui::Exists(deck + ".new"));
        EXPECT_FALSE(ui::Exists("qexec.TEM"));
    }
    Sleep(300);
    EXPECT_EQ("", ui::ReadFile("standins.log"));
}

// A damaged copy of a saved input: reported, no deck, no template, no
// engine, exit code 1.
TEST_F(Run, DamagedInputGivesNoDeck)
{
    std::string good = ui::ReadFile("deck_iface.inp");
    std::string rows = good;
    size_t at = rows.find("\r\n4 14 1 3 ");
    ASSERT_NE(std::string::npos, at);
    rows.replace(at, 11, "\r\n4 14 1 32000 ");
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"cut inside the element grid", good.substr(0, good.find("\r\nManhole\r\n"))},
        {"pollutant rows beyond their grid", rows},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(ui::WriteFile("damaged.inp", c.bytes));
        ui::WriteFile("damaged.run", "previous deck\r\n");
        DeleteFileA("errlog.log");
        DeleteFileA("standins.log");
        DeleteFileA("qexec.TEM");
        EXPECT_EQ(1, ui::RunProgram("EDITB", "/rdamaged.inp"));
        std::string log = ui::ReadFile("errlog.log");
        EXPECT_EQ(0u, log.find("*** damaged.inp ***\r\nThe file ")) << log;
        EXPECT_NE(std::string::npos, log.find(" is damaged: ")) << log;
        EXPECT_EQ("previous deck\r\n", ui::ReadFile("damaged.run"));
        EXPECT_FALSE(ui::Exists("damaged.run.new"));
        EXPECT_FALSE(ui::Exists("qexec.TEM"));
    }
    Sleep(300);
    EXPECT_EQ("", ui::ReadFile("standins.log"));
}

}  // namespace
