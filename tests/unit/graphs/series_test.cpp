// The time-series writers: hydrograph, pollutograph and loadograph blocks,
// byte for byte, the period's edges and the set's statistics.
#include "gfixture.h"

using gfx::Lines;

namespace {

// Two locations, U.S. units, three hourly steps of 04/10/95.
const std::string kMetric = "qconv 0.0283168\n";

// A step holds the day number, the start in seconds, the length in seconds and then one flow per
// location: 1, 3, 2 for inlet 101 and 10, 20, 30 for inlet 202.
const char *kTwoInlets =
    "locations 101 202\n"
    "step 95100 0 3600 1 10\n"
    "step 95100 3600 3600 3 20\n"
    "step 95100 7200 3600 2 30\n";

// One location, U.S. units, pollutants of the three unit kinds; flow then
// loads.
const char *kQuality =
    "locations 7\n"
    "pollutant BOD mg/l 0\n"
    "pollutant COLI MPN/l 1\n"
    "pollutant \"  ZINC\" ug/l 2\n"
    "step 95010 0 3600 0 10 1 2\n"
    "step 95010 3600 3600 2 20 4 6\n"
    "step 95010 7200 3600 4 60 8 12\n";

}  // namespace

TEST_F(GraphTest, HydrographOfTwoInletsPutsUnitsInTheLegendsAndOneHeader)
{
    File(kTwoInlets);
    Period(95100, 0, 95100, 23);
    gtype = 1;
    // Inlets takes positions in the file, counted from 0, not location names. Selecting exactly
    // two also sets add_unit, which is why the legends below carry "(cfs)".
    Inlets({0, 1});
    GraphFile g;
    hydrograph(g);
    // Points are written value first, then hours since the first step.
    EXPECT_EQ(g.text, Lines({"TITLE Storm (Flow Rate vs. Time)", "NGTYPE 6", "NSTYLE 4096", "NSETS 2",
                             "XLABEL Hours (04/10/95 00:00  to  04/10/95 02:00)", "YLABEL Flow (cfs)",
                             "LEGEND Inlet 101 (cfs)", "NPOINTS 3", "1 0", "3 1", "2 2",
                             "LEGEND Inlet 202 (cfs)", "NPOINTS 3", "10 0", "20 1", "30 2"}));
    // The results are those of the last set: trapezoids from a previous flow of 0.
    EXPECT_DOUBLE_EQ(pretotal, (10 + 30 + 50) * 1800.0);
    EXPECT_DOUBLE_EQ(prevalue, 30);
    EXPECT_DOUBLE_EQ(pretime, 2);
    // The span runs from the start of the first step to the start of the last, so three hourly
    // steps give 2 hours, not 3.
    EXPECT_DOUBLE_EQ(end_time - start_time, 2);
    EXPECT_EQ(npoints, 3);
}

TEST_F(GraphTest, HydrographTitleAndUnitsFollowModeAndUnitSystem)
{
    // The conversion line in front of the same steps changes the unit text to m3/s; the flows are
    // still printed as the file holds them.
    File(kMetric + kTwoInlets);
    Period(95100, 0, 95100, 23);
    gtype = 1;
    // Calibration mode leaves the description "Storm" out of the title.
    calibrate = 1;
    Inlets({1});
    GraphFile g;
    hydrograph(g);
    EXPECT_EQ(g.text, Lines({"TITLE Flow Rate vs. Time", "NGTYPE 6", "NSTYLE 4096", "NSETS 1",
                             "XLABEL Hours (04/10/95 00:00  to  04/10/95 02:00)", "YLABEL Flow (m3/s)",
                             "LEGEND Inlet 202", "NPOINTS 3", "10 0", "20 1", "30 2"}));
}

