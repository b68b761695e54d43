// The deck card reader: cards, keys, fields, quotes, "/", default-ratio lines
// of both types, H2 with its H3 and H4 lines, the accessors and positions.
#include "cardread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every card of a deck as "KEY|field 1|field 2|...".
std::vector<std::string> Cards(const std::string &deck, CardReader *reader = nullptr)
{
    // Stands in when the caller passes no reader. A caller passes its own to look at Records()
    // afterwards or to open a second deck on the same reader.
    CardReader own;
    CardReader &r = reader ? *reader : own;
    // The size goes along because a deck may hold a byte 0, where a plain C string would stop.
    r.OpenBuffer(deck.data(), deck.size());
    std::vector<std::string> out;
    std::string line, key;
    // The loop ends when get_a_line returns 0. That last call must also clear the key, which the
    // check after the loop relies on.
    while (r.get_a_line(line, key)) {
        std::string card = key;
        for (int i = 1; i <= r.num_fields(); i++)
            card += "|" + r.get_ch_item(i);
        out.push_back(card);
    }
    EXPECT_EQ("", key) << "the key at the end of the deck";
    return out;
}

std::string Zeros(int from, int to)
{
    // Both ends count, so Zeros(3, 50) gives 48 fields; from greater than to gives an empty
    // string.
    std::string s;
    for (int i = from; i <= to; i++)
        s += "|0";
    return s;
}

struct DeckCase {
    const char *what;
    // A std::string, not a char pointer, because one deck holds bytes 0 and is built with its
    // length.
    std::string deck;
    std::vector<std::string> cards;
};

TEST(CardReader, LinesKeysAndFields)
{
    std::string longline = "C5";
    std::string longcard = "C5";
    // Sixty fields of a blank and seven digits make a line of 2 + 60 * 8 = 482 characters. It also
    // has more than the 50 fields that a "/" fills, so that number must not limit the fields read.
    for (int i = 1; i <= 60; i++) {
        longline += " " + std::to_string(1000000 + i);
        longcard += "|" + std::to_string(1000000 + i);
    }
    ASSERT_GT(longline.size(), 300u);
    // In the byte 0 deck the 24 counts both zero bytes: " 3" after the first is dropped, and the
    // line that starts with the second is blank, so B3 never appears. The 0x1A literal is split in
    // two because a hex escape would otherwise swallow the B3 behind it.
    const DeckCase cases[] = {
        {"comments, also after blanks, and blank lines are skipped",
         "* a comment\r\n   * indented comment\r\n    \r\n\r\nB4 1 2\r\n", {"B4|1|2"}},
        {"a key typed in lower case is upper-cased", "g1 10 20\n", {"G1|10|20"}},
        {"blanks and tabs around and between fields", "  B3\t300   900 \t 3600  \r\n", {"B3|300|900|3600"}},
        {"a trailing / makes every later field up to the 50th 0", "B2 1 2/\r\n", {"B2|1|2" + Zeros(3, 50)}},
        {"/ after a blank; a key alone with /", "B2 1 /\nD1/\n", {"B2|1" + Zeros(2, 50), "D1" + Zeros(1, 50)}},
        {"a line of / alone is no card", "/\nD1 1\n", {"D1|1"}},
        {"a doubled quote is one quote of the text", "A1 'O''Hare field'\n", {"A1|O'Hare field"}},
        {"empty quotes give an empty field", "A1 '' x\n", {"A1||x"}},
        {"a quoted field ends at its closing quote", "J3 'TSS'mg 'a b'\n", {"J3|TSS|mg|a b"}},
        {"an unclosed quote: that field and every later one are empty", "J3 x 'TSS 1 2\nD1 1\n",
         {"J3|x", "D1|1"}},
        {"an unclosed quote takes no / zeros", "J3 'TSS 1/\n", {"J3"}},
        {"a long line is one card, with all its fields", longline + "\r\n", {longcard}},
        {"a key longer than 39 characters is cut", std::string(45, 'k') + " 1\n", {std::string(39, 'K') + "|1"}},
        {"a byte 0x1A ends the deck", "B4 1 2\r\n\x1a" "B3 1\r\n", {"B4|1|2"}},
        {"a line ends at a byte 0", std::string("B4 1 2\0 3\r\n\0B3 1\r\nB2 1\r\n", 24), {"B4|1|2", "B2|1"}},
        {"the last line needs no line end", "QL 1 0 8\r\n$ENDPROGRAM", {"QL|1|0|8", "$ENDPROGRAM"}},
        {"no cards", "* only\r\n  \r\n", {}},
    };
    for (const DeckCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.cards, Cards(c.deck));
    }
}

