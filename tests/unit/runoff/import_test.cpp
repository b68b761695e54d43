// The runoff deck import: hand-written decks in the forms the engine takes
// (comments, lower-case keys, "/", default-ratio lines) into the screens;
// every error message; the screens' capacities; the deck's title.
#include "edita_fixture.h"

#include "runoffimport.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

namespace {

// Decks are handed over in memory: a CardReader takes the text, Import_Edita fills the screens of
// the fixture's store, and the tests read them back with Get for a single field and Row(screen,
// column, row) for a grid. The lookup passed to the import searches this set and not the disk, so
// a test decides which met names are found. The title test at the end works on a file in the
// temporary directory instead.
std::set<std::string> existing;  // the files the met lookup finds
bool Exists(const std::string &name) { return existing.count(name) != 0; }

class EditaImport : public EditaStore {
protected:
    void SetUp() override
    {
        EditaStore::SetUp();
        // The set is global and outlives a test. The opening-cards test replaces its contents, so
        // without this line a later test would look for RAIN.MET in whatever was left.
        existing = {"RAIN.MET"};
    }
    // Imports the deck text; the result, its message in message_.
    int Import(const std::string &deck)
    {
        CardReader r;
        r.OpenBuffer(deck.data(), deck.size());
        // A successful import has to write an empty message, not merely leave the old one.
        // Starting from a text that no test expects shows the difference.
        message_ = "unset";
        return Import_Edita(r, message_, Exists);
    }
    std::string message_;
};

// The least that may stand before B1: unit 20 is the met unit of QM, the @ line names that unit's
// file, and the second A1 card is there although its text is empty, because a single A1 card ends
// the import with 699.
const char kHead[] = "QL 1 0 8\r\nQM 7 20 21 30 40 50 60 70\r\n@ 20 'RAIN.MT1'\r\n$RUNOFF\r\nA1 'T'\r\nA1 ''\r\n";
// The last three values are day, month and year, so 1 6 91 is the first of June 1991.
const char kB1[] = "B1 0 0 2 0 0 0 0 0 1 6 91\r\n";

TEST_F(EditaImport, TheOpeningCards)
{
    // The title is spread over two A1 cards of 80 characters and joined to 160 without a blank
    // between them. The quote at index 10 is written doubled in the deck, as quoted card text
    // requires, and has to come back as one character.
    std::string half1(80, 'a'), half2(80, 'b');
    half1[10] = '\'';
    // Three @ lines name files, and the one for unit 20 gives the met file. In B1 the 1 in front
    // selects metric units, the next 1 single-event snowmelt, and the tail 10 30 14 5 91 becomes
    // hour 10, minute 30 and the date 05/14/91, with day and month changing places.
    ASSERT_EQ(0, Import("QL 1 0 8\nQM 7 20 21 30 40 50 60 70\n@ 8 'X.INT'\n@ 20 'RAIN.MT1'\n@ 30 'RAIN.MT2'\n"
                        "$RUNOFF\nA1 '" + half1.substr(0, 10) + "''" + half1.substr(11) + "'\nA1 '" + half2 + "'\n"
                        "B1 1 1 2 1 1 1 10 30 14 5 91\n$ENDPROGRAM"));
    EXPECT_EQ("", message_);
    EXPECT_EQ(half1 + half2, Get(1, 1));
    EXPECT_EQ("RAIN.MET", Get(1, 2));
    EXPECT_EQ("F T", Get(2, 11) + " " + Get(2, 12));               // metric
    EXPECT_EQ("F T F", Get(2, 4) + " " + Get(2, 5) + " " + Get(2, 6));  // single-event snowmelt
    EXPECT_EQ("Green-Ampt", Get(12, 2));
    EXPECT_EQ("T", Get(2, 2));
    EXPECT_EQ("T F", Get(2, 8) + " " + Get(2, 9));  // evaporation from the met data
    ExpectValues({{1, 3, 0, "10"},
                  {1, 4, 0, "30"},
                  {1, 5, 0, "05/14/91"}});

    // The met file is taken only when it exists, for the met unit of QM, and
    // named from the file-name part's first dot.
    struct Case {
        const char *lines;
        const char *exists;
        const char *met;  // (1,2) afterwards
    } cases[] = {
        {"QM 7 20 21\n@ 20 'RAIN.MT1'\n", "", "STORM.MET"},
        {"QM 7 21 20\n@ 20 'RAIN.MT1'\n", "RAIN.MET", "STORM.MET"},
        {"@ 20 'RAIN.MT1'\n", "RAIN.MET", "STORM.MET"},  // no QM card: no met unit
        {"QM 7 20\n@ 20 'my.dir\\RAIN'\n", "my.dir\\RAIN.MET", "my.dir\\RAIN.MET"},
        {"QM 7 20\n@ 20 'RAIN.x.MT1'\n", "RAIN.MET", "RAIN.MET"},
    };
    // The met unit is the second number on QM: with "7 21 20" it is 21, which no @ line names, so
    // the field keeps its text. The dot in "my.dir" belongs to the directory and cuts nothing,
    // while RAIN.x.MT1 is cut at its first dot to RAIN and then gets .MET.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines);
        // An import that finds no met file must leave the field alone. A known text is put there
        // before each deck, since the previous one may have stored its own name.
        Put(1, 2, "STORM.MET");
        existing = {c.exists};
        // These decks stop right after $RUNOFF, with no title and no $ENDPROGRAM, and still give
        // 0. The result is asserted first because the field says nothing about a deck that was
        // refused.
        ASSERT_EQ(0, Import(std::string("QL 1 0 8\n") + c.lines + "$RUNOFF\n")) << message_;
        EXPECT_EQ(c.met, Get(1, 2));
    }
}

