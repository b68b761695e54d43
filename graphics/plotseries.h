// window-free
// The time-series graphs (hydrograph, pollutograph, loadograph): one set per
// chosen inlet, or per chosen inlet and pollutant, with one point per time
// step of the period; and what the other graph writers share with them: the
// opening of the selection's interface file, the divisors and unit texts,
// the date labels and the graph header.
//
// Every writer computes its set whole and only then appends it to the graph
// command file, so a set whose interface file fails leaves no line behind
// (and, being a graph's first set, no header either).  Numbers that are not
// finite are written as 0.
//
// Times of points are hours on a continuous scale (dayhours, daynum.h): two
// steps that lie across a new year are as many hours apart as elapsed.
#ifndef PLOTSERIES_H
#define PLOTSERIES_H

#include <stdarg.h>
#include <stddef.h>

#include <string>

#include "plotwrite.h"
#include "rdrunoff.h"

// --- The interface file the writers read ---------------------------------------

// Opens the selection's interface file (intfile) and reads its header into
// the reader, refreshing the program-wide file values (intinfo): 1,
// INT_CANNOT_OPEN, INT_SHORT or INT_BEYOND.
int PlotOpen(IntStepReader &r);
// Makes PlotOpen read a memory block instead of intfile (fuzzing); a null
// block goes back to intfile.  The block must outlive the reads.
void PlotReadMemory(const void *data, size_t size);

// --- Divisors, unit texts, labels ---------------------------------------------------

// The load-to-mass divisor of a pollutant by its unit kind: kind 0 (mg/l)
// 16016.35 U.S., 1000 metric; kind 1 (counts per litre) 0.03531 U.S., 0.001
// metric; any other kind 1.
float PlotDivisor(long ndim, int metric);
// The unit text of a mass-rate set: kind 0 "(lbs/day)" U.S., "(kg/day)"
// metric; kind 1 "Quantity"; any other kind "(ft3*unit)" U.S., "(Liter*unit)"
// metric.
std::string MassRateUnit(long ndim, int metric, const char *unit);
// The mass-rate factor of a load: 5.39 U.S., 86.4 metric for kind 0; 1 for
// the other kinds.
double MassRateFactor(long ndim, int metric);
// The flow unit of the legends and labels: "(cfs)" U.S., "(m3/s)" metric.
const char *FlowUnit(int metric);

// A location of the file as the legends name it: its id ("%ld"), or its
// name, blanks trimmed, in a file of named locations; "" beyond the list.
std::string PlotLocation(const IntHeader &h, int inlet);

// "mm/dd/yy hh:mm" of a day number and seconds of the day (into 20 bytes).
void PlotDateTime(char *out, long jday, double tmday);

// A count of chosen items held to 0 .. most.
int PlotCount(int n, int most);

// v, or 0 when v is not finite.
double PlotNumber(double v);

// The six header lines of a graph: "TITLE " and title, NGTYPE, NSTYLE,
// NSETS, "XLABEL " and xlabel, "YLABEL " and ylabel.
void PlotHeader(GraphFile &g, const std::string &title, int ngtype, int nstyle, int nsets,
                const std::string &xlabel, const std::string &ylabel);
// printf into a std::string.
std::string PlotVFormat(const char *fmt, va_list ap);
std::string PlotFormat(const char *fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// --- The time-series set ---------------------------------------------------------------

// Computes one set of the selection's interface file (graphtype 1 flow, 2
// concentration, 3 mass rate; inlet and poll 0-based positions in the file)
// over the period bdate/btime to edate/etime, at most 900 points, into the
// results of the last set (plotstate.h), and appends it to outf: with iset 1
// the graph header first.  1 when written; INT_CANNOT_OPEN, INT_SHORT or
// INT_BEYOND (also for an inlet outside the file's locations) when nothing
// was written, the results then cleared.  In a calibration run the same
// pass over the file fills what the calibration lines take from it
// (calib_pass, plotcalib.h), reading on after the set's last point as far
// as the first event needs.
int gr_line(GraphFile &outf, int iset, int graphtype, int inlet, int poll);

#endif
