// Day numbers, month indexes and the continuous day count: the calendar's
// cases, leap years, year ends and the year-0 difference of the two rules.
#include <gtest/gtest.h>

#include "daynum.h"

namespace {

TEST(DayNumbers, JuldayTakesYearZeroAs1900)
{
    struct Case {
        int yy, mm, dd;
        long jday;
    } cases[] = {
        {90, 3, 1, 90060}, {92, 3, 1, 92061}, {0, 3, 1, 60},   {96, 12, 31, 96366},
        {95, 12, 31, 95365}, {90, 1, 1, 90001}, {4, 2, 29, 4060}, {99, 12, 31, 99365},
        {90, 13, 1, 90366},  // months past 12 add nothing more
    };
    for (const Case &c : cases)
        EXPECT_EQ(julday(c.yy, c.mm, c.dd), c.jday) << c.yy << "/" << c.mm << "/" << c.dd;
}

TEST(DayNumbers, CvjuldayTakesYearZeroAsLeap)
{
    struct Case {
        long jday;
        int yy, mm, dd;
    } cases[] = {
        {60, 0, 2, 29},     {90060, 90, 3, 1},  {90366, 90, 0, 0}, {90001, 90, 1, 1},
        {90365, 90, 12, 31}, {92366, 92, 12, 31}, {92060, 92, 2, 29}, {366, 0, 12, 31},
        {90000, 90, 1, 0},   // a day of 0 reaches January with day 0
        {90999, 90, 0, 0},
    };
    for (const Case &c : cases) {
        int yy = -1, mm = -1, dd = -1;
        cvjulday(c.jday, &yy, &mm, &dd);
        EXPECT_EQ(yy, c.yy) << c.jday;
        EXPECT_EQ(mm, c.mm) << c.jday;
        EXPECT_EQ(dd, c.dd) << c.jday;
    }
}

TEST(DayNumbers, MonthIndexes)
{
    struct Case {
        long jday;
        int mon;
    } cases[] = {
        {90365, 90 * 12 + 12}, {90001, 90 * 12 + 1}, {90366, 90 * 12}, {92366, 92 * 12 + 12}, {60, 2},
    };
    for (const Case &c : cases) {
        int mon = -1;
        day2month(c.jday, &mon);
        EXPECT_EQ(mon, c.mon) << c.jday;
    }
    struct Back {
        int mon, yy, mm;
    } backs[] = {{90 * 12 + 12, 90, 12}, {90 * 12 + 1, 90, 1}, {91 * 12, 90, 12}, {12, 0, 12}, {1, 0, 1}};
    for (const Back &b : backs) {
        int yy = -1, mm = -1;
        cvmonth(b.mon, &yy, &mm);
        EXPECT_EQ(yy, b.yy) << b.mon;
        EXPECT_EQ(mm, b.mm) << b.mon;
    }
}

TEST(DayNumbers, DayCountRunsOnAcrossYearEnds)
{
    struct Case {
        long from, to, days;
    } cases[] = {
        {90365, 91001, 1}, {92366, 93001, 1}, {366, 1001, 1},  // year 0 is a leap year here
        {99365, 99001, -364}, {90001, 90365, 364}, {90060, 92060, 730}, {1, 4001, 365 * 4 + 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(daycount(c.to) - daycount(c.from), c.days) << c.from << " " << c.to;
    EXPECT_EQ(daycount(1), 0);
    // Hours across a new year: 23:00 of 12/31/90 to 01:00 of 01/01/91.
    EXPECT_DOUBLE_EQ(dayhours(91001, 3600) - dayhours(90365, 23 * 3600), 2.0);

    // countday is the inverse over every real day, and counts are consecutive.
    long expect = daycount(1);
    int bad = 0;
    for (int yy = 0; yy <= 99; yy++) {
        int len = (yy % 4 == 0) ? 366 : 365;
        for (int d = 1; d <= len; d++) {
            long j = yy * 1000L + d;
            bad += daycount(j) != expect || countday(expect) != j;
            expect++;
        }
    }
    EXPECT_EQ(bad, 0);
}

}  // namespace
