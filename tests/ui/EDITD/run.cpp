// Run and the batch run of EDITD: the DYNFLO deck, the run template and the
// engine start.  Each saved input is EDITD.DF with one description of
// tests/data/editd applied; the batch run "EDITD.EXE /rFILE" runs as a
// program of its own, Open and Run go through the real main window, and both
// must write the hand-worked deck beside the description, byte for byte.
#include "edfixture.h"
#include "runops.h"

#include "display.h"
#include "hooks.h"
#include "menus.h"

namespace {

const char *const kDecks[] = {"dyn_circular", "dyn_natural", "dyn_storage", "dyn_structures",
                              "dyn_outfalls", "dyn_lists",   "dyn_floma",   "harbor"};
std::vector<std::string> Decks() { return {std::begin(kDecks), std::end(kDecks)}; }
std::string Expected(const std::string &name) { return ui::ReadFile(ed::Data(name + ".run")); }

class Run : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(ed::CopyInletFiles());
        ui::Start();
        for (const char *d : kDecks)
            ed::MakeInput(d);
        ed::MakeInput("no_outfall");
        ed::MakeInput("weir_not_offered");
        changed = 0;
    }
    void SetUp() override
    {
        ui::RemoveRunFiles(Decks(), ".run");
        ui::TakeBoxes();
    }
};

TEST_F(Run, BatchRunWritesTheDeckAndStartsTheEngine) { ui::ExpectBatchRuns("EDITD", Decks(), ".run", Expected); }
TEST_F(Run, OpenAndRunGiveTheBatchRunsDecks) { ui::ExpectOpenAndRuns(Decks(), ".run", Expected); }
// No junction is an outfall: neither the batch run nor Run writes a deck,
// whichever junction the input was left at.
TEST_F(Run, NoDeckWithoutAnOutfall)
{
    ui::WriteFile("no_outfall.run", "previous deck\r\n");
    EXPECT_EQ(1, ui::RunProgram("EDITD", "/rno_outfall.inp"));
    EXPECT_EQ("*** no_outfall.inp ***\r\nAt least one outfall junction type is required.\r\n",
              ui::ReadFile("errlog.log"));
    EXPECT_EQ("previous deck\r\n", ui::ReadFile("no_outfall.run"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));

    ui::OpenThroughDialog("no_outfall.inp");
    // The junction screen was last at junction 1 of 3.
    ASSERT_EQ(SI[18].jumpmax, 3);
    ASSERT_EQ(SI[6].curinst, 1);
    ui::TakeBoxes();
    ui::Command(IDM_RUN);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size()) << ui::BoxTexts(boxes);
    EXPECT_EQ("Error", boxes[0].caption);
    EXPECT_EQ("At least one outfall junction type is required.", boxes[0].text);
    EXPECT_EQ(6, screen) << "the junction screen opens on the error";
    EXPECT_EQ("previous deck\r\n", ui::ReadFile("no_outfall.run"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));
    Sleep(300);
    EXPECT_EQ("", ui::ReadFile("standins.log"));
}

// An interface file that opens but whose inlets cannot be read: reported,
// no deck, no template, no engine, in the batch run and through Run.
TEST_F(Run, InterfaceFileWhoseInletsCannotBeReadGivesNoDeck)
{
    const std::string message =
        "RUNOFF interface file is damaged or holds more than 100 inlets: its inlets cannot be checked.";
    std::string input = ui::ReadFile("dyn_circular.inp");
    size_t at = input.find("EDITA001.INT");
    ASSERT_NE(std::string::npos, at);
    input.replace(at, 12, "EDITA009.INT");
    ASSERT_TRUE(ui::WriteFile("badint.inp", input));
    std::string whole = ui::ReadFile("EDITA001.INT");
    ASSERT_GT(whole.size(), 420u);
    ASSERT_GT(ui::ReadFile(ed::Data("EDITA150.INT")).size(), 1016u);
    std::string random(600, '\0');
    unsigned x = 2024;
    for (char &b : random) {
        x = x * 1103515245u + 12345u;
        b = (char)(x >> 16);
    }
    struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut in the inlet ids", whole.substr(0, 418)},
        {"random bytes", random},
        {"150 inlets", ui::ReadFile(ed::Data("EDITA150.INT"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(ui::WriteFile("EDITA009.INT", c.bytes));
        ui::WriteFile("badint.run", "previous deck\r\n");
        for (const char *f : {"errlog.log", "standins.log", "qexec.TEM"})
            DeleteFileA(f);
        EXPECT_EQ(1, ui::RunProgram("EDITD", "/rbadint.inp"));
        EXPECT_EQ("*** badint.inp ***\r\n" + message + "\r\n", ui::ReadFile("errlog.log"));
        EXPECT_EQ("previous deck\r\n", ui::ReadFile("badint.run"));
        EXPECT_FALSE(ui::Exists("qexec.TEM"));
    }

    // Through the windows, with the last of them: Open leaves screen 1 open,
    // so Run's check of it asks; Yes keeps it open on the file's field.
    ui::OpenThroughDialog("badint.inp");
    ui::TakeBoxes();
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_RUN);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size()) << ui::BoxTexts(boxes);
    EXPECT_EQ(message + "\nDo you want to correct the error?", boxes[0].text);
    EXPECT_EQ(1, screen);
    EXPECT_EQ(GetFocus(), GetDlgItem(hDlgSCREEN, GetControlID(1, 2)));
    // No: the check of every screen reports it again, and still no deck.
    ui::AnswerBoxes({IDNO});
    ui::Command(IDM_RUN);
    boxes = ui::TakeBoxes();
    ASSERT_EQ(2u, boxes.size()) << ui::BoxTexts(boxes);
    EXPECT_EQ(message, boxes[1].text);
    EXPECT_EQ(1, screen);
    EXPECT_EQ("previous deck\r\n", ui::ReadFile("badint.run"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));
    Sleep(300);
    EXPECT_EQ("", ui::ReadFile("standins.log"));
    DeleteFileA("EDITA009.INT");
}

