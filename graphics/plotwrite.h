// window-free
// The graph writers: each appends its graph block (the header with its first
// set, then the further sets) to the graph command file being built, from
// the graph selection state (plotstate.h).  The command file's lines end
// with CR LF.
#ifndef PLOTWRITE_H
#define PLOTWRITE_H

#include <string>

// The graph command file "plotview.tmp" as it is built; Run writes it out
// whole.
struct GraphFile {
    std::string text;
    // Appends one line: the formatted text, its control characters (below
    // 0x20, and 0x7F) as blanks, and CR LF.
    void Line(const char *fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
};

// The writer of each graph type (gtype 1 to 6), and the calibration lines
// that follow the one graph of a calibration run.
void hydrograph(GraphFile &fp);
void pollotograph(GraphFile &fp);
void loadograph(GraphFile &fp);
void flowvolume(GraphFile &fp);
void loading(GraphFile &fp);
void landuse(GraphFile &fp);
void observe(GraphFile &fp);

#endif
