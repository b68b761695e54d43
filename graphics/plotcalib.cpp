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
        if (*jday % 1000 == 0)
            *jday = julday((int)(*jday / 1000) - 1, 12, 31);
    }
}

// --- The first event --------------------------------------------------------------------

int load_emc(IntStepReader &r, int inlet, int pollut, long bdate, float btime, long edate, float etime,
             float base)
{
    event = EventRecord();
    r.Rewind();
    const IntHeader &h = r.Header();
    const bool haspoll = pollut >= 0 && pollut < h.nq();
    bool prevwet = false, lookahead = true, found = false;
    double qs = 0, prevload = 0;
    float lookdelta = 0;
    for (;;) {
        int k = r.Next(inlet);
        if (k == 0)
            break;
        if (k != 1)
            return k;
        long jday = r.jday();
        float tm = r.tmday();
        if (BeforePeriod(jday, tm, bdate, btime) || jday > edate)
            continue;
        if (jday == edate && tm > etime)
            break;
        double q = r.Flow();
        double load = haspoll ? r.Load(pollut) : 0.0;
        if (lookahead && q > 0) {
            float d, q1;
            if (r.Peek(inlet, &d, &q1) != 1)
                return INT_SHORT;
            lookdelta = d;
            if (!(q1 < q))
                lookahead = false;
        }
        bool wet = q > base;
        double step = r.delta();
        if (wet && !prevwet) {
            if (found)
                break;
            if (qs == 0)
                step = lookdelta;
            double t = Quotient(step * (q - base), q - qs);
            event.flowp = (q - base) * t / 2;
            event.durat = t;
            event.pollp = Quotient(load * (q - base) * t, 2 * q);
            event.evday = jday;
            event.evtime = tm;
            startdate(&event.evday, &event.evtime, (float)t);
            found = true;
        } else if (wet) {
            event.flowp += ((q - base) + (qs - base)) * step / 2;
            event.durat += step;
            event.pollp += (Quotient(load * (q - base), q) + Quotient(prevload * (qs - base), qs)) * step / 2;
        } else if (prevwet) {
            double t = Quotient(step * (qs - base), qs - q);
            event.flowp += (qs - base) * t / 2;
            event.durat += t;
            event.pollp += Quotient(prevload * (qs - base) * t, 2 * qs);
        }
        qs = q;
        prevload = load;
        prevwet = wet;
    }
    if (found)
        event.emc = (float)Quotient(event.pollp, event.flowp * h.qconv);
    return 1;
}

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

void gr_match(IntStepReader &r, const double *times, int n, int first, int graphtype, int inlet, int poll,
              float *out)
{
    if (n <= 0)
        return;
    struct Step {
        double t;
        float q, v;
    };
    // What asking for one time from the file's start meets: the first step
    // of the period at or after it (or the result -1 or -2 instead), and the
    // step of the period just before that one, when there is one.
    struct Answer {
        int code = 0;  // 1 found, -1, -2
        Step at{}, before{};
        bool hasBefore = false;
    };
    std::vector<Answer> answer((size_t)n);
    std::vector<int> order((size_t)n);
    for (int i = 0; i < n; i++)
        order[(size_t)i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return times[a] < times[b]; });

    // One pass over the steps.  A time is answered by the first step whose
    // time reaches it; the times still waiting all lie beyond every step
    // passed, so in ascending order they are answered from the front.
    r.Rewind();
    const bool haspoll = poll >= 0 && poll < r.Header().nq();
    size_t next = 0;
    Step prev{};
    bool hasPrev = false;
    int end = -1;
    while (next < order.size()) {
        int k = r.Next(inlet);
        if (k == 0)
            break;
        if (k != 1) {
            end = -2;
            break;
        }
        long jday = r.jday();
        float tm = r.tmday();
        if (BeforePeriod(jday, tm, bdate, btime))
            continue;
        if (jday > edate || (jday == edate && tm > etime))
            break;
        Step s;
        s.t = dayhours(jday, tm);
        s.q = r.Flow();
        s.v = graphtype == 1 ? s.q : s.q == 0 ? 0.0f : (float)((haspoll ? r.Load(poll) : 0.0) / s.q);
        while (next < order.size() && times[order[next]] <= s.t) {
            Answer &a = answer[(size_t)order[next++]];
            a.code = 1;
            a.at = s;
            a.before = prev;
            a.hasBefore = hasPrev;
        }
        prev = s;
        hasPrev = true;
    }
    for (; next < order.size(); next++) {
        Answer &a = answer[(size_t)order[next]];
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
        const Step &s = a.at;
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
        o.value = TextNumber(v.c_str(), NUMBER_WHITE, EXPONENT_E);
        o.flow = TextNumber(Cell(kFlowColumn, i + 1).c_str(), NUMBER_WHITE, EXPONENT_E);
    }
    return obs;
}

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
    IntStepReader r;
    const bool opened = PlotOpen(r) == 1;
    if (opened)
        gr_match(r, times.data(), (int)times.size(), 1, gtype, inlet, p, predicted.data());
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
        if (opened)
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
