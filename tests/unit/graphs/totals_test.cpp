// The period-total writers (flow volume and mass by day, month and year)
// and the land-use graph.
#include "gfixture.h"

#include "init.h"
#include "ronescr.h"

using gfx::Lines;

namespace {

struct Step {
    long jday;
    int tmday, delta;
    float flow;
};

// One location, one pollutant whose load is the flow (kind 2: its mass is
// the integrated load itself).
std::string Storm(std::initializer_list<Step> steps)
{
    std::string d = "locations 1\npollutant LOAD unit 2\n";
    for (const Step &s : steps)
        d += "step " + std::to_string(s.jday) + " " + std::to_string(s.tmday) + " " + std::to_string(s.delta) + " " +
             std::to_string(s.flow) + " " + std::to_string(s.flow) + "\n";
    return d;
}

}  // namespace

TEST_F(GraphTest, PeriodBoundaries)
{
    struct Case {
        const char *name;
        std::string file;
        int kind;
        long first, last;
        std::string axis;                // the x label's text
        std::vector<std::string> bars;   // the point lines
    } cases[] = {
        {"flow across midnight counts for the old day",
         Storm({{95001, 79200, 3600, 1}, {95001, 82800, 3600, 1}, {95002, 0, 3600, 1}, {95002, 3600, 3600, 0}}),
         PLOT_DAILY, 95001, 95002, "Days (01/01/95  to  01/02/95)", {"9000 0", "1800 0"}},
        {"after a dry midnight the first step counts for neither day",
         Storm({{95001, 82800, 3600, 0}, {95002, 0, 1800, 2}, {95002, 1800, 1800, 2}, {95002, 3600, 1800, 0}}),
         PLOT_DAILY, 95001, 95002, "Days (01/01/95  to  01/02/95)", {"0 0", "5400 0"}},
        {"a storm after a dry spell takes the next step's length",
         Storm({{95001, 0, 3600, 0}, {95001, 21600, 21600, 2}, {95001, 22500, 900, 4}, {95001, 23400, 900, 0}}),
         PLOT_DAILY, 95001, 95001, "Days (01/01/95  to  01/01/95)", {"5400 0"}},
        {"days without steps are bars of 0; the file ends before the period",
         Storm({{95001, 43200, 3600, 1}, {95004, 43200, 3600, 1}, {95004, 46800, 3600, 0}}), PLOT_DAILY, 95001,
         95006, "Days (01/01/95  to  01/04/95)", {"5400 0", "0 0", "0 0", "1800 0"}},
        {"the bar of 12/31 is followed by that of 01/01",
         Storm({{95365, 0, 43200, 1}, {95365, 43200, 43200, 1}, {96001, 0, 43200, 0}, {96001, 43200, 43200, 0}}),
         PLOT_DAILY, 95365, 96001, "Days (12/31/95  to  01/01/96)", {"86400 0", "0 0"}},
        {"steps before the period are skipped, one after it ends the set",
         Storm({{95001, 43200, 3600, 5}, {95002, 0, 3600, 1}, {95002, 3600, 3600, 0}, {95003, 0, 3600, 1},
                {95003, 3600, 3600, 1}}),
         PLOT_DAILY, 95002, 95002, "Days (01/02/95  to  01/02/95)", {"3600 0"}},
        {"11/15 to 02/10 gives November to February",
         Storm({{95324, 0, 86400, 2}, {95354, 0, 86400, 2}, {96020, 0, 86400, 2}, {96036, 0, 86400, 2},
                {96037, 0, 86400, 0}}),
         PLOT_MONTHLY, 95319, 96041, "Months (11/95  to  02/96)", {"259200 0", "172800 0", "172800 0", "86400 0"}},
        {"a year without steps is a bar of 0",
         Storm({{95100, 0, 86400, 1}, {97100, 0, 86400, 1}, {97101, 0, 86400, 0}}), PLOT_ANNUAL, 95001, 97365,
         "Years (95  to  97)", {"129600 0", "0 0", "43200 0"}},
        {"no step in the period: no bar, the axis shows the period", Storm({{95001, 0, 3600, 1}}), PLOT_MONTHLY,
         96001, 96100, "Months (01/96  to  04/96)", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        File(c.file);
        Period(c.first, 0, c.last, 0);
        npoll = 1;
        GraphFile g;
        ASSERT_EQ(gr_totals(g, 1, 5, 0, 0, c.kind), 1);
        std::vector<std::string> lines = gfx::Split(g.text);
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[4], "XLABEL " + c.axis);
        EXPECT_EQ(lines[7], "NPOINTS " + std::to_string(c.bars.size()));
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.end()), c.bars);
    }
}

