// window-free
// The time-series graphs and what the graph writers share.
#include "plotseries.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "daynum.h"
#include "plotcalib.h"
#include "plotstate.h"
#include "strutil.h"

namespace {

// While g_memory is set, PlotOpen reads this block instead of the file named by intfile.
const void *g_memory = nullptr;
size_t g_memsize = 0;

// The integer part of a real, held to a range an int takes (damaged files).
int Whole(double v)
{
    // The negated test also catches a NaN, which compares false with everything: it gives 0, while
    // a value at or below -1e9 gives -1000000000.
    if (!(v > -1e9))
        return v < 0 ? -1000000000 : 0;
    if (v > 1e9)
        return 1000000000;
    return (int)v;
}

// gr_line calls this at its start and again when a step cannot be read, so after several sets
// these globals describe the last one only.
void ClearResults()
{
    npoints = 0;
    start_time = end_time = 0;
    prevalue = pretime = pretotal = 0;
    bdatestr[0] = edatestr[0] = 0;
}

}  // namespace

// --- The interface file ------------------------------------------------------------

void PlotReadMemory(const void *data, size_t size)
{
    // Only the pointer is kept, so the caller's block must outlive every later PlotOpen. A null
    // pointer switches reading back to the file.
    g_memory = data;
    g_memsize = data ? size : 0;
}

// Returns the reader's own code. Only on 1 is the shared intinfo refilled from the header, so
// after any other result it still holds what was there before.
int PlotOpen(IntStepReader &r)
{
    int rc = g_memory ? r.OpenMemory(g_memory, g_memsize) : r.Open(intfile.c_str());
    if (rc == 1)
        IntSetInfo(r.Header(), &intinfo);
    return rc;
}

// --- Divisors, units, labels -----------------------------------------------------------

float PlotDivisor(long ndim, int metric)
{
    if (ndim == 0)
        return metric ? 1000.0f : 16016.35f;
    if (ndim == 1)
        return metric ? 0.001f : 0.03531f;
    return 1.0f;
}

std::string MassRateUnit(long ndim, int metric, const char *unit)
{
    if (ndim == 0)
        return metric ? "(kg/day)" : "(lbs/day)";
    if (ndim == 1)
        return "Quantity";
    return PlotFormat(metric ? "(Liter*%s)" : "(ft3*%s)", unit);
}

// Branches on ndim as MassRateUnit does, so that the scaled value and its label agree; change the
// two together.
double MassRateFactor(long ndim, int metric)
{
    if (ndim == 0)
        return metric ? 86.4 : 5.39;
    return 1.0;
}

const char *FlowUnit(int metric) { return metric ? "(m3/s)" : "(cfs)"; }

std::string PlotLocation(const IntHeader &h, int inlet)
{
    if (inlet < 0 || inlet >= h.locats)
        return "";
    // A file without names gives the numeric id as text. Both branches check the vector's size as
    // well as locats, since a damaged header may hold fewer entries.
    if (!h.named())
        return (size_t)inlet < h.ids.size() ? PlotFormat("%ld", (long)h.ids[inlet]) : "";
    if ((size_t)inlet >= h.names.size())
        return "";
    // The name is copied as 10 bytes with no terminator of its own, hence the eleventh byte set to
    // 0 before trimming.
    char name[11];
    memcpy(name, h.names[inlet].data(), 10);
    name[10] = 0;
    rtrim(name);
    return ltrim(name);
}

// out must hold at least 20 bytes. tmday is in seconds: 5400 gives hour 1 and (5400 % 3600) / 60 =
// 30, printed as 01:30.
void PlotDateTime(char *out, long jday, double tmday)
{
    int yy, mm, dd;
    cvjulday(jday, &yy, &mm, &dd);
    int whole = Whole(tmday);
    int n = snprintf(out, 20, "%02d/%02d/%02d %02d:%02d", mm, dd, yy, Whole(tmday / 3600), whole % 3600 / 60);
    (void)n;
}

double PlotNumber(double v) { return isfinite(v) ? v : 0.0; }

std::string PlotVFormat(const char *fmt, va_list ap)
{
    char small[256];
    // The first vsnprintf uses up ap, so the second pass for long text needs its own copy.
    va_list ap2;
    va_copy(ap2, ap);
    int n = vsnprintf(small, sizeof small, fmt, ap);
    std::string out;
    if (n >= 0 && (size_t)n < sizeof small) {
        out.assign(small, (size_t)n);
    } else if (n > 0) {
        // n leaves out the terminator: room for it is added for the write and cut off afterwards.
        // A negative n, a formatting error, gives an empty string.
        out.resize((size_t)n + 1);
        vsnprintf(&out[0], (size_t)n + 1, fmt, ap2);
        out.resize((size_t)n);
    }
    va_end(ap2);
    return out;
}

std::string PlotFormat(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::string out = PlotVFormat(fmt, ap);
    va_end(ap);
    return out;
}

void PlotHeader(GraphFile &g, const std::string &title, int ngtype, int nstyle, int nsets,
                const std::string &xlabel, const std::string &ylabel)
{
    g.Line("TITLE %s", title.c_str());
    g.Line("NGTYPE %d", ngtype);
    g.Line("NSTYLE %d", nstyle);
    g.Line("NSETS %d", nsets);
    g.Line("XLABEL %s", xlabel.c_str());
    g.Line("YLABEL %s", ylabel.c_str());
}

// --- The time-series set ------------------------------------------------------------------