TEST_F(GraphTest, PeriodStartsAtItsHourEndsInclusiveAndTheFirstOfEqualPeaksCounts)
{
    // Steps at 5, 6, 7 and 8 o'clock; the period runs from 6 to 7.
    File("locations 1\n"
         "step 95100 18000 3600 4\n"
         "step 95100 21600 3600 2\n"
         "step 95100 25200 3600 2\n"
         "step 95100 28800 3600 9\n");
    // Both ends are compared with step start times: 21600 and 25200 s are in, 18000 and 28800 s
    // are out, so the larger flows 4 and 9 must not become the peak.
    Period(95100, 6, 95100, 7);
    GraphFile g;
    // A set number of 2 leaves out the header that set 1 writes, so the text starts at the legend.
    // The 1 returned means success.
    ASSERT_EQ(gr_line(g, 2, 1, 0, 0), 1);
    EXPECT_EQ(g.text, Lines({"LEGEND Inlet 1", "NPOINTS 2", "2 0", "2 1"}));
    EXPECT_STREQ(bdatestr, "04/10/95 06:00");
    EXPECT_STREQ(edatestr, "04/10/95 07:00");
    // The first point's trapezoid starts from 0: q x d / 2.
    EXPECT_DOUBLE_EQ(pretotal, 2 * 3600 / 2.0 + (2 + 2) * 3600 / 2.0);
    EXPECT_DOUBLE_EQ(prevalue, 2);
    // prevalue and pretime are the peak and its hour. Both points have flow 2, and a later equal
    // value must not replace the first.
    EXPECT_DOUBLE_EQ(pretime, 0);
}

TEST_F(GraphTest, IrregularStepsGiveHoursFromTheStepLengths)
{
    // Clock times 0, 0:10 and 0:25, but steps of 10, 15 and 30 minutes.
    File("locations 1\n"
         "step 95100 0 600 1\n"
         "step 95100 600 900 2\n"
         "step 95100 1500 1800 3\n");
    Period(95100, 0, 95100, 23);
    GraphFile g;
    gr_line(g, 2, 1, 0, 0);
    // Each x adds the length of the step just read: 15 minutes give 0.25, and 30 more give 0.75.
    // The first step stays at 0 whatever its length.
    EXPECT_EQ(g.text, Lines({"LEGEND Inlet 1", "NPOINTS 3", "1 0", "2 0.25", "3 0.75"}));
    // The label takes the last step's clock time, not the last x.
    EXPECT_STREQ(edatestr, "04/10/95 00:25");
}

TEST_F(GraphTest, PollutographOfOneUnitHasTheUnitInTheAxisAndZeroFlowGivesZero)
{
    File(kMetric + kQuality);
    Period(95010, 0, 95010, 23);
    gtype = 2;
    Inlets({0});
    Pollutants({0});
    same_unit = 1;
    GraphFile g;
    pollotograph(g);
    // A concentration is load / flow: 20 / 2 = 10 and 60 / 4 = 15. The first step has a load of 10
    // but no flow, and is written as 0 instead of being divided.
    EXPECT_EQ(g.text, Lines({"TITLE Storm (Concentration vs. Time)", "NGTYPE 6", "NSTYLE 4096", "NSETS 1",
                             "XLABEL Hours (01/10/95 00:00  to  01/10/95 02:00)", "YLABEL Conc (mg/l)",
                             "LEGEND Inlet 7 BOD", "NPOINTS 3", "0 0", "10 1", "15 2"}));
    // The load of the step without flow still enters the mass (kg, /1000).
    EXPECT_DOUBLE_EQ(pretotal, ((10 + 0) + (20 + 10) + (60 + 20)) * 1800.0 / 1000);
    // This is the divisor in the mass above.
    EXPECT_FLOAT_EQ(gconv, 1000.0f);
}

TEST_F(GraphTest, PollutographOfMixedUnitsNamesEachUnitInItsLegend)
{
    File(kQuality);
    Period(95010, 0, 95010, 23);
    gtype = 2;
    Inlets({0});
    Pollutants({1, 2});
    // With differing units the axis shows a bare "Conc" and each legend names its own. The blanks
    // in front of ZINC in the file do not reach the legend.
    same_unit = 0;
    GraphFile g;
    pollotograph(g);
    EXPECT_EQ(g.text, Lines({"TITLE Storm (Concentration vs. Time)", "NGTYPE 6", "NSTYLE 4096", "NSETS 2",
                             "XLABEL Hours (01/10/95 00:00  to  01/10/95 02:00)", "YLABEL Conc",
                             "LEGEND Inlet 7 COLI (MPN/l)", "NPOINTS 3", "0 0", "2 1", "2 2",
                             "LEGEND Inlet 7 ZINC (ug/l)", "NPOINTS 3", "0 0", "3 1", "3 2"}));
}

