// The calibration lines: observed series, observed versus predicted and the
// comparison table after a hydrograph or pollutograph; the predicted values
// (gr_match), the first event (load_emc) and moving a time back.
#include "gfixture.h"

#include <math.h>

using gfx::Lines;
using gfx::Observed;

namespace {

// Flows 1, 3 and 2 at 0, 2 and 4 o'clock of 04/10/95.
const char *kHydro =
    "locations 10\n"
    "step 95100 0 7200 1\n"
    "step 95100 7200 7200 3\n"
    "step 95100 14400 7200 2\n";

// Metric (qconv 0.5), hourly from 0 o'clock: a first event at 1 to 2 o'clock
// and a second one at 5 o'clock; flow, then the load.
const char *kQuality =
    "locations 10\n"
    "pollutant TSS mg/l 0\n"
    "qconv 0.5\n"
    "step 95100 0 3600 0 0\n"
    "step 95100 3600 3600 1 10\n"
    "step 95100 7200 3600 2 30\n"
    "step 95100 10800 3600 0 0\n"
    "step 95100 14400 3600 0 0\n"
    "step 95100 18000 3600 1 5\n"
    "step 95100 21600 3600 0 0\n";

}  // namespace

class CalibTest : public GraphTest {
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        gfx::LoadObservedGrid(dir_);
        calibrate = 1;
        Inlets({0});
        Pollutants({0});
        same_unit = 1;
        Period(95100, 0, 95100, 23);
    }
    // The graph of the selection, then the calibration lines.
    std::string Run()
    {
        GraphFile g;
        if (gtype == 1)
            hydrograph(g);
        else
            pollotograph(g);
        observe(g);
        return g.text;
    }
    // The table's values: the last `count` lines.
    static std::vector<std::string> Last(const std::string &text, size_t count)
    {
        std::vector<std::string> l = gfx::Split(text);
        return std::vector<std::string>(l.end() - (long)std::min(count, l.size()), l.end());
    }
};

TEST_F(CalibTest, HydrographObservedSeriesPairsAndTable)
{
    File(kHydro);
    gtype = 1;
    Observed(1, {"95", "4", "10", "0", "0", "0"});
    Observed(2, {"95", "4", "10", "1", "0", "2"});
    Observed(3, {"95", "4", "9", "23", "0", "7"});   // before the first step
    Observed(4, {"95", "4", "10", "2", "0", "4"});
    Observed(5, {"95", " 4", "10", "3", "0", " 2"});
    Observed(6, {"95", "4", "10", "5", "0", "9"});   // after the last step
    EXPECT_EQ(Run(), Lines({"TITLE Flow Rate vs. Time", "NGTYPE 6", "NSTYLE 4096", "NSETS 1",
                            "XLABEL Hours (04/10/95 00:00  to  04/10/95 04:00)", "YLABEL Flow (cfs)",
                            "LEGEND Inlet 10", "NPOINTS 3", "1 0", "3 2", "2 4",
                            // observed: value, hours after the first step
                            "NPOINTS 4", "0 0", "2 1", "4 2", "2 3",
                            // observed, predicted: the step at its time, else interpolated
                            "TITLE Observed vs. Predicted", "NGTYPE 9", "NSTYLE 16", "NSETS 1",
                            "XLABEL Predicted (cfs)", "YLABEL Observed (cfs)", "NPOINTS 4", "0 1", "2 2", "4 3",
                            "2 2.5",
                            "TABLE ", "Volume", "Peak Flow", "Time to Peak", "Duration", "(ft3)", "(cfs)",
                            "(hours)", "(hours)", "36000", "3", "2", "4", "25200", "4", "2", "3"}));
}

