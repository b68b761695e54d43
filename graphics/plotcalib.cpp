// window-free
// The calibration statistics: the observed series, observed versus
// predicted, the comparison table and the event mean concentration.
#include "plotcalib.h"

#include <math.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "daynum.h"
#include "plotseries.h"
#include "plotstate.h"
#include "storage.h"
#include "strutil.h"
#include "textnum.h"

// Compares a calibration run with the observed rows the user typed in. observe turns the grid into
// Observed rows, sums and writes the observed series, asks gr_match for the computed value at each
// row's time and load_emc for the first wet event, and appends the result to the graph text.
// Points travel through the shared arrays fa and da, which are refilled for the second block, so
// Points has to write one block before the next is gathered. event and match_memory outlive a
// call: load_emc clears event first, while gr_match starts from whatever match_memory holds.
double obstotal, obsvalue;
EventRecord event;
MatchMemory match_memory;

namespace {

const int kObservedScreen = 3;
const int kFlowColumn = 6;       // observed flow; pollutant p in column 7 + p
const int kLastColumn = 16;

// a / b, 0 when that is no number (b 0, or an overflow).
double Quotient(double a, double b)
{
    if (b == 0)
        return 0;
    double q = a / b;
    return isfinite(q) ? q : 0;
}

bool BeforePeriod(long jday, double tm, long bday, double btm) { return jday < bday || (jday == bday && tm < btm); }

}  // namespace

// --- Moving a time back ---------------------------------------------------------------

void startdate(long *jday, float *tmday, float delta)
{
    *tmday -= delta;
    if (*tmday < 0) {
        *tmday += 86400;
        *jday -= 1;
        // Day numbers are year x 1000 plus the day of the year. Going back from 96001 gives 96000,
        // which is no day, so 96 - 1 = 95 is passed on as the year whose December 31 is wanted.
        if (*jday % 1000 == 0)
            *jday = julday((int)(*jday / 1000) - 1, 12, 31);
    }
}

// --- The first event --------------------------------------------------------------------

FirstEvent::FirstEvent(const IntHeader &h, int inlet, int pollut, long bdate, float btime, long edate, float etime,
                       float base)
    : inlet_(inlet), pollut_(pollut), haspoll_(pollut >= 0 && pollut < h.nq()), bdate_(bdate), edate_(edate),
      btime_(btime), etime_(etime), base_(base), qconv_(h.qconv)
{
}

int FirstEvent::Take(IntStepReader &r)
{
    long jday = r.jday();
    float tm = r.tmday();
    if (BeforePeriod(jday, tm, bdate_, btime_) || jday > edate_)
        return 1;
    if (jday == edate_ && tm > etime_)
        return 0;
    double q = r.Flow();
    double load = haspoll_ ? r.Load(pollut_) : 0.0;
    if (lookahead_ && q > 0) {
        float d, q1;
        if (r.Peek(inlet_, &d, &q1) != 1)
            return INT_SHORT;
        lookdelta_ = d;
        if (!(q1 < q))
            lookahead_ = false;
    }
    const double base = base_, qs = qs_;
    bool wet = q > base;
    double step = r.delta();
    EventRecord &e = ev_;
    if (wet && !prevwet_) {
        if (found_)
            return 0;
        if (qs == 0)
            step = lookdelta_;
        double t = Quotient(step * (q - base), q - qs);
        e.flowp = (q - base) * t / 2;
        e.durat = t;
        e.pollp = Quotient(load * (q - base) * t, 2 * q);
        e.evday = jday;
        e.evtime = tm;
        startdate(&e.evday, &e.evtime, (float)t);
        found_ = true;
    } else if (wet) {
        e.flowp += ((q - base) + (qs - base)) * step / 2;
        e.durat += step;
        e.pollp += (Quotient(load * (q - base), q) + Quotient(prevload_ * (qs - base), qs)) * step / 2;
    } else if (prevwet_) {
        double t = Quotient(step * (qs - base), qs - q);
        e.flowp += (qs - base) * t / 2;
        e.durat += t;
        e.pollp += Quotient(prevload_ * (qs - base) * t, 2 * qs);
    }
    qs_ = q;
    prevload_ = load;
    prevwet_ = wet;
    return 1;
}