TEST_F(GraphTest, LoadographRatesAndUnitTextsByKind)
{
    // U.S. units: kind 0 loads are rated x 5.39 in lbs/day; kind 1 is a
    // quantity; any other kind a volume times the unit.
    File(kQuality);
    Period(95010, 0, 95010, 23);
    gtype = 3;
    Inlets({0});
    Pollutants({0, 1, 2});
    same_unit = 0;
    GraphFile g;
    loadograph(g);
    // For BOD 10 x 5.39 = 53.9; the other two kinds print their loads unscaled.
    EXPECT_EQ(g.text, Lines({"TITLE Storm (Mass Rate vs. Time)", "NGTYPE 6", "NSTYLE 4096", "NSETS 3",
                             "XLABEL Hours (01/10/95 00:00  to  01/10/95 02:00)", "YLABEL Mass Rate",
                             "LEGEND Inlet 7 BOD (lbs/day)", "NPOINTS 3", "53.9 0", "107.8 1", "323.4 2",
                             "LEGEND Inlet 7 COLI Quantity", "NPOINTS 3", "1 0", "4 1", "8 2",
                             "LEGEND Inlet 7 ZINC (ft3*ug/l)", "NPOINTS 3", "2 0", "6 1", "12 2"}));
    // A loadograph leaves no mass total, unlike a pollutograph.
    EXPECT_DOUBLE_EQ(pretotal, 0);

    // One pollutant: the unit text goes to the axis, metric units.
    File(kMetric + kQuality);
    Pollutants({0});
    same_unit = 1;
    GraphFile m;
    loadograph(m);
    EXPECT_EQ(gfx::Split(m.text)[5], "YLABEL Mass Rate (kg/day)");
    EXPECT_EQ(gfx::Split(m.text)[6], "LEGEND Inlet 7 BOD");
    // The second point: in metric units the rate is 20 x 86400 / 1000 = 1728 kg/day.
    EXPECT_EQ(gfx::Split(m.text)[9], "1728 1");
}

TEST_F(GraphTest, TwoInletsOfOnePollutantMakeOneSetPerInletWithUnits)
{
    File("locations 1 2\n"
         "pollutant TSS mg/l 0\n"
         "step 95010 0 3600 2 4 4 4\n");
    Period(95010, 0, 95010, 23);
    gtype = 2;
    // Sets follow the order of selection, not of the file: position 1 gives 4 / 4 = 1, then
    // position 0 gives 4 / 2 = 2. Two inlets set add_unit, so the units go to the legends although
    // same_unit is 1.
    Inlets({1, 0});
    Pollutants({0});
    same_unit = 1;
    GraphFile g;
    pollotograph(g);
    EXPECT_EQ(g.text, Lines({"TITLE Storm (Concentration vs. Time)", "NGTYPE 6", "NSTYLE 4096", "NSETS 2",
                             "XLABEL Hours (01/10/95 00:00  to  01/10/95 00:00)", "YLABEL Conc",
                             "LEGEND Inlet 2 TSS (mg/l)", "NPOINTS 1", "1 0", "LEGEND Inlet 1 TSS (mg/l)",
                             "NPOINTS 1", "2 0"}));
}

TEST_F(GraphTest, TimesAcrossANewYearAreElapsedHours)
{
    File("locations 1\n"
         "step 95365 79200 3600 1\n"
         "repeat 3\n");
    Period(95365, 0, 96001, 23);
    GraphFile g;
    gr_line(g, 1, 1, 0, 0);
    EXPECT_EQ(gfx::Split(g.text)[4], "XLABEL Hours (12/31/95 22:00  to  01/01/96 01:00)");
    // The steps start at 22, 23, 0 and 1 o'clock. The day numbers 95365 and 96001 differ by 636,
    // so they cannot be subtracted directly; dayhours makes them continuous.
    EXPECT_DOUBLE_EQ(end_time - start_time, 3);
    EXPECT_DOUBLE_EQ(start_time, dayhours(95365, 79200));
}

