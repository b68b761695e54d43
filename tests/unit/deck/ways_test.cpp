// The deck's field ways, card lines, framing, base names and the
// complete-or-nothing file write.
#include "deck.h"
#include "storefixture.h"

#include <gtest/gtest.h>

#include <stdio.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// One row of the table below: the conversion's name as Apply knows it, the stored text, and the
// exact field expected on the card.
struct Way {
    const char *way;
    const char *text;
    const char *written;
};

// An unknown name gives "?", which no row expects, so a misspelt way fails its row instead of
// passing unnoticed.
std::string Apply(const std::string &way, const char *text)
{
    if (way == "integer")
        return DeckIntegerText(text);
    if (way == "real")
        return DeckRealText(text);
    if (way == "raw")
        return DeckRawText(text);
    if (way == "quoted")
        return DeckQuotedText(text);
    if (way == "yymmdd")
        return DeckYymmddText(text);
    return "?";
}

TEST(DeckWays, StoredTextBecomesField)
{
    // Numbers are read as far as they make sense and the rest is dropped: "12abc" gives 12, "3e"
    // gives 3. Too large an integer stops at 2147483647. 16777217 is 2^24 + 1, which a float
    // cannot hold, hence 16777216. Raw text turns to 0 only when blank; otherwise even its leading
    // blank stays. A date is written as a number, so 12/31/00 loses the zeros of its year: 001231
    // becomes 1231.
    const Way table[] = {
        {"integer", "", "0"},
        {"integer", "  42", "42"},
        {"integer", "40000", "40000"},        // not wrapped to 16 bits
        {"integer", "-32769", "-32769"},
        {"integer", "12abc", "12"},
        {"integer", "3.9", "3"},
        {"integer", "abc", "0"},
        {"integer", "+7", "7"},
        {"integer", "99999999999999999999", "2147483647"},
        {"real", "1.1", "1.100000"},
        {"real", "1e3", "1000.000000"},
        {"real", "", "0.000000"},
        {"real", "  2.5x", "2.500000"},
        {"real", "-.5", "-0.500000"},
        {"real", "abc", "0.000000"},
        {"real", "nan", "0.000000"},
        {"real", "inf", "0.000000"},
        {"real", "0x10", "0.000000"},
        {"real", "3e", "3.000000"},
        {"real", "16777217", "16777216.000000"},  // single precision
        {"real", "0.1", "0.100000"},
        {"raw", "", "0"},
        {"raw", "   ", "0"},
        {"raw", " 1.50", " 1.50"},
        {"raw", "1e3", "1e3"},
        {"quoted", "LEAD  ", "'LEAD'"},
        {"quoted", "", "''"},
        {"quoted", "   ", "''"},
        {"quoted", "  x", "'  x'"},
        {"quoted", "O'Brien's", "'O''Brien''s'"},
        {"yymmdd", "06/01/91", "910601"},
        {"yymmdd", "02/15/91", "910215"},
        {"yymmdd", "12/31/00", "1231"},
        {"yymmdd", "", "0"},
        {"yymmdd", " 6/ 1/91", "910601"},
    };
    for (const Way &w : table)
        EXPECT_EQ(w.written, Apply(w.way, w.text)) << w.way << " of \"" << w.text << "\"";
}

TEST(DeckWays, FlagsAndCodes)
{
    // A longer word counts by its capital T, a small t does not, and empty text is false whichever
    // letter is asked for.
    EXPECT_TRUE(DeckFlag("T"));
    EXPECT_TRUE(DeckFlag("TRUE"));
    EXPECT_FALSE(DeckFlag("t"));
    EXPECT_FALSE(DeckFlag(""));
    EXPECT_FALSE(DeckFlag("F"));
    EXPECT_TRUE(DeckFlag("F", 'F'));
    EXPECT_FALSE(DeckFlag("", 'F'));

    // Case is ignored in the lookup, but the whole name must match; -1 is what comes back when
    // nothing does. The last argument decides whether trailing blanks are forgiven.
    const DeckCode types[] = {{"trapezoidal", 1}, {"circular", 2}, {"trap w/weir", 5}};
    EXPECT_EQ(2, DeckCodeOf("CIRCULAR", types, 3, -1));
    EXPECT_EQ(5, DeckCodeOf("Trap w/weir  ", types, 3, -1, true));
    EXPECT_EQ(-1, DeckCodeOf("Trap w/weir  ", types, 3, -1, false));
    EXPECT_EQ(-1, DeckCodeOf("circ", types, 3, -1));
    EXPECT_EQ(-1, DeckCodeOf("", types, 3, -1, true));
    EXPECT_EQ("0.000000", DeckRealValue(0));
    EXPECT_EQ("0.300000", DeckRealValue(0.3f));
}