void FirstEvent::Finish()
{
    if (found_)
        ev_.emc = (float)Quotient(ev_.pollp, ev_.flowp * qconv_);
}

int load_emc(IntStepReader &r, int inlet, int pollut, long bdate, float btime, long edate, float etime,
             float base)
{
    r.Rewind();
    FirstEvent f(r.Header(), inlet, pollut, bdate, btime, edate, etime, base);
    int rc = 1;
    for (;;) {
        int k = r.Next(inlet);
        if (k == 0)
            break;
        if (k == 1)
            k = f.Take(r);
        if (k == 0)
            break;
        if (k != 1) {
            rc = k;
            break;
        }
    }
    if (rc == 1)
        f.Finish();
    event = f.Event();
    return rc;
}

// event is cleared before the file is opened, so after a failed open the caller does not see the
// event of an earlier run.
int load_emc(const char *int_file, int inlet, int pollut, long bdate, float btime, long edate, float etime,
             float base)
{
    event = EventRecord();
    IntStepReader r;
    int rc = r.Open(int_file);
    if (rc != 1)
        return rc;
    IntSetInfo(r.Header(), &intinfo);
    return load_emc(r, inlet, pollut, bdate, btime, edate, etime, base);
}

// --- Predicted values -------------------------------------------------------------------

namespace {

// The answers of gr_match, in one pass over the steps of the period that
// next(&step) hands out in file order (1, or -1 after the last of them, -2
// after a failed read).
template <class NextStep>
void MatchTimes(NextStep next, const double *times, int n, int first, int graphtype, float *out)
{
    if (n <= 0)
        return;
    // What asking for one time from the file's start meets: the first step
    // of the period at or after it (or the result -1 or -2 instead), and the
    // step of the period just before that one, when there is one.
    struct Answer {
        int code = 0;  // 1 found, -1, -2
        MatchStep at{}, before{};
        bool hasBefore = false;
    };
    std::vector<Answer> answer((size_t)n);
    std::vector<int> order((size_t)n);
    for (int i = 0; i < n; i++)
        order[(size_t)i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return times[a] < times[b]; });

    // A time is answered by the first step whose time reaches it; the times
    // still waiting all lie beyond every step passed, so in ascending order
    // they are answered from the front.
    size_t at = 0;
    MatchStep prev{};
    bool hasPrev = false;
    int end = -1;
    while (at < order.size()) {
        MatchStep s;
        int k = next(&s);
        if (k != 1) {
            end = k;
            break;
        }
        while (at < order.size() && times[order[at]] <= s.t) {
            Answer &a = answer[(size_t)order[at++]];
            a.code = 1;
            a.at = s;
            a.before = prev;
            a.hasBefore = hasPrev;
        }
        prev = s;
        hasPrev = true;
    }
    for (; at < order.size(); at++) {
        Answer &a = answer[(size_t)order[at]];
        a.code = end;
        a.before = prev;
        a.hasBefore = hasPrev;
    }

    // The answers in the order asked, with the memory carried from one to
    // the next.
    for (int i = 0; i < n; i++) {
        const Answer &a = answer[(size_t)i];
        if (a.hasBefore) {
            match_memory.tsav = a.before.t;
            match_memory.qsav = a.before.q;
            match_memory.psav = a.before.v;
        }
        if (a.code != 1) {
            out[i] = (float)a.code;
            continue;
        }
        const MatchStep &s = a.at;
        const MatchMemory &m = match_memory;
        if (s.t > times[i] && !(first == 1 && i == 0) && s.t != m.tsav) {
            const double dt = times[i] - m.tsav, span = s.t - m.tsav;
            if (graphtype == 1)
                out[i] = (float)(m.qsav + dt * (s.q - m.qsav) / span);
            else
                out[i] = s.q == 0 ? 0.0f : (float)(m.psav + dt * (s.v - m.psav) / span);
        } else {
            out[i] = s.v;
        }
    }
}

