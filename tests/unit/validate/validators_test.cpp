// The character validators, the date check and the range rule, as tables.
#include "validators.h"

#include "deck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Case {
    const char *text;
    int expected;  // 0 acceptable, else the bad position
};

void RunTable(int (*fn)(const char *), const char *name, std::initializer_list<Case> cases)
{
    for (const Case &c : cases)
        EXPECT_EQ(c.expected, fn(c.text)) << name << "(\"" << c.text << "\")";
}

TEST(Validators, Real)
{
    RunTable(RealValidate, "RealValidate",
             {{"", 0},
              {"-1.5E-3", 0},
              {".5", 0},
              {"1e5", 0},
              {"1D3", 0},
              {"+2.5", 0},
              {"   12.5", 0},       // leading blanks are skipped
              {"1.5.5", 4},         // second point
              {"1 000", 2},         // a blank after the number began
              {"12.5 ", 5},         // a trailing blank too
              {"1e5e3", 4},         // second exponent letter
              {"--5", 0},           // a sign at the start, one more later
              {"-1-2", 0},
              {"-1-2-3", 5},        // a third sign
              {" -1e-5", 5},        // after blanks the first sign already counts
              {"5+", 0},
              {"5+-", 3},
              {"12a", 3},
              {"1,5", 2},
              // A number no single-precision value holds fails at its last
              // character; "inf" and "nan" at their first.
              {"3.4e38", 0},
              {"-3.4e38", 0},
              {"1e-50", 0},         // too small is zero, which it holds
              {"1e39", 4},
              {"-3.5e38", 7},
              {"1e308", 5},
              {"  1D400", 7},
              {"inf", 1},
              {"nan", 1}});
}

// Next to the largest single the check and the deck writer agree: what the
// check lets through is a finite number on its card, never "inf".
TEST(Validators, ARealThatPassesIsFiniteOnTheDeck)
{
    // The largest single, then texts that round to it but lie above it,
    // then texts beyond it.
    for (const char *t : {"3.4028234e38", "340282346638528859811704183484516925440", "3.4028235e38",
                          "-3.4028235e38", "34028235e31", "3.402824e38", "1e39"}) {
        bool passes = RealValidate(t) == 0;
        bool finite = std::isfinite(DeckReal(t));
        EXPECT_EQ(finite, passes) << t << " gives " << DeckRealText(t);
    }
}

TEST(Validators, Integer)
{
    RunTable(IntValidate, "IntValidate",
             {{"", 0},
              {"42", 0},
              {"-7", 0},
              {"+7", 0},
              {"  42", 0},
              {" -5", 2},           // a sign after leading blanks
              {"5-", 2},
              {"1.0", 2},
              {"1 2", 2},
              {"--1", 2},
              {"1e3", 2},
              {"340282346638528859811704183484516925440", 0},  // the largest single
              {"-99999999999999999999999999999999999999999", 42}});
}

TEST(Validators, DateCharacters)
{
    RunTable(DateValidate, "DateValidate",
             {{"", 0},
              {"12/31/99", 0},
              {"1-2-93", 0},
              {"12/", 0},           // a trailing separator is acceptable
              {"  1/2/93", 0},
              {"1/1/1993", 7},      // a third digit in a row
              {"123", 3},
              {"/12", 1},           // a separator needs a digit before it
              {"1//2", 3},
              {"1/2/3/4", 6},       // a third separator
              {"1.2.93", 2},
              {"1/2/93 ", 7}});
}

TEST(Validators, Mmddyy)
{
    RunTable(Chkmmddyy, "Chkmmddyy",
             {{"", 0},
              {"2/29/93", 0},       // February has 29 days in every year
              {"12-31-99", 0},
              {"01/01/00", 0},
              {"1/31/93", 0},
              {"13/01/93", 9},      // month 13: length + 1
              {"2/30/93", 8},
              {"4/31/93", 8},
              {"0/10/93", 8},
              {"5/0/93", 7},
              {"1/1/9", 6},         // one-digit year
              {"1/1/", 5},
              {"1/1", 4},           // one separator
              {"1/1/1993", 7},      // the scan's own position
              {"1x1/93", 2}});
}

TEST(Validators, ByType)
{
    EXPECT_EQ(2, ValidateByType(1, "1 2"));
    EXPECT_EQ(2, ValidateByType(2, "1.5"));
    EXPECT_EQ(7, ValidateByType(4, "1/1/1993"));
    EXPECT_EQ(0, ValidateByType(0, "anything at all"));
    EXPECT_EQ(0, ValidateByType(3, "1 2 x"));
    EXPECT_EQ(0, ValidateByType(9, "x"));
}

TEST(Validators, RangeRule)
{
    struct R {
        int fieldtype;
        double min, max, d;
        const char *text;
        int fails;
    };
    const R cases[] = {
        // no range: a text field always passes
        {0, 0, 0, 123, "123", 0},
        {1, 0, 0, -1e30, "-1e30", 0},
        // min <= max, bounds inclusive
        {1, 1, 10, 1, "1", 0},
        {1, 1, 10, 10, "10", 0},
        {1, 1, 10, 0.5, "0.5", 1},
        {1, 1, 10, 10.5, "10.5", 1},
        {1, 1, 10, 0, "", 1},         // empty numeric field converts to 0
        {1, 5, 5, 5, "5", 0},
        // min > max: max..min without 0
        {1, 10, -5, -5, "-5", 0},
        {1, 10, -5, 2.5, "2.5", 0},
        {1, 10, -5, 10, "10", 0},
        {1, 10, -5, 0, "0", 1},
        {1, 10, -5, 0, "0.0", 1},
        {1, 10, -5, 0, "", 1},
        {1, 10, -5, -6, "-6", 1},
        {1, 10, -5, 11, "11", 1},
        // dates: rejected text fails whatever the range
        {4, 0, 0, 2, "2/30/93", 1},
        {4, 0, 0, 2, "2/28/93", 0},
        {4, 0, 0, 0, "", 0},
        {0, 0, 0, 0, "2/30/93", 0},   // only a date field is read as a date
    };
    for (const R &r : cases)
        EXPECT_EQ(r.fails, RangeFails(r.fieldtype, r.min, r.max, r.d, r.text))
            << "type " << r.fieldtype << " [" << r.min << "," << r.max << "] d=" << r.d << " \"" << r.text << "\"";
}

TEST(Validators, DecimalValue)
{
    struct D {
        const char *text;
        double value;
    };
    const D cases[] = {
        {"", 0}, {"abc", 0}, {"12.5", 12.5}, {"  -3", -3}, {"+.5", 0.5},
        {"1e3", 1000}, {"1D3", 1000}, {"2.5E-1x", 0.25}, {"-500x", -500},
        {"1e", 1}, {"0x10", 0}, {"inf", 0}, {"nan", 0}, {".", 0}, {"-", 0},
        {"7 8", 7},
    };
    for (const D &c : cases)
        EXPECT_DOUBLE_EQ(c.value, DecimalValue(c.text)) << "\"" << c.text << "\"";
}

}  // namespace
