// The transport deck import on hand-written decks: what each card stores,
// the groups and their counts, the reader's variants (E1 default-ratio lines,
// key-less continuation lines), and every message of a deck that cannot be
// imported.
#include "editb_fixture.h"

#include "transportimport.h"

#include <fstream>
#include <iterator>

namespace {

const std::string kHead = "QL 1 8 0\r\nQM 7 1 2 3 10 11 12 13\r\n@   8   'EDITA101.int'\r\n$TRANSPORT\r\n"
                          "A1 'Imported'\r\nA1 ''\r\n";
const std::string kB1 = "B1 24 0 0 0 0 1 2 4 900515 0 1\r\n";

class TransportImport : public EditbStore {
protected:
    void SetUp() override
    {
        EditbStore::SetUp();
        File("EDITA101.int", fx::Read(TreePath("tests/data/editb/EDITA101.int")));
    }
    // Imports deck text from memory; the result, the message in *message.
    static int Import(const std::string &deck, std::string *message = nullptr)
    {
        CardReader r(CardTransportRatios);
        r.OpenBuffer(deck.data(), deck.size());
        std::string m;
        int rc = Import_Editb(r, m);
        if (message)
            *message = m;
        return rc;
    }
};

}  // namespace

TEST_F(TransportImport, EveryMessageOfADeckThatCannotBeImported)
{
    std::string e1s;
    for (int i = 1; i <= 101; i++)
        e1s += "E1 " + std::to_string(i) + " 0 0 0 19\r\n";
    std::string f1s = "B1 24 0 0 0 0 1 12 4 900515 0 1\r\n";
    for (int i = 1; i <= 12; i++)
        f1s += "F1 1 ' ' ' ' 0\r\n";
    struct Case {
        std::string deck;
        int result;
        std::string message;
    } cases[] = {
        {kHead + kB1 + "E1 10 0 0 0 19\r\nC1 0 0\r\n", -1, "Data cards in wrong order"},
        {kHead + "C1 0 0\r\n", -2, "B1 line missing"},
        {"QL 1 8 0\r\n$ANUM\r\n", 4, "Alphanumeric label is not supported"},
        {"QL 1 8 0\r\n@ 8 'EDITA101.int'\r\n$TRANSPORT\r\nA1 'x'\r\nB1 1\r\n", 699, "Second A1 line missing"},
        {"QL 1 8 0\r\n@ 8 'EDITA404.int'\r\n$TRANSPORT\r\n", 3, "Runoff interface file is not found"},
        {"QL 1 8 0\r\n@ 8 '" + std::string(77, 'X') + ".int'\r\n", 3, "Runoff interface file is not found"},
        // A deck fed by the hydrograph program names only the output file.
        {"QL 1 8 9\r\n@   9   'RUN7.int'\r\n$TRANSPORT\r\n", 6, "Runoff interface file is not found"},
        // A runoff deck: the interface file it names is its output.
        {"QL 1 0 8\r\nQM 7 20 21 30 40 50 60 70\r\n@ 8 'EDITA101.int'\r\n$RUNOFF\r\nA1 'r'\r\nA1 ''\r\n"
         "B1 0 0 2 0 0 1 0 0 14 5 91\r\n$ENDPROGRAM",
         -3, "Not a transport deck ($TRANSPORT line missing)"},
        {"", -3, "Not a transport deck ($TRANSPORT line missing)"},
        {kHead + kB1 + "X1 1\r\n", 929, "Unexpected X1 data group"},
        {kHead + kB1 + "E5 1\r\n", 743, "Unexpected E5 data group"},
        {"QL 1 8 0\r\n@ 8 'EDITA101.int'\r\n$TRANSPORT\r\n$RUNOFF\r\n", 442, "Unexpected $RUNOFF data group"},
        {kHead + kB1 + "$RUNOFF\r\n", -1, "Data cards in wrong order"},
        {kHead + kB1 + e1s, 739, "Unexpected E1 data group"},  // more elements than the grid holds
        {kHead + f1s, 749, "Unexpected F1 data group"},        // more pollutants than the grid holds
        // User-defined pipes are skipped to the end, then reported.
        {kHead + kB1 + "C1 1 0\r\nD1 1\r\nD8 1 2\r\nE1 10 0 0 0 17\r\nE2 1\r\nG1 1\r\nG9 2\r\nGX\r\nH1\r\n$ENDPROGRAM\r\n",
         -1, "Couldn't import user-defined pipe"},
    };
    for (const Case &c : cases) {
        std::string message;
        EXPECT_EQ(c.result, Import(c.deck, &message)) << c.deck;
        EXPECT_EQ(c.message, message) << c.deck;
    }
    std::string message;
    EXPECT_EQ(IMPORT_NODECK, Import_Editb("none.dat", message));
    EXPECT_EQ("Deck none.dat cannot be read", message);
}

