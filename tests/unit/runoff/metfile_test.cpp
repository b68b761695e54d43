// The met file and companion readers, on whole, short, damaged and missing files.
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>

#include "edita_fixture.h"
#include "../tools/metbytes.h"
#include "lebytes.h"
#include "metfile.h"

namespace {

// Writes the given bytes under a plain name in the working directory and hands the name back, so
// the call can stand inside a reader's argument list. Binary mode matters because the cases count
// bytes and hold 0x1A and line ends, and "wb" empties what the previous case left. The tests
// remove these files themselves; whole and damaged samples that are not built here come from
// MetPath.
std::string Scratch(const std::string &name, const std::string &bytes)
{
    FILE *f = fopen(name.c_str(), "wb");
    if (f) {
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    return name;
}

}  // namespace

// The name is cut at the first dot of its last part, so A.B.MET gives A.MT3. Dots before a slash
// or backslash belong to directories: C:\d.x\RAIN has no extension and gets one added.
TEST(EditaMetFile, CompanionNames)
{
    EXPECT_EQ(MetCompanionName("RAIN1.MET", ".MT1"), "RAIN1.MT1");
    EXPECT_EQ(MetCompanionName("RAIN", ".MT2"), "RAIN.MT2");
    EXPECT_EQ(MetCompanionName("A.B.MET", ".MT3"), "A.MT3");
    EXPECT_EQ(MetCompanionName("d.x/RAIN.MET", ".MT4"), "d.x/RAIN.MT4");
    EXPECT_EQ(MetCompanionName("C:\\d.x\\RAIN", ".MT4"), "C:\\d.x\\RAIN.MT4");
}

TEST(EditaMetFile, WholeCompanions)
{
    MetMt1 m1;
    EXPECT_EQ(ReadMt1(MetPath("METGOOD.MT1"), &m1), MET_OK);
    EXPECT_EQ(m1.gages(), 2);
    MetMt3 m3;
    EXPECT_EQ(ReadMt3(MetPath("METGOOD.MT3"), &m3), MET_OK);
    EXPECT_EQ(m3.n, 3);
    EXPECT_FLOAT_EQ(m3.first, 0.5f);
    // The size is asserted first, since the next line reads the third element.
    ASSERT_EQ(m3.values.size(), 3u);
    EXPECT_FLOAT_EQ(m3.values[2], 0.3f);
    MetMt4 m4;
    EXPECT_EQ(ReadMt4(MetPath("METGOOD.MT4"), &m4), MET_OK);
    EXPECT_TRUE(m4.hasEvap());
    EXPECT_TRUE(m4.hasC2());
    // The first value of one table and the last of the other are compared, so a shift between the
    // two would show.
    EXPECT_FLOAT_EQ(m4.evap[0], 0.1f);
    EXPECT_FLOAT_EQ(m4.c2[11], 42.0f);
}

TEST(EditaMetFile, ShortDamagedAndMissingCompanions)
{
    MetMt1 m1;
    EXPECT_EQ(ReadMt1(MetPath("METSHORT.MT1"), &m1), MET_SHORT);  // 6 bytes
    // Six bytes hold one whole 4-byte integer and half of the next. The half does not count, and
    // without all three integers there is no gage count, which gages() reports as -1.
    EXPECT_EQ(m1.nints, 1);
    EXPECT_EQ(m1.gages(), -1);
    EXPECT_EQ(ReadMt1(MetPath("NOSUCH.MT1"), &m1), MET_MISSING);

    // The gage count is a 16-bit count: 0 to 32767, in a file of all three
    // integers.  12 random bytes hold a count of -884164009.
    const struct {
        std::string bytes;
        MetStatus st;
        int gages;
    } counts[] = {
        {Ints({1, 0, 0}), MET_OK, 0},
        {Ints({1, 32767, 0}), MET_OK, 32767},
        {Ints({1, 32768, 0}), MET_BADCOUNT, -1},
        {Ints({1, -1, 0}), MET_BADCOUNT, -1},
        {Ints({1, 65538, 0}), MET_BADCOUNT, -1},  // 2 as a 16-bit integer
        {std::string("\x9e\x01\x7f\x33\x57\xba\x4c\xcb\x10\xe2\x05\xa4", 12), MET_BADCOUNT, -1},
        {Ints({1, 2}), MET_SHORT, -1},
        {Ints({1, 2, 0}).substr(0, 11), MET_SHORT, -1},
        {Ints({1, 2, 0, 7}), MET_OK, 2},  // what follows the three is not read
    };
    for (const auto &c : counts) {
        std::string path = Scratch("unit_mt1.MT1", c.bytes);
        // The same m1 serves every case, so the reader has to reset it: the count 32767 read in
        // one case must not show in the next, which expects -1.
        EXPECT_EQ(ReadMt1(path, &m1), c.st) << c.bytes.size();
        EXPECT_EQ(m1.gages(), c.gages) << c.bytes.size();
    }
    remove("unit_mt1.MT1");

    // A count of 1e9 with one value present: bounded by the file, no allocation from it.
    MetMt3 m3;
    EXPECT_EQ(ReadMt3(MetPath("METSHORT.MT3"), &m3), MET_SHORT);
    EXPECT_EQ(m3.n, 1000000000L);
    EXPECT_EQ(m3.values.size(), 1u);
    MetMt4 m4;
    // Twenty reals are enough for the first table but not for both, and the part that is whole
    // stays usable although the status is short.
    EXPECT_EQ(ReadMt4(MetPath("METSHORT.MT4"), &m4), MET_SHORT);  // 20 reals
    EXPECT_TRUE(m4.hasEvap());
    EXPECT_FALSE(m4.hasC2());
    EXPECT_EQ(ReadMt4(MetPath("NOSUCH.MT4"), &m4), MET_MISSING);

    // The first real is the count, the second a value of its own, and the rest are the counted
    // values. A count out of range is held at 1e9 either way and a NaN becomes 0, so the
    // conversion to an integer is defined. In the last case two of three values are lacking, and
    // the bytes "xy" do not make up a real.
    struct Case {
        std::string bytes;
        MetStatus st;
        long n;
        size_t values;
    } cases[] = {
        {"", MET_SHORT, 0, 0},
        {Reals({2}), MET_SHORT, 2, 0},
        {Reals({0, 1}), MET_OK, 0, 0},
        {Reals({-5, 1}), MET_OK, -5, 0},
        {Reals({2.9f, 1, 7, 8}), MET_OK, 2, 2},  // truncated toward zero
        {Reals({-1e30f, 1}), MET_OK, -1000000000L, 0},
        {Reals({__builtin_nanf(""), 1}), MET_OK, 0, 0},
        {Reals({__builtin_inff(), 1, 3}), MET_SHORT, 1000000000L, 1},
        {Reals({3, 1, 4}) + "xy", MET_SHORT, 3, 1},
    };
    for (const Case &c : cases) {
        std::string path = Scratch("unit_mt3.MT3", c.bytes);
        EXPECT_EQ(ReadMt3(path, &m3), c.st) << c.bytes.size();
        EXPECT_EQ(m3.n, c.n) << c.bytes.size();
        EXPECT_EQ(m3.values.size(), c.values) << c.bytes.size();
    }
    remove("unit_mt3.MT3");
}

TEST(EditaMetFile, FlagsStationsAndRecords)
{
    MetFlags f = ReadMetFlags(MetPath("METGOOD.MET"));
    EXPECT_TRUE(f.opened);
    EXPECT_TRUE(f.usUnits());
    EXPECT_FALSE(f.metricUnits());
    EXPECT_FALSE(f.noEvaporation());
    f = ReadMetFlags(MetPath("METEVAP.MET"));
    EXPECT_FALSE(f.usUnits());
    EXPECT_TRUE(f.metricUnits());
    EXPECT_TRUE(f.noEvaporation());
    // A missing file is told apart by this member, so a caller has to look at it before trusting
    // the other flags.
    EXPECT_FALSE(ReadMetFlags(MetPath("NOSUCH.MET")).opened);

    std::vector<std::string> st;
    ASSERT_TRUE(ReadMetStations(MetPath("METGOOD.MET"), &st));
    EXPECT_EQ(st, (std::vector<std::string>{"1", "2"}));
    std::vector<MetRecord> rec;
    ASSERT_TRUE(ReadMetRecords(MetPath("METGOOD.MET"), &rec));
    ASSERT_EQ(rec.size(), 25u);
    EXPECT_EQ(rec[0].year, "91");
    EXPECT_EQ(rec[0].month, "5");
    EXPECT_EQ(rec[0].day, "14");
    // Fields are kept as text; 28800 seconds is 8 o'clock in the morning.
    EXPECT_EQ(rec[0].seconds, "28800");
    EXPECT_EQ(rec[24].day, "15");
}

TEST(EditaMetFile, DamagedMetFiles)
{
    // A header promising 30000 records that then ends: no more records than
    // the six bytes left can hold lines, the rest of them empty.
    std::vector<MetRecord> rec;
    // The read succeeds although the file is cut: 30000 is reduced to 6 + 1 = 7 records, because
    // six bytes can hold at most six line ends.
    ASSERT_TRUE(ReadMetRecords(MetPath("METTRUNC.MET"), &rec));
    EXPECT_EQ(rec.size(), 7u);
    EXPECT_EQ(rec[1].year, "91");
    EXPECT_EQ(rec[2].year, "");
    EXPECT_EQ(rec[0].month, "");

    // The seventh number in the longer texts is the row count, such as -3 or 99999. The literal
    // with 0x1A is split in two, since a 7 written directly behind it would be read as part of the
    // hexadecimal escape.
    struct Case {
        const char *text;
        int screen;
        bool found;
    } cases[] = {
        {"", 2, false},
        {"garbage", 2, false},
        {"1 7", 2, false},
        {"1 99 1 x\r\n", 2, false},            // more fields than a screen holds
        {"1 0 1 2 0 1 -3 ", 2, false},         // a negative row count
        {"1 0 1 2 1 1 99999 7", 2, true},  // held at the bytes left
        {"1 0 1 3 5 1 2 a\r\nb", 3, true},     // screen 2 missing: the next one read
        {"1 0 1 3 5 1 2 a\r\nb", 4, false},
        {"1 0 1 2 1 1 1 \x1a" "7", 2, true},  // 0x1A ends the file
    };
    for (const Case &c : cases) {
        std::string path = Scratch("unit_met.MET", c.text);
        MetScreen sc;
        bool got = ReadMetScreen(path, c.screen, 12, &sc);
        EXPECT_EQ(got, c.found) << c.text;
        if (got) {
            EXPECT_LE(sc.nrow, 32767);
            // The loops go from 0 to one past the last field, and over rows the screen may not
            // have. Asking for a cell outside the grid must also give a text of at most 12
            // characters, the width passed to the reader.
            for (int col = 0; col <= sc.ncntl + 1; col++)
                for (int r = 0; r <= 3; r++)
                    EXPECT_LE(sc.value(col, r).size(), 12u);
        }
    }
    std::vector<std::string> st;
    // The end mark comes before the 7, so the one station promised is there but has an empty name.
    ReadMetStations(Scratch("unit_met.MET", "1 0 1 2 1 1 1 \x1a" "7"), &st);
    EXPECT_EQ(st, std::vector<std::string>{""});
    ReadMetStations(Scratch("unit_met.MET", "1 0 1 2 1 1 1 ABCDEFGHIJKLMNOP\r\n"), &st);
    EXPECT_EQ(st, std::vector<std::string>{"ABCDEFGHIJKL"});  // cut to 12
    remove("unit_met.MET");
}