TEST_F(CalibTest, PollutographObservedSeriesPairsAndTable)
{
    File(kQuality);
    gtype = 2;
    Observed(1, {"95", "4", "10", "1", "0", "1", "10"});
    Observed(2, {"95", "4", "10", "2", "0", "3", "20"});
    Observed(3, {"95", "4", "10", "2", "30", "1", "5"});  // towards a step without flow
    Observed(4, {"95", "4", "10", "3", "0", "1", " "});   // no value: widens the duration only
    EXPECT_EQ(Run(), Lines({"TITLE Concentration vs. Time", "NGTYPE 6", "NSTYLE 4096", "NSETS 1",
                            "XLABEL Hours (04/10/95 00:00  to  04/10/95 06:00)", "YLABEL Conc (mg/l)",
                            "LEGEND Inlet 10 TSS", "NPOINTS 7", "0 0", "10 1", "15 2", "0 3", "0 4", "5 5", "0 6",
                            "NPOINTS 3", "10 1", "20 2", "5 2.5",
                            "TITLE Observed vs. Predicted", "NGTYPE 9", "NSTYLE 16", "NSETS 1",
                            "XLABEL Predicted (mg/l)", "YLABEL Observed (mg/l)", "NPOINTS 3", "10 10", "20 15",
                            "5 0",
                            "TABLE ", "Mass", "Peak Conc.", "Event Mean Conc.", "Time to Peak", "Duration", "(kg)",
                            " (mg/l)", " (mg/l)", "(hours)", "(hours)",
                            // computed: mass (kg), peak, the first event's mean, peak time, duration
                            "162", "15", "26.6667", "2", "6",
                            // observed: (70 + 65) / 2 x 3600 s / 1000 ... 67.5 / 4
                            "184.5", "20", "16.875", "2", "2"}));
    // Only the first event: it ends with the flow at 3 o'clock.
    EXPECT_DOUBLE_EQ(event.flowp, 10800);
    EXPECT_DOUBLE_EQ(event.pollp, 144000);
    EXPECT_EQ(event.evday, 95100);
    EXPECT_FLOAT_EQ(event.evtime, 0);
}

TEST_F(CalibTest, StatisticsThatCannotBeComputedAreZero)
{
    // No flow at all and a single observed row: no mass, no event, no
    // observed load or mean concentration (0/0).
    File("locations 1\npollutant TSS mg/l 0\nstep 95100 0 3600 0 0\nrepeat 3\n");
    gtype = 2;
    Observed(1, {"95", "4", "10", "1", "0", "0", "5"});
    std::string text = Run();
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_EQ(Last(text, 10), (std::vector<std::string>{"0", "0", "0", "0", "3", "0", "5", "0", "1", "0"}));

    // Every observed row before the first step: no points, no statistics.
    File(kHydro);
    gtype = 1;
    Observed(1, {"95", "4", "9", "12", "0", "3"});
    text = Run();
    EXPECT_EQ(gfx::Split(text)[11], "NPOINTS 0");
    EXPECT_EQ(gfx::Split(text)[18], "NPOINTS 0");
    EXPECT_EQ(Last(text, 4), (std::vector<std::string>{"0", "0", "0", "0"}));
}

// An observed text that is no decimal number, such as the C library's "nan",
// "inf" and hexadecimal forms, reads as 0 like every other number of the
// store: none of them reaches the graph file.
TEST_F(CalibTest, ObservedTextsThatAreNoNumbersReadAsZero)
{
    File(kHydro);
    gtype = 1;
    Observed(1, {"95", "4", "10", "0", "0", "0x10"});
    Observed(2, {"95", "4", "10", "1", "0", "nan"});
    Observed(3, {"95", "4", "10", "2", "0", "inf"});
    std::string text = Run();
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    std::vector<std::string> l = gfx::Split(text);
    ASSERT_GT(l.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(l.begin() + 11, l.begin() + 15),
              (std::vector<std::string>{"NPOINTS 3", "0 0", "0 1", "0 2"}));
}

// The grid takes FORTRAN's "D" exponent in an observed value, and so does
// the graph.
TEST_F(CalibTest, ObservedValuesWithADExponent)
{
    File(kHydro);
    gtype = 1;
    Observed(1, {"95", "4", "10", "0", "0", "1.5D1"});
    Observed(2, {"95", "4", "10", "1", "0", " 2d-1"});
    Observed(3, {"95", "4", "10", "2", "0", "3E1"});
    std::vector<std::string> l = gfx::Split(Run());
    ASSERT_GT(l.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(l.begin() + 11, l.begin() + 15),
              (std::vector<std::string>{"NPOINTS 3", "15 0", "0.2 1", "30 2"}));
}