// A deck that ends before "$ENDPROGRAM" imports what it holds and tells its
// caller so; one that ends at an error does not (the error says it).
TEST_F(TransportImport, ADeckThatEndsBeforeEndprogram)
{
    const std::string pipes = "C1 1 0\r\nD1 1\r\n";
    const std::string e1 = "E1 10 0 0 0 19\r\nE1 20 0 0 0 19\r\n";
    struct Case {
        const char *what;
        std::string deck;
        int result;
        bool unended;
    } cases[] = {
        {"whole", kHead + kB1 + e1 + "$ENDPROGRAM\r\n", 0, false},
        {"cut after the elements", kHead + kB1 + e1, 0, true},
        {"cut inside the title", kHead.substr(0, kHead.size() - 7), 699, false},
        {"cut after $TRANSPORT", "QL 1 8 0\r\n@ 8 'EDITA101.int'\r\n$TRANSPORT\r\n", 0, true},
        {"a runoff block's end alone", "QL 1 8 0\r\n@ 8 'EDITA101.int'\r\n$ENDPROGRAM\r\n$TRANSPORT\r\nA1 ''\r\nA1 ''\r\n",
         0, true},
        {"cut, with pipes skipped", kHead + kB1 + pipes + e1, IMPORT_ORDER, true},
        {"whole, with pipes skipped", kHead + kB1 + pipes + e1 + "$endprogram\r\n", IMPORT_ORDER, false},
        {"cut at an error", kHead + kB1 + "X1 1\r\n", 929, false},
        {"not a transport deck", "QL 1 8 0\r\n", IMPORT_NOTRANSPORT, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CardReader r(CardTransportRatios);
        r.OpenBuffer(c.deck.data(), c.deck.size());
        std::string message;
        bool unended = !c.unended;
        EXPECT_EQ(c.result, Import_Editb(r, message, nullptr, &unended)) << message;
        EXPECT_EQ(c.unended, unended);
    }
    // What the cut deck held is imported.
    CardReader r(CardTransportRatios);
    std::string cut = kHead + kB1 + e1;
    r.OpenBuffer(cut.data(), cut.size());
    std::string message;
    ASSERT_EQ(0, Import_Editb(r, message));
    EXPECT_EQ("20", Row(3, 1, 2));
}

TEST_F(TransportImport, ControlCardsAndLists)
{
    // A runoff block before the transport block is passed over.
    std::string deck = "QL 1 8 9\r\nQM 7 1 2 3 10 11 12 13\r\n@   8   'EDITA101.int'\r\n@   9   'OUT.int'\r\n"
                       "$RUNOFF\r\nA1 'runoff'\r\nA1 ''\r\nB1 0 0 2 0 0 1 0 0 14 5 91\r\nZ9 1\r\n$ENDPROGRAM\r\n"
                       "$TRANSPORT\r\nA1 'Storm of the O''Hare sewer, '\r\nA1 'second half'\r\n"
                       "B1 24 0 2 1 3 1 2 4 900515 1 7\r\n"
                       "B2 30 0.0001 2 1.5 0.0000141 123456.789062\r\nB3 0 1 0 1\r\nC1 0 1\r\n"
                       "H1 30 40 50\r\nI2 2 100 200\r\nJ1 10 20\r\nJ2 40\r\n"
                       "K1 0.5 0.2 0.3 0.1 10 20 30\r\nK2 1 2 3 4 5 6 7 8 9 10 11 12\r\n"
                       "L1 1 2 3 4 5 6 7\r\nL3 7 6 5 4 3 2 1\r\n$ENDPROGRAM\r\nX9 after the end\r\n";
    std::string message;
    ASSERT_EQ(0, Import(deck, &message)) << message;
    ExpectValues({{1, 2, 0, "EDITA101.int"},
                  {1, 1, 0, "Storm of the O'Hare sewer, second half"},
                  {1, 8, 0, "24"},
                  {1, 9, 0, "4"},
                  {1, 6, 0, "05/15/90"},
                  {2, 5, 0, "F"},
                  {2, 6, 0, "T"},
                  {2, 7, 0, "2"}});
    EXPECT_EQ(2, SI[4].nrows);
    ExpectValues({{13, 1, 0, "F"},
                  {13, 2, 0, "F"},
                  {13, 3, 0, "7"}});
    // Numbers as the deck wrote them; one longer than its field with the
    // fewest digits that keep its value.
    ExpectValues({{1, 10, 0, "30"},
                  {1, 4, 0, "0.0000141"},
                  {1, 5, 0, "123456.79"}});
    EXPECT_EQ((std::vector<std::string>{"T", "F", "T"}), (std::vector<std::string>{Get(2, 1), Get(2, 2), Get(2, 3)}));
    EXPECT_EQ(3, SI[14].nrows);
    EXPECT_EQ("50", Row(14, 1, 3));
    EXPECT_EQ(2, SI[17].nrows);
    EXPECT_EQ("200", Row(17, 1, 2));
    EXPECT_EQ(2, SI[15].nrows);
    EXPECT_EQ("20", Row(15, 1, 2));
    EXPECT_EQ(1, SI[16].nrows);
    EXPECT_EQ("40", Row(16, 1, 1));
    // K1: the four values and one per pollutant.
    EXPECT_EQ("20", Get(5, 6));
    EXPECT_EQ("0", Get(5, 7));  // the default
    ExpectValues({{6, 2, 12, "12"},
                  {7, 2, 7, "7"},
                  {7, 4, 7, "1"}});

    // The date as the number yymmdd, without its leading zeros.
    ASSERT_EQ(0, Import(kHead + "B1 24 0 0 0 0 1 0 4 50704 0 1\r\n$ENDPROGRAM\r\n", &message)) << message;
    EXPECT_EQ("07/04/05", Get(1, 6));
    ASSERT_EQ(0, Import(kHead + "B1 24 0 0 0 0 1 0 4 101 0 1\r\n$ENDPROGRAM\r\n", &message)) << message;
    EXPECT_EQ("01/01/00", Get(1, 6));
}

TEST_F(TransportImport, GroupsAndTheirCounts)
{
    std::string deck = kHead + kB1 +
                       // An E1 default-ratio line: field 6 replaced by 4.5 and
                       // field 12 by 1.2 on the cards after it; a card of type 16.
                       "E1 -2 0 0 0 0 4.5 0 0 0 0 0 1.2\r\n"
                       "E1 10 0 0 0 19 1 2 3 4 5 6 7\r\nE1 20 10 0 0 16 1 2 3 4 5 6\r\n"
                       "F1 2 ' ' ' ' 0 1 2 3 4 5 6 7 8 9 10 11\r\nF1 9 ' ' ' ' 0\r\nF1 1 ' ' ' ' 0\r\n"
                       // 12 values and a line of 12 more without a key; 24 on one line.
                       "M1 1 2 3 4 5 6 7 8 9 10 11 12\r\n   13 14 15 16 17 18 19 20 21 22 23 24\r\n"
                       "M2 " + [] { std::string s; for (int i = 1; i <= 24; i++) s += " " + std::to_string(i * 10); return s; }() +
                       "\r\nN1 2 1 1 3 100 110 0\r\nP1 7 1 2 3\r\nP1 8 1 2 3\r\n"
                       "Q1 1 30 3 2 0 1 1 2 3 4 5 6 7 8 9 10 11 12 13\r\nQ1 2 31 9 9 9 9\r\nQ1 3 32 1 1 0 0\r\n"
                       "Q1 4 33 1 1 0 0\r\n$ENDPROGRAM\r\n";
    std::string message;
    ASSERT_EQ(0, Import(deck, &message)) << message;
    ExpectValues({{3, 6, 1, "4.5"},
                  {3, 7, 1, "2"},
                  {3, 12, 1, "1.2"},
                  {3, 5, 1, "Manhole"},
                  {3, 5, 2, ""},
                  {3, 2, 2, "10"}});
    // The pollutants by their positions among the interface file's names; the
    // third card is beyond B1's count.
    ExpectValues({{4, 1, 1, "BOD"},
                  {4, 14, 1, "11"},
                  {4, 1, 2, ""}});
    EXPECT_EQ(2, SI[4].nrows);
    ExpectValues({{8, 1, 13, "13"},
                  {8, 1, 24, "24"},
                  {8, 2, 24, "240"}});
    // N1's counts: one process flow, two subareas; the cards beyond dropped.
    ExpectValues({{9, 7, 0, "T"},
                  {9, 2, 0, "1"},
                  {11, 1, 1, "7"}});
    EXPECT_NE("8", Row(11, 1, 2));
    ExpectValues({{12, 3, 1, "Commercial"},
                  {12, 4, 1, "No metered"},
                  {12, 5, 1, "Thousand gal/mo"},
                  {12, 6, 1, "Yes"},
                  {12, 19, 1, "13"}});
    EXPECT_EQ((std::vector<std::string>{"", "", "", ""}),
              (std::vector<std::string>{Row(12, 3, 2), Row(12, 4, 2), Row(12, 5, 2), Row(12, 6, 2)}));
    EXPECT_NE("32", Row(12, 2, 3));

    // Without N1 (dry-weather inflow off), the process flows and subareas
    // the deck holds are taken with their counts, whatever the import before
    // held; a unit code 0 in metric units is the metric volume.
    Put(9, 1, "5");
    Put(9, 2, "4");
    std::string metric = "B1 24 0 0 0 0 1 0 4 900515 1 1\r\n";
    ASSERT_EQ(0, Import(kHead + metric + "Q1 1 30 1 1 0 0\r\nQ1 2 31 1 1 1 0\r\n$ENDPROGRAM\r\n", &message)) << message;
    ExpectValues({{9, 1, 0, "2"},
                  {9, 2, 0, "0"},
                  {9, 7, 0, "F"},
                  {12, 5, 1, "Thousand m3/mo"},
                  {12, 5, 2, "Thousand cfs/mo"}});

    // Fewer F1 cards than B1 counts: the card after them is no pollutant.
    std::string three = "B1 24 0 0 0 3 1 2 4 900515 0 1\r\n";
    ASSERT_EQ(0, Import(kHead + three + "F1 1 ' ' ' ' 0\r\nH1 30 40 50\r\n$ENDPROGRAM\r\n", &message)) << message;
    EXPECT_EQ("SS", Row(4, 1, 1));
    EXPECT_EQ("50", Row(14, 1, 3));
}
