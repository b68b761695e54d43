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

#include <string>
#include <vector>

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

// The first wet event as the steps of a location come, one at a time: the
// state of load_emc, so that the graph's own pass over the file can find it.
class FirstEvent {
public:
    FirstEvent() = default;
    FirstEvent(const IntHeader &h, int inlet, int pollut, long bdate, float btime, long edate, float etime,
               float base);
    // The step r has just read (with Next(inlet)): 1 to go on, 0 when the
    // reading is over, INT_SHORT when the look-ahead finds no whole step.
    int Take(IntStepReader &r);
    // The reading over with no failure: the event mean concentration.
    void Finish();
    const EventRecord &Event() const { return ev_; }

private:
    EventRecord ev_;
    int inlet_ = 0, pollut_ = 0;
    bool haspoll_ = false;
    long bdate_ = 0, edate_ = 0;
    float btime_ = 0, etime_ = 0, base_ = 0;
    float qconv_ = 0;
    bool prevwet_ = false, lookahead_ = true, found_ = false;
    double qs_ = 0, prevload_ = 0;
    float lookdelta_ = 0;
};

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

// A step of the period as gr_match compares it: time (hours), flow, and
// the graph's value (the flow, or the concentration).
struct MatchStep {
    double t;
    float q, v;
};

// The calibration's share of the graph's pass over the interface file, so
// that a calibration run reads the file once: while gr_line computes the set
// of a calibration run it keeps the steps that gr_match would meet (those of
// the graph's points: 16 bytes a step, at most 900) and follows the first
// event (a pollutograph's), reading on beyond the graph's last point as far
// as load_emc would.  observe takes it, once, when it is of observe's own
// file, inlet, pollutant and period, and otherwise reads the file again.
class CalibPass {
public:
    // A new pass of gr_line's set (the selection's period, intfile): rc is
    // the result of opening the file, h its header when rc is 1.
    void Begin(int graphtype, int inlet, int poll, int rc, const IntHeader &h);
    // Each step gr_line reads with Next(inlet), in file order.
    void Take(IntStepReader &r);
    // Whether the pass needs further steps.
    bool Reading() const { return matching_ || evon_; }
    // The reading over: 0 at the file's end, else the reader's failure.
    void End(int k);

    // The pass of this selection, or null; what it holds is handed out once.
    const CalibPass *Use(int graphtype, int inlet, int poll);
    bool Opened() const { return opened_; }
    // Whether the steps kept answer every one of the n times, and the
    // answers (gr_match's results, match_memory left as it leaves it).
    bool Answers(const double *times, int n) const;
    void Match(const double *times, int n, int first, float *out) const;
    // The first event as load_emc leaves it.
    const EventRecord &Event() const { return ev_.Event(); }

private:
    bool valid_ = false, opened_ = false;
    int graphtype_ = 0, inlet_ = 0, poll_ = 0;
    std::string file_;
    long bdate_ = 0, edate_ = 0;
    float btime_ = 0, etime_ = 0;
    bool haspoll_ = false;
    // The pairing: the steps kept, and how the period ended after them
    // (-1 its end or the file's, -2 a failed read); bounded when more steps
    // of the period follow than were kept.
    std::vector<MatchStep> steps_;
    bool matching_ = false, bounded_ = false;
    int matchend_ = -1;
    double maxt_ = 0;
    // The first event.
    FirstEvent ev_;
    bool evon_ = false;
};
extern CalibPass calib_pass;

#endif
