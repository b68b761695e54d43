// window-free
// The graph command file's lines.  The graph writers are in plotseries.cpp
// (time series), plottotals.cpp (period totals, land use) and plotcalib.cpp
// (the calibration lines).
#include "plotwrite.h"

#include <stdarg.h>

#include "plotseries.h"

void GraphFile::Line(const char *fmt, ...)
{
    size_t from = text.size();
    va_list ap;
    va_start(ap, fmt);
    text += PlotVFormat(fmt, ap);
    va_end(ap);
    // Names, units and descriptions come from outside files: a control
    // character among them (a CR LF in a unit, say) would end the line
    // early and the rest would read as a line of its own.
    for (size_t i = from; i < text.size(); i++)
        if ((unsigned char)text[i] < 0x20 || text[i] == 0x7F)
            text[i] = ' ';
    text += "\r\n";
}
