// The DYNFLO deck from the store: hand-worked decks of tests/data/editd, each
// the deck of EDITD.DF with the changes its .txt describes, byte for byte;
// the hydrograph program's card lines; what may never reach a deck.
#include "editd_fixture.h"

#include "deck.h"
#include "dynflodeck.h"

#include <vector>

namespace {

const char *const kDecks[] = {"dyn_circular", "dyn_natural", "dyn_storage", "dyn_structures",
                              "dyn_outfalls", "dyn_lists",    "dyn_floma",    "harbor"};

std::string DeckBytes()
{
    std::string bytes;
    EXPECT_EQ(BuildDynfloDeck(&bytes), DYN_OK);
    return bytes;
}

// The deck's lines that begin with the key.
std::vector<std::string> Cards(const std::string &deck, const std::string &key)
{
    std::vector<std::string> out;
    size_t at = 0;
    while (at < deck.size()) {
        size_t end = deck.find("\r\n", at);
        if (end == std::string::npos)
            end = deck.size();
        std::string line = deck.substr(at, end - at);
        if (line.compare(0, key.size(), key) == 0)
            out.push_back(line);
        at = end + 2;
    }
    return out;
}

}  // namespace

TEST_F(EditdStore, HandWorkedDecks)
{
    for (const char *name : kDecks) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Readfile(EDITD_DEFAULTS), 0);
        Copy("FLOW.hp");
        Copy("FLOW.HP4");
        Case(name);
        snprintf(inputfilename, sizeof inputfilename, "%s.inp", name);
        ASSERT_EQ(WriteDynfloDeck(), DYN_OK);
        EXPECT_EQ(fx::Read(std::string(name) + ".run"), fx::Read(DataPath(std::string("editd/") + name + ".run")));
    }
}

TEST_F(EditdStore, HydrographProgramCardLines)
{
    // njsw on line 1 of FLOW.HP4 ends B3; the lines after it go before
    // "$ENDPROGRAM" only when it is above 0, each with a line end of its own
    // (a file with bare line feeds or without a last line end included).
    struct {
        const char *hp4;
        const char *b3, *tail;
    } cases[] = {
        {"2\r\nK1 2 3\r\nK2 10 20", "B3 3 2 1 1 2", "J1 1\r\nK1 2 3\r\nK2 10 20\r\n$ENDPROGRAM\r\n"},
        {"1\nK1 1\nK2 2\n", "B3 3 2 1 1 1", "J1 1\r\nK1 1\r\nK2 2\r\n$ENDPROGRAM\r\n"},
        {"0\r\nK1 2 3\r\n", "B3 3 2 1 1 0", "J1 1\r\n$ENDPROGRAM\r\n"},
        {"  -4 junctions\r\nK1\r\n", "B3 3 2 1 1 -4", "J1 1\r\n$ENDPROGRAM\r\n"},
        {"", "B3 3 2 1 1 0", "J1 1\r\n$ENDPROGRAM\r\n"},
    };
    Put(1, 2, 1, "FLOW.HP");
    for (const auto &c : cases) {
        fx::Write("FLOW.HP4", c.hp4);
        std::string deck = DeckBytes();
        EXPECT_EQ(Cards(deck, "B3"), std::vector<std::string>{c.b3}) << c.hp4;
        std::string tail = c.tail;
        ASSERT_GE(deck.size(), tail.size());
        EXPECT_EQ(deck.substr(deck.size() - tail.size()), tail) << c.hp4;
        EXPECT_EQ(deck.substr(0, 25), "QL 1 0 0\r\nQM 4 1 2 3 10\r\n");
        EXPECT_EQ(deck.find("@"), std::string::npos);
    }
}

TEST_F(EditdStore, MissingHydrographProgramFileWritesNothing)
{
    fx::Write("EDITD001.run", "the deck before");
    Put(1, 2, 1, "NONE.hp");
    std::string message;
    EXPECT_EQ(WriteDynfloDeck(&message), DYN_NOFLOMA);
    EXPECT_EQ(message, "Error reading FLOMA file.");
    EXPECT_EQ(fx::Read("EDITD001.run"), "the deck before");
    snprintf(inputfilename, sizeof inputfilename, "%s", "OTHER.inp");
    EXPECT_EQ(WriteDynfloDeck(), DYN_NOFLOMA);
    EXPECT_FALSE(std::filesystem::exists("OTHER.run"));
}

TEST_F(EditdStore, DeckThatCannotBeWrittenLeavesTheOldOne)
{
    fx::Write("EDITD001.run", "the deck before");
    // The new deck is written beside the old one first: a folder of that
    // name makes the write fail.
    std::filesystem::create_directory("EDITD001.run.new");
    std::string message;
    EXPECT_EQ(WriteDynfloDeck(&message), DYN_NODECK);
    EXPECT_NE(message.find("EDITD001.run"), std::string::npos) << message;
    EXPECT_EQ(fx::Read("EDITD001.run"), "the deck before");
    std::filesystem::remove("EDITD001.run.new");
    EXPECT_EQ(WriteDynfloDeck(), DYN_OK);
    EXPECT_EQ(fx::Read("EDITD001.run").compare(0, 8, "QL 1 8 0"), 0);
}

TEST_F(EditdStore, DeckNames)
{
    struct {
        const char *input, *deck;
    } cases[] = {
        {"EDITD001.inp", "EDITD001.run"},
        {"RUN.TMP.INP", "RUN.run"},
        {"NODOT", "NODOT.run"},
        {"C:\\my.dir\\NET.INP", "NET.run"},
    };
    for (const auto &c : cases) {
        snprintf(inputfilename, sizeof inputfilename, "%s", c.input);
        EXPECT_EQ(DynfloDeckName(), c.deck) << c.input;
    }
}

