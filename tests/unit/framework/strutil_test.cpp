// String utilities, unit conversions and the C99 number output, as tables.
#include "convers.h"
#include "strutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdio.h>
#include <string.h>

#include <string>

namespace {

TEST(StrUtil, Trims)
{
    struct {
        const char *in, *l, *r;
    } cases[] = {
        {"   word", "word", "   word"},
        {"word  ", "word  ", "word"},
        {"  ", "", ""},
        {"", "", ""},
        {"\tword\t", "\tword\t", "\tword\t"},  // tabs are not blanks
        {" a b ", "a b ", " a b"},
    };
    for (auto &c : cases) {
        // Each function gets its own copy, so a trim that writes into its buffer cannot disturb
        // the other check. strcpy has no bound: a new input must stay below 32 characters.
        char a[32], b[32];
        strcpy(a, c.in);
        strcpy(b, c.in);
        EXPECT_STREQ(c.l, ltrim(a)) << '"' << c.in << '"';
        EXPECT_STREQ(c.r, rtrim(b)) << '"' << c.in << '"';
    }
}

TEST(StrUtil, Xindex)
{
    // Positions count from 1 and 0 means not found: in "xx cd cd" the first "cd" starts at the
    // fourth character. Case matters, and an empty s2 is found at 1.
    struct {
        const char *s1, *s2;
        int pos;
    } cases[] = {
        {"ab cd ab", "ab", 1}, {"xx cd cd", "cd", 4}, {"abc", "abcd", 0}, {"abc", "", 1},
        {"abc", "C", 0},       {"abc", "c", 3},       {"", "a", 0},
    };
    for (auto &c : cases)
        EXPECT_EQ(c.pos, xindex(c.s1, c.s2)) << c.s1 << " / " << c.s2;
}

TEST(StrUtil, XlenAndPad)
{
    EXPECT_EQ(4, xlen("card \r\n"));
    // Blanks, CR and LF go from the end in any mixture; blanks further in still count, hence 6 for
    // " c ard".
    EXPECT_EQ(4, xlen("card\n \r "));
    EXPECT_EQ(0, xlen("  \r\n"));
    EXPECT_EQ(0, xlen(""));
    EXPECT_EQ(6, xlen(" c ard"));
    char p[16] = "ab";
    EXPECT_STREQ("ab   ", pad(p, 5));
    // The first call padded p in place to 5 characters, so this narrower width meets a longer
    // string.
    EXPECT_STREQ("ab   ", pad(p, 3));  // never cuts
}

TEST(StrUtil, StccpyFillsAndTerminates)
{
    char d[16];
    // The fill makes every byte the copy writes visible, and any it leaves alone.
    memset(d, 'X', sizeof d);
    EXPECT_STREQ("0123", stccpy(d, "0123456789", 4));
    EXPECT_EQ(0, d[4]);
    memset(d, 'X', sizeof d);
    stccpy(d, "ab", 6);
    EXPECT_STREQ("ab", d);
    for (int i = 2; i <= 6; i++)
        EXPECT_EQ(0, d[i]) << i;
    // A length of 6 writes 7 bytes, indexes 0 to 6, so a destination needs room for length + 1.
    EXPECT_EQ('X', d[7]);
}

TEST(StrUtil, Substr)
{
    struct {
        const char *src;
        // start counts from 1 and len is clipped at the end of src: 8 and 5 ask for five
        // characters but only "789" is left.
        int start, len;
        const char *out;
    } cases[] = {
        {"0123456789", 8, 5, "789"}, {"0123456789", 1, 3, "012"}, {"0123456789", 11, 2, ""},
        {"0123456789", 10, 1, "9"},  {"abc", 2, 0, ""},
    };
    for (auto &c : cases) {
        // The old content shows that an empty result still terminates d.
        char d[32] = "junk";
        EXPECT_STREQ(c.out, substr(d, c.src, c.start, c.len)) << c.src << " " << c.start << " " << c.len;
    }
}

TEST(Conversions, Table)
{
    struct {
        // All converters share this signature, so one table drives them. Unit names are
        // case-sensitive: "Feet" is unknown and leaves 10 unchanged. A half-life of 0 must give a
        // rate of 0, not a division by zero.
        double (*fn)(const char *, const char *);
        const char *value, *units;
        double expect;
    } cases[] = {
        {convtom, "10", "feet", 3.048},
        {convtom, "10", "inches", 0.254},
        {convtom, "10", "Feet", 10},
        {convtom, "10", "m", 10},
        {convtom, "  1.5D3", "inches", 38.1},
        {convtom, "-2e1", "", -20},
        {convtom, "abc", "feet", 0},
        {convtom, "", "feet", 0},
        {convtom, "1.5x", "m", 1.5},
        {convtom, "3e", "m", 3},
        {convtompers, "1", "ft/s", 0.3048},
        {convtog, "2", "lbs", 907.18474},
        {convtogpers, "31536000", "lbs/yr", 453.59237},
        {convtogpersperm2, "31536000", "lbs/yr/m2", 453.59237},
        {convtogpersperm2, "5", "lbs/yr", 5},
        {convtoK, "32", "F", 273.16},
        {convtoK, "0", "C", 273.16},
        {convtoK, "212", "F", 373.16},
        {convtoK, "0", "K", 0},
        {convtopers, "0", "T 1/2 hrs", 0},
        {convtopers, "1", "T 1/2 hrs", 0.693 / 3600},
        {convtopers, "2", "T 1/2 days", 0.693 / (2 * 86400.0)},
        {convtopers, "0", "T 1/2 days", 0},
    };
    // The tolerance is absolute near 0 and relative for large values: about 9e-7 for 907.18474.
    for (auto &c : cases)
        EXPECT_NEAR(c.expect, c.fn(c.value, c.units), 1e-9 * (1 + std::abs(c.expect)))
            << c.value << " " << c.units;
    // The multiplication order of the formulas, exactly.
    EXPECT_EQ(10.0 * 12 * 0.0254, convtom("10", "feet"));
}

TEST(FileNames, BaseNamesAndModules)
{
    struct Case {
        // The name ends at its first dot, so "RUN.TMP.INP" gives "RUN", while dots in directories
        // stay. A drive colon separates like a slash.
        const char *path, *base, *withoutext;
    } cases[] = {
        {"RUN.TMP.INP", "RUN", "RUN"},
        {"EDITA001", "EDITA001", "EDITA001"},
        {"c:\\my.dir\\RUN1.INP", "RUN1", "c:\\my.dir\\RUN1"},
        {"C:\\my.dir\\RUN", "RUN", "C:\\my.dir\\RUN"},
        {"z:/a.b/averylongname_2026.inp", "averylongname_2026", "z:/a.b/averylongname_2026"},
        {"C:x.inp", "x", "C:x"},
        {"", "", ""},
    };
    for (auto &c : cases) {
        EXPECT_EQ(c.base, FileBaseName(c.path)) << c.path;
        EXPECT_EQ(c.withoutext, PathWithoutExtension(c.path)) << c.path;
    }
    EXPECT_EQ("QCLM", CommandModule("QCLM.EXE"));
    EXPECT_EQ("POSTA", CommandModule("POSTA RUN1"));
    // Leading blanks, directory, extension and arguments all go.
    EXPECT_EQ("PLOTA", CommandModule("  C:\\BIN\\PLOTA.EXE RUN1"));
    EXPECT_EQ("", CommandModule("   "));
    EXPECT_EQ("", CommandModule(""));
}

TEST(NumberOutput, C99Exponent)
{
    char buf[32];
    // Five digits cannot hold 123456 in plain form, so %g switches to an exponent, which C99
    // prints with at least two digits.
    snprintf(buf, sizeof buf, "%.5g", 123456.0);
    EXPECT_STREQ("1.2346e+05", buf);
    snprintf(buf, sizeof buf, "%e", 0.5);
    EXPECT_STREQ("5.000000e-01", buf);
}

}  // namespace
