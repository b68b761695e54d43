// The grid's row tools without their dialogs: the arithmetic on a column's
// cells and the shifting of rows for insertion and deletion.  Cells are read
// and stored through the caller's functions.
#ifndef ARITHCORE_H
#define ARITHCORE_H

#include <functional>
#include <string>

// Operations, in the order of the dialog's radio buttons.
enum { ARITH_ADD = 1, ARITH_SUBTRACT = 2, ARITH_MULTIPLY = 3, ARITH_DIVIDE = 4 };

// Results of arithrows.
enum { ARITH_OK = 0, ARITH_DIVZERO = 1, ARITH_NOTFINITE = 2 };

// The decimal number at the start of a text: leading blanks and tabs are
// skipped, an optional sign, digits with an optional point and an optional
// exponent; the conversion stops at the first character that cannot
// continue it.  0 for an empty or non-numeric text.
double leadingnumber(const char *text);

// value op operand in double precision; ARITH_DIVZERO for a division by 0
// and ARITH_NOTFINITE for a result that is not a finite number.
int arithcompute(double value, int op, double operand, double *result);

// A result as the cell stores it: "%g".
std::string arithformat(double v);

typedef std::function<std::string(int row)> RowReader;
typedef std::function<void(int row, const std::string &text)> RowWriter;

// The arithmetic on rows from..to (none when from > to).  Every result is
// worked out first; when one of them fails, nothing is stored and the
// failure is returned, else every row is stored and ARITH_OK returned.
int arithrows(int from, int to, int op, double operand, const RowReader &get, const RowWriter &put);

typedef std::function<std::string(int field, int row)> FieldRowReader;
typedef std::function<void(int field, int row, const std::string &text)> FieldRowWriter;
typedef std::function<bool(int field)> FieldFilter;

// Inserting after `row` (0 = before row 1): rows row+1..nrows of every field
// that `shifts` accepts move down one; the inserted row keeps what the store
// holds there.  1 when done, 0 when nrows has reached maxrows.
int rowinsert(int nfields, int nrows, int row, int maxrows, const FieldFilter &shifts, const FieldRowReader &get,
              const FieldRowWriter &put);

// Deleting `row`: rows row+1..nrows move up one; the last row's value stays
// beyond the new row count.  2 when done, 0 for row 0 (or a row beyond
// nrows).
int rowdelete(int nfields, int nrows, int row, const FieldFilter &shifts, const FieldRowReader &get,
              const FieldRowWriter &put);

#endif