TEST_F(GraphTest, AFailedSetWritesNothingAndClearsTheResults)
{
    const std::string whole = ifx::Int(kTwoInlets);
    const std::string before = "OPTION MULTIVIEW\r\n";
    struct Case {
        const char *name;
        std::string bytes;  // "" for no file
        int result;
    } cases[] = {
        {"missing", "", INT_CANNOT_OPEN},
        {"cut in the header", whole.substr(0, 200), INT_SHORT},
        {"cut in the last step", whole.substr(0, whole.size() - 6), INT_SHORT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        intfile = dir_ + c.name;
        if (!c.bytes.empty())
            fx::Write(intfile, c.bytes);
        Period(95100, 0, 95100, 23);
        prevalue = pretotal = start_time = 5;
        GraphFile g;
        g.text = before;
        EXPECT_EQ(gr_line(g, 1, 1, 0, 0), c.result);
        EXPECT_EQ(g.text, before);
        EXPECT_EQ(npoints, 0);
        EXPECT_EQ(prevalue + pretotal + start_time, 0);
    }
    // An inlet the file does not have.
    intfile = dir_ + "good";
    fx::Write(intfile, whole);
    GraphFile g;
    EXPECT_EQ(gr_line(g, 1, 1, 2, 0), INT_BEYOND);
    EXPECT_EQ(g.text, "");
}

TEST_F(GraphTest, ASetEndsAt900PointsAndAnEmptyPeriodLabelsItsEnds)
{
    // One step and 999 repeats make 1000 steps, 100 more than a set takes.
    File("locations 1\nstep 95100 0 60 1\nrepeat 999\n");
    Period(95100, 0, 95100, 23);
    GraphFile g;
    gr_line(g, 1, 1, 0, 0);
    std::vector<std::string> lines = gfx::Split(g.text);
    EXPECT_EQ(lines[7], "NPOINTS 900");
    // Eight lines come before the points: six of header, the legend and the count.
    EXPECT_EQ(lines.size(), 8u + 900u);
    // Each x is the previous point's x as kept (single precision) plus the
    // step: after 29 minutes that is 0.483334, not the 29/60 of a sum kept
    // in double precision.
    EXPECT_EQ(lines[8 + 29], "1 0.483334");
    EXPECT_EQ(lines.back(), "1 14.9833");
    // The end label is that of the last point kept, 899 minutes after midnight, not of the last
    // step in the file.
    EXPECT_EQ(lines[4], "XLABEL Hours (04/10/95 00:00  to  04/10/95 14:59)");

    // The steps end on day 95100, so nothing falls into this period and the labels come from its
    // own limits.
    Period(95101, 6, 95102, 18);
    GraphFile e;
    gr_line(e, 1, 1, 0, 0);
    EXPECT_EQ(gfx::Split(e.text)[4], "XLABEL Hours (04/11/95 06:00  to  04/12/95 18:00)");
    EXPECT_EQ(gfx::Split(e.text).back(), "NPOINTS 0");
}

// Names, units and the description are copied from outside files into the
// command file: a control character among them is written as a blank, so a
// CR LF in a unit does not end its line and start a line of its own.
TEST_F(GraphTest, ControlCharactersOfCopiedTextsAreWrittenAsBlanks)
{
    File("names \"IN\\x7f1\" \"IN\\x092\"\n"
         "pollutant \"T\\x01S\" \"mg/l\\x0d\\x0aX\" 2\n"
         "step 95100 0 3600 1 10 2 20\n");
    Period(95100, 0, 95100, 23);
    descp = "Storm\r\nTOTVIEW 9";
    Inlets({0, 1});
    Pollutants({0});
    same_unit = 1;
    GraphFile g;
    gtype = 2;
    pollotograph(g);
    EXPECT_EQ(g.text, Lines({"TITLE Storm  TOTVIEW 9 (Concentration vs. Time)", "NGTYPE 6", "NSTYLE 4096",
                             "NSETS 2", "XLABEL Hours (04/10/95 00:00  to  04/10/95 00:00)", "YLABEL Conc",
                             "LEGEND Inlet IN 1 T S (mg/l  X)", "NPOINTS 1", "10 0",
                             "LEGEND Inlet IN 2 T S (mg/l  X)", "NPOINTS 1", "10 0"}));
    GraphFile m;
    gtype = 3;
    Inlets({1});
    loadograph(m);
    EXPECT_EQ(gfx::Split(m.text)[5], "YLABEL Mass Rate (ft3*mg/l  X)");
    EXPECT_EQ(gfx::Split(m.text)[6], "LEGEND Inlet IN 2 T S");
}