// A step's value as gr_match and the graph take it: the flow, or the
// concentration (0 without flow).
float StepValue(int graphtype, float q, double load) { return graphtype == 1 ? q : q == 0 ? 0.0f : (float)(load / q); }

}  // namespace

void gr_match(IntStepReader &r, const double *times, int n, int first, int graphtype, int inlet, int poll,
              float *out)
{
    if (n <= 0)
        return;
    r.Rewind();
    const bool haspoll = poll >= 0 && poll < r.Header().nq();
    auto next = [&](MatchStep *s) {
        for (;;) {
            int k = r.Next(inlet);
            if (k == 0)
                return -1;
            if (k != 1)
                return -2;
            long jday = r.jday();
            float tm = r.tmday();
            if (BeforePeriod(jday, tm, bdate, btime))
                continue;
            if (jday > edate || (jday == edate && tm > etime))
                return -1;
            s->t = dayhours(jday, tm);
            s->q = r.Flow();
            s->v = StepValue(graphtype, s->q, haspoll ? r.Load(poll) : 0.0);
            return 1;
        }
    };
    MatchTimes(next, times, n, first, graphtype, out);
}

// --- The calibration's share of the graph's pass ----------------------------------------

CalibPass calib_pass;

void CalibPass::Begin(int graphtype, int inlet, int poll, int rc, const IntHeader &h)
{
    *this = CalibPass();
    valid_ = true;
    opened_ = rc == 1;
    graphtype_ = graphtype;
    inlet_ = inlet;
    poll_ = graphtype == 1 ? 0 : poll;
    file_ = intfile;
    bdate_ = bdate, btime_ = btime, edate_ = edate, etime_ = etime;
    if (!opened_)
        return;
    haspoll_ = poll >= 0 && poll < h.nq();
    matching_ = true;
    // The event mean concentration of a pollutograph's comparison table.
    if (graphtype == 2) {
        ev_ = FirstEvent(h, inlet, poll, bdate, btime, edate, etime, 0);
        evon_ = true;
    }
}

void CalibPass::Take(IntStepReader &r)
{
    if (matching_) {
        long jday = r.jday();
        float tm = r.tmday();
        if (BeforePeriod(jday, tm, bdate_, btime_)) {
        } else if (jday > edate_ || (jday == edate_ && tm > etime_)) {
            matching_ = false;
            matchend_ = -1;
        } else if (steps_.size() >= PLOT_MAX_POINTS) {
            // The graph's points end here: gr_match answers the times of
            // the points it drew before this step.
            matching_ = false;
            bounded_ = true;
        } else {
            MatchStep s;
            s.t = dayhours(jday, tm);
            s.q = r.Flow();
            s.v = StepValue(graphtype_, s.q, haspoll_ ? r.Load(poll_) : 0.0);
            maxt_ = steps_.empty() ? s.t : std::max(maxt_, s.t);
            steps_.push_back(s);
        }
    }
    if (evon_) {
        int k = ev_.Take(r);
        if (k != 1) {
            evon_ = false;
            if (k == 0)
                ev_.Finish();
        }
    }
}

void CalibPass::End(int k)
{
    if (matching_)
        matchend_ = k == 0 ? -1 : -2;
    matching_ = false;
    if (evon_ && k == 0)
        ev_.Finish();
    evon_ = false;
}

const CalibPass *CalibPass::Use(int graphtype, int inlet, int poll)
{
    bool mine = valid_ && !Reading() && graphtype == graphtype_ && inlet == inlet_ &&
                (graphtype == 1 ? 0 : poll) == poll_ && file_ == intfile && bdate_ == bdate && btime_ == btime &&
                edate_ == edate && etime_ == etime;
    valid_ = false;
    return mine ? this : nullptr;
}

