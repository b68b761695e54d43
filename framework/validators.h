// The character validators of the field types, the date check, the range
// rule of the default field check and the plain decimal number of a text.
// None of them needs a window.
#ifndef VALIDATORS_H
#define VALIDATORS_H

// Each validator gives 0 when the text is acceptable, else the 1-based
// position of the first unacceptable character (leading blanks counted).
// A real or integer text whose number no finite single-precision value
// holds is refused at its last character.
int AlphaValidate(const char *szString);
int RealValidate(const char *szString);
int IntValidate(const char *szString);
int DateValidate(const char *szString);

// 0 for a valid "mm/dd/yy" date (or an empty text), else a position: the
// first bad character, or the text's length + 1 when the date as a whole
// is wrong (month, day, separators or the two-digit year).
int Chkmmddyy(const char *szString);

// The validator of a field type: 1 real, 2 integer, 4 date, others text.
int ValidateByType(int fieldtype, const char *szString);

// The range and date steps of the default field check: 1 when a field of
// this type and range fails with the number d (converted from text), else 0.
// min = max = 0: no range; min <= max: min..max; min > max: max..min
// without 0.  A date field also fails when Chkmmddyy rejects the text.
int RangeFails(int fieldtype, double min, double max, double d, const char *text);

// The plain decimal number a text begins with (leading blanks, a sign,
// digits, a point, an exponent E, e, D or d); 0 when it begins with none.
double DecimalValue(const char *text);

// True when that number (0 for a text without one) is no larger than the
// largest single-precision value (about 3.4e38), as the deck writer has it.
bool FitsSingle(const char *text);

#endif
