// Day numbers of the runoff interface file and the graphs: the day number
// yy * 1000 + day of the year (yy the two-digit year), the month index
// yy * 12 + month, and a continuous count of days for durations that cross
// a new year.
//
// Window-free.  Leap years follow the Gregorian rule (divisible by 4 and not
// by 100, or by 400).  julday applies it to 1900 + yy, cvjulday, day2month and
// the day count to yy itself: the two agree for yy 1 to 99 and differ for yy
// 0, a common year for julday (1900) and a leap year for the others.
#ifndef DAYNUM_H
#define DAYNUM_H

// The day number of a date: yy * 1000 + the lengths of months 1 to mm - 1 +
// dd (months past 12 add nothing more; dd is not checked).
long julday(int yy, int mm, int dd);

// The date of a day number.  A day of the year beyond the year's length gives
// month 0 and day 0; a day of 0 or less gives month 1 with that day.
void cvjulday(long jday, int *yy, int *mm, int *dd);

// The month index of a day number (the month 0 when its day lies beyond the
// year's length).
void day2month(long jday, int *mon);

// The year and month of a month index; a multiple of 12 is month 12 of the
// year before the quotient.
void cvmonth(int mon, int *yy, int *mm);

// Days from day 1 of year 0 (count 0) to the day number's day, by the
// calendar of cvjulday: the day after the last day of a year counts one more
// than it, so the difference of two counts is the days elapsed also across
// a new year.  The day of the year is taken as it stands (a day beyond the
// year's length counts into the next year).
long daycount(long jday);

// The day number of a count (days of the year 1 to 365, or 366 in a leap
// year): the inverse of daycount for every day number of a real date.
long countday(long count);

// The continuous hour scale: daycount(jday) * 24 + seconds / 3600.
double dayhours(long jday, double seconds);

#endif
