// The selection screens' rules on the store: choosing an interface file,
// graying by graph type and by mode, the stored rows as positions, damaged
// interface files, the field and screen checks, the unit rule, the observed
// rows and the replay of one selection after another.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "daynum.h"
#include "plota_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Fields 16 to 19 hold the date and hour of the first step, then those of the start of the last
// step. In kStorm 21600 s gives hour 6 and 28800 s gives hour 8; the 3600 s that the last step
// itself runs are not added.
TEST_F(PlotStore, ChoosingAFileListsItsInletsAndWritesItsPeriodOnce)
{
    WriteInt("EDITA001.INT", kStorm);
    Choose("EDITA001.INT");
    // The choices are padded with blanks to eight characters, so a stored inlet row has to carry
    // the same padding to match.
    EXPECT_EQ(Choices(1, 10), (Strings{"10      ", "20      ", "30      "}));
    EXPECT_EQ(Get(1, 16), "05/14/91");
    EXPECT_EQ(Get(1, 17), "6");
    EXPECT_EQ(Get(1, 18), "05/14/91");
    EXPECT_EQ(Get(1, 19), "8");
    EXPECT_EQ(intinfo.nqual, 2);
    EXPECT_STREQ(intinfo.pname[1], "LEAD");
    for (int f : {5, 6, 8, 9, 10})
        EXPECT_FALSE(Grayed(1, f)) << f;
    EXPECT_TRUE(fx::TakeMessages().empty());

    // The same file again keeps a shortened period; another file writes its own.
    Put(1, 17, "7");
    Choose("EDITA001.INT");
    EXPECT_EQ(Get(1, 17), "7");
    // This file crosses a year end: 82800 s on day 90365 is hour 23 of 12/31/90, and 0 s on day
    // 91001 is hour 0 of 01/01/91.
    WriteInt("EDITA002.INT", kNoPollutants);
    Choose("EDITA002.INT");
    EXPECT_EQ(Get(1, 16), "12/31/90");
    EXPECT_EQ(Get(1, 17), "23");
    EXPECT_EQ(Get(1, 18), "01/01/91");
    EXPECT_EQ(Get(1, 19), "0");
    EXPECT_EQ(Choices(1, 10), (Strings{"101     ", "102     "}));
}