TEST_F(EditaImport, AHandWrittenDeck)
{
    // C1 gives three values here, so field 4 of screen 3 must still hold this 7 afterwards,
    // although the card goes on with a row of 9s.
    Put(3, 4, "7");
    // These two buttons are not among those that B2's 35 selects. The import has to write F to
    // them, not just T to the chosen ones.
    Put(19, 5, "T");  // values an earlier input left
    Put(19, 7, "T");
    // The deck mixes upper and lower case keys, indented cards, comment lines and a blank line,
    // and ends with an X1 card behind $ENDPROGRAM. X1 would give error 929 if it were read, so the
    // result 0 also shows that reading stops at the end line.
    const std::string deck = "* A deck prepared by hand for the engine\r\n"
                             "ql 1 0 8\r\n"
                             "  qm 7 20 21 30 40 50 60 70\r\n"
                             "@ 20 'RAIN.MT1'\r\n"
                             "$runoff\r\n"
                             "a1 'Hand-written'\r\n"
                             "a1 ' deck'\r\n"
                             "\r\n"
                             "b1 0 1 2 0 1 0 8 0 1 6 91\r\n"
                             "B2 35 0 0\r\n"
                             "B3 300 900 3600 4 910630\r\n"
                             "  * single event snowmelt: C1 gives three values\r\n"
                             "C1 500 0.2 0.25 9 9 9 9 9 9 9\r\n"
                             "C2 12 1 0.5 2 1\r\nD1 1\r\nF1 0.1 0.2\r\n"
                             "G1 -2 0 0 4.5 0 0 0 0 1.2 0 0\r\n"
                             "G1 0 5 1 1 1 1 1 1 1 1 1\r\n"
                             "G1 10 20 1 5 400 0.005 2 2 0.015 3 4\r\n"
                             "G2 0 2.5 3.3 10\r\n"
                             "g1 20 0 5/\r\n"
                             "H1 1 1 10 500 10 50 0.01 0.013 0.25 0.062 0.184 3 0.52 0.00115\r\n"
                             "H1 0 -2 0 0 0 0 0 0 0 0 0 0 0 0.5\r\n"
                             "H1 1 2 20 400 8.5 30 0.02 0.013 0.25 0.062 0.184 3 0.52 9\r\n"
                             "H2 2 5 1 0 10 20 12 15 11\r\n"
                             "H4 0 0.1 0.05 3 1\r\n"
                             "I1 2 0.02 0.3 0.1 0.2 0.3 0.01 0.02 0.03 1 2\r\n"
                             "I1 7 1 1 1 1 1 1 1 1 1 1\r\n"
                             "J1 1 1 1 1 5 1.5 2 2.5 0.75 120 270\r\n"
                             "J2 'RESID' 1 2 100 1 0.5 7 0.8 3\r\n"
                             "J3 'TSS' 'mg/l' 2 3 1 0 1 100 0 0 0 0 1.1 4.6 0 1 0\r\n"
                             "J4 1 1 0.25\r\n"
                             "J5 0.5 1.2\r\n"
                             "K1 2 2.5 100 0.3 0.2 0.9\r\n"
                             "L1 1 1 2 1500 10 5\r\n"
                             "M1 3 4\r\n"
                             "M2 2 910601 910630 0 910702\r\n"
                             "M3 -4 7 -9\r\n"
                             "M4 2 3 5\r\n"
                             "$ENDPROGRAM\r\n"
                             "X1 not read\r\n";
    ASSERT_EQ(0, Import(deck)) << message_;
    EXPECT_EQ("Hand-written deck", Get(1, 1));
    EXPECT_EQ("RAIN.MET", Get(1, 2));
    EXPECT_EQ("F T F", Get(2, 4) + " " + Get(2, 5) + " " + Get(2, 6));
    // B2: combinations of snowmelt (3) and quality (5), and no others.
    EXPECT_EQ("F F T", Get(19, 2) + " " + Get(19, 3) + " " + Get(19, 4));
    // The digits of 35 are taken one by one: 3 sets field 6 and 5 sets field 8. Fields 5 and 7,
    // which held T before the import, are cleared.
    EXPECT_EQ("F T F T", Get(19, 5) + " " + Get(19, 6) + " " + Get(19, 7) + " " + Get(19, 8));
    EXPECT_EQ("T", Get(19, 13));
    EXPECT_EQ("T F F", Get(19, 10) + " " + Get(19, 11) + " " + Get(19, 12));
    // B3: an ending date.
    EXPECT_EQ("300 900 3600", Get(1, 8) + " " + Get(1, 9) + " " + Get(1, 10));
    // The unit code 4 counts from 0, so it picks the fifth text of the unit list. With that unit
    // the length is a date, and 910630 is turned from year, month, day into 06/30/91.
    EXPECT_EQ("Ending Date (mm/dd/yy)", Get(1, 7));
    EXPECT_EQ("06/30/91", Get(1, 6));
    EXPECT_EQ("500 0.2 0.25 7", Get(3, 1) + " " + Get(3, 2) + " " + Get(3, 3) + " " + Get(3, 4));

    // G1: the skipped channel, the replaced fields 4 and 9, the weir, the "/".
    const char *row1[] = {"10", "20", "trapezoidal", "4.5", "400", "0.005", "2", "2", "1.2", "3", "4",
                          "B N weir", "2.5", "3.3", "10"};
    // The slash ends the card after three values. The remaining fields read as 0, except for
    // columns 4 and 9, where the replacing values still apply. No G2 card follows, so the weir
    // columns stay empty.
    const char *row2[] = {"20", "0", "trap w/weir", "4.5", "0", "0", "0", "0", "1.2", "0", "0", "", "", "", ""};
    for (int c = 1; c <= 15; c++) {
        EXPECT_EQ(row1[c - 1], Row(11, c, 1)) << "column " << c;
        EXPECT_EQ(row2[c - 1], Row(11, c, 2)) << "column " << c;
    }
    // Four G1 cards without the slash form or with it would fill more rows if the replacing card
    // and the channel numbered 0 were counted; two rows are stored.
    EXPECT_EQ("", Row(11, 1, 3));
    EXPECT_EQ(100, SI[11].nrows);  // the defaults' room for a whole system stays

    // H1 with a replaced field 14 from the second card on; H2 and H4 fill
    // screen 14 row 2, H3 stays empty.
    ExpectValues({{12, 1, 0, "2"},
                  {13, 14, 1, "0.00115"},
                  {13, 14, 2, "0.5"}});
    EXPECT_EQ("1|2|20", Row(13, 1, 2) + "|" + Row(13, 2, 2) + "|" + Row(13, 3, 2));
    EXPECT_EQ("T", Get(2, 1));
    // On H2 a 0 stands for Yes and a 1 for No, hence "No|Yes" from the values 1 0.
    EXPECT_EQ("2|5|No|Yes|10|11", Row(14, 1, 2) + "|" + Row(14, 2, 2) + "|" + Row(14, 3, 2) + "|" +
                                      Row(14, 4, 2) + "|" + Row(14, 5, 2) + "|" + Row(14, 9, 2));
    // Column 10 is where the H3 values would begin. H4 starts at column 20 and must not slide down
    // into the gap.
    EXPECT_EQ("", Row(14, 10, 2));
    EXPECT_EQ("0|1", Row(14, 20, 2) + "|" + Row(14, 24, 2));
    // The row follows from the subcatchment number on the card, not from the order of the H2
    // cards. The first H2 card names subcatchment 2, so row 1 stays empty.
    EXPECT_EQ("", Row(14, 2, 1));

    // I1 for subcatchment 2 goes to its row; subcatchment 7 is not there.
    EXPECT_EQ("2|0.02|2", Row(15, 1, 2) + "|" + Row(15, 2, 2) + "|" + Row(15, 11, 2));
    EXPECT_EQ("", Row(15, 2, 1));

    // Quality.
    EXPECT_EQ("1|1|T|1|5|1.5|2|2.5|0.75|120|270",
              Get(6, 1) + "|" + Get(6, 2) + "|" + Get(6, 6) + "|" + Get(6, 7) + "|" + Get(6, 3) + "|" +
                  Get(6, 4) + "|" + Get(6, 5) + "|" + Get(6, 8) + "|" + Get(6, 10) + "|" + Get(6, 11) + "|" +
                  Get(6, 12));
    // Codes count from 0 into the choice lists: 1 gives Exponential, the second text, and 2 gives
    // Constant, the third.
    EXPECT_EQ("RESID|Exponential|Constant|100|3", Row(8, 1, 1) + "|" + Row(8, 2, 1) + "|" + Row(8, 3, 1) + "|" +
                                                      Row(8, 4, 1) + "|" + Row(8, 9, 1));
    EXPECT_EQ("TSS|mg/l|OTHER|Mich-Men|R.Curve/N|F(gutter len)|Yes|100|0",
              Row(7, 1, 1) + "|" + Row(7, 2, 1) + "|" + Row(7, 3, 1) + "|" + Row(7, 4, 1) + "|" + Row(7, 5, 1) +
                  "|" + Row(7, 6, 1) + "|" + Row(7, 7, 1) + "|" + Row(7, 8, 1) + "|" + Row(7, 17, 1));
    // J4 holds row numbers of screen 7, and the screen shows the constituent's name. The two 1s
    // therefore both become TSS, and having a J4 card sets field 9 of screen 6.
    EXPECT_EQ("TSS|TSS|0.25", Row(9, 1, 1) + "|" + Row(9, 2, 1) + "|" + Row(9, 3, 1));
    EXPECT_EQ("T", Get(6, 9));
    EXPECT_EQ("0.5|1.2|", Row(10, 1, 1) + "|" + Row(10, 1, 2) + "|" + Row(10, 1, 3));
    EXPECT_EQ("2|2.5|0.9", Row(17, 1, 2) + "|" + Row(17, 2, 2) + "|" + Row(17, 6, 2));
    // The land use number 1 is replaced by the name from the first J2 card. The card ends after
    // its sixth value, and column 7 reads 0.
    EXPECT_EQ("1|RESID|2|10|5|0", Row(18, 1, 1) + "|" + Row(18, 2, 1) + "|" + Row(18, 3, 1) + "|" + Row(18, 5, 1) +
                                      "|" + Row(18, 6, 1) + "|" + Row(18, 7, 1));

    // Printing.
    EXPECT_EQ("F F T 4", Get(19, 15) + " " + Get(19, 16) + " " + Get(19, 17) + " " + Get(19, 18));
    // M2 gives the number of periods and then pairs of dates. A 0 date leaves its cell empty, so
    // the second period has an end but no start.
    EXPECT_EQ("06/01/91|06/30/91||07/02/91",
              Row(20, 1, 1) + "|" + Row(20, 2, 1) + "|" + Row(20, 1, 2) + "|" + Row(20, 2, 2));
    // The sign on M3 chooses the screen: 7 goes to the inflows on screen 21, while -4 and -9 go to
    // the outflows on screen 22 without their sign.
    EXPECT_EQ("7|", Row(21, 1, 1) + "|" + Row(21, 1, 2));
    EXPECT_EQ("4|9|", Row(22, 1, 1) + "|" + Row(22, 1, 2) + "|" + Row(22, 1, 3));
    EXPECT_EQ("3|5|", Row(23, 1, 1) + "|" + Row(23, 1, 2) + "|" + Row(23, 1, 3));
    // Unlike the channel grid, which keeps its 100 rows, these two grids are set to the number of
    // locations stored.
    EXPECT_EQ(1, SI[21].nrows);
    EXPECT_EQ(2, SI[22].nrows);
}