TEST_F(EditdStore, CountsNeverReachBeyondTheirRows)
{
    // Counts typed past their fields' maxima, or below 0, as a saved input
    // may hold them: the passes stop at 200, the grid rows at the rows the
    // grid holds, and each count card says how many values follow it.
    Put(3, 5, 1, "HEC-2 format");
    Put(4, 5, 1, "5000");
    Put(6, 6, 2, "T");
    Put(7, 3, 2, "F");
    Put(7, 4, 2, "T");
    Put(7, 8, 2, "-3");
    Put(6, 7, 1, "T");
    Put(9, 3, 1, "T-H bottom");
    Put(9, 6, 1, "51");
    Put(6, 14, 3, "Stage-history");
    Put(17, 11, 3, "99");
    std::string deck = DeckBytes();
    EXPECT_EQ(Cards(deck, "C3"), std::vector<std::string>{"C3 1 98 10.000000 50.000000 0.0 0.0 400.000000 1.000000 0.000000"});
    EXPECT_EQ(Cards(deck, "C4").size(), 20u);
    EXPECT_EQ(Cards(deck, "E1"), std::vector<std::string>{"E1 20 110.000000 -1.000000 0"});
    EXPECT_TRUE(Cards(deck, "E2").empty());
    EXPECT_EQ(Cards(deck, "F2").size(), 1u);
    EXPECT_EQ(Cards(deck, "F2")[0].compare(0, 6, "F2 50 "), 0);
    EXPECT_EQ(Cards(deck, "J3"), std::vector<std::string>{"J3 0 20 0"});
    EXPECT_EQ(Cards(deck, "J4").size(), 4u);

    Put(2, 2, 1, "5000");
    Put(2, 1, 1, "-1");
    deck = DeckBytes();
    EXPECT_EQ(Cards(deck, "D1").size(), 200u);
    EXPECT_TRUE(Cards(deck, "C").empty());
    Put(2, 2, 1, "-1");
    deck = DeckBytes();
    EXPECT_TRUE(Cards(deck, "D1").empty());
    EXPECT_TRUE(Cards(deck, "I1").empty());
}

TEST_F(EditdStore, EmptyNumbersKeepTheirPlaceOnTheCards)
{
    // A junction or conduit number left empty (EDITD.DF leaves the junctions
    // that structures discharge to empty) is written as 0: the fields after
    // it stay where the engine reads them.
    Put(3, 3, 2, "");
    Put(6, 1, 2, "");
    Put(6, 7, 1, "T");
    Put(9, 2, 1, "");
    Put(6, 9, 1, "T");
    Put(13, 2, 1, "  ");
    Put(6, 11, 1, "T");
    Put(15, 2, 1, "");
    Put(6, 12, 2, "T");
    std::string deck = DeckBytes();
    EXPECT_EQ(Cards(deck, "C1")[1], "C1 1002 20 0 0.000000 1 0.000000 2.000000 0.000000 300.000000 0.000000 0.000000 "
                                    "0.013000 0.000000 0.000000");
    EXPECT_EQ(Cards(deck, "D1")[1], "D1 0 109.000000 99.500000 0.000000 0.000000");
    EXPECT_EQ(Cards(deck, "F1"), std::vector<std::string>{"F1 10 0 2 1.000000 0.600000 0.000000"});
    EXPECT_EQ(Cards(deck, "G1"), std::vector<std::string>{"G1 10 0 1 2.000000 4.000000 5.000000 3.300000"});
    EXPECT_EQ(Cards(deck, "H1"), std::vector<std::string>{
                                     "H1 1 10 0 5.000000 10.000000 15.000000 100.000000 200.000000 500.000000 0.000000"});
    EXPECT_EQ(Cards(deck, "I1"), (std::vector<std::string>{"I1 0 1", "I1 30 2"}));
}

TEST_F(EditdStore, ListsEndAtTheirFirstEmptyRow)
{
    // The count of a list is its leading non-empty rows; it becomes the
    // list's row count.
    SI[19].nrows = 3;
    PutRow(19, 1, 1, 2, "  ");
    SI[23].nrows = 2;
    PutRow(23, 1, 1, 1, "1001");
    PutRow(23, 1, 1, 2, "1002");
    std::string deck = DeckBytes();
    EXPECT_EQ(Cards(deck, "B3"), std::vector<std::string>{"B3 1 2 1 1 0"});
    EXPECT_EQ(Cards(deck, "B4"), std::vector<std::string>{"B4 10"});
    EXPECT_EQ(Cards(deck, "B8"), std::vector<std::string>{"B8 2 1001 1002"});
    EXPECT_EQ(SI[19].nrows, 1);
    EXPECT_EQ(SI[23].nrows, 2);
}

TEST_F(EditdStore, ShippedFilesAreWhatTheirDescriptionsMake)
{
    // EDITD.DF from an empty store, the sample network on top of it: what
    // tool_mkeditd wrote into resources/EDITD.
    ResetAllStorage();
    initarraydef(0);
    ASSERT_EQ(numofscreens, 23);
    Case("editd_df");
    ASSERT_EQ(Savefile("OUT.DF"), 0);
    EXPECT_EQ(fx::Read("OUT.DF"), fx::Read(DataPath("../../resources/EDITD/EDITD.DF")));
    ASSERT_EQ(Readfile("OUT.DF"), 0);
    Case("harbor");
    ASSERT_EQ(Savefile("HARBOR.INP"), 0);
    EXPECT_EQ(fx::Read("HARBOR.INP"), fx::Read(DataPath("../../resources/EDITD/sample/HARBOR.INP")));
}