// A weir type that the junction's outfall no longer offers never reaches a
// deck: the batch run logs it, Run opens the weir screen at that junction.
TEST_F(Run, WeirTypeNoLongerOfferedGivesNoDeck)
{
    ui::WriteFile("weir_not_offered.run", "previous deck\r\n");
    EXPECT_EQ(1, ui::RunProgram("EDITD", "/rweir_not_offered.inp"));
    EXPECT_EQ("*** weir_not_offered.inp ***\r\nYou have to select a item from the list.\r\n",
              ui::ReadFile("errlog.log"));
    EXPECT_EQ("previous deck\r\n", ui::ReadFile("weir_not_offered.run"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));

    ui::OpenThroughDialog("weir_not_offered.inp");
    ui::TakeBoxes();
    ui::Command(IDM_RUN);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size()) << ui::BoxTexts(boxes);
    EXPECT_EQ("You have to select a item from the list.", boxes[0].text);
    EXPECT_EQ(13, screen);
    EXPECT_EQ(3, SI[13].curinst) << "the outfall's pass";
    EXPECT_EQ(GetFocus(), GetDlgItem(hDlgSCREEN, GetControlID(13, 3)));
    EXPECT_EQ("previous deck\r\n", ui::ReadFile("weir_not_offered.run"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));
    Sleep(300);
    EXPECT_EQ("", ui::ReadFile("standins.log"));
}

// The hydrograph program's card file gone when the deck is to be written:
// the box of the hydrograph program, no deck, no template, no engine.
TEST_F(Run, MissingHydrographProgramFileStopsTheRun)
{
    ui::OpenThroughDialog("dyn_floma.inp");
    ui::WriteFile("dyn_floma.run", "previous deck\r\n");
    ASSERT_TRUE(MoveFileA("FLOW.HP4", "FLOW.HP_"));
    ui::TakeBoxes();
    CreateInputFile();
    ui::Pump();
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_TRUE(MoveFileA("FLOW.HP_", "FLOW.HP4"));
    ASSERT_EQ(1u, boxes.size()) << ui::BoxTexts(boxes);
    EXPECT_EQ("Error reading FLOMA file.", boxes[0].text);
    EXPECT_EQ("previous deck\r\n", ui::ReadFile("dyn_floma.run"));
    EXPECT_FALSE(ui::Exists("dyn_floma.run.new"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));
    Sleep(300);
    EXPECT_EQ("", ui::ReadFile("standins.log"));
}

// A deck that cannot be written is reported; the previous deck stays.
TEST_F(Run, DeckThatCannotBeWrittenIsReported)
{
    ui::WriteFile("dyn_circular.run", "previous deck\r\n");
    CreateDirectoryA("dyn_circular.run.new", 0);
    EXPECT_EQ(1, ui::RunProgram("EDITD", "/rdyn_circular.inp"));
    RemoveDirectoryA("dyn_circular.run.new");
    EXPECT_EQ("*** dyn_circular.inp ***\r\nThe file dyn_circular.run cannot be created. The deck was not written.\r\n",
              ui::ReadFile("errlog.log"));
    EXPECT_EQ("previous deck\r\n", ui::ReadFile("dyn_circular.run"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));
    Sleep(300);
    EXPECT_EQ("", ui::ReadFile("standins.log"));
}

// A damaged copy of a saved input: reported, no deck, no engine, exit code 1.
TEST_F(Run, DamagedInputGivesNoDeck)
{
    std::string good = ui::ReadFile("harbor.inp");
    std::string rows = good;
    size_t at = rows.find("16 2 5 ");
    ASSERT_NE(std::string::npos, at);
    rows.replace(at, 7, "16 2 5 32000 ");
    struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"cut inside the orifices", good.substr(0, good.find("9 6 5 ") + 40)},
        {"pump depths beyond their grid", rows},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ui::WriteFile("damaged.inp", c.bytes);
        ui::WriteFile("damaged.run", "previous deck\r\n");
        DeleteFileA("errlog.log");
        DeleteFileA("standins.log");
        EXPECT_EQ(1, ui::RunProgram("EDITD", "/rdamaged.inp"));
        std::string log = ui::ReadFile("errlog.log");
        EXPECT_EQ(0u, log.find("*** damaged.inp ***\r\nThe file ")) << log;
        EXPECT_NE(std::string::npos, log.find(" is damaged: ")) << log;
        EXPECT_EQ("previous deck\r\n", ui::ReadFile("damaged.run"));
        EXPECT_FALSE(ui::Exists("qexec.TEM"));
    }
    Sleep(300);
    EXPECT_EQ("", ui::ReadFile("standins.log"));
}

}  // namespace