TEST_F(GraphTest, TotalsAcrossAMonthEndAndAYearEndWithGaps)
{
    // Daily depths from 01/30/95 to 02/03/95 over half an acre.  The storm of
    // 01/30 starts with a step of 30 minutes but counts the hour of the step
    // read ahead; it runs past midnight into 01/30's bar.  02/01 has no step.
    // The storm of 02/02 starts after a dry step, the look-ahead long off: it
    // takes the step length last read ahead (an hour, not its 10 minutes).
    File("locations 42\ntriba 0.5\n"
         "step 95029 82800 3600 5\n"  // before the period
         "step 95030 79200 1800 2\n"
         "step 95030 82800 3600 4\n"
         "step 95031 0 3600 2\n"
         "step 95031 3600 3600 0\n"
         "step 95033 36000 7200 0\n"
         "step 95033 43200 600 1\n"
         "step 95033 43800 600 0\n"
         "step 95035 0 3600 3\n");  // after the period: ends the set
    Period(95030, 0, 95034, 0);
    gtype = 4;
    period = 1;
    Inlets({0});
    GraphFile g;
    flowvolume(g);
    // 25200, 3600, 0 and 2100 ft3 over 3629.99 x 0.5.
    EXPECT_EQ(g.text, Lines({"TITLE Storm (Daily Total Flow)", "NGTYPE 3", "NSTYLE 16384", "NSETS 1",
                             "XLABEL Days (01/30/95  to  02/02/95)", "YLABEL Flow (inches)", "LEGEND Inlet 42",
                             "NPOINTS 4", "13.8843 0", "1.98348 0", "0 0", "1.15703 0"}));

    // Monthly mass from 11/15/95 to 02/10/96: December has no step; the
    // flow running into 02/09 counts for January; a step of 02/14 still
    // lies in the last month.
    File("locations 42\npollutant BOD mg/l 0\n"
         "step 95330 0 3600 0 0\n"
         "step 95330 3600 3600 2 20\n"
         "step 95330 7200 3600 2 20\n"
         "step 95330 10800 3600 0 0\n"
         "step 96010 0 3600 1 5\n"
         "step 96040 0 3600 0 0\n"
         "step 96045 0 3600 0.0001 0.0001\n");
    Period(95319, 0, 96041, 0);
    gtype = 5;
    period = 2;
    Pollutants({0});
    GraphFile m;
    loading(m);
    // 144000, 0, 9000 and 0.18 over 16016.35.
    EXPECT_EQ(m.text, Lines({"TITLE Storm (Monthly Total Mass)", "NGTYPE 3", "NSTYLE 16384", "NSETS 1",
                             "XLABEL Months (11/95  to  02/96)", "YLABEL Mass (lbs)", "LEGEND Inlet 42 BOD",
                             "NPOINTS 4", "8.99081 0", "0 0", "0.561926 0", "1.12385e-05 0"}));
}