TEST_F(CalibTest, ComputedAndObservedTimesAcrossANewYearAreElapsedHours)
{
    File("locations 1\n"
         "step 95365 79200 3600 1\n"
         "step 95365 82800 3600 4\n"
         "step 96001 0 3600 2\n"
         "step 96001 3600 3600 1\n");
    Period(95365, 0, 96001, 23);
    gtype = 1;
    Observed(1, {"95", "12", "31", "23", "0", "3"});
    Observed(2, {"96", "1", "1", "1", "0", "1"});
    std::string text = Run();
    std::vector<std::string> l = gfx::Split(text);
    ASSERT_EQ(l.size(), 41u);
    EXPECT_EQ(std::vector<std::string>(l.begin() + 12, l.begin() + 15),
              (std::vector<std::string>{"NPOINTS 2", "3 1", "1 3"}));
    EXPECT_EQ(std::vector<std::string>(l.begin() + 21, l.begin() + 24),
              (std::vector<std::string>{"NPOINTS 2", "3 4", "1 1"}));
    // Computed: volume, peak, an hour to the peak, 3 hours; observed: two
    // hours of flow 3 to 1, the peak an hour after the first step.
    EXPECT_EQ(Last(text, 8), (std::vector<std::string>{"27000", "4", "1", "3", "14400", "3", "1", "2"}));
}