TEST(CardReader, CardCodes)
{
    // The expected codes are ten times the upper-cased first character plus the second, if there
    // is one: H2 is 72 * 10 + 50 = 770, and X alone is 88 * 10 = 880. An empty key gives 0.
    const struct {
        const char *key;
        int code;
    } cases[] = {{"A1", 699}, {"B1", 709}, {"G1", 759}, {"H2", 770}, {"h2", 770}, {"X", 880}, {"", 0}, {"@", 640}};
    for (const auto &c : cases)
        EXPECT_EQ(c.code, CardCode(c.key)) << c.key;
}

TEST(CardReader, DefaultRatios)
{
    // A default-ratio line makes no card; its numbers apply by position to later cards of its key.
    // In "K1 -1 2" the 2 stands in field 2, so the 3 of "K1 1 3 4" becomes 6. The flag is not in
    // field 1 for every key: H1 and J2 have it in field 2 and J3 in field 4, behind the names. An
    // H2 line with a flag also takes the H3 and H4 lines that follow it, and the first other card
    // ends that group.
    const DeckCase cases[] = {
        {"replace (-2): G1 fields 4 and 9 whatever the card holds there",
         "G1 -2 0 0 4.5 0 0 0 0 1.2 0 0\nG1 10 20 1 5 400 0.005 2 2 0.015 3 4\n",
         {"G1|10|20|1|4.5|400|0.005|2|2|1.2|3|4"}},
        {"multiply (-1): K1 field 2", "K1 -1 2\nK1 1 3 4\n", {"K1|1|6|4"}},
        {"a record changes only the fields the card reaches; / reaches them all",
         "G1 -2 0 0 4.5\nG1 10 20 1\nG1 11 21 2/\n",
         {"G1|10|20|1", "G1|11|21|2|4.5" + Zeros(5, 50)}},
        {"a second line of the key replaces the first, its type included",
         "K1 -1 2\nK1 -2 0 7\nK1 1 3 4\n", {"K1|1|3|7"}},
        {"fields that are missing, no number, 0 or negative are not stored",
         "L1 -2 0 abc\nL1 1 2 3\nI2 -2 0 0 -1 0 x\nI2 1 2 3 4 5 6 7 8 9 10\n",
         {"L1|1|2|3", "I2|1|2|3|4|5|6|7|8|9|10"}},
        {"other keys, and a flag other than -1 or -2, make a card",
         "B1 -2 5\nK1 -3 2\nK1 1 3\n", {"B1|-2|5", "K1|-3|2", "K1|1|3"}},
        {"the flag field of each key", "H1 0 -2 0 7\nJ2 'R' -1 0 2\nJ3 'T' 'mg' 0 -2 0 0 0 9\n"
                                        "H1 1 1 1 1\nJ2 'R' 0 0 3\nJ3 'T' 'mg' 0 1 0 0 0 1\n",
         {"H1|1|1|1|7", "J2|R|0|0|6", "J3|T|mg|0|1|0|0|0|9"}},
        {"a replaced value keeps its single precision value", "I1 -2 0 0 0 0 0 0 1234.56\nI1 1 2 3 4 5 6 7 8\n",
         {"I1|1|2|3|4|5|6|7|1234.56"}},
        {"a product is rounded to single precision, with the digits that keep it",
         "I1 -1 0 0 0 0 0 0 1.1 1.00001\nI1 1 2 3 4 5 6 7 3 3\n", {"I1|1|2|3|4|5|6|7|3.3|3.00003"}},
        {"multiplying a field that is no number gives 0", "K1 -1 2\nK1 1 abc\n", {"K1|1|0"}},
        {"H2 with its H3 and H4 lines; the card after them is read as a card",
         "H2 -2 0 0 0 5\n* between\nH3 1.5\nH4 0 2.5\nH1 1 1 1\nH3 7 8\nH4 1 1 1\nH2 1 2 3 4 9\n",
         {"H1|1|1|1", "H3|1.5|8", "H4|1|2.5|1", "H2|1|2|3|4|5"}},
        {"H3 and H4 after an H2 line multiply with its flag", "H2 -1 0 0 0 2\nH4 3\nD1 1\nH4 2\n", {"D1|1", "H4|6"}},
    };
    for (const DeckCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.cards, Cards(c.deck));
    }

    // What the records hold.
    CardReader r;
    // The cards are not needed here; the call runs the reader to the end of the deck, and the
    // records stay in it. The H3 line gets a record of its own, which makes four.
    Cards("G1 -2 0 0 4.5 0 0 0 0 1.2 0 0\nH2 -1 0 0 0 5\nH3 0 2\nK1 -1 2\n", &r);
    ASSERT_EQ(4u, r.Records().size());
    const int keys[] = {759, 770, 771, 799};
    for (size_t i = 0; i < 4; i++)
        EXPECT_EQ(keys[i], r.Records()[i].key);
    EXPECT_EQ(CARD_REPLACE, r.Records()[0].type);
    // The G1 line has eleven numbers, but zeros are not stored, so just fields 4 and 9 are left.
    ASSERT_EQ(2u, r.Records()[0].cfield.size());
    EXPECT_EQ(4, r.Records()[0].cfield[0].pos);
    EXPECT_EQ(4.5, r.Records()[0].cfield[0].val);
    EXPECT_EQ(9, r.Records()[0].cfield[1].pos);
    // Index 2 is the H3 line, which has no flag of its own; its type comes from the -1 of the H2
    // line before it.
    EXPECT_EQ(CARD_MULTIPLY, r.Records()[2].type);
    ASSERT_EQ(1u, r.Records()[2].cfield.size());
    EXPECT_EQ(2, r.Records()[2].cfield[0].pos);

    // The next deck the reader opens starts without them.
    EXPECT_EQ(std::vector<std::string>{"K1|1|3"}, Cards("K1 1 3\n", &r));
    // Opening a buffer drops the old records; otherwise the factor 2 of the first deck would have
    // turned the 3 above into 6.
    EXPECT_TRUE(r.Records().empty());
}