TEST(DeckFraming, CardsAndOpeningLines)
{
    // Integer takes stored text, Int a number. The empty Raw still yields a 0, so the 1.5 after it
    // keeps its position.
    EXPECT_EQ("G1 5 -3 2 0 1.5", DeckCard("G1").Integer("5").Int(-3).Int(2).Raw("").Raw("1.5").Text());
    EXPECT_EQ("C1", DeckCard("C1").Text());

    // This kind of deck ends without a line end after $ENDPROGRAM, and an empty description still
    // makes both A1 cards.
    Deck runoff(DeckRunoff);
    runoff.Assign(8, "RUN.INT");
    runoff.Assign(20, "it's.MT1");
    runoff.Titles("");
    runoff.End();
    EXPECT_EQ("@ 8 'RUN.INT'\r\n@ 20 'it''s.MT1'\r\nA1 ''\r\nA1 ''\r\n$ENDPROGRAM", runoff.Bytes());

    // The wide kind pads the unit number and does end its last line.
    Deck wide(DeckBlockWide);
    wide.Assign(8, "X.int");
    wide.End();
    EXPECT_EQ("@   8   'X.int'\r\n$ENDPROGRAM\r\n", wide.Bytes());
}

TEST(DeckFraming, TitleCardsSplitTheDescriptionAt80)
{
    // Cycling letters make a character lost or repeated at the cut visible: the cards hold 80 and
    // 20.
    std::string d100;
    for (int i = 0; i < 100; i++)
        d100 += (char)('A' + i % 26);
    Deck d(DeckRunoff);
    d.Titles(d100.c_str());
    EXPECT_EQ("A1 '" + d100.substr(0, 80) + "'\r\nA1 '" + d100.substr(80) + "'\r\n", d.Bytes());

    // 80 characters and trailing blanks: the second card is empty; the first
    // keeps the characters as they stand.
    std::string d80(80, 'x');
    Deck e(DeckRunoff);
    e.Titles((d80 + "     ").c_str());
    EXPECT_EQ("A1 '" + d80 + "'\r\nA1 ''\r\n", e.Bytes());

    // Blanks only: both empty.  A quote is doubled within its card.
    Deck f(DeckRunoff);
    f.Titles("    ");
    // Titles appends, so two calls leave four cards. The blank after "run" survives here, whereas
    // DeckQuotedText would drop it.
    f.Titles("Joe's run ");
    EXPECT_EQ("A1 ''\r\nA1 ''\r\nA1 'Joe''s run '\r\nA1 ''\r\n", f.Bytes());
}

TEST(DeckFiles, BaseNameFromTheFileNamePart)
{
    // The name ends at the first dot after the last slash or backslash, so dots in folder names do
    // not cut it.
    EXPECT_EQ("RUN", DeckBaseName("RUN.TMP.INP"));
    EXPECT_EQ("EDITA001", DeckBaseName("EDITA001.INP"));
    EXPECT_EQ("NODOT", DeckBaseName("NODOT"));
    EXPECT_EQ("RUN", DeckBaseName("C:\\my.dir\\RUN"));
    EXPECT_EQ("averylongname_2026", DeckBaseName("z:/a.b/averylongname_2026.inp"));
    EXPECT_EQ("", DeckBaseName(""));
}

class DeckFileTest : public ::testing::Test {
protected:
    // A fresh fixture is built for each test, so this member is too.
    fx::WorkFolder folder_;
};

TEST_F(DeckFileTest, ReplacesCompletelyOrLeavesThePreviousFile)
{
    std::string error;
    ASSERT_TRUE(DeckWriteFile("A.RUN", "first", &error)) << error;
    ASSERT_TRUE(DeckWriteFile("A.RUN", "second\r\n", &error)) << error;
    EXPECT_EQ("second\r\n", fx::Read("A.RUN"));
    EXPECT_FALSE(std::filesystem::exists("A.RUN.new"));

    // The new file cannot be made: the deck stays as it was.
    std::filesystem::create_directory("A.RUN.new");
    // A folder already holding the temporary name blocks the write; the message names the deck
    // itself, not the .new file.
    EXPECT_FALSE(DeckWriteFile("A.RUN", "third", &error));
    EXPECT_EQ("The file A.RUN cannot be created.", error);
    EXPECT_EQ("second\r\n", fx::Read("A.RUN"));
}

TEST_F(DeckFileTest, RunTemplateHoldsTheBaseName)
{
    std::string error;
    ASSERT_TRUE(DeckWriteRunTemplate("averylongname_2026", &error)) << error;
    EXPECT_EQ("averylongname_2026\r\n", fx::Read("qexec.TEM"));
}

}  // namespace
