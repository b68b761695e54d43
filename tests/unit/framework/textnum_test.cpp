// The one scanner of numbers in texts: what it takes for a number, the two
// things its callers choose (the blanks passed over, a "D" exponent), and
// the integers held to 32 bits.
#include "textnum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(TextNumber, NumbersAndTheCharactersTaken)
{
    struct {
        const char *text;
        const char *blanks;
        NumberExponent exponent;
        double value;
        size_t taken;
    } cases[] = {
        {"12.5", NUMBER_BLANKS, EXPONENT_E, 12.5, 4},
        {"  -3 x", NUMBER_BLANKS, EXPONENT_E, -3, 4},
        {"+.5", NUMBER_BLANKS, EXPONENT_E, 0.5, 3},
        {"5.", NUMBER_BLANKS, EXPONENT_E, 5, 2},
        {"2.5E-1x", NUMBER_BLANKS, EXPONENT_E, 0.25, 6},
        // an exponent mark without digits is not taken
        {"1e", NUMBER_BLANKS, EXPONENT_E, 1, 1},
        {"1e+", NUMBER_BLANKS, EXPONENT_E, 1, 1},
        // FORTRAN's "D" only where the caller asks for it
        {"1D3", NUMBER_BLANKS, EXPONENT_E, 1, 1},
        {"1D3", NUMBER_BLANKS, EXPONENT_E_OR_D, 1000, 3},
        {"-2d-2", NUMBER_SPACES, EXPONENT_E_OR_D, -0.02, 5},
        // the blanks passed over are the caller's
        {"\t7", NUMBER_SPACES, EXPONENT_E, 0, 0},
        {"\t7", NUMBER_BLANKS, EXPONENT_E, 7, 2},
        {"\n\v\f\r 7", NUMBER_BLANKS, EXPONENT_E, 0, 0},
        {"\n\v\f\r 7", NUMBER_WHITE, EXPONENT_E, 7, 6},
        // no number: nothing taken, the value 0
        {"", NUMBER_WHITE, EXPONENT_E, 0, 0},
        {"   ", NUMBER_WHITE, EXPONENT_E, 0, 0},
        {".", NUMBER_WHITE, EXPONENT_E, 0, 0},
        {"-", NUMBER_WHITE, EXPONENT_E, 0, 0},
        {"abc", NUMBER_WHITE, EXPONENT_E, 0, 0},
        // nor are the C library's other forms numbers
        {"inf", NUMBER_WHITE, EXPONENT_E, 0, 0},
        {"nan", NUMBER_WHITE, EXPONENT_E, 0, 0},
        {"0x10", NUMBER_WHITE, EXPONENT_E, 0, 1},
    };
    for (const auto &c : cases) {
        double v = -1;
        EXPECT_EQ(c.taken, ScanNumber(c.text, c.blanks, c.exponent, &v)) << "\"" << c.text << "\"";
        EXPECT_DOUBLE_EQ(c.value, v) << "\"" << c.text << "\"";
        EXPECT_DOUBLE_EQ(c.value, TextNumber(c.text, c.blanks, c.exponent)) << "\"" << c.text << "\"";
    }
    double v = -1;
    EXPECT_EQ(0u, ScanNumber(nullptr, NUMBER_WHITE, EXPONENT_E, &v));
    EXPECT_EQ(0, v);
    // Beyond double range the value is infinite, as strtod gives it.
    EXPECT_TRUE(std::isinf(TextNumber("1e999", NUMBER_BLANKS, EXPONENT_E)));
}

TEST(TextNumber, IntegersAreHeldTo32Bits)
{
    struct {
        const char *text;
        const char *blanks;
        long value;
    } cases[] = {
        {"42", NUMBER_BLANKS, 42},
        {"  -7x", NUMBER_BLANKS, -7},
        {"+3.9", NUMBER_BLANKS, 3},
        {"\t5", NUMBER_SPACES, 0},
        {"\t5", NUMBER_BLANKS, 5},
        {"\r\n5", NUMBER_WHITE, 5},
        {"2147483647", NUMBER_BLANKS, 2147483647L},
        {"99999999999999999999", NUMBER_BLANKS, 2147483647L},
        {"-99999999999999999999", NUMBER_BLANKS, -2147483647L},
        {"", NUMBER_BLANKS, 0},
        {"-", NUMBER_BLANKS, 0},
        {"x1", NUMBER_BLANKS, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.value, TextInteger(c.text, c.blanks)) << "\"" << c.text << "\"";
    EXPECT_EQ(0, TextInteger(nullptr, NUMBER_WHITE));
}

}  // namespace