TEST_F(GraphTest, ASetOfTotalsEndsAt900BarsAlsoInAGap)
{
    // A storm on 01/01/95, the next step three years later: the gap's zero
    // bars stop at the 900th bar, 06/18/97 (1996 a leap year).
    File(Storm({{95001, 0, 3600, 1}, {95001, 3600, 3600, 0}, {98001, 0, 3600, 1}, {98001, 3600, 3600, 0}}));
    Period(95001, 0, 98365, 0);
    npoll = 1;
    GraphFile g;
    ASSERT_EQ(gr_totals(g, 1, 5, 0, 0, PLOT_DAILY), 1);
    std::vector<std::string> lines = gfx::Split(g.text);
    ASSERT_EQ(lines.size(), 8u + 900u);
    EXPECT_EQ(lines[4], "XLABEL Days (01/01/95  to  06/18/97)");
    EXPECT_EQ(lines[7], "NPOINTS 900");
    EXPECT_EQ(lines[8], "3600 0");
    EXPECT_EQ(lines.back(), "0 0");
}

TEST_F(GraphTest, FlowVolumeIsTheDepthOverTheFileArea)
{
    // Two locations; the second has twice the flow.
    const std::string steps = "locations 5 6\n"
                              "step 95001 0 3600 1 2\n"
                              "step 95001 3600 3600 1 2\n"
                              "step 95001 7200 3600 0 0\n";
    File("triba 2\n" + steps);
    Period(95001, 0, 95001, 0);
    gtype = 4;
    period = 1;
    Inlets({0, 1});
    GraphFile g;
    flowvolume(g);
    // Volumes 7200 and 14400 ft3 over 2 acres, 3629.99 ft3 to the acre-inch.
    EXPECT_EQ(g.text, Lines({"TITLE Storm (Daily Total Flow)", "NGTYPE 3", "NSTYLE 16384", "NSETS 2",
                             "XLABEL Days (01/01/95  to  01/01/95)", "YLABEL Flow (inches)", "LEGEND Inlet 5",
                             "NPOINTS 1", "0.991738 0", "LEGEND Inlet 6", "NPOINTS 1", "1.98348 0"}));

    File("triba 2\nqconv 0.0283168\n" + steps);
    period = 2;
    Inlets({0});
    GraphFile m;
    flowvolume(m);
    EXPECT_EQ(m.text, Lines({"TITLE Storm (Monthly Total Flow)", "NGTYPE 3", "NSTYLE 16384", "NSETS 1",
                             "XLABEL Months (01/95  to  01/95)", "YLABEL Flow (mm)", "LEGEND Inlet 5", "NPOINTS 1",
                             "889.56 0"}));

    // A file without area: depths of 0, never a division by 0.
    File(steps);
    GraphFile z;
    flowvolume(z);
    EXPECT_EQ(gfx::Split(z.text).back(), "0 0");
}

TEST_F(GraphTest, MassIsTheIntegratedLoadOverTheDivisor)
{
    File("locations 5\n"
         "pollutant BOD mg/l 0\n"
         "pollutant TSS mg/l 0\n"
         "qconv 0.0283168\n"
         "step 95001 0 3600 1 10 100\n"
         "step 95001 3600 3600 1 10 100\n"
         "step 95001 7200 3600 0 0 0\n");
    Period(95001, 0, 95365, 0);
    gtype = 5;
    period = 3;
    Inlets({0});
    Pollutants({0, 1});
    GraphFile g;
    loading(g);
    EXPECT_EQ(g.text, Lines({"TITLE Storm (Annual Total Mass)", "NGTYPE 3", "NSTYLE 16384", "NSETS 2",
                             "XLABEL Years (95  to  95)", "YLABEL Mass (kg)", "LEGEND Inlet 5 BOD", "NPOINTS 1",
                             "72 0", "LEGEND Inlet 5 TSS", "NPOINTS 1", "720 0"}));
}