TEST(CardReader, NumberTexts)
{
    // The text has just the digits that bring back the same single precision value. 16777217 is
    // 2^24 + 1, which a float cannot hold, so it becomes 16777216; 1e39 is beyond the float range
    // and gives "inf".
    const struct {
        double value;
        const char *text;
    } cases[] = {{6, "6"},          {1234.56, "1234.56"}, {0.1, "0.1"},        {1e-5, "1e-05"},
                 {123456, "123456"}, {16777217, "16777216"}, {1.0 / 3, "0.33333334"}, {-2.5e12, "-2.5e+12"},
                 {0, "0"},           {1e39, "inf"}};
    for (const auto &c : cases)
        EXPECT_EQ(c.text, CardNumberText(c.value)) << c.value;

    double v;
    EXPECT_TRUE(CardNumber(" 1.5e3 ", &v));
    EXPECT_EQ(1500, v);
    // False means that the text as a whole is no number, yet the value is still set: to the
    // leading number, 12 here, or to 0 when there is none.
    EXPECT_FALSE(CardNumber("12abc", &v));
    EXPECT_EQ(12, v);
    EXPECT_FALSE(CardNumber("nan", &v));
    EXPECT_EQ(0, v);
    EXPECT_TRUE(CardNumber(".5", &v));
    EXPECT_EQ(0.5, v);
}

