// window-free: the one scanner of decimal numbers in texts.
#include "textnum.h"

#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

const char *PastBlanks(const char *p, const char *blanks)
{
    // strchr also finds the terminating NUL, so without the *p test the loop would run past the
    // end of the text.
    while (*p && strchr(blanks, *p))
        p++;
    return p;
}

}  // namespace

size_t ScanNumber(const char *text, const char *blanks, NumberExponent exponent, double *value)
{
    *value = 0;
    if (!text)
        return 0;
    const char *p = PastBlanks(text, blanks);
    // The number as strtod reads it: a "D" exponent is given as "e".
    std::string num;
    if (*p == '+' || *p == '-')
        num += *p++;
    // Counts digits on both sides of the point, so "5." and ".5" are numbers but "-" and "." are
    // not.
    int digits = 0;
    while (Digit(*p)) {
        num += *p++;
        digits++;
    }
    if (*p == '.') {
        num += *p++;
        while (Digit(*p)) {
            num += *p++;
            digits++;
        }
    }
    if (digits == 0)
        return 0;
    bool mark = *p == 'e' || *p == 'E' || (exponent == EXPONENT_E_OR_D && (*p == 'd' || *p == 'D'));
    if (mark) {
        // Looks ahead without moving p: in "2e+" no digit follows, so the value is 2 and the count
        // 1.
        const char *e = p + 1;
        std::string exp = "e";
        if (*e == '+' || *e == '-')
            exp += *e++;
        if (Digit(*e)) {
            while (Digit(*e))
                exp += *e++;
            num += exp;
            p = e;
        }
    }
    *value = strtod(num.c_str(), 0);
    return (size_t)(p - text);
}

double TextNumber(const char *text, const char *blanks, NumberExponent exponent)
{
    // Needs no initial value, as ScanNumber sets it to 0 before it can fail.
    double v;
    ScanNumber(text, blanks, exponent, &v);
    return v;
}

long TextInteger(const char *text, const char *blanks)
{
    if (!text)
        return 0;
    const char *p = PastBlanks(text, blanks);
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        p++;
    }
    const long long limit = 2147483647LL;
    long long v = 0;
    while (Digit(*p)) {
        // Once v passes the limit, later digits are skipped but not added, so v cannot overflow:
        // "99999999999" stops at 9999999999 and is then cut to 2147483647.
        if (v <= limit)
            v = v * 10 + (*p - '0');
        p++;
    }
    if (v > limit)
        v = limit;
    return (long)(negative ? -v : v);
}