bool CalibPass::Answers(const double *times, int n) const
{
    if (!bounded_)
        return true;
    for (int i = 0; i < n; i++)
        if (!(times[i] <= maxt_))
            return false;
    return true;
}

void CalibPass::Match(const double *times, int n, int first, float *out) const
{
    size_t at = 0;
    auto next = [&](MatchStep *s) {
        if (at >= steps_.size())
            return matchend_;
        *s = steps_[at++];
        return 1;
    };
    MatchTimes(next, times, n, first, graphtype_, out);
}

// --- The calibration lines ---------------------------------------------------------------

namespace {

// One row of the observed grid.
struct Observed {
    double t = 0;        // hours
    bool inPeriod = false;
    bool has = false;    // the value of the graph's column is there
    double value = 0;
    double flow = 0;     // the observed flow, 0 when empty
};

// A cell of the observed grid (its numbers are read past leading blanks).
std::string Cell(int col, int row) { return CellText(kObservedScreen, col, 1, row); }

// An observed number as the grid lets it be typed: a "D" exponent counts as
// "E", as the range check reads it.
double CellNumber(const std::string &text) { return TextNumber(text.c_str(), NUMBER_WHITE, EXPONENT_E_OR_D); }

bool Blank(const std::string &s) { return s.find_first_not_of(' ') == std::string::npos; }

std::vector<Observed> ReadObserved(int column)
{
    int rows = PlotCount(observe_nrows, PLOT_MAX_POINTS);
    std::vector<Observed> obs((size_t)rows);
    for (int i = 0; i < rows; i++) {
        Observed &o = obs[(size_t)i];
        int f[5];
        for (int c = 0; c < 5; c++)
            f[c] = (int)TextInteger(Cell(c + 1, i + 1).c_str(), NUMBER_WHITE);
        o.t = dayhours(julday(f[0], f[1], f[2]), f[3] * 3600.0 + f[4] * 60.0);
        o.inPeriod = o.t >= start_time && o.t <= end_time;
        std::string v = column <= kLastColumn ? Cell(column, i + 1) : "";
        o.has = !Blank(v);
        o.value = CellNumber(v);
        o.flow = CellNumber(Cell(kFlowColumn, i + 1));
    }
    return obs;
}

// Writes the first n pairs of fa and da, which the caller must have filled just before.
void Points(GraphFile &g, int n)
{
    g.Line("NPOINTS %d", n);
    for (int k = 0; k < n; k++)
        g.Line("%g %g", PlotNumber(fa[k]), PlotNumber(da[k]));
}

}  // namespace