TEST(CardReader, Accessors)
{
    CardReader r;
    // The quotes keep blanks inside a field, so this card has seven fields: ' 2.25 7' is the sixth
    // and 'x y' the seventh.
    std::string deck = "B1 12abc -7 ' 3.5 ' 99999999999 1.0D3 ' 2.25 7' 'x y'\n";
    r.OpenBuffer(deck.data(), deck.size());
    std::string line, key;
    ASSERT_EQ(1, r.get_a_line(line, key));
    EXPECT_EQ("B1", key);
    EXPECT_EQ("B1 12abc -7 ' 3.5 ' 99999999999 1.0D3 ' 2.25 7' 'x y'", line);
    EXPECT_EQ(7, r.num_fields());
    EXPECT_EQ(12, r.get_value(1));
    EXPECT_EQ("12abc", r.get_real_item(1));  // a number field keeps the deck's text
    EXPECT_EQ(-7, r.get_value(2));
    EXPECT_EQ(" 3.5 ", r.get_ch_item(3));
    EXPECT_EQ(" 3.5 ", r.get_int_item(3));
    EXPECT_EQ("3.5", r.get_real_item(3));
    // A number too large is held at the top of the 32-bit range instead of wrapping round.
    EXPECT_EQ(2147483647L, r.get_value(4));
    EXPECT_EQ("1.0D3", r.get_real_item(5));
    // A number with a blank inside would write two fields: its number.
    EXPECT_EQ("2.25", r.get_real_item(6));
    EXPECT_EQ("0", r.get_real_item(7));
    EXPECT_EQ("x y", r.get_ch_item(7));
    // These are the field before the first, the one after this card's seven, one past 50 and a
    // negative one. None is an error; they read as empty text or 0.
    for (int missing : {0, 8, 51, -1}) {
        EXPECT_EQ("", r.get_ch_item(missing));
        EXPECT_EQ(0, r.get_value(missing));
        EXPECT_EQ("0", r.get_real_item(missing));
    }

    std::string f;
    // The return value runs the other way from get_a_line: 0 means found and 1 missing. The key is
    // not counted and 'a b' is one field, so the card has three fields and the fourth is missing.
    EXPECT_EQ(0, CardReader::read_nth_field("K1 1 'a b' 3", 2, f));
    EXPECT_EQ("a b", f);
    EXPECT_EQ(1, CardReader::read_nth_field("K1 1 'a b' 3", 4, f));
    EXPECT_EQ("", f);
    EXPECT_EQ(1, CardReader::read_nth_field("K1", 1, f));
    EXPECT_EQ(0, r.get_a_line(line, key));
    EXPECT_EQ("", key);
    EXPECT_EQ("", line);
}

TEST(CardReader, PositionsAndContinuationLines)
{
    // The first line is a default-ratio line, which the reader keeps for itself, so the first card
    // returned is M1.
    std::string deck = "K1 -1 2\nM1 1 2\n* note\n3 4\n\nG1 1 2\n";
    CardReader r;
    r.OpenBuffer(deck.data(), deck.size());
    std::string line, key;
    ASSERT_EQ(1, r.get_a_line(line, key));
    EXPECT_EQ("M1", key);
    // The position lies just behind the M1 line, so a Seek to it reads the comment and "3 4" once
    // more.
    size_t back = r.Tell();
    // The line is taken as a continuation: the comment is skipped, and the key of the card before
    // is put in front so that the fields count from 1 as usual.
    ASSERT_EQ(1, r.get_a_line_nokey(line, key));
    EXPECT_EQ("M1", key);
    EXPECT_EQ("M1 3 4", line);
    EXPECT_EQ(2, r.num_fields());
    EXPECT_EQ("4", r.get_ch_item(2));
    ASSERT_EQ(1, r.get_a_line_nokey(line, key));  // the blank line: the key alone
    EXPECT_EQ("M1 ", line);
    EXPECT_EQ(0, r.num_fields());
    r.Seek(back);
    // get_a_line takes the same line as a card of its own, with "3" as the key, and then skips the
    // blank line that the continuation read returned.
    ASSERT_EQ(1, r.get_a_line(line, key));  // read again from the remembered position
    EXPECT_EQ("3", key);
    ASSERT_EQ(1, r.get_a_line(line, key));
    EXPECT_EQ("G1", key);
    EXPECT_EQ(0, r.get_a_line_nokey(line, key));
}

}  // namespace
