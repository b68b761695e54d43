// window-free: unit conversions to metric base units.
#include "convers.h"

#include "textnum.h"

#include <stdlib.h>
#include <string.h>

#include <string>

double convvalue(const char *value) { return TextNumber(value, NUMBER_SPACES, EXPONENT_E_OR_D); }

namespace {
bool Is(const char *units, const char *name) { return units && strcmp(units, name) == 0; }
}  // namespace

double convtom(const char *value, const char *units)
{
    double v = convvalue(value);
    // 10 feet gives 10 * 12 * 0.0254 = 3.048 m.
    if (Is(units, "feet"))
        return v * 12 * 0.0254;
    if (Is(units, "inches"))
        return v * 0.0254;
    return v;
}

double convtompers(const char *value, const char *units)
{
    double v = convvalue(value);
    if (Is(units, "ft/s"))
        return v * 12 * 0.0254;
    return v;
}

double convtog(const char *value, const char *units)
{
    double v = convvalue(value);
    if (Is(units, "lbs"))
        return v * 453.59237;
    return v;
}

double convtogpers(const char *value, const char *units)
{
    double v = convvalue(value);
    // 31536000 is 365 * 86400, the seconds in a year without a leap day.
    if (Is(units, "lbs/yr"))
        return v * 453.59237 / 31536000;
    return v;
}

double convtogpersperm2(const char *value, const char *units)
{
    double v = convvalue(value);
    if (Is(units, "lbs/yr/m2"))
        return v * 453.59237 / 31536000;
    return v;
}

double convtoK(const char *value, const char *units)
{
    double v = convvalue(value);
    if (Is(units, "F"))
        return (v - 32) / 1.8 + 273.16;
    if (Is(units, "C"))
        return v + 273.16;
    return v;
}

double convtopers(const char *value, const char *units)
{
    double v = convvalue(value);
    // A half-life becomes a first-order rate through 0.693, about ln 2: 24 hrs gives 0.693 /
    // 86400, about 8.02e-6 per second. Zero, which is also what text without a number reads as,
    // gives 0 instead of a division by zero.
    if (Is(units, "T 1/2 hrs"))
        return v == 0 ? 0 : 0.693 / (v * 3600);
    if (Is(units, "T 1/2 days"))
        return v == 0 ? 0 : 0.693 / (v * 86400);
    return v;
}