// A load (the graying pass with no window: Open, New, the batch run, Run's
// replay) keeps the stored period, whatever file came before; only an empty
// period is filled from the file's span.  Choosing the file again in the
// dialog keeps it; choosing another writes that file's span.
TEST_F(PlotStore, ALoadKeepsTheStoredPeriod)
{
    WriteInt("EDITA001.INT", kStorm);
    WriteInt("EDITA002.INT", kNoPollutants);
    // A field holding only blanks counts as empty: the last row has " " in field 19 and still gets
    // the whole span. One filled field is enough to keep the other three as they are, as the row
    // with only an ending date shows.
    const struct {
        const char *before;                // file whose period was last written
        const char *period[4];             // stored fields 16 to 19
        const char *want[4];
    } cases[] = {
        {"", {"05/14/91", "7", "05/14/91", "7"}, {"05/14/91", "7", "05/14/91", "7"}},
        {"EDITA002.INT", {"05/14/91", "7", "05/14/91", "7"}, {"05/14/91", "7", "05/14/91", "7"}},
        // What the checks are to report stays to be reported.
        {"EDITA002.INT", {"2/3/95", "24", "01/01/90", ""}, {"2/3/95", "24", "01/01/90", ""}},
        {"EDITA002.INT", {"", "", "05/14/91", ""}, {"", "", "05/14/91", ""}},
        {"EDITA002.INT", {"", "", "", " "}, {"05/14/91", "6", "05/14/91", "8"}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(std::string(k.before) + " " + k.period[0] + " " + k.period[1]);
        // Stands for what an earlier choice left behind. GrayAll has to leave the stored period
        // alone whether this name is empty or another file's.
        vintfile = k.before;
        Put(1, 2, "EDITA001.INT");
        for (int i = 0; i < 4; i++)
            Put(1, 16 + i, k.period[i]);
        GrayAll();
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(Get(1, 16 + i), k.want[i]) << 16 + i;
        // The load records the file as the one the period belongs to even where it wrote no
        // period. Without that, choosing the same file in the dialog afterwards would overwrite
        // the stored hours.
        EXPECT_EQ(vintfile, "EDITA001.INT");
        EXPECT_EQ(Choices(1, 10).size(), 3u);
    }

    // The dialog: the same file keeps the period, another writes its own,
    // and an empty one is filled.
    Put(1, 17, "7");
    Choose("EDITA001.INT");
    EXPECT_EQ(Get(1, 17), "7");
    Choose("EDITA002.INT");
    EXPECT_EQ(Get(1, 16), "12/31/90");
    EXPECT_EQ(Get(1, 17), "23");
    // With all four fields emptied, the name of the file is no longer a reason to hold back, so
    // the same file writes its span again.
    for (int f = 16; f <= 19; f++)
        Put(1, f, "");
    Choose("EDITA002.INT");
    EXPECT_EQ(Get(1, 16), "12/31/90");
    EXPECT_EQ(Get(1, 19), "0");

    // A file whose span cannot be read: the stored period stays, and it is
    // read again when chosen again once mended.
    WriteInt("EDITA003.INT", std::string(kStorm) + "cut 600\n");
    Put(1, 2, "EDITA003.INT");
    for (int f = 16; f <= 19; f++)
        Put(1, f, "");
    // The span cannot be read from the shortened file, so the empty fields stay empty instead of
    // taking the span of EDITA002.INT, the file before it.
    GrayAll();
    EXPECT_EQ(Get(1, 16), "");
    WriteInt("EDITA003.INT", kStorm);
    Choose("EDITA003.INT");
    EXPECT_EQ(Get(1, 16), "05/14/91");
    EXPECT_EQ(Get(1, 19), "8");
    fx::TakeMessages();
}

TEST_F(PlotStore, EachGraphTypeGraysWhatItDoesNotTake)
{
    // Fields 4 to 9 are one radio group and stand for graph types 1 to 6. The increment fields
    // stay open for types 4 and 5 only, screen 2 is shown for types 2, 3 and 5, and type 6 takes
    // neither inlets nor a period.
    struct Case {
        int field;
        bool inlets, increment, period;  // grayed
        short pollutants;                // display of screen 2
    } cases[] = {
        {4, false, true, false, 0},  {5, false, true, false, 1},  {6, false, true, false, 1},
        {7, false, false, false, 0}, {8, false, false, false, 1}, {9, true, true, true, 0},
    };
    WriteInt("EDITA001.INT", kStorm);
    // The file comes first because the types that need pollutants are offered only when the chosen
    // file has some.
    Gray(1, 2, "EDITA001.INT");
    for (const Case &k : cases) {
        SCOPED_TRACE(k.field);
        Gray(1, k.field, "T");
        EXPECT_EQ(Grayed(1, 10), k.inlets);
        for (int f = 11; f <= 14; f++)
            EXPECT_EQ(Grayed(1, f), k.increment) << f;
        for (int f = 15; f <= 19; f++)
            EXPECT_EQ(Grayed(1, f), k.period) << f;
        EXPECT_EQ(SI[2].display, k.pollutants);
        // The type is the field number less 3: field 7 gives type 4. The working value and the
        // kept one (with the v) are set together.
        EXPECT_EQ(gtype, k.field - 3);
        EXPECT_EQ(vgtype, k.field - 3);
    }
    // A value of "F" is no choice.
    Gray(1, 4, "F");
    // The 6 is left from the last pass of the loop, field 9. An "F" leaves the type alone because
    // the graying pass visits every radio button, and a later unset one must not clear the type
    // set by an earlier one.
    EXPECT_EQ(gtype, 6);
}

TEST_F(PlotStore, GraphicsModeWithoutAFileOffersHydrographAndFlowVolume)
{
    EXPECT_EQ(calibrate, 0);
    EXPECT_EQ(SI[3].display, 0);
    // No file is stored at this point, so the screen falls back to the types that need no
    // pollutants, 1 and 4.
    PlotBeforeScreen(0, 1, RuleStoreOps);
    EXPECT_EQ(nointfile, 1);
    EXPECT_FALSE(Grayed(1, 4));
    EXPECT_FALSE(Grayed(1, 7));
    for (int f : {5, 6, 8, 9})
        EXPECT_TRUE(Grayed(1, f)) << f;
    EXPECT_EQ(gtype, 1);  // the defaults' hydrograph
    EXPECT_EQ(period, 1);
}

TEST_F(PlotStore, CalibrationModeOffersHydrographAndPollutographOnly)
{
    Load("CALBA");
    EXPECT_EQ(calibrate, 1);
    EXPECT_EQ(SI[3].display, 1);
    // Without a file even the pollutograph, field 5, is grayed in this mode; it opens below once a
    // file with pollutants is chosen.
    for (int f = 5; f <= 9; f++)
        EXPECT_TRUE(Grayed(1, f)) << f;
    WriteInt("EDITA001.INT", kStorm);
    Put(1, 2, "EDITA001.INT");
    GrayAll();
    EXPECT_FALSE(Grayed(1, 4));
    EXPECT_FALSE(Grayed(1, 5));
    for (int f = 6; f <= 9; f++)
        EXPECT_TRUE(Grayed(1, f)) << f;
    // The rows of the observed grid follow field 20.
    EXPECT_EQ(CheckValue(1, 20, "25"), 0);
    EXPECT_EQ(SI[3].nrows, 25);
    // A count of 0 is accepted, but the grid keeps one row.
    EXPECT_EQ(CheckValue(1, 20, "0"), 0);
    EXPECT_EQ(SI[3].nrows, 1);
}

TEST_F(PlotStore, AFileWithoutPollutantsResetsAGraphThatNeedsThem)
{
    WriteInt("EDITA002.INT", kNoPollutants);
    Put(1, 2, "EDITA002.INT");
    // The defaults have the hydrograph set, so it must be cleared for field 5 to be the only type
    // chosen.
    Put(1, 4, "F");
    Put(1, 5, "T");  // a pollutograph
    GrayAll();
    EXPECT_EQ(gtype, 0);
    EXPECT_EQ(vgtype, 0);
    EXPECT_EQ(SI[2].display, 0);
    for (int f : {5, 6, 8, 9})
        EXPECT_TRUE(Grayed(1, f)) << f;
    EXPECT_FALSE(Grayed(1, 7));
    // The stored "T" in field 5 does not satisfy the check, which goes by the derived type, now 0.
    EXPECT_EQ(Check(1, 3), PLOT_MSG_GRAPHTYPE);
    // Opened, the screen shows no graph type chosen.
    PlotBeforeScreen(0, 1, RuleStoreOps);
    EXPECT_EQ(Get(1, 5), "F");
    EXPECT_EQ(gtype, 0);
}

TEST_F(PlotStore, ADamagedInterfaceFileIsReportedAndOffersNothing)
{
    // An empty description means that no file is written, so opening it fails. The list 1:101
    // makes 101 locations, one over the limit. The last file has a sound header but no steps: its
    // two inlets are offered, yet there is no span to write.
    struct Case {
        const char *name;
        std::string description;
        std::string message;
        size_t inlets;
    } cases[] = {
        {"EDITA009.INT", "", "cannot be opened.", 0},
        {"EDITA003.INT", std::string(kStorm) + "cut 300\n",
         "is damaged: it ends inside its header or inside a time step.", 0},
        {"EDITA004.INT", std::string(kStorm) + "cut 600\n",
         "is damaged: it ends inside its header or inside a time step.", 0},
        {"EDITA005.INT", "locations 1:101\nstep 91001 0 60 1\n",
         "holds more than 100 locations or 10 pollutants, more than the graphs take.", 0},
        {"EDITA006.INT", "locations 7 8\n", "holds no time step.", 2},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // A good file first, so that what it offered would show.
        WriteInt("EDITA001.INT", kStorm);
        Choose("EDITA001.INT");
        // A marker that no file could produce, so any write to the period by the damaged file
        // shows.
        Put(1, 16, "kept");
        if (!k.description.empty())
            WriteInt(k.name, k.description);
        fx::TakeMessages();
        Choose(k.name);
        EXPECT_EQ(fx::TakeMessages(), (Strings{std::string("The runoff interface file ") + k.name + " " + k.message}));
        EXPECT_EQ(Choices(1, 10).size(), k.inlets);
        if (k.inlets == 0) {
            EXPECT_EQ(intinfo.nqual, 0);
        }
        EXPECT_EQ(Get(1, 16), "kept");
        // Once mended, choosing it again writes its period.
        WriteInt(k.name, kStorm);
        // The name is the same as in the failed choice, and field 16 is not empty. The period is
        // written all the same, which holds only if a failed read is not remembered as the file
        // the period came from.
        Choose(k.name);
        EXPECT_EQ(Get(1, 16), "05/14/91");
        EXPECT_EQ(Choices(1, 10).size(), 3u);
    }
}

// Positions count from 0 in the order of the file, while the list keeps the order of the stored
// rows: rows "20" and "10" of the file's 10, 20, 30 become 1 and 0.
TEST_F(PlotStore, StoredRowsBecomePositionsInTheFile)
{
    WriteInt("EDITA001.INT", kStorm);
    Gray(1, 2, "EDITA001.INT");
    // Rows 1 to 3 only; a row matching no location is skipped.
    PutRow(1, 10, 1, "20      ");
    PutRow(1, 10, 2, "99      ");
    PutRow(1, 10, 3, "10      ");
    PutRow(1, 10, 4, "30      ");
    // The value passed is empty because this rule reads the rows from the store.
    Gray(1, 10, "");
    // "99" has no match and row 4 is not read, so two of the four rows remain.
    EXPECT_EQ(vninlet, 2);
    EXPECT_EQ(vinlet_ind[0], 1);
    EXPECT_EQ(vinlet_ind[1], 0);
    // The first empty row ends them.
    PutRow(1, 10, 2, "");
    // "10" is still stored in row 3, but the empty row 2 stops the scan before it, leaving one
    // inlet.
    Gray(1, 10, "");
    EXPECT_EQ(vninlet, 1);

    // Pollutant names compare exactly.
    PutRow(2, 1, 1, "LEAD");
    PutRow(2, 1, 2, "tss");
    PutRow(2, 1, 3, "TSS");
    Gray(2, 1, "");
    EXPECT_EQ(vnpoll, 2);
    EXPECT_EQ(vpoll_ind[0], 1);
    EXPECT_EQ(vpoll_ind[1], 0);
}

TEST_F(PlotStore, SelectionChecks)
{
    WriteInt("EDITA001.INT", kStorm);
    Gray(1, 2, "EDITA001.INT");
    EXPECT_EQ(CheckValue(1, 2, ""), PLOT_MSG_INTFILE);
    EXPECT_EQ(CheckValue(1, 2, "EDITA001.INT"), 0);

    gtype = 0;
    EXPECT_EQ(Check(1, 3), PLOT_MSG_GRAPHTYPE);

    // Plotting takes one to three inlets and calibration exactly one. The add_unit flag is set for
    // two inlets alone.
    struct Inlets {
        int calib, n, msg, add;
    } inlets[] = {{0, 0, PLOT_MSG_INLETS, 0}, {0, 1, 0, 0}, {0, 2, 0, 1}, {0, 3, 0, 0},
                  {0, 4, PLOT_MSG_INLETS, 0}, {1, 1, 0, 0}, {1, 2, PLOT_MSG_ONEINLET, 1}};
    for (const Inlets &k : inlets) {
        calibrate = k.calib;
        vninlet = k.n;
        EXPECT_EQ(Check(1, 10), k.msg) << k.calib << " " << k.n;
        // The count is copied to the working value even when the check refuses it, as with 4
        // inlets.
        EXPECT_EQ(ninlet, k.n);
        EXPECT_EQ(add_unit, k.add);
        EXPECT_EQ(vadd_unit, k.add);
    }
    calibrate = 0;

    // Only types 4 and 5 need an increment; type 1 passes with a period of 0.
    struct Increment {
        int type, period, msg;
    } increments[] = {{4, 0, PLOT_MSG_INCREMENT}, {5, 0, PLOT_MSG_INCREMENT}, {5, 3, 0}, {1, 0, 0}, {4, 2, 0}};
    for (const Increment &k : increments) {
        gtype = k.type;
        period = k.period;
        EXPECT_EQ(Check(1, 11), k.msg) << k.type << " " << k.period;
    }

    // A day number is the year times 1000 plus the day of the year. Any day up to 31 passes in any
    // month: 02/31/95 is 31 + 31 = 62, so 95062. Month and day need two digits each, and the
    // separators must be slashes.
    struct Date {
        const char *text;
        int msg;
        long day;
    } dates[] = {{"02/31/95", 0, 95062},       {"05/14/91", 0, 91134}, {"12/31/00", 0, 365},
                 {"2/3/95", PLOT_MSG_BDATE, 0}, {"13/01/95", PLOT_MSG_BDATE, 0},
                 {"12/00/95", PLOT_MSG_BDATE, 0}, {"01-15-95", PLOT_MSG_BDATE, 0}, {"", PLOT_MSG_BDATE, 0}};
    for (const Date &k : dates) {
        // Set to -1 before each text so that a day left by the previous one cannot pass for a
        // result.
        bdate = vbdate = edate = vedate = -1;
        EXPECT_EQ(CheckValue(1, 16, k.text), k.msg) << k.text;
        EXPECT_EQ(CheckValue(1, 18, k.text), k.msg ? PLOT_MSG_EDATE : 0) << k.text;
        if (!k.msg) {
            EXPECT_EQ(bdate, k.day) << k.text;
            EXPECT_EQ(vbdate, k.day);
            EXPECT_EQ(edate, k.day);
            EXPECT_EQ(vedate, k.day);
        }
    }
    EXPECT_EQ(CheckValue(1, 17, "7"), 0);
    // Hours are kept as seconds: 7 * 3600 = 25200.
    EXPECT_FLOAT_EQ(btime, 25200);
    EXPECT_FLOAT_EQ(vbtime, 25200);
    EXPECT_EQ(CheckValue(1, 19, "23"), 0);
    EXPECT_FLOAT_EQ(etime, 82800);
    EXPECT_FLOAT_EQ(vetime, 82800);
}

TEST_F(PlotStore, LandUseNeedsTheRunoffInputOfTheWholeBaseName)
{
    const char *name = "EDITA0012345.INT";
    WriteInt(name, kStorm);
    Put(1, 2, name);
    Put(1, 4, "F");
    Put(1, 9, "T");
    GrayAll();
    vintfile = name;
    // A nonzero count, so that the check can be seen to clear it: type 6 takes no inlets.
    vninlet = 2;
    ASSERT_EQ(gtype, 6);
    EXPECT_EQ(Check(1, 3), PLOT_MSG_LANDUSE);
    EXPECT_EQ(vninlet, 0);
    EXPECT_EQ(inpfile, "EDITA0012345.inp");
    EXPECT_EQ(vinpfile, "EDITA0012345.inp");
    // A file named after the first eight characters of the base name must not satisfy the check.
    fx::Write("EDITA001.inp", "not this one");
    EXPECT_EQ(Check(1, 3), PLOT_MSG_LANDUSE);
    fx::Write("EDITA0012345.inp", "1 1 1 \r\n");
    EXPECT_EQ(Check(1, 3), 0);
    // The folder is dropped, and the dot inside "my.runs" is not taken for the start of the
    // extension.
    EXPECT_EQ(PlotLandUseInput("C:\\my.runs\\EDITA7.INT"), "EDITA7.inp");
}

TEST_F(PlotStore, PollutantChecks)
{
    // With one inlet a plot takes one to three pollutants; with more inlets, or in calibration, it
    // takes exactly one. The message depends on the case: none chosen for two inlets is NOPOLL,
    // while none for one inlet is POLLCOUNT.
    struct Case {
        int calib, inlets, polls, msg;
    } cases[] = {
        {0, 1, 0, PLOT_MSG_POLLCOUNT}, {0, 1, 1, 0}, {0, 1, 3, 0}, {0, 1, 4, PLOT_MSG_POLLCOUNT},
        {0, 2, 0, PLOT_MSG_NOPOLL},    {0, 2, 1, 0}, {0, 2, 2, PLOT_MSG_ONEPOLL}, {0, 3, 2, PLOT_MSG_ONEPOLL},
        {1, 1, 2, PLOT_MSG_ONEPOLL_OBSERVED}, {1, 1, 1, 0},
    };
    for (const Case &k : cases) {
        calibrate = k.calib;
        vninlet = k.inlets;
        vnpoll = k.polls;
        for (int i = 0; i < k.polls; i++)
            vpoll_ind[i] = i;
        EXPECT_EQ(CheckValue(2, 1, ""), k.msg) << k.calib << " " << k.inlets << " " << k.polls;
        EXPECT_EQ(npoll, k.polls);
        EXPECT_EQ(ninlet, k.inlets);
    }
}

TEST_F(PlotStore, TheUnitRule)
{
    WriteInt("EDITA001.INT", "locations 1\n"
                             "pollutant A mg/l 0\n"
                             "pollutant B MG/L 0\n"
                             "pollutant C ug/l 2\n"
                             "pollutant D Mg/l 0\n"
                             "step 91001 0 60 1 1 1 1 1\n");
    Gray(1, 2, "EDITA001.INT");
    // For two pollutants, types 2 and 3 compare the units exactly, so mg/l and MG/L give 0. Type 5
    // takes that same pair as equal, and so does type 2 once there are three pollutants. ug/l
    // differs from mg/l in every case.
    struct Case {
        int type;
        std::vector<int> polls;
        int same;
    } cases[] = {
        {2, {0}, 1},       {2, {0, 1}, 0},    {3, {0, 3}, 0},    {5, {0, 1}, 1},
        {5, {0, 2}, 0},    {2, {0, 1, 3}, 1}, {2, {0, 1, 2}, 0}, {5, {2, 0, 1}, 0},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(PlotSameUnit((int)k.polls.size(), k.polls.data(), k.type), k.same) << k.type;
        // After a passing pollutant check, and in the replay.
        gtype = vgtype = k.type;
        // One inlet lets one to three pollutants through the check, which has to pass before
        // same_unit is worth comparing.
        vninlet = 1;
        vnpoll = (int)k.polls.size();
        for (size_t i = 0; i < k.polls.size(); i++)
            vpoll_ind[i] = k.polls[i];
        ASSERT_EQ(CheckValue(2, 1, ""), 0);
        EXPECT_EQ(same_unit, k.same);
        EXPECT_EQ(vsame_unit, k.same);
        // Spoiled on purpose: the right value afterwards can only have come from PlotUseKept.
        same_unit = -1;
        PlotUseKept();
        EXPECT_EQ(same_unit, k.same);
    }
}

TEST_F(PlotStore, ObservedRows)
{
    Load("CALBA");
    // Rows of columns 1 to 6 ("-" for a blank cell).
    struct Case {
        // One string is one row and one character one cell; a space in it is stored as two blanks,
        // which count as empty. An empty row after a complete one ends the scan, so the unfinished
        // "9-----" below it is not reported.
        std::vector<std::string> rows;
        int msg, col, row, complete;
    } cases[] = {
        {{"------"}, PLOT_MSG_OBSERVED, 1, 1, 0},
        {{"  - - "}, PLOT_MSG_OBSERVED, 1, 1, 0},
        {{"951401", "95140-"}, PLOT_MSG_OBSERVED, 6, 2, 1},
        {{"9-1401"}, PLOT_MSG_OBSERVED, 2, 1, 0},
        {{"951401", "------", "9-----"}, 0, 0, 0, 1},
        {{"951401", "951412", "951423"}, 0, 0, 0, 3},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.rows[0]);
        SI[3].nrows = (short)k.rows.size();
        for (size_t r = 0; r < k.rows.size(); r++)
            for (int c = 1; c <= 6; c++) {
                char ch = k.rows[r][c - 1];
                PutRow(3, c, (int)r + 1, ch == '-' ? "" : ch == ' ' ? "  " : std::string(1, ch));
            }
        observe_nrows = -1;
        RuleFailure f = PlotObservedCheck();
        EXPECT_EQ(f.msg, k.msg);
        // Column and row count from 1 and name the first empty cell, as column 6 of row 2 for
        // "95140-"; both are 0 when the check passes.
        EXPECT_EQ(f.field, k.col);
        EXPECT_EQ(f.row, k.row);
        EXPECT_EQ(observe_nrows, k.complete);
    }
}