TEST_F(EditaImport, ErrorsEndTheImport)
{
    const std::string head = kHead, b1 = kB1;
    struct Case {
        const char *what;
        std::string deck;
        int result;
        std::string message;
    } cases[] = {
        {"a card X1", head + b1 + "X1 1 2\n", 929, "Unexpected X1 data group"},
        {"a key of more than two characters", head + b1 + "XYZ\n", 969, "Unexpected XYZ data group"},
        {"G1 after H1", head + b1 + "H1 1 1 1\nG1 1 2 1\n", IMPORT_ORDER, "Data cards in wrong order"},
        {"J1 before B1", head + "J1 1 1 0\n", IMPORT_NOB1, "B1 line missing"},
        {"$ANUM", "QL 1 0 8\n$ANUM\n", 4, "Alphanumeric label is not supported"},
        {"one A1 card", "$RUNOFF\nA1 'T'\nB1 0 0\n", 699, "Second A1 line missing"},
        {"one A1 card at the end", "$RUNOFF\nA1 'T'\n", 699, "Second A1 line missing"},
        {"G2 after G2", head + b1 + "G1 1 2 5\nG2 0 1 1 1\nG2 0 1 1 1\n", 760, "Invalid G2 line"},
        {"H2 alone", head + b1 + "H2 1 2 0 0\n", 770, "Invalid H2 line"},
        {"H3 after H4", head + b1 + "H1 1 1 1\nH1 1 2 1\nH2 2 5 0 0\nH4 1\nH3 1\n", 771, "Invalid H3 line"},
        {"H4 after H4", head + b1 + "H1 1 1 1\nH4 1\nH4 1\n", 772, "Invalid H4 line"},
        {"no $RUNOFF line", "QL 1 0 8\nA1 'T'\nA1 ''\nB1 0 0\n$ENDPROGRAM\n$RUNOFF\n", IMPORT_NORUNOFF,
         "Not a runoff deck ($RUNOFF line missing)"},
        {"$RUNOFF after the title", "QL 1 0 8\nA1 'T'\nA1 ''\n$RUNOFF\nB1 0 0\n", IMPORT_ORDER,
         "Data cards in wrong order"},
        {"a transport deck", "QL 1 0 8\n$TRANSPORT\nA1 'T'\nA1 ''\n", IMPORT_NORUNOFF,
         "Not a runoff deck ($RUNOFF line missing)"},
        {"an empty file", "", IMPORT_NORUNOFF, "Not a runoff deck ($RUNOFF line missing)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, Import(c.deck));
        EXPECT_EQ(c.message, message_);
    }

    // Values stored before the error stay: the second H1 row and its H2 and
    // H4 came before the failing H3.
    Import(head + b1 + "H1 1 1 1\nH1 1 2 1\nH2 2 5 0 0 1\nH4 3\nH3 1\n");
    EXPECT_EQ("2", Get(12, 1));
    EXPECT_EQ("5|Yes|3", Row(14, 2, 2) + "|" + Row(14, 3, 2) + "|" + Row(14, 20, 2));

    std::string missing = DataPath("edita/nosuch.RUN");
    // The form that takes a file name has defaults for the lookup and the flag. A deck that cannot
    // be read gives its path in the message.
    EXPECT_EQ(IMPORT_NODECK, Import_Edita(missing.c_str(), message_));
    EXPECT_EQ("Deck " + missing + " cannot be read", message_);
}

// A deck that ends before "$ENDPROGRAM" imports what it holds and tells its
// caller so; one that ends at an error does not (the error says it).
TEST_F(EditaImport, ADeckThatEndsBeforeEndprogram)
{
    const std::string head = kHead, b1 = kB1;
    const std::string h1 = "H1 1 1 1\nH1 1 2 1\n";
    struct Case {
        const char *what;
        std::string deck;
        int result;
        bool unended;
    } cases[] = {
        {"whole", head + b1 + h1 + "$ENDPROGRAM", 0, false},
        {"whole, lower case, cards after it", head + b1 + h1 + "$endprogram\nX1 1\n", 0, false},
        {"cut after the subcatchments", head + b1 + h1, 0, true},
        {"cut inside a card's line", head + b1 + h1 + "M1 0", 0, true},
        {"cut after $RUNOFF", "QL 1 0 8\n$RUNOFF\n", 0, true},
        {"cut inside the title", "$RUNOFF\nA1 'T'\n", 699, false},
        {"cut at an error", head + b1 + "X1 1\n", 929, false},
        {"not a runoff deck", "QL 1 0 8\n", IMPORT_NORUNOFF, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CardReader r;
        r.OpenBuffer(c.deck.data(), c.deck.size());
        // The flag starts as the opposite of what is expected, so an import that returned without
        // setting it would fail the case, on the error paths too.
        bool unended = !c.unended;
        EXPECT_EQ(c.result, Import_Edita(r, message_, Exists, &unended)) << message_;
        EXPECT_EQ(c.unended, unended);
    }
    // What the cut deck held is imported.
    ASSERT_EQ(0, Import(head + b1 + h1));
    EXPECT_EQ("2", Get(12, 1));
    EXPECT_EQ("2", Row(13, 2, 2));

    // Starting from true shows that the flag is cleared even when there is no deck to read.
    bool unended = true;
    std::string missing = DataPath("edita/nosuch.RUN");
    EXPECT_EQ(IMPORT_NODECK, Import_Edita(missing.c_str(), message_, Exists, &unended));
    EXPECT_FALSE(unended);
}

TEST_F(EditaImport, NothingGoesPastTheScreens)
{
    // Capacities as the screen definitions give them at run time.
    SI[7].maxrows = 1;
    SI[8].maxrows = 1;
    SI[11].maxrows = 2;
    SI[13].maxrows = 2;
    SI[9].maxrows = 1;
    SI[20].maxrows = 1;
    SI[21].maxrows = 1;
    SI[22].maxrows = 1;
    SI[23].maxrows = 1;
    // The second value of B1 is 2 here and not 1, because with 1 the C1 card gives three values
    // and the case with ten C1 fields would not reach past the screen.
    const std::string head = std::string(kHead) + "B1 0 2 2 0 1 0 0 0 1 6 91\n";
    // A deck with more rows of a kind than the screen holds is refused, and
    // says which kind.
    struct Case {
        const char *what;
        std::string cards;
        int result;
        const char *message;
        std::function<void()> check;
    } cases[] = {
        {"a third channel", "G1 1 2 1\nG1 2 3 1\nG1 3 4 1\n", 759, "The deck holds more than 2 channels",
         [] { EXPECT_EQ("1|2|", Row(11, 1, 1) + "|" + Row(11, 1, 2) + "|" + Row(11, 1, 3)); }},
        {"a third subcatchment", "H1 1 1 1\nH1 1 2 1\nH1 1 3 1\nH2 3 4 0 0 1\nI1 3 5\n", 769,
         "The deck holds more than 2 subcatchments",
         [] {
             EXPECT_EQ("2", Get(12, 1));  // the rows stored, not the cards read
             EXPECT_EQ("", Row(13, 2, 3));
             EXPECT_EQ("", Row(14, 2, 3));
             EXPECT_EQ(0, match_name("3"));
             EXPECT_EQ(2, match_name("2"));
         }},
        {"a second land use", "J2 'RESID'\nJ2 'COMM'\n", 790, "The deck holds more than 1 land uses", nullptr},
        {"a second constituent", "J3 'TSS'\nJ3 'BOD'\n", 791, "The deck holds more than 1 constituents", nullptr},
        {"a second fraction", "J4 1 1 1\nJ4 1 1 1\n", 792, "The deck holds more than 1 constituent fractions", nullptr},
        {"a second period", "M2 2 910101 910102 910103 910104\n", 820, "The deck holds more than 1 print periods",
         nullptr},
        {"a second inflow location", "M3 1 2\n", 821,
         "The deck holds more than 1 channels or inlets for printing inflows", nullptr},
        {"a second outflow location", "M3 -1 -2\n", 821,
         "The deck holds more than 1 channels or inlets for printing outflows", nullptr},
        {"a second depth location", "M4 2 1 2\n", 822, "The deck holds more than 1 channels for printing depths",
         nullptr},
        {"two subcatchments fit", "H1 1 1 1\nH1 1 2 1\nH2 2 4 0 0 1\nI1 2 5\n", 0, "",
         [] {
             ExpectValues({{12, 1, 0, "2"},
                           {14, 2, 2, "4"},
                           {15, 2, 2, "5"}});
         }},
        {"rows outside screens 7 and 8 name nothing", "H1 1 1 1\nH1 1 2 1\nJ2 'RESID'\nJ3 'TSS'\nJ4 0 9999999 1\nL1 1 1\nL1 2 101\n", 0,
         "",
         [] {
             EXPECT_EQ("|", Row(9, 1, 1) + "|" + Row(9, 2, 1));
             EXPECT_EQ("RESID|", Row(18, 2, 1) + "|" + Row(18, 2, 2));
         }},
        {"more C1 fields than screen 3 holds", "C1 1 2 3 4 5 6 7 8 9 10\n", 0, "",
         [] { EXPECT_EQ("1|2|0.25", Get(3, 1) + "|" + Get(3, 2) + "|" + Get(3, 3)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The shipped defaults are read again so that rows stored by one case cannot satisfy the
        // next.
        ASSERT_EQ(0, Readfile(Shipped("EDITA", ".DF").c_str()));
        // With two fields on screen 3, the third C1 value has no place to go, and the 0.25 put
        // into field 3 has to remain. Both lines come after Readfile, which would otherwise
        // overwrite the value.
        SI[3].ncontrols = 2;
        Put(3, 3, "0.25");
        EXPECT_EQ(c.result, Import(head + c.cards));
        EXPECT_EQ(c.message, message_);
        if (c.check)
            c.check();
    }

    // The screens as shipped: 100 channels or subcatchments fit, the 101st
    // refuses the deck.
    TearDown();
    SetUp();
    for (const char *key : {"G1", "H1"}) {
        SCOPED_TRACE(key);
        std::string cards;
        for (int i = 1; i <= 100; i++)
            cards += std::string(key) + " 1 " + std::to_string(i) + " 1\n";
        ASSERT_EQ(0, Import(head + cards + "$ENDPROGRAM\n")) << message_;
        // Five rows too many are sent, not one, so cards that come after the refused row are
        // covered as well.
        std::string more = cards + key + " 1 101 1\n";
        for (int i = 102; i <= 105; i++)
            more += std::string(key) + " 1 " + std::to_string(i) + " 1\n";
        EXPECT_EQ(key[0] == 'G' ? 759 : 769, Import(head + more + "$ENDPROGRAM\n"));
        EXPECT_EQ(key[0] == 'G' ? "The deck holds more than 100 channels" : "The deck holds more than 100 subcatchments",
                  message_);
    }
    // The last deck imported had 105 H1 cards. The count is held at the 100 rows stored.
    EXPECT_EQ("100", Get(12, 1));
}

// The title is returned as it stands on the card, with its quotes and doubled quotes, but without
// the blanks around it. A long line is read in pieces of 255 characters, and a piece can itself
// begin with A1. With 254 blanks the A ends one piece and the 1 begins the next, so no title is
// found; with 255 blanks the key starts the second piece whole.
TEST(RunoffDeckTitle, TheFirstA1Line)
{
    // At 300 characters the second piece starts with the 45 left over, so the A1 behind them is
    // not at its beginning.
    std::string longline(300, 'x');
    const struct {
        std::string file;
        const char *desc;
    } cases[] = {
        {"QL 1 0 8\r\n$RUNOFF\r\n   a1   'Storm of ''91'  \r\nA1 'second'\r\n", "'Storm of ''91'"},
        {"A1\r\n", ""},
        {"A1x  title\r\n", "title"},
        {"* A1 in a comment\r\nB1 0\r\n", ""},
        {longline + "A1 'cut'\r\nA1 'next'\r\n", "'next'"},  // 255-character pieces: "xA1 'cut'" is no A1 line
        {"", ""},
        {"B1 0\x1A\r\nA1 'after the end mark'\r\n", ""},  // 0x1A ends the file, as a text-mode read
        // A lone carriage return stays a character of its line, as a text-mode
        // read keeps it, and counts in its piece.
        {"\rA1 'not a title'\r\nA1 'title'\r\n", "'title'"},
        {std::string(254, 'x') + "\rA1 'after the piece'\r\n", "'after the piece'"},
        {std::string(254, ' ') + "A1 'cut'\r\n", ""},
        {std::string(255, ' ') + "A1 'whole'\r\n", "'whole'"},
        {std::string(256, ' ') + "A1 'whole'\r\n", "'whole'"},
        {std::string("A1 'a\0b'\r\n", 10), "'a"},  // a line ends at a byte 0
    };
    std::string path = (std::filesystem::temp_directory_path() / "edita_title.dat").string();
    for (const auto &c : cases) {
        {
            std::ofstream f(path, std::ios::binary | std::ios::trunc);
            f << c.file;
        }
        EXPECT_EQ(c.desc, CardDeckDescription(path.c_str())) << c.file;
    }
    std::filesystem::remove(path);
    // The file is gone by now, and a missing deck gives an empty title, the same as a deck without
    // one.
    EXPECT_EQ("", CardDeckDescription(path.c_str()));
}

}  // namespace
