// Unit conversions: a field's text in the units of its units choice, as a
// number in metric base units.  Units are compared exactly (case counts);
// units not listed give the plain number.
#ifndef CONVERS_H
#define CONVERS_H

// The decimal number a text begins with ("1.5D3" is 1500); 0 when none.
double convvalue(const char *value);

double convtom(const char *value, const char *units);          // "feet", "inches"
double convtompers(const char *value, const char *units);      // "ft/s"
double convtog(const char *value, const char *units);          // "lbs"
double convtogpers(const char *value, const char *units);      // "lbs/yr"
double convtogpersperm2(const char *value, const char *units); // "lbs/yr/m2"
double convtoK(const char *value, const char *units);          // "F", "C"
double convtopers(const char *value, const char *units);       // "T 1/2 hrs", "T 1/2 days"

#endif