TEST_F(GraphTest, AFailedTotalWritesNothing)
{
    const std::string whole = ifx::Int(Storm({{95001, 0, 3600, 0}, {95001, 3600, 3600, 0}}));
    struct Case {
        const char *name;
        std::string bytes;
        int result;
    } cases[] = {
        {"missing", "", INT_CANNOT_OPEN},
        {"cut in a step", whole.substr(0, whole.size() - 5), INT_SHORT},
        // A storm that starts in the last step has nothing to read ahead to.
        {"wet in the last step", ifx::Int(Storm({{95001, 0, 3600, 0}, {95001, 3600, 3600, 1}})), INT_SHORT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        intfile = dir_ + c.name;
        if (!c.bytes.empty())
            fx::Write(intfile, c.bytes);
        Period(95001, 0, 95001, 0);
        GraphFile g;
        g.text = "TOTVIEW 1\r\n";
        EXPECT_EQ(gr_daily(g, 1, 4, 0, 0), c.result);
        EXPECT_EQ(g.text, "TOTVIEW 1\r\n");
    }
}

TEST_F(GraphTest, LandUseSumsTheSubcatchmentAreasPerUse)
{
    // The runoff editor's saved input: U.S. units, three subcatchments.
#ifdef FE_WINE
    snprintf(inifilename, sizeof inifilename, "Z:%s/../../resources/EDITA/EDITA.INI", FE_TESTDATA);
#else
    snprintf(inifilename, sizeof inifilename, "%s/../../resources/EDITA/EDITA.INI", FE_TESTDATA);
#endif
    initarraydef(0);
    ASSERT_EQ(SI[13].ncontrols, 14);
    auto put = [](int s, int c, int r, const char *v) {
        char b[64];
        snprintf(b, sizeof b, "%s", v);
        if (r == 0)
            SetField(s, c, 1, b);
        else
            SetArrayField(s, c, 1, r, b);
    };
    put(2, 11, 0, "T");
    SI[13].nrows = SI[18].nrows = 3;
    const char *use[] = {" A", "B", "A"};
    for (int r = 1; r <= 3; r++)
        put(18, 2, r, use[r - 1]);
    // A saved input with these areas of the three subcatchments.
    auto save = [&](const char *name, std::vector<const char *> area) {
        for (int r = 1; r <= 3; r++)
            put(13, 5, r, area[(size_t)r - 1]);
        return Savefile((dir_ + name).c_str());
    };
    ASSERT_EQ(save("EDITA001.inp", {" 1", "2.0", "3 "}), 0);
    // A hand-edited one whose areas are no decimal numbers (hexadecimal, "nan").
    ASSERT_EQ(save("EDITA002.inp", {"0x10", "nan", "1"}), 0);
    // Areas typed with FORTRAN's "D" exponent, which the editor takes.
    ASSERT_EQ(save("EDITA003.inp", {"1D1", "2.5d0", "1E1"}), 0);
    FreeAllStorage();

    descp = "Site";
    inpfile = dir_ + "EDITA001.inp";
    GraphFile g;
    landuse(g);
    EXPECT_EQ(g.text, Lines({"TITLE Site (Land Use Distribution)", "NGTYPE 1", "NSTYLE 6144", "NSETS 1",
                             "XLABEL dummy", "YLABEL dummy", "LEGEND Total watershed area = 6.00 acres",
                             "NPOINTS 2", "4 0.0 A", "2 0.0 B"}));

    // An area that is no decimal number counts as 0, as every number of the
    // store does.
    inpfile = dir_ + "EDITA002.inp";
    GraphFile d;
    landuse(d);
    std::vector<std::string> lines = gfx::Split(d.text);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()),
              (std::vector<std::string>{"LEGEND Total watershed area = 1.00 acres", "NPOINTS 2", "1 0.0 A",
                                        "0 0.0 B"}));

    inpfile = dir_ + "EDITA003.inp";
    GraphFile x;
    landuse(x);
    lines = gfx::Split(x.text);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()),
              (std::vector<std::string>{"LEGEND Total watershed area = 22.50 acres", "NPOINTS 2", "20 0.0 A",
                                        "2.5 0.0 B"}));

    // Without the saved input: no areas, no uses, hectares.
    inpfile = dir_ + "missing.inp";
    GraphFile e;
    landuse(e);
    EXPECT_EQ(gfx::Split(e.text)[6], "LEGEND Total watershed area = 0.00 hectares");
    EXPECT_EQ(gfx::Split(e.text).back(), "NPOINTS 0");
}