TEST_F(PlotStore, TheObservedGridNamesTheFilesPollutants)
{
    Load("CALBA");
    WriteInt("EDITA001.INT", kStorm);
    Gray(1, 2, "EDITA001.INT");
    PlotBeforeScreen(0, 3, RuleStoreOps);
    // The flow unit follows the file: ft3/s here, m3/s for the second file, which is metric.
    EXPECT_STREQ(MemText(SI[3].CI[6].label), "Flow\n(ft3/s)");
    EXPECT_STREQ(MemText(SI[3].CI[7].label), "TSS\n(mg/l)");
    EXPECT_STREQ(MemText(SI[3].CI[8].label), "LEAD\n(ug/l)");
    EXPECT_STREQ(MemText(SI[3].CI[1].label), "Year\n(yy)");
    // Columns 7 to 16 make room for ten pollutants. This file fills 7 and 8; the rest are grayed
    // with a blank heading.
    for (int c = 7; c <= 16; c++) {
        EXPECT_EQ(Grayed(3, c), c > 8) << c;
        if (c > 8) {
            EXPECT_STREQ(MemText(SI[3].CI[c].label), "         ") << c;
        }
    }
    WriteInt("EDITA002.INT", kNoPollutants);
    Gray(1, 2, "EDITA002.INT");
    PlotBeforeScreen(0, 3, RuleStoreOps);
    EXPECT_STREQ(MemText(SI[3].CI[6].label), "Flow\n(m3/s)");
    // The TSS heading from the file before has to be blanked, not just grayed.
    EXPECT_STREQ(MemText(SI[3].CI[7].label), "         ");
    for (int c = 7; c <= 16; c++)
        EXPECT_TRUE(Grayed(3, c)) << c;
}