void observe(GraphFile &fp)
{
    if (gtype != 1 && gtype != 2)
        return;
    const bool pollut = gtype == 2;
    const int inlet = inlet_ind[0];
    const int p = pollut ? poll_ind[0] : 0;
    const int column = pollut ? (p >= 0 && p < INT_MAX_POLLUTANTS ? 7 + p : kLastColumn + 1) : kFlowColumn;
    const std::vector<Observed> obs = ReadObserved(column);
    GraphFile g;

    // The observed series.
    double mntime = end_time, mxtime = start_time, peaktime = 0;
    double qc = 0, c = 0, prevload = 0, prevflow = 0;
    obsvalue = obstotal = 0;
    int n = 0;
    for (const Observed &o : obs) {
        if (!o.inPeriod)
            continue;
        mntime = std::min(mntime, o.t);
        mxtime = std::max(mxtime, o.t);
        if (!o.has)
            continue;
        fa[n] = (float)o.value;
        da[n] = (float)(o.t - start_time);
        if (fa[n] > obsvalue) {
            obsvalue = fa[n];
            peaktime = da[n];
        }
        double load = (double)fa[n] * o.flow;
        if (n > 0) {
            double step = ((double)da[n] - da[n - 1]) * 3600;
            if (pollut) {
                obstotal += Quotient((load + prevload) * step / 2, gconv);
                qc += (load + prevload) / 2;
                c += (o.flow + prevflow) / 2;
            } else {
                obstotal += ((double)fa[n] + fa[n - 1]) * step / 2;
            }
        }
        prevload = load;
        prevflow = o.flow;
        n++;
    }
    Points(g, n);

    // Observed versus predicted.
    std::vector<double> times;
    for (const Observed &o : obs)
        if (o.inPeriod)
            times.push_back(o.t);
    std::vector<float> predicted(times.size(), -1.0f);
    const int ntimes = (int)times.size();
    // What the graph's pass kept; the file is read again only for what it
    // does not hold.
    const CalibPass *pass = calib_pass.Use(gtype, inlet, p);
    IntStepReader r;
    int opened = -1;  // the file opened again: not yet
    auto reopen = [&] {
        if (opened < 0)
            opened = PlotOpen(r) == 1;
        return opened == 1;
    };
    if (pass && pass->Answers(times.data(), ntimes)) {
        if (pass->Opened())
            pass->Match(times.data(), ntimes, 1, predicted.data());
    } else if (reopen()) {
        gr_match(r, times.data(), ntimes, 1, gtype, inlet, p, predicted.data());
    }
    n = 0;
    size_t q = 0;
    for (const Observed &o : obs) {
        if (!o.inPeriod)
            continue;
        float pv = predicted[q++];
        if (pv >= 0 && o.has) {
            fa[n] = (float)o.value;
            da[n] = pv;
            n++;
        }
    }
    const int metric = intinfo.metric;
    const char *unit = pollut && p >= 0 && p < INT_MAX_POLLUTANTS ? intinfo.punit[p] : "";
    g.Line("TITLE Observed vs. Predicted");
    g.Line("NGTYPE 9");
    g.Line("NSTYLE 16");
    g.Line("NSETS 1");
    if (pollut) {
        g.Line("XLABEL Predicted (%s)", unit);
        g.Line("YLABEL Observed (%s)", unit);
    } else {
        g.Line("XLABEL Predicted %s", FlowUnit(metric));
        g.Line("YLABEL Observed %s", FlowUnit(metric));
    }
    Points(g, n);

    // The comparison table.
    if (mxtime < mntime)
        mxtime = mntime;
    double duration = mxtime - mntime;
    g.Line("TABLE ");
    std::vector<double> computed, observed;
    if (pollut) {
        // The computed event mean concentration: that of the first event,
        // 0 when none was found or the file failed.
        if (pass)
            event = pass->Opened() ? pass->Event() : EventRecord();
        else if (reopen())
            load_emc(r, inlet, p, bdate, btime, edate, etime, 0);
        else
            event = EventRecord();
        double emc = event.emc;
        for (const char *label : {"Mass", "Peak Conc.", "Event Mean Conc.", "Time to Peak", "Duration"})
            g.Line("%s", label);
        g.Line("%s", metric ? "(kg)" : "(lb)");
        g.Line(" (%s)", unit);
        g.Line(" (%s)", unit);
        computed = {pretotal, prevalue, emc, pretime, end_time - start_time};
        observed = {obstotal, obsvalue, Quotient(qc, c), peaktime, duration};
    } else {
        for (const char *label : {"Volume", "Peak Flow", "Time to Peak", "Duration"})
            g.Line("%s", label);
        g.Line("%s", metric ? "(m3)" : "(ft3)");
        g.Line("%s", FlowUnit(metric));
        computed = {pretotal, prevalue, pretime, end_time - start_time};
        observed = {obstotal, obsvalue, peaktime, duration};
    }
    g.Line("(hours)");
    g.Line("(hours)");
    for (double v : computed)
        g.Line("%g", PlotNumber(v));
    for (double v : observed)
        g.Line("%g", PlotNumber(v));
    fp.text += g.text;
}
