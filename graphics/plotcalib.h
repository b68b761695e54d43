// window-free
// The calibration statistics of CALBA: after the one hydrograph or
// pollutograph of a calibration run, `observe` appends the observed series
// (a further set of that graph), the observed-versus-predicted graph and the
// comparison table of computed and observed volume or mass, peak, time to
// peak, duration and, for a pollutant, event mean concentration.  The
// observed values are the rows of the observed grid (screen 3 of the value
// store): columns 1 to 5 two-digit year, month, day, hour and minute, 6 the
// flow, 7 + p the concentration of the file's pollutant p.
//
// Times are hours on the continuous scale of the graphs (dayhours,
// daynum.h), for the computed steps and the observed rows alike.  A value
// that cannot be computed (no flow, a single observed row, 0/0) is 0.
#ifndef PLOTCALIB_H
#define PLOTCALIB_H

#include "plotwrite.h"
#include "rdrunoff.h"

// The observed statistics of the last calibration run.
extern double obstotal;  // observed volume (flow units x seconds) or mass
extern double obsvalue;  // observed peak

// The first wet event of the period, as load_emc found it.
struct EventRecord {
    long evday = 0;      // its start: day number
    float evtime = 0;    // and seconds of the day
    double durat = 0;    // duration, seconds
    double flowp = 0;    // runoff volume above the base flow
    double pollp = 0;    // pollutant load above the base flow
    float emc = 0;       // event mean concentration: pollp / (flowp x qconv)
};
extern EventRecord event;

// Finds the first wet event (flow above `base`) of the period at location
// inlet and fills `event` (cleared first; emc 0 when no event was found or
// its volume is 0).  The reading stops at the start of a second event.
// 1; INT_CANNOT_OPEN; INT_SHORT after a short read, also when a step with
// flow has no next step to read ahead to (emc is then 0); INT_BEYOND.
int load_emc(const char *int_file, int inlet, int pollut, long bdate, float btime, long edate, float etime,
             float base);
// The same on a reader whose header is read (its steps from the start).
int load_emc(IntStepReader &r, int inlet, int pollut, long bdate, float btime, long edate, float etime,
             float base);

// Moves a step's time back by delta seconds (at most one day): across
// midnight to the day before, across the start of a year to December 31 of
// the year before.
void startdate(long *jday, float *tmday, float delta);

// What gr_match remembers of the last step it passed: time, flow and
// concentration.  It lasts from one call to the next and from one run to
// the next.
struct MatchMemory {
    double tsav = 0;
    float qsav = 0;
    float psav = 0;
};
extern MatchMemory match_memory;

// The computed flow (graphtype 1) or concentration (any other) at location
// inlet, pollutant poll, at each of the n times (hours) of out, in one pass
// over the steps of the period bdate/btime to edate/etime of r (rewound
// first).  The results are those of asking for each time in turn from the
// file's start: the value of the first step of the period at or after the
// time, interpolated linearly from the step before it (from the memory when
// the step is the period's first) when it lies after the time -- except for
// times[0] when `first` is 1 -- and 0 for a concentration when the step's
// flow is 0; -1 when no step of the period lies at or after the time; -2
// when the file is cut before one.  Leaves match_memory as the last of those
// questions would.
void gr_match(IntStepReader &r, const double *times, int n, int first, int graphtype, int inlet, int poll,
              float *out);

#endif
