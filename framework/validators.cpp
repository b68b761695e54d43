// window-free: character validators, the date check and the range rule.
#include "validators.h"

#include "textnum.h"

#include <cmath>
#include <limits>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Days of each month; February has 29 in every year (the year is not read).
const int kMonthDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The date scan shared by DateValidate and Chkmmddyy: digits, at most two in
// a row; "-" or "/" after at least one digit, at most two of them.  Gives
// the bad position or 0, and what was seen.
struct DateScan {
    int bad = 0;        // 1-based position of the first bad character
    int seps = 0;       // separators seen
    int run = 0;        // digits since the last separator
    int value = 0;      // their value
    int month = 0, day = 0;
    bool any = false;   // a character other than a leading blank was seen
};

DateScan ScanDate(const char *s)
{
    DateScan d;
    if (!s)
        return d;
    for (int i = 0; s[i]; i++) {
        char ch = s[i];
        if (ch == ' ' && !d.any)
            continue;
        d.any = true;
        if (IsDigit(ch) && d.run < 2) {
            d.run++;
            d.value = d.value * 10 + (ch - '0');
        } else if ((ch == '-' || ch == '/') && d.run > 0 && d.seps < 2) {
            if (d.seps == 0)
                d.month = d.value;
            else
                d.day = d.value;
            d.seps++;
            d.run = 0;
            d.value = 0;
        } else {
            d.bad = i + 1;
            return d;
        }
    }
    return d;
}

// A number that no single-precision value holds (beyond about 3.4e38) is
// refused like a bad character, at its last one: the engine reads every
// number into one, and the deck would carry "inf".  Gives that position or 0.
int BeyondSingle(const char *s) { return FitsSingle(s) ? 0 : (int)strlen(s); }

}  // namespace

int AlphaValidate(const char *) { return 0; }

int RealValidate(const char *s)
{
    if (!s)
        return 0;
    bool started = false, signcounted = false, exponent = false, point = false;
    for (int i = 0; s[i]; i++) {
        char ch = s[i];
        if (ch == ' ') {
            if (!started)
                continue;
            return i + 1;
        }
        started = true;
        if (IsDigit(ch))
            continue;
        if (ch == '-' || ch == '+') {
            // A sign at the very start is free; one more may follow later
            // (the exponent's).
            if (signcounted)
                return i + 1;
            if (i > 0)
                signcounted = true;
        } else if (ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd') {
            if (exponent)
                return i + 1;
            exponent = true;
        } else if (ch == '.') {
            if (point)
                return i + 1;
            point = true;
        } else {
            return i + 1;
        }
    }
    return BeyondSingle(s);
}

int IntValidate(const char *s)
{
    if (!s)
        return 0;
    bool started = false;
    for (int i = 0; s[i]; i++) {
        char ch = s[i];
        if (ch == ' ') {
            if (!started)
                continue;
            return i + 1;
        }
        started = true;
        if (IsDigit(ch))
            continue;
        // A sign only as the very first character of the text.
        if ((ch == '-' || ch == '+') && i == 0)
            continue;
        return i + 1;
    }
    return BeyondSingle(s);
}

int DateValidate(const char *s) { return ScanDate(s).bad; }

int Chkmmddyy(const char *s)
{
    DateScan d = ScanDate(s);
    if (d.bad)
        return d.bad;
    if (!d.any)
        return 0;  // an empty date
    int len = (int)strlen(s);
    if (d.seps != 2 || d.run != 2)
        return len + 1;
    if (d.month < 1 || d.month > 12)
        return len + 1;
    if (d.day < 1 || d.day > kMonthDays[d.month - 1])
        return len + 1;
    return 0;
}

int ValidateByType(int fieldtype, const char *s)
{
    switch (fieldtype) {
    case 1: return RealValidate(s);
    case 2: return IntValidate(s);
    case 4: return DateValidate(s);
    default: return AlphaValidate(s);
    }
}

int RangeFails(int fieldtype, double min, double max, double d, const char *text)
{
    if (fieldtype == 4 && Chkmmddyy(text ? text : ""))
        return 1;
    if (min == 0 && max == 0)
        return 0;
    if (min <= max)
        return (d < min || d > max) ? 1 : 0;
    if (min > max)
        return (d > min || d < max || d == 0) ? 1 : 0;
    return 0;
}

double DecimalValue(const char *text) { return TextNumber(text, NUMBER_BLANKS, EXPONENT_E_OR_D); }

bool FitsSingle(const char *text)
{
    // The deck writer's rule: a value above the largest single is infinite,
    // even where it would round down to it.
    double d = DecimalValue(text);
    return std::isfinite(d) && std::fabs(d) <= (double)std::numeric_limits<float>::max();
}