// Run replays one selection after another from the store alone: each draws
// what it holds itself, nothing that the one before derived.
TEST_F(PlotStore, EachReplayedSelectionDerivesItsOwnState)
{
    WriteInt("EDITA001.INT", kStorm);
    fx::Write("EDITA001.inp", "1 1 1 \r\n");
    // The order matters. The defaults are read before the selection's own values go on top, the
    // kept values are reset before graying and the checks fill them again, and PlotUseKept comes
    // last to make them the working ones. Grayed fields are left unchecked, as they do not apply
    // to the graph type.
    auto replay = [&](const std::function<void()> &fill) {
        Readfile(TreePath("resources/PLOTA/PLOTA.DF").c_str());
        fill();
        vintfile = Get(1, 2);
        PlotKeptReset();
        GrayAll();
        for (int c = 1; c <= SI[1].ncontrols; c++)
            if (!Grayed(1, c))
                Check(1, c);
        PlotUseKept();
    };
    replay([] {
        Put(1, 2, "EDITA001.INT");
        Put(1, 4, "F");
        Put(1, 9, "T");
    });
    EXPECT_EQ(gtype, 6);
    EXPECT_EQ(intfile, "EDITA001.INT");
    EXPECT_EQ(inpfile, "EDITA001.inp");

    // No graph type and no increment of its own: it draws nothing.
    replay([] {
        // Clearing fields 4 and 12 takes away the graph type and increment that the defaults
        // supply, so a 6 left in gtype by the replay before would show.
        Put(1, 2, "EDITA001.INT");
        Put(1, 4, "F");
        Put(1, 12, "F");
    });
    EXPECT_EQ(gtype, 0);
    EXPECT_EQ(period, 0);
    EXPECT_EQ(ninlet, 0);

    // Its own inlet and its stored (shortened) period.
    replay([] {
        // Field 4 is not touched, so the hydrograph of the defaults, type 1, applies.
        Put(1, 2, "EDITA001.INT");
        PutRow(1, 10, 1, "30      ");
        Put(1, 16, "05/14/91");
        Put(1, 17, "7");
        Put(1, 18, "05/14/91");
        Put(1, 19, "8");
    });
    EXPECT_EQ(gtype, 1);
    EXPECT_EQ(ninlet, 1);
    EXPECT_EQ(inlet_ind[0], 2);
    EXPECT_EQ(bdate, 91134);
    // Hour 7 is the stored one; the file itself starts at hour 6.
    EXPECT_FLOAT_EQ(btime, 7 * 3600);
    EXPECT_FLOAT_EQ(etime, 8 * 3600);
}

}  // namespace
