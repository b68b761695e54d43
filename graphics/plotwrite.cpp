// window-free
// The graph command file's lines.  The graph writers are not written yet:
// each writes nothing.
#include "plotwrite.h"

#include <stdarg.h>
#include <stdio.h>

void GraphFile::Line(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    va_list ap2;
    va_copy(ap2, ap);
    int n = vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    if (n > 0) {
        size_t at = text.size();
        text.resize(at + (size_t)n + 1);
        vsnprintf(&text[at], (size_t)n + 1, fmt, ap2);
        text.resize(at + (size_t)n);
    }
    va_end(ap2);
    text += "\r\n";
}

void hydrograph(GraphFile &) {}
void pollotograph(GraphFile &) {}
void loadograph(GraphFile &) {}
void flowvolume(GraphFile &) {}
void loading(GraphFile &) {}
void landuse(GraphFile &) {}
void observe(GraphFile &) {}