// A calibration run reads the interface file once: the graph's own pass
// keeps what the pairing and the first event need, so the calibration lines
// come out with the file gone.  They are those of reading the file again
// (a second observe: the pass is used once), to the last digit, also for
// damaged files and periods that end before the file does.
TEST_F(CalibTest, OneReadOfTheFileGivesTheNumbersOfReadingItAgain)
{
    // More steps in the period than a graph holds: 1200 of 5 minutes, a
    // storm at every third hour.
    std::string many = "locations 10 11\npollutant TSS mg/l 0\nqconv 0.5\n";
    for (int s = 0; s < 1200; s++) {
        float q = s % 36 < 12 ? (float)(s % 36) / 4 : 0.0f;
        many += "step " + std::to_string(95100 + s / 288) + " " + std::to_string(s % 288 * 300) + " 300 " +
                std::to_string(q) + " " + std::to_string(q * (float)(10 + s % 5)) + "\n";
    }
    // Dry for more steps than a graph holds, then one storm: the first
    // event lies after the graph's last point.
    std::string late = "locations 10\npollutant TSS mg/l 0\n";
    for (int s = 0; s < 1000; s++) {
        float q = s >= 950 && s < 960 ? (float)(1 + s % 3) : 0.0f;
        late += "step " + std::to_string(95100 + s / 288) + " " + std::to_string(s % 288 * 300) + " 300 " +
                std::to_string(q) + " " + std::to_string(q * 7) + "\n";
    }
    // One event, from 1 to 3 o'clock, with falling flow: the look-ahead
    // stays on.
    const std::string one = "locations 10\npollutant TSS mg/l 0\nqconv 0.5\n"
                            "step 95100 0 3600 0 0\nstep 95100 3600 3600 3 30\nstep 95100 7200 3600 2 30\n"
                            "step 95100 10800 3600 0 0\nstep 95100 14400 3600 0 0\nstep 95100 18000 3600 0 0\n"
                            "step 95100 21600 3600 0 0\n";
    // A step cut at its end.
    auto cut = [](const std::string &d) {
        std::string b = ifx::Int(d);
        return b.substr(0, b.size() - 6);
    };
    const std::string twoinlets = "locations 10 11\n" + std::string(kQuality).substr(strlen("locations 10\n"));
    using Rows = std::vector<std::vector<std::string>>;
    const Rows hourly = {{"95", "4", "10", "1", "0", "1", "10"}, {"95", "4", "10", "2", "20", "3", "20"},
                         {"95", "4", "10", "5", "30", "1", "5"}, {"95", "4", "10", "9", "0", "2", ""},
                         {"95", "4", "9", "23", "0", "2", "3"}};
    struct Case {
        const char *name;
        std::string bytes;
        int type;
        long bday;
        int bhour;
        long eday;
        int ehour;
        Rows rows;
        bool twoinlets = false;
    } cases[] = {
        {"hydrograph", ifx::Int(kHydro), 1, 95100, 0, 95100, 23, hourly},
        {"pollutograph: the second event ends the reading", ifx::Int(kQuality), 2, 95100, 0, 95100, 23, hourly},
        {"the period starts inside the first event", ifx::Int(kQuality), 2, 95100, 2, 95100, 23, hourly},
        {"flow falling to the file's last step: nothing to read ahead",
         ifx::Int("locations 10\npollutant TSS mg/l 0\nstep 95100 0 3600 3 30\nstep 95100 3600 3600 2 20\n"
                  "step 95100 7200 3600 1 10\n"),
         2, 95100, 0, 95100, 23, hourly},
        {"more steps than points", ifx::Int(many), 2, 95100, 0, 95104, 23,
         {{"95", "4", "10", "0", "7", "2", "10"}, {"95", "4", "12", "13", "12", "1", "9"},
          {"95", "4", "13", "2", "53", "1", "4"}, {"95", "4", "13", "3", "0", "1", "4"},
          {"95", "4", "13", "9", "0", "1", "4"}}},
        {"hydrograph of more steps than points", ifx::Int(many), 1, 95100, 0, 95104, 23,
         {{"95", "4", "10", "0", "7", "2"}, {"95", "4", "13", "2", "53", "1"}}},
        {"the first event after the graph's last point", ifx::Int(late), 2, 95100, 0, 95104, 23,
         {{"95", "4", "10", "0", "7", "2", "10"}, {"95", "4", "12", "10", "0", "1", "9"}}},
        {"one event, the reading on beyond the graph to a cut step", cut(one + "step 95101 0 3600 1 5\nstep 95101 3600 3600 1 5\n"),
         2, 95100, 0, 95100, 23, hourly},
        {"the period ends before the file: no reading to its cut step",
         cut(one + "step 95100 25200 3600 0 0\nstep 95100 28800 3600 1 5\n"), 2, 95100, 0, 95100, 6, hourly},
        {"a step of the period after a later one, the file's last: nothing to read ahead",
         ifx::Int(one + "step 95101 0 3600 0 0\nstep 95100 23000 3600 2 20\n"), 2, 95100, 0, 95100, 23, hourly},
        {"cut inside the period: no graph, the event up to the cut", cut(one), 2, 95100, 0, 95100, 23, hourly},
        {"two inlets: the file is read again", ifx::Int(twoinlets), 2, 95100, 0, 95100, 23, hourly, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        intfile = fx::Write(dir_ + "EDITA001.INT", c.bytes);
        gtype = c.type;
        Period(c.bday, c.bhour, c.eday, c.ehour);
        if (c.twoinlets)
            Inlets({0, 1});
        else
            Inlets({0});
        for (size_t r = 0; r < c.rows.size(); r++)
            for (size_t k = 0; k < c.rows[r].size(); k++) {
                char b[32];
                snprintf(b, sizeof b, "%s", c.rows[r][k].c_str());
                SetArrayField(3, (int)k + 1, 1, (int)r + 1, b);
            }
        observe_nrows = (int)c.rows.size();
        const MatchMemory before{dayhours(95100, 0) + 0.5, 1.5f, 4.0f};
        match_memory = before;
        event = EventRecord();
        GraphFile g;
        if (gtype == 1)
            hydrograph(g);
        else
            pollotograph(g);
        const std::string graph = g.text;
        if (!c.twoinlets) {
            ASSERT_EQ(rename(intfile.c_str(), (intfile + ".away").c_str()), 0);
        }
        observe(g);
        if (!c.twoinlets) {
            ASSERT_EQ(rename((intfile + ".away").c_str(), intfile.c_str()), 0);
        }
        const EventRecord once = event;
        const MatchMemory left = match_memory;

        match_memory = before;
        event = EventRecord();
        GraphFile again;
        again.text = graph;
        observe(again);
        EXPECT_EQ(g.text, again.text);
        EXPECT_EQ(once.evday, event.evday);
        EXPECT_EQ(once.evtime, event.evtime);
        EXPECT_EQ(once.durat, event.durat);
        EXPECT_EQ(once.flowp, event.flowp);
        EXPECT_EQ(once.pollp, event.pollp);
        EXPECT_EQ(once.emc, event.emc);
        EXPECT_EQ(left.tsav, match_memory.tsav);
        EXPECT_EQ(left.qsav, match_memory.qsav);
        EXPECT_EQ(left.psav, match_memory.psav);
    }
}

// What the predicted value at a time was when every question read the file
// from its start: the oracle of the one-pass gr_match.
static float AskedAlone(IntStepReader &r, double time, int first, int graphtype, int inlet, int poll,
                        MatchMemory &m)
{
    r.Rewind();
    for (;;) {
        int k = r.Next(inlet);
        if (k == 0)
            return -1;
        if (k != 1)
            return -2;
        if (r.jday() < bdate || (r.jday() == bdate && r.tmday() < btime))
            continue;
        if (r.jday() > edate || (r.jday() == edate && r.tmday() > etime))
            return -1;
        double t = dayhours(r.jday(), r.tmday());
        float q = r.Flow();
        float v = graphtype == 1 ? q : q == 0 ? 0.0f : (float)(r.Load(poll) / (double)q);
        if (t >= time) {
            if (t > time && first == 0) {
                if (graphtype == 1)
                    return (float)(m.qsav + (time - m.tsav) * (q - m.qsav) / (t - m.tsav));
                return q == 0 ? 0.0f : (float)(m.psav + (time - m.tsav) * (v - m.psav) / (t - m.tsav));
            }
            return v;
        }
        m.tsav = t;
        m.qsav = q;
        m.psav = v;
    }
}

TEST_F(CalibTest, PredictedValuesInOnePassAreThoseOfAskingOneAtATime)
{
    // Irregular steps with dry spells, over two days; times in any order,
    // repeated, on steps, between them and outside the period.
    std::string d = "locations 3 10\npollutant TSS mg/l 0\n";
    unsigned seed = 7;
    auto rnd = [&](unsigned n) { return (seed = seed * 1103515245u + 12345u) / 65536u % n; };
    double tm = 0;
    long day = 95100;
    for (int s = 0; s < 80; s++) {
        int delta = 600 * (1 + (int)rnd(6));
        float q = rnd(3) == 0 ? 0.0f : (float)rnd(50) / 4;
        d += "step " + std::to_string(day) + " " + std::to_string((int)tm) + " " + std::to_string(delta) +
             " 1 1 " + std::to_string(q) + " " + std::to_string(q * (float)rnd(9)) + "\n";
        tm += delta;
        if (tm >= 86400)
            tm -= 86400, day++;
    }
    const std::string whole = ifx::Int(d);
    const double base = dayhours(95100, 0);
    std::vector<double> times;
    for (int i = 0; i < 60; i++)
        times.push_back(base + (double)rnd(40 * 12) / 12 - 4);
    times.push_back(times[3]);
    times.push_back(base + 6);

    struct Case {
        const char *name;
        std::string bytes;
        int graphtype, first;
        long bday, bhour;
    } cases[] = {
        {"flow", whole, 1, 1, 95100, 2},
        {"concentration", whole, 2, 1, 95100, 2},
        {"not the run's first: from the memory", whole, 2, 0, 95100, 5},
        {"cut short", whole.substr(0, whole.size() / 2), 1, 1, 95100, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        intfile = dir_ + "match.int";
        fx::Write(intfile, c.bytes);
        Period(c.bday, (int)c.bhour, 95101, 12);
        IntStepReader r;
        ASSERT_EQ(PlotOpen(r), 1);
        MatchMemory before{base + 1, 2.5f, 7.0f};
        match_memory = before;
        std::vector<float> got(times.size());
        gr_match(r, times.data(), (int)times.size(), c.first, c.graphtype, 1, 0, got.data());

        MatchMemory m = before;
        for (size_t i = 0; i < times.size(); i++)
            EXPECT_FLOAT_EQ(got[i], AskedAlone(r, times[i], i == 0 ? c.first : 0, c.graphtype, 1, 0, m)) << i;
        EXPECT_DOUBLE_EQ(match_memory.tsav, m.tsav);
        EXPECT_FLOAT_EQ(match_memory.psav, m.psav);
    }
}

TEST_F(CalibTest, PredictedValuesOfTheRunsFirstTimeAndFromTheMemory)
{
    File(kHydro);
    const double base = dayhours(95100, 0);
    IntStepReader r;
    ASSERT_EQ(PlotOpen(r), 1);
    float out[2];
    // The run's first time takes the step after it without interpolating.
    double t1[] = {base + 1, base};
    gr_match(r, t1, 2, 1, 1, 0, 0, out);
    EXPECT_FLOAT_EQ(out[0], 3);
    EXPECT_FLOAT_EQ(out[1], 1);

    // The period starts at 2 o'clock: a time before its first step is
    // interpolated from what the last question left (the step at 4 o'clock
    // of a time after every step).
    Period(95100, 2, 95100, 23);
    double t2[] = {base + 5, base + 1};
    gr_match(r, t2, 2, 0, 1, 0, 0, out);
    EXPECT_FLOAT_EQ(out[0], -1);
    EXPECT_FLOAT_EQ(out[1], 3.5f);  // 2 + (1 - 4) x (3 - 2) / (2 - 4)
    gr_match(r, t2 + 1, 1, 0, 1, 0, 0, out);
    EXPECT_FLOAT_EQ(out[0], 3.5f);
}

TEST_F(CalibTest, FirstEventTakesTheLookAheadStepAndFailsWithoutANextStep)
{
    // A dry step, then a storm whose first step is 60 s long: the wet time
    // of that step is the next step's length.
    File("locations 1\npollutant TSS mg/l 0\n"
         "step 95100 0 3600 0 0\n"
         "step 95100 3600 60 2 20\n"
         "step 95100 3660 1800 2 20\n"
         "step 95100 5460 1800 0 0\n"
         "step 95100 7260 1800 0 0\n");
    EXPECT_EQ(load_emc(intfile.c_str(), 0, 0, 95100, 0, 95100, 86399, 0), 1);
    EXPECT_DOUBLE_EQ(event.durat, 1800 + 1800 + 1800);
    EXPECT_DOUBLE_EQ(event.flowp, 1800 + 3600 + 1800);
    EXPECT_FLOAT_EQ(event.emc, 10);
    EXPECT_EQ(event.evday, 95100);
    EXPECT_FLOAT_EQ(event.evtime, 1800);

    // Flow falling at every step up to the file's last: nothing to read ahead.
    File("locations 1\npollutant TSS mg/l 0\n"
         "step 95100 0 3600 3 30\nstep 95100 3600 3600 2 20\nstep 95100 7200 3600 1 10\n");
    EXPECT_EQ(load_emc(intfile.c_str(), 0, 0, 95100, 0, 95100, 86399, 0), INT_SHORT);
    EXPECT_FLOAT_EQ(event.emc, 0);
    EXPECT_EQ(load_emc((dir_ + "none.int").c_str(), 0, 0, 95100, 0, 95100, 86399, 0), INT_CANNOT_OPEN);
}

TEST(StartDate, MovesBackAcrossMidnightAndTheYearStart)
{
    struct Case {
        long jday;
        float tmday, delta;
        long wantDay;
        float wantTime;
    } cases[] = {
        {95100, 7200, 3600, 95100, 3600},
        {95100, 0, 60, 95099, 86340},
        {96001, 1800, 3600, 95365, 84600},
        {93001, 0, 60, 92366, 86340},  // 1992 is a leap year
    };
    for (const Case &c : cases) {
        long j = c.jday;
        float t = c.tmday;
        startdate(&j, &t, c.delta);
        EXPECT_EQ(j, c.wantDay) << c.jday;
        EXPECT_FLOAT_EQ(t, c.wantTime) << c.jday;
    }
}
