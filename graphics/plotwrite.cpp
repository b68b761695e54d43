// window-free
// The graph command file's lines.  The graph writers are in plotseries.cpp
// (time series), plottotals.cpp (period totals, land use) and plotcalib.cpp
// (the calibration lines).
#include "plotwrite.h"

#include <stdarg.h>

#include "plotseries.h"

void GraphFile::Line(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    text += PlotVFormat(fmt, ap);
    va_end(ap);
    text += "\r\n";
}
