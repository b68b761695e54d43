// window-free
// The period-total graphs (flow volume and mass: one bar per day, month or
// year of the period) and the land-use graph (the subcatchment areas of the
// runoff editor's saved input summed per land use).
//
// A bar holds what ran off in its period: the trapezoid of each step goes
// to the period the step lies in, and the step that opens a new period adds
// its trapezoid to the period it closes when flow was running (so flow that
// runs across midnight counts for the old day).  The first wet step after a
// dry one takes the step length of the step that follows it (read ahead),
// not the length of the dry spell.  Periods without a step are bars of 0.
#ifndef PLOTTOTALS_H
#define PLOTTOTALS_H

#include "plotwrite.h"

// The runoff depth of a volume: volume / (coefficient x total area); the
// coefficient is 3629.99 in U.S. units (inches), 4.0469446 in metric (mm).
double PlotDepthCoefficient(int metric);

// Period kinds of the total writers.
enum PlotPeriod { PLOT_DAILY = 1, PLOT_MONTHLY = 2, PLOT_ANNUAL = 3 };

// The index of a day number's period: the day number itself (daily), the
// month index yy * 12 + month (monthly), the year (annual); the period after
// an index (the day after a year's last day is day 1 of the next year); and
// an index as a bar label "mm/dd/yy", "mm/yy" or "yy" (into 20 bytes).
long PeriodIndex(long jday, int kind);
long NextPeriod(long index, int kind);
void PeriodLabel(char *out, long index, int kind);

// One set of bars of the selection's interface file over the days bdate to
// edate (graphtype 4 depth, 5 mass of pollutant poll; inlet and poll 0-based
// positions in the file), at most 900 bars, into fa, npoints, bdatestr and
// edatestr, appended to outf (with iset 1 after the graph header).  1 when
// written; INT_CANNOT_OPEN, INT_SHORT (also when a storm starts in the last
// step, which has no step to read ahead) or INT_BEYOND when nothing was
// written.
int gr_daily(GraphFile &outf, int iset, int graphtype, int inlet, int poll);
int gr_month(GraphFile &outf, int iset, int graphtype, int inlet, int poll);
int gr_annual(GraphFile &outf, int iset, int graphtype, int inlet, int poll);
int gr_totals(GraphFile &outf, int iset, int graphtype, int inlet, int poll, int kind);

#endif
