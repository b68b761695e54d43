// Text to number: the one scanner of the decimal numbers that values, deck
// cards and grid cells hold.
//
// Window-free.  A number is an optional sign, digits with an optional point
// and more digits (at least one digit in all), and an exponent when its mark
// is followed by digits (after an optional sign); the scan takes the longest
// such start of the text.  Nothing else (no "inf", "nan" or hexadecimal) is
// a number.  Callers differ in two things, which each call names: the blanks
// passed over before the number, and whether FORTRAN's "D" marks an exponent
// as "E" does.  A text that begins with no number, an empty or blank one
// among them, gives 0.
#ifndef TEXTNUM_H
#define TEXTNUM_H

#include <stddef.h>

// The blanks a scan passes over before the number.
#define NUMBER_SPACES " "
#define NUMBER_BLANKS " \t"
#define NUMBER_WHITE " \t\n\v\f\r"  // isspace's set in the C locale

enum NumberExponent { EXPONENT_E, EXPONENT_E_OR_D };

// The number at the start of text, after any characters of `blanks`, into
// *value; the characters it took, the blanks before it included.  0 (and
// *value 0) when the text begins with no number; a null text has none.
size_t ScanNumber(const char *text, const char *blanks, NumberExponent exponent, double *value);

// The same number alone; 0 when there is none.
double TextNumber(const char *text, const char *blanks, NumberExponent exponent);

// The integer at the start of text, after any characters of `blanks`: an
// optional sign and the digits up to the first non-digit, held to
// -2147483647 .. 2147483647 (never wrapped); 0 when there are no digits.
long TextInteger(const char *text, const char *blanks);

#endif