int gr_line(GraphFile &outf, int iset, int graphtype, int inlet, int poll)
{
    ClearResults();
    IntStepReader r;
    int rc = PlotOpen(r);
    const IntHeader &h = r.Header();
    // A calibration run reads the file once: what it needs besides the set
    // is taken from this pass.
    CalibPass *pass = calibrate ? &calib_pass : nullptr;
    if (pass)
        pass->Begin(graphtype, inlet, poll, rc, h);
    if (rc != 1)
        return rc;
    const int metric = intinfo.metric;
    const bool haspoll = poll >= 0 && poll < h.nq();
    const long kind = haspoll ? h.ndim[poll] : 2;
    gconv = haspoll ? PlotDivisor(kind, metric) : 1.0f;

    double prevflow = 0, prevload = 0;
    int n = 0;
    bool taking = true;  // the set takes points
    int end = 0;         // how the reading ended: 0 at the file's end
    while (taking || (pass && pass->Reading())) {
        int k = r.Next(inlet);
        if (k != 1) {
            end = k;
            break;
        }
        if (pass)
            pass->Take(r);
        if (!taking)
            continue;
        long jday = r.jday();
        double tm = r.tmday();
        if (jday < bdate || (jday == bdate && tm < btime))
            continue;
        if ((jday == edate && tm > etime) || jday > edate || n >= PLOT_MAX_POINTS) {
            taking = false;
            continue;
        }

        double flow = r.Flow();
        double load = haspoll ? r.Load(poll) : 0.0;
        double y;
        if (graphtype == 1) {
            y = flow;
            pretotal += (flow + prevflow) * r.delta() / 2;
        } else if (graphtype == 2) {
            y = flow == 0 ? 0.0 : load / flow;
            pretotal += (load + prevload) * r.delta() / 2 / gconv;
        } else {
            y = load * MassRateFactor(kind, metric);
        }
        // x: the previous point's x, as it is kept (single precision), and
        // this step's length in hours.
        fa[n] = (float)y;
        da[n] = n == 0 ? 0.0f : (float)(da[n - 1] + r.delta() / 3600.0);

        double t = dayhours(jday, tm);
        if (n == 0) {
            PlotDateTime(bdatestr, jday, tm);
            start_time = t;
        }
        PlotDateTime(edatestr, jday, tm);
        end_time = t;
        if (fa[n] > prevalue) {
            prevalue = fa[n];
            pretime = end_time - start_time;
        }
        prevflow = flow;
        prevload = load;
        n++;
    }
    if (pass)
        pass->End(end);
    if (taking && end != 0) {
        ClearResults();
        return end;
    }
    npoints = n;
    if (n == 0) {
        // No step in the period: the axis shows the period asked for.
        PlotDateTime(bdatestr, bdate, btime);
        PlotDateTime(edatestr, edate, etime);
    }

    const std::string loc = PlotLocation(h, inlet);
    const char *name = haspoll ? intinfo.pname[poll] : "";
    const char *unit = haspoll ? intinfo.punit[poll] : "";
    const bool plain = same_unit == 1 && add_unit == 0;
    GraphFile g;
    if (iset == 1) {
        std::string title, ylabel;
        int nsets = ninlet >= 2 ? ninlet : npoll;
        if (graphtype == 1) {
            title = calibrate ? "Flow Rate vs. Time" : descp + " (Flow Rate vs. Time)";
            ylabel = std::string("Flow ") + FlowUnit(metric);
            nsets = ninlet;
        } else if (graphtype == 2) {
            title = calibrate ? "Concentration vs. Time" : descp + " (Concentration vs. Time)";
            ylabel = plain ? PlotFormat("Conc (%s)", unit) : "Conc";
        } else {
            title = descp + " (Mass Rate vs. Time)";
            ylabel = plain ? "Mass Rate " + MassRateUnit(kind, metric, unit) : "Mass Rate";
        }
        PlotHeader(g, title, 6, 4096, nsets, PlotFormat("Hours (%s  to  %s)", bdatestr, edatestr), ylabel);
    }
    std::string legend = "Inlet " + loc;
    if (graphtype == 1) {
        if (add_unit == 1)
            legend += std::string(" ") + FlowUnit(metric);
    } else {
        legend += std::string(" ") + name;
        if (!plain)
            legend += graphtype == 2 ? PlotFormat(" (%s)", unit) : " " + MassRateUnit(kind, metric, unit);
    }
    g.Line("LEGEND %s", legend.c_str());
    g.Line("NPOINTS %d", n);
    for (int i = 0; i < n; i++)
        g.Line("%g %g", PlotNumber(fa[i]), PlotNumber(da[i]));
    outf.text += g.text;
    return 1;
}

// --- The writers ------------------------------------------------------------------------

int PlotCount(int n, int most) { return n < 0 ? 0 : n > most ? most : n; }

namespace {

// One set per chosen inlet and pollutant, inlets in the outer loop.
void PerInletAndPollutant(GraphFile &fp)
{
    // Numbering starts at 1 because gr_line writes the graph header only for set 1.
    int n = 1;
    for (int i = 0; i < PlotCount(ninlet, PLOT_MAX_INLETS); i++)
        for (int j = 0; j < PlotCount(npoll, PLOT_MAX_POLLS); j++)
            gr_line(fp, n++, gtype, inlet_ind[i], poll_ind[j]);
}

}  // namespace

void hydrograph(GraphFile &fp)
{
    // Pollutant 0 does not affect a flow curve's points or total; it only sets gconv when the file
    // has pollutants.
    for (int i = 0; i < PlotCount(ninlet, PLOT_MAX_INLETS); i++)
        gr_line(fp, i + 1, gtype, inlet_ind[i], 0);
}

void pollotograph(GraphFile &fp) { PerInletAndPollutant(fp); }

void loadograph(GraphFile &fp) { PerInletAndPollutant(fp); }
