// window-free: day numbers, month indexes and the continuous day count.
#include "daynum.h"

namespace {

const int kMonthDays[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// Counts are taken in 64 bits whatever a long is (32 bits on Windows).
typedef long long wide;

int IsLeap(wide y) { return ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0) ? 1 : 0; }

wide FloorDiv(wide a, wide b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

// Leap years in [1, x] for x >= 0, extended to any x by floor division.
wide LeapsTo(wide x) { return FloorDiv(x, 4) - FloorDiv(x, 100) + FloorDiv(x, 400); }

// Days of the years before year y, counted from year 0 (negative for y < 0).
wide DaysBefore(wide y) { return 365 * y + LeapsTo(y - 1) + 1; }

// The month (1-12) in which day d of a year falls, and the day within it; 0
// and 0 beyond the year's length.
void MonthOf(int leap, long d, int *mm, int *dd)
{
    long total = 0;
    *mm = 0;
    *dd = 0;
    for (int m = 0; m < 12; m++) {
        long before = total;
        total += kMonthDays[leap][m];
        if (total >= d) {
            *mm = m + 1;
            *dd = (int)(d - before);
            return;
        }
    }
}

}  // namespace

long julday(int yy, int mm, int dd)
{
    int leap = IsLeap(1900 + (wide)yy);
    wide j = (wide)yy * 1000;
    for (int m = 1; m < mm && m <= 12; m++)
        j += kMonthDays[leap][m - 1];
    return (long)(j + dd);
}

void cvjulday(long jday, int *yy, int *mm, int *dd)
{
    *yy = (int)(jday / 1000);
    MonthOf(IsLeap(*yy), jday % 1000, mm, dd);
}

void day2month(long jday, int *mon)
{
    int yy, mm, dd;
    cvjulday(jday, &yy, &mm, &dd);
    *mon = yy * 12 + mm;
}

void cvmonth(int mon, int *yy, int *mm)
{
    *yy = (mon % 12 != 0) ? mon / 12 : mon / 12 - 1;
    *mm = mon - 12 * *yy;
}

long daycount(long jday)
{
    wide yy = FloorDiv(jday, 1000);
    wide d = jday - yy * 1000;
    return (long)(DaysBefore(yy) + d - 1);
}

long countday(long count)
{
    wide yy = FloorDiv((wide)count * 400, 146097);
    while (DaysBefore(yy) > count)
        yy--;
    while (DaysBefore(yy + 1) <= count)
        yy++;
    return (long)(yy * 1000 + (count - DaysBefore(yy)) + 1);
}

double dayhours(long jday, double seconds) { return (double)daycount(jday) * 24.0 + seconds / 3600.0; }
