// The runoff interface file readers against generated files: the layout,
// pollutant names and "Erosion", the unit system, location ids, time steps
// and the time span, cut and damaged files, counts beyond the limits.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "ifixture.h"
#include "lebytes.h"
#include "rdrunoff.h"

namespace {

// Two locations, two pollutants: steps of 36 bytes.
const char kTwoByTwo[] =
    "title1 First title\n"
    "title4 Fourth title\n"
    "date 90121 3600\n"
    "source RUNOFF\n"
    "locations 101 102\n"
    "pollutant SS mg/l 0\n"
    "pollutant \"  COLI\" MPN/100 1\n"
    "qconv 0.0283\n"
    "triba 25.5\n"
    "step 90121 0 300     1.0 10 2   2.0 20 4\n"
    "step 90121 300 300   1.5 15 3   2.5 25 5\n"
    "step 90122 600 900   3.0 30 6   4.0 40 8\n";

// Google Test builds a fresh fixture for each test, so no path or state kept in it carries over
// from one test to the next. The readers' program-wide intinfo is not part of it and does outlive
// a test.
class Interface : public ::testing::Test {
protected:
    void SetUp() override { dir = fx::TempDir(); }
    // Turns a text description into interface file bytes, stores them and hands back the path.
    // Calls with the same name write to the same path, so a test that needs several files at once
    // must name them, as the limits test does with P11, P12 and HUGE.
    std::string File(const std::string &description, const char *name = "EDITA001.int")
    {
        return fx::Write(dir + name, ifx::Int(description));
    }
    // File names are appended to this directly, so it has to end in a path separator.
    std::string dir;
};

TEST_F(Interface, HeaderRecordsStandWhereTheEngineWritesThem)
{
    std::string bytes = ifx::Int(kTwoByTwo);
    const unsigned char *b = (const unsigned char *)bytes.data();
    // The raw bytes are checked at fixed offsets before the reader sees them. A generator and a
    // reader that agreed on the same wrong layout would pass the second half of the test but not
    // this one.
    EXPECT_EQ(LeInt32(b + 180), 90121);  // idatez
    EXPECT_EQ(std::string(bytes, 372, 6), "RUNOFF");
    EXPECT_EQ(LeInt32(b + 392), 2);      // locats
    EXPECT_EQ(LeInt32(b + 396), 2);      // nqual
    EXPECT_EQ(LeInt32(b + 416), 101);    // first id

    IntSource src;
    src.Attach(bytes.data(), bytes.size());
    IntHeader h;
    ASSERT_EQ(IntReadHeader(src, &h, INT_UPTO_QCONV, INT_MAX_POLLUTANTS), 1);
    // Titles come back at their full stored width: 11 characters of text and 69 blanks make 80.
    EXPECT_EQ(h.title[0], std::string("First title") + std::string(69, ' '));
    EXPECT_EQ(h.title[3].substr(0, 12), "Fourth title");
    EXPECT_EQ(h.idatez, 90121);
    EXPECT_FLOAT_EQ(h.tzero, 3600);
    EXPECT_EQ(h.ids, (std::vector<int32_t>{101, 102}));
    // IntReadHeader keeps names and units as 8 blank-padded characters, leading blanks included.
    // Trimming shows up only in intinfo, which getrtime fills.
    EXPECT_EQ(h.pname, (std::vector<std::string>{"SS      ", "  COLI  "}));
    EXPECT_EQ(h.punit, (std::vector<std::string>{"mg/l    ", "MPN/100 "}));
    EXPECT_EQ(h.ndim, (std::vector<int32_t>{0, 1}));
    EXPECT_FLOAT_EQ(h.qconv, 0.0283f);
    EXPECT_FLOAT_EQ(h.triba, 25.5f);
    // Three 4-byte values (day, time, length) and, for each of 2 locations, one flow and 2 loads:
    // 12 + 2 * 3 * 4 = 36.
    EXPECT_EQ(h.StepBytes(), 36u);
    // The first step's separating bytes follow the header's last record.
    EXPECT_EQ(src.Left(), 3 * (8 + 36) + 4u);
}

TEST_F(Interface, PollutantNamesAndTheErosionName)
{
    // A value no case expects as a real count, so it shows that rdrunoff returns 0 yet does not
    // touch nump when the file has no pollutant records.
    const int kUnchanged = 99;
    struct Case {
        const char *pollutants;
        int nump;
    } cases[] = {
        {"", kUnchanged},  // no records 8 to 10: record 11 follows the ids
        {"pollutant SS mg/l 0\npollutant BOD mg/l 0\n", 2},
        {"pollutant SS mg/l 0\npollutant \"Erosion\\0\" tons 2\n", 1},
        {"pollutant SS mg/l 0\npollutant \"eROSION\\0\" tons 2\n", 1},
        {"pollutant SS mg/l 0\npollutant Erosion tons 2\n", 2},       // blank-padded
        {"pollutant \"Erosion\\0\" tons 2\npollutant SS mg/l 0\n", 2},  // not the last
        {"pollutant \"Erosion\\0\" tons 2\n", 0},
    };
    // The count drops by one only when the last pollutant's name is Erosion, in any case, ended by
    // a zero byte. Padded with a blank it counts as an ordinary pollutant, and so it does in first
    // place with another behind it. Alone in the file it leaves a count of 0.
    for (const Case &c : cases) {
        std::string f = File(std::string("locations 1 2\n") + c.pollutants);
        char pname[INT_EDITOR_POLLUTANTS][9];
        memset(pname, 'x', sizeof pname);
        int nump = kUnchanged;
        EXPECT_EQ(rdrunoff(f.c_str(), &nump, pname, INT_EDITOR_POLLUTANTS), 0) << c.pollutants;
        EXPECT_EQ(nump, c.nump) << c.pollutants;
        if (c.nump == kUnchanged) {
            EXPECT_EQ(getunit(f.c_str()), 1) << "qconv found without pollutant records";
        }
    }
    // The names stay as stored, the Erosion name among them.
    std::string f = File("locations 1\npollutant SS mg/l 0\npollutant \"Erosion\\0\" t 2\n");
    char pname[INT_EDITOR_POLLUTANTS][9];
    int nump = 0;
    ASSERT_EQ(rdrunoff(f.c_str(), &nump, pname, INT_EDITOR_POLLUTANTS), 0);
    // Comparing all 9 bytes covers the 8 stored characters and the terminating zero. For Erosion
    // the eighth stored character is itself a zero, hence two at the end.
    EXPECT_EQ(std::string(pname[0], 9), std::string("SS      \0", 9));
    EXPECT_EQ(std::string(pname[1], 9), std::string("Erosion\0\0", 9));
}

TEST_F(Interface, UnitSystemIsUsOnlyForExactlyOne)
{
    struct Case {
        const char *qconv;
        int unit;
    } cases[] = {
        {"1.0", 1},
        {"0x1.000002p+0", 0},  // the last bit up
        {"0x1.fffffep-1", 0},  // the last bit down
        {"0.0283", 0},
    };
    // The second and third factors are the floats next to 1.0 on either side, so a comparison with
    // a tolerance would fail here.
    for (const Case &c : cases) {
        // The conversion factor is looked up both with and without pollutant records before it,
        // since their absence moves its place in the file.
        for (const char *poll : {"", "pollutant SS mg/l 0\n"}) {
            std::string f = File(std::string("locations 5\n") + poll + "qconv " + c.qconv + "\n");
            EXPECT_EQ(getunit(f.c_str()), c.unit) << c.qconv << " " << poll;
            long d0, d1;
            float t0, t1;
            // These files hold no step, and getrtime still sets the unit flag from the header. The
            // flag is the reverse of getunit's result: 1 there means metric 0.
            EXPECT_EQ(getrtime(f.c_str(), &d0, &t0, &d1, &t1), INT_NO_STEP);
            EXPECT_EQ(intinfo.metric, 1 - c.unit) << c.qconv;
        }
    }
}

TEST_F(Interface, LocationIdsAndDamagedCounts)
{
    struct Case {
        const char *description;
        int maxinlet;
        int rc;
        int ninlet;
    } cases[] = {
        {"locations 101 102 7\n", 100, 1, 3},
        {"locations 101 102 7\ncut 424\n", 100, INT_SHORT, 0},  // cut in the third id
        {"locations 101 102 7\ncut 408\n", 100, INT_SHORT, 0},  // cut in record 6
        {"names A B\n", 100, 1, 0},                             // names are no numbers
        {"names A B\ncut 430\n", 100, INT_SHORT, 0},            // 10 bytes a name
        {"locations 1:100\n", 100, 1, 100},
        {"locations 1:101\n", 101, INT_BEYOND, 0},               // beyond the file limit
        {"locations 1 2 3\n", 2, INT_BEYOND, 0},                 // beyond the caller's array
        {"locations 1 2\nlocats 2000000000\n", 100, INT_SHORT, 0},  // claims more than it holds
        {"locations 1 2\nlocats -1\n", 100, INT_BEYOND, 0},
        {"locations\n", 100, 1, 0},
    };
    // The ids start at byte 416, 4 bytes each, so a cut at 424 leaves two of three. A count of
    // 2000000000 gives INT_SHORT although it is also over the limit: what the file can hold is
    // judged first. With 101 ids really present the limit decides, and the result is INT_BEYOND.
    for (const Case &c : cases) {
        std::string f = File(c.description);
        // One element more than the largest maxinlet used, 101, so that inlet[maxinlet] below is a
        // valid element and shows a store past the limit.
        long inlet[102];
        for (long &x : inlet)
            x = -7;
        // Preset to a count no case expects: getinlet has to set it to 0 on failure, not just
        // leave it alone.
        int ninlet = 55;
        // The number of open files is taken before the call, so that a handle left behind on any
        // of the error returns shows up afterwards.
        int before = ifx::OpenFiles();
        EXPECT_EQ(getinlet(f.c_str(), &ninlet, inlet, c.maxinlet), c.rc) << c.description;
        EXPECT_EQ(ninlet, c.ninlet) << c.description;
        EXPECT_EQ(inlet[c.maxinlet], -7) << "stored beyond the array: " << c.description;
        EXPECT_TRUE(ifx::Closed(f, before)) << c.description;
        if (c.ninlet == 3) {
            EXPECT_EQ(std::vector<long>(inlet, inlet + 3), (std::vector<long>{101, 102, 7}));
        }
    }
    int ninlet = 5;
    long inlet[100];
    EXPECT_EQ(getinlet((dir + "NOSUCH.int").c_str(), &ninlet, inlet, 100), INT_CANNOT_OPEN);
    EXPECT_EQ(ninlet, 0);
}

TEST_F(Interface, PollutantLimitsOfEachReader)
{
    // Eleven pollutants fit the editor's table but exceed INT_MAX_POLLUTANTS, the limit of
    // getrtime and of IntStepReader by default. A twelfth exceeds the editor's table too.
    std::string eleven = "locations 1\n";
    for (int k = 0; k < 11; k++)
        eleven += "pollutant P" + std::to_string(k) + " mg/l 0\n";
    std::string f11 = File(eleven + "step 90001 0 60 1 0 0 0 0 0 0 0 0 0 0 0\n", "P11.int");
    std::string f12 = File(eleven + "pollutant P11 mg/l 0\n", "P12.int");
    std::string huge = File("locations 1\npollutant SS mg/l 0\nnqual 1000000000\n", "HUGE.int");

    // The extra row lies behind the table that rdrunoff is told about; its 'x' must survive the
    // file with 12 pollutants.
    char pname[INT_EDITOR_POLLUTANTS + 1][9];
    memset(pname, 'x', sizeof pname);
    int nump = 0;
    EXPECT_EQ(rdrunoff(f11.c_str(), &nump, pname, INT_EDITOR_POLLUTANTS), 0);
    EXPECT_EQ(nump, 11);
    nump = 0;
    EXPECT_EQ(rdrunoff(f12.c_str(), &nump, pname, INT_EDITOR_POLLUTANTS), INT_BEYOND);
    EXPECT_EQ(nump, 0);
    EXPECT_EQ(pname[INT_EDITOR_POLLUTANTS][0], 'x') << "stored beyond the table";
    EXPECT_EQ(rdrunoff(f11.c_str(), &nump, pname, INT_MAX_POLLUTANTS), INT_BEYOND);
    EXPECT_EQ(rdrunoff(huge.c_str(), &nump, pname, INT_EDITOR_POLLUTANTS), INT_SHORT);

    EXPECT_EQ(getunit(f11.c_str()), 1);
    EXPECT_EQ(getunit(f12.c_str()), INT_BEYOND);
    EXPECT_EQ(getunit(huge.c_str()), INT_SHORT);

    long d0, d1;
    float t0, t1;
    // An impossible count, so that any write to intinfo by the two failing calls would show. Both
    // fail in the header; a failure in the steps behaves differently, as the time span test shows.
    intinfo.nqual = -5;
    EXPECT_EQ(getrtime(f11.c_str(), &d0, &t0, &d1, &t1), INT_BEYOND);
    EXPECT_EQ(getrtime(huge.c_str(), &d0, &t0, &d1, &t1), INT_SHORT);
    EXPECT_EQ(intinfo.nqual, -5) << "a failed read leaves the program-wide values";
    IntStepReader r;
    EXPECT_EQ(r.Open(f11.c_str()), INT_BEYOND);
    // After a failed Open a read of the whole step reports the end, 0. The limit is an argument of
    // Open, so the same reader can then open the same file with the wider one.
    EXPECT_EQ(r.Next(), 0);
    EXPECT_EQ(r.Open(f11.c_str(), INT_EDITOR_POLLUTANTS), 1);
    EXPECT_EQ(r.Next(0), 1);
}

TEST_F(Interface, MissingFiles)
{
    std::string f = dir + "NOSUCH.int";
    char pname[11][9];
    int nump = 3;
    long d0, d1;
    float t0, t1;
    EXPECT_EQ(rdrunoff(f.c_str(), &nump, pname, 11), INT_CANNOT_OPEN);
    // Unlike getinlet, which zeroes its count, rdrunoff leaves the caller's count as it was when
    // the file cannot be opened.
    EXPECT_EQ(nump, 3);
    EXPECT_EQ(getunit(f.c_str()), INT_CANNOT_OPEN);
    EXPECT_EQ(getrtime(f.c_str(), &d0, &t0, &d1, &t1), INT_CANNOT_OPEN);
    EXPECT_EQ(getunit(""), INT_CANNOT_OPEN);
    // A reader that opened a file before keeps none of its header.
    IntStepReader r;
    std::string good = fx::Write(dir + "GOOD.int", ifx::Int(kTwoByTwo));
    ASSERT_EQ(r.Open(good.c_str()), 1);
    EXPECT_EQ(r.Open(f.c_str()), INT_CANNOT_OPEN);
    EXPECT_EQ(r.Header().locats, 0);
    // The failed Open has cleared the header, so there are no locations and even index 0 is out of
    // range.
    EXPECT_EQ(r.Next(0), INT_BEYOND);
}

TEST_F(Interface, StepsOfTwoLocationsAndTwoPollutants)
{
    std::string bytes = ifx::Int(kTwoByTwo);
    // The second location's values start 24 bytes into the first step record.
    size_t step1 = bytes.size() - 3 * (8 + 36) - 4 + 8;
    EXPECT_FLOAT_EQ(LeFloat32((const unsigned char *)bytes.data() + step1 + 24), 2.0f);

    std::string f = fx::Write(dir + "TWO.int", bytes);
    IntStepReader r;
    ASSERT_EQ(r.Open(f.c_str()), 1);
    ASSERT_EQ(r.Next(), 1);
    EXPECT_EQ(r.jday(), 90121);
    EXPECT_FLOAT_EQ(r.tmday(), 0);
    EXPECT_FLOAT_EQ(r.delta(), 300);
    EXPECT_FLOAT_EQ(r.Flow(0), 1.0f);
    EXPECT_FLOAT_EQ(r.Load(0, 1), 2.0f);
    EXPECT_FLOAT_EQ(r.Flow(1), 2.0f);
    EXPECT_FLOAT_EQ(r.Load(1, 0), 20.0f);
    EXPECT_FLOAT_EQ(r.Load(1, 1), 4.0f);
    EXPECT_FLOAT_EQ(r.Flow(2), 0.0f) << "no third location";
    EXPECT_FLOAT_EQ(r.Load(0, 2), 0.0f) << "no third pollutant";

    // The look-ahead leaves the place: the next Next reads the same step.
    float delta = 0, flow = 0;
    // Peek looks at location 1 of the second step while the first is still current.
    ASSERT_EQ(r.Peek(1, &delta, &flow), 1);
    EXPECT_FLOAT_EQ(delta, 300);
    EXPECT_FLOAT_EQ(flow, 2.5f);
    ASSERT_EQ(r.Next(1), 1);
    EXPECT_FLOAT_EQ(r.tmday(), 300);
    // Without a location, Flow and Load refer to the one that Next was asked for. Load(0) is then
    // pollutant 0 of location 1, which is 25, while Flow(1) with its index gives the same 2.5.
    EXPECT_FLOAT_EQ(r.Flow(), 2.5f);
    EXPECT_FLOAT_EQ(r.Load(0), 25.0f);
    EXPECT_FLOAT_EQ(r.Load(1), 5.0f);
    EXPECT_FLOAT_EQ(r.Flow(1), 2.5f);
    EXPECT_FLOAT_EQ(r.Flow(0), 0.0f) << "location 0 was not read";

    // A location out of range is refused without using up a step: the Next(0) that follows still
    // gets the third one, day 90122.
    EXPECT_EQ(r.Next(2), INT_BEYOND);
    EXPECT_EQ(r.Next(-1), INT_BEYOND);
    ASSERT_EQ(r.Next(0), 1);
    EXPECT_EQ(r.jday(), 90122);
    EXPECT_FLOAT_EQ(r.Load(1), 6.0f);
    EXPECT_EQ(r.Peek(0, &delta, &flow), 0);
    EXPECT_EQ(r.Next(), 0);
    // Only steps that were read count. The two refused calls, the look-aheads and the read at the
    // end add nothing.
    EXPECT_EQ(r.steps(), 3);
    r.Rewind();
    ASSERT_EQ(r.Next(1), 1);
    EXPECT_FLOAT_EQ(r.Flow(), 2.0f);
}

// With no locations a step record is just its three times, 12 bytes, and reading it whole still
// works. Flow answers 0 for a location that does not exist.
TEST_F(Interface, StepsOfAFileWithoutLocationsHoldTheirTimesAlone)
{
    std::string f = fx::Write(dir + "NOLOC.int", ifx::Int("locations\nstep 90121 0 300\nstep 90121 300 300\n"));
    IntStepReader r;
    ASSERT_EQ(r.Open(f.c_str()), 1);
    ASSERT_EQ(r.Next(), 1);
    ASSERT_EQ(r.Next(), 1);
    EXPECT_FLOAT_EQ(r.tmday(), 300);
    EXPECT_FLOAT_EQ(r.Flow(0), 0.0f);
    EXPECT_EQ(r.Next(), 0);
}

TEST_F(Interface, TheLastStepAndCutSteps)
{
    std::string whole = ifx::Int(kTwoByTwo);
    struct Case {
        size_t removed;  // bytes cut off the end
        long steps;      // steps read whole
        int end;         // result after them
        long lastday;
    } cases[] = {
        {0, 3, 0, 90122},
        {4, 3, 0, 90122},          // no closing length word
        {5, 2, INT_SHORT, 0},      // the third step's last value cut
        {40, 2, INT_SHORT, 0},     // only the third step's separating bytes
        {41, 2, 0, 90121},         // fewer than 8 separating bytes
        {44, 2, 0, 90121},
        {3 * 44 + 4, 0, 0, 0},     // the header alone
    };
    // A step takes 44 bytes, 8 separating and 36 of data, and the file ends with 4 more. Removing
    // 40 leaves the third step's 8 separating bytes, which announce a step that is not there:
    // INT_SHORT. Removing 41 leaves 7, too few to announce one, so the file simply ends after two
    // steps.
    for (const Case &c : cases) {
        std::string f = fx::Write(dir + "CUT.int", whole.substr(0, whole.size() - c.removed));
        IntStepReader r;
        ASSERT_EQ(r.Open(f.c_str()), 1);
        int k;
        // The loop has no body: Next does the counting, and k keeps the result that ended it.
        while ((k = r.Next(1)) == 1) {
        }
        EXPECT_EQ(r.steps(), c.steps) << c.removed;
        EXPECT_EQ(k, c.end) << c.removed;
        // The reader gives up its file before the open files are counted, so the check below
        // concerns getrtime alone.
        r.Close();

        // Preset to -1 because a file without steps must give 0 for both days, not leave them
        // untouched.
        long d0 = -1, d1 = -1;
        float t0 = -1, t1 = -1;
        int before = ifx::OpenFiles();
        int rc = getrtime(f.c_str(), &d0, &t0, &d1, &t1);
        EXPECT_TRUE(ifx::Closed(f, before));
        if (c.end == INT_SHORT) {
            EXPECT_EQ(rc, INT_SHORT) << c.removed;
        } else if (c.steps == 0) {
            EXPECT_EQ(rc, INT_NO_STEP);
            EXPECT_EQ(d0, 0);
            EXPECT_EQ(d1, 0);
        } else {
            EXPECT_EQ(rc, 1) << c.removed;
            EXPECT_EQ(d0, 90121);
            EXPECT_FLOAT_EQ(t0, 0);
            EXPECT_EQ(d1, c.lastday) << c.removed;
        }
    }
}

TEST_F(Interface, TimeSpanAndProgramWideValues)
{
    long d0, d1;
    float t0, t1;
    std::string one = File("locations 1\npollutant \"  ABCDEF\" \" mg/l \" 2\nstep 91365 82800 3600 1 2\n", "ONE.int");
    ASSERT_EQ(getrtime(one.c_str(), &d0, &t0, &d1, &t1), 1);
    EXPECT_EQ(d0, 91365);
    EXPECT_EQ(d1, 91365);
    EXPECT_FLOAT_EQ(t0, 82800);
    // The span ends at the start of the last step, not at its end: a single step of 3600 seconds
    // from 82800 gives the same time twice.
    EXPECT_FLOAT_EQ(t1, 82800);
    EXPECT_EQ(intinfo.nqual, 1);
    // In intinfo the names and units lose their blanks at both ends, unlike in IntHeader.
    EXPECT_STREQ(intinfo.pname[0], "ABCDEF");
    EXPECT_STREQ(intinfo.punit[0], "mg/l");
    EXPECT_EQ(intinfo.ndim[0], 2);
    EXPECT_EQ(intinfo.metric, 0);

    // A file without pollutants sets the count and the unit flag only.
    std::string none = File("locations 1 2\nqconv 0.5\nstep 90001 0 60 1 1\nrepeat 2000\n", "NONE.int");
    ASSERT_EQ(getrtime(none.c_str(), &d0, &t0, &d1, &t1), 1);
    EXPECT_EQ(intinfo.nqual, 0);
    // The name is left over from the file before. With nqual at 0 it means nothing, so users of
    // intinfo have to go by the count.
    EXPECT_STREQ(intinfo.pname[0], "ABCDEF");
    EXPECT_EQ(intinfo.metric, 1);
    EXPECT_EQ(d0, 90001);
    EXPECT_EQ(d1, 90002);  // 2000 minutes later: day 2, 09:20
    EXPECT_FLOAT_EQ(t1, 2000 * 60 - 86400);

    // A file cut inside a step still has a whole header: the values are its
    // own, not those of the file read before.
    std::string two = ifx::Int(kTwoByTwo);
    // Ten bytes off the end take the closing length word and 6 bytes of the third step's values,
    // so the header and two steps remain whole.
    std::string cut = fx::Write(dir + "CUT.int", two.substr(0, two.size() - 10));
    ASSERT_EQ(getrtime(one.c_str(), &d0, &t0, &d1, &t1), 1);
    d1 = -1;
    EXPECT_EQ(getrtime(cut.c_str(), &d0, &t0, &d1, &t1), INT_SHORT);
    // The caller's last day stays as it was, although intinfo below has already been filled from
    // this file's header. INT_SHORT therefore does not tell whether intinfo changed.
    EXPECT_EQ(d1, -1);
    EXPECT_EQ(intinfo.nqual, 2);
    EXPECT_STREQ(intinfo.pname[0], "SS");
    EXPECT_STREQ(intinfo.pname[1], "COLI");
    EXPECT_STREQ(intinfo.punit[1], "MPN/100");
    EXPECT_EQ(intinfo.ndim[1], 1);
    EXPECT_EQ(intinfo.metric, 1);
}

// Many steps of every location through a file larger than the reader's
// buffer: each value tells its step, location and pollutant.
TEST_F(Interface, LargeFileReadWholeAndOneLocation)
{
    const int kLocs = INT_MAX_LOCATIONS, kPoll = INT_MAX_POLLUTANTS, kSteps = 700;
    IntDesc desc;
    for (int l = 0; l < kLocs; l++)
        desc.ids.push_back(1000 + l);
    for (int k = 0; k < kPoll; k++)
        desc.poll.push_back({"P" + std::to_string(k), "mg/l", 0});
    // With k from 0 (the flow) to kPoll, at most 10, a factor of 11 keeps the locations' values
    // apart. Steps 100 apart share their values and are told apart by day and time.
    auto value = [](int s, int l, int k) { return (float)((s % 100) * 10000 + l * 11 + k); };
    for (int s = 0; s < kSteps; s++) {
        IntDesc::Step st;
        // 288 steps of 300 seconds make a day: step 300 falls on day 90002 at 12 * 300 = 3600
        // seconds.
        st.jday = 90001 + s / 288;
        st.tmday = (float)(s % 288 * 300);
        st.delta = 300;
        for (int l = 0; l < kLocs; l++)
            for (int k = 0; k <= kPoll; k++)
                st.v.push_back(value(s, l, k));
        desc.steps.push_back(st);
    }
    std::string bytes = IntBytes(desc);
    ASSERT_GT(bytes.size(), 3000000u);
    std::string f = fx::Write(dir + "BIG.int", bytes);

    IntStepReader file, mem;
    ASSERT_EQ(file.Open(f.c_str()), 1);
    ASSERT_EQ(mem.OpenMemory(bytes.data(), bytes.size()), 1);
    // Mismatches are summed and checked once, so that a broken reader gives one failure and not
    // one for each of the many values.
    int bad = 0;
    for (int s = 0; s < kSteps; s++) {
        // The factor 37 scatters the locations over the steps, so the place read within a record
        // jumps about and does not advance evenly.
        int l = (s * 37) % kLocs;
        bool whole = s % 3 == 0;
        // The file reader takes whole steps and single locations in turn while the memory reader
        // takes single ones only, so both ways must advance by the same record length to stay in
        // step.
        ASSERT_EQ(whole ? file.Next() : file.Next(l), 1) << s;
        ASSERT_EQ(mem.Next(l), 1) << s;
        bad += file.jday() != 90001 + s / 288 || file.tmday() != (float)(s % 288 * 300);
        for (int k = 0; k < kPoll; k++)
            bad += file.Load(l, k) != value(s, l, k + 1) || mem.Load(k) != value(s, l, k + 1);
        bad += file.Flow(l) != value(s, l, 0) || mem.Flow() != value(s, l, 0);
        // Only a whole read holds the last location as well; after Next(l) any other location
        // would answer 0.
        if (whole)
            bad += file.Flow(kLocs - 1) != value(s, kLocs - 1, 0);
    }
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(file.Next(), 0);

    long d0, d1;
    float t0, t1;
    ASSERT_EQ(getrtime(f.c_str(), &d0, &t0, &d1, &t1), 1);
    // The last step is number 699: 699 / 288 = 2 gives day 90003, and the remaining 123 steps give
    // 36900 seconds.
    EXPECT_EQ(d1, 90001 + (kSteps - 1) / 288);
    EXPECT_FLOAT_EQ(t1, (float)((kSteps - 1) % 288 * 300));
}

// A step's values are read where they lie in the reader's buffer: steps
// that lie across the buffer's end, and a look-ahead beyond it, leave every
// value of the current step as it is.  A memory block's buffer is small, a
// file's large: both are refilled many times here.
TEST_F(Interface, ValuesOfAStepStayThroughRefillsAndTheLookAhead)
{
    IntDesc desc;
    desc.ids = {1, 2};
    desc.poll = {{"SS", "mg/l", 0}, {"BOD", "mg/l", 0}};
    const int kSteps = 7000;  // 308 KB: more than a file's buffer
    // A step has 6 values, so a factor of 8 keeps all values distinct: a value from a neighbouring
    // step cannot pass for the right one.
    auto value = [](int s, int k) { return (float)(s * 8 + k); };
    for (int s = 0; s < kSteps; s++) {
        IntDesc::Step st;
        st.jday = 90001 + s / 288;
        st.tmday = (float)(s % 288 * 300);
        // The length runs from 300 to 306 and differs between neighbours, so a Peek that returned
        // the current step's length would be noticed.
        st.delta = (float)(300 + s % 7);
        for (int k = 0; k < 6; k++)
            st.v.push_back(value(s, k));
        desc.steps.push_back(st);
    }
    const std::string bytes = IntBytes(desc);
    const std::string f = fx::Write(dir + "EDGES.int", bytes);
    for (bool memory : {true, false}) {
        SCOPED_TRACE(memory ? "memory" : "file");
        IntStepReader r;
        ASSERT_EQ(memory ? r.OpenMemory(bytes.data(), bytes.size()) : r.Open(f.c_str()), 1);
        int bad = 0;
        for (int s = 0; s < kSteps; s++) {
            int l = s % 2;
            ASSERT_EQ(s % 3 == 0 ? r.Next() : r.Next(l), 1) << s;
            float delta = 0, flow = 0;
            // The look-ahead asks for the location that Next(l) did not. At step 4, l is 0 and
            // Peek(1) must give step 5's value 3, 5 * 8 + 3 = 43, and a length of 305.
            int peek = r.Peek(1 - l, &delta, &flow);
            if (s + 1 < kSteps)
                bad += peek != 1 || delta != (float)(300 + (s + 1) % 7) || flow != value(s + 1, 3 * (1 - l));
            else
                bad += peek != 0;
            // The current step is compared only after Peek, which may have had to refill the
            // buffer its values lie in. Checked before it, values lost in that refill would go
            // unnoticed.
            bad += r.jday() != 90001 + s / 288 || r.delta() != (float)(300 + s % 7);
            bad += r.Flow(l) != value(s, 3 * l) || r.Load(l, 0) != value(s, 3 * l + 1) ||
                   r.Load(l, 1) != value(s, 3 * l + 2);
            if (s % 3 == 0)
                bad += r.Flow(1 - l) != value(s, 3 * (1 - l));
        }
        EXPECT_EQ(bad, 0);
        EXPECT_EQ(r.Next(0), 0);
    }
}

}  // namespace
