// window-free: row arithmetic and row shifting of the grid.
#include "arithcore.h"

#include "textnum.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <vector>

double leadingnumber(const char *text) { return TextNumber(text, NUMBER_BLANKS, EXPONENT_E); }

int arithcompute(double value, int op, double operand, double *result)
{
    double r;
    switch (op) {
    case ARITH_ADD: r = value + operand; break;
    case ARITH_SUBTRACT: r = value - operand; break;
    case ARITH_MULTIPLY: r = value * operand; break;
    case ARITH_DIVIDE:
        if (operand == 0)
            return ARITH_DIVZERO;
        r = value / operand;
        break;
    default: r = value; break;
    }
    if (!isfinite(r))
        return ARITH_NOTFINITE;
    *result = r;
    return ARITH_OK;
}

std::string arithformat(double v)
{
    char buf[64];
    snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

int arithrows(int from, int to, int op, double operand, const RowReader &get, const RowWriter &put)
{
    // Tested before any row is read, so a division by 0 is reported even for an empty range.
    if (op == ARITH_DIVIDE && operand == 0)
        return ARITH_DIVZERO;
    std::vector<std::string> results;
    for (int row = from; row <= to; row++) {
        double r = 0;
        int rc = arithcompute(leadingnumber(get(row).c_str()), op, operand, &r);
        if (rc != ARITH_OK)
            return rc;
        results.push_back(arithformat(r));
    }
    for (int row = from; row <= to; row++)
        put(row, results[row - from]);
    return ARITH_OK;
}

int rowinsert(int nfields, int nrows, int row, int maxrows, const FieldFilter &shifts, const FieldRowReader &get,
              const FieldRowWriter &put)
{
    if (nrows >= maxrows)
        return 0;
    for (int f = 1; f <= nfields; f++) {
        if (!shifts(f))
            continue;
        // Runs from the last row upward: with 3 rows and row 1, row 3 goes to 4, then 2 to 3. The
        // other direction would spread row 2 over the rows below.
        for (int k = nrows; k >= row + 1; k--)
            put(f, k + 1, get(f, k));
    }
    return 1;
}

int rowdelete(int nfields, int nrows, int row, const FieldFilter &shifts, const FieldRowReader &get,
              const FieldRowWriter &put)
{
    if (row < 1 || row > nrows)
        return 0;
    for (int f = 1; f <= nfields; f++) {
        if (!shifts(f))
            continue;
        // Ascending, so each source is read before it is replaced: deleting row 2 of 4 copies 3 to
        // 2, then 4 to 3.
        for (int k = row; k <= nrows - 1; k++)
            put(f, k, get(f, k + 1));
    }
    return 2;
}
