// window-free
// The period-total graphs and the land-use graph.
#include "plottotals.h"

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "daynum.h"
#include "plotseries.h"
#include "plotstate.h"
#include "ronescr.h"
#include "storage.h"
#include "strutil.h"
#include "textnum.h"

// Turns the steps of the interface file into one bar per day, month or year, and the areas of the
// saved runoff input into one sum per land use. flowvolume and loading call gr_totals once per set
// and number the sets from 1, since set 1 brings the graph header. gr_totals reads the steps in
// file order, sums them into the open period and stores its bars in the shared fa. The period
// helpers hide the kind of period, so one loop serves all three. landuse reads no interface file
// and leaves fa and npoints alone.
double PlotDepthCoefficient(int metric) { return metric ? 4.0469446 : 3629.99; }

long PeriodIndex(long jday, int kind)
{
    if (kind == PLOT_DAILY)
        return jday;
    if (kind == PLOT_MONTHLY) {
        int mon;
        day2month(jday, &mon);
        return mon;
    }
    // Day numbers are yyddd, so 95032 gives year 95.
    return jday / 1000;
}

long NextPeriod(long index, int kind)
{
    // Goes through the day count because yyddd has gaps: 95365 + 1 would be 95366, where the next
    // day is 96001.
    if (kind == PLOT_DAILY)
        return countday(daycount(index) + 1);
    return index + 1;
}

void PeriodLabel(char *out, long index, int kind)
{
    int yy, mm, dd, n;
    if (kind == PLOT_DAILY) {
        cvjulday(index, &yy, &mm, &dd);
        n = snprintf(out, 20, "%02d/%02d/%02d", mm, dd, yy);
    } else if (kind == PLOT_MONTHLY) {
        cvmonth((int)index, &yy, &mm);
        n = snprintf(out, 20, "%02d/%02d", mm, yy);
    } else {
        n = snprintf(out, 20, "%02ld", index);
    }
    (void)n;
}

int gr_totals(GraphFile &outf, int iset, int graphtype, int inlet, int poll, int kind)
{
    npoints = 0;
    bdatestr[0] = edatestr[0] = 0;
    IntStepReader r;
    int rc = PlotOpen(r);
    if (rc != 1)
        return rc;
    const IntHeader &h = r.Header();
    const int metric = intinfo.metric;
    const bool haspoll = poll >= 0 && poll < h.nq();
    const double area = PlotDepthCoefficient(metric) * h.triba;
    const double divisor = haspoll ? PlotDivisor(h.ndim[poll], metric) : 1.0;

    const long first = PeriodIndex(bdate, kind);
    const long last = PeriodIndex(edate, kind);
    long cur = first;
    int bars = 0;
    double prevflow = 0, prevload = 0, volume = 0, mass = 0;
    double lookdelta = 0;
    bool prevwet = false, lookahead = true, newperiod = true, finished = false;

    long lastbar = cur;  // the period of the last bar (labelled at the end)
    bool indexed = false;
    long indexday = 0, index = 0;
    auto bar = [&](double value) {
        fa[bars++] = (float)value;
        lastbar = cur;
    };

    while (!finished) {
        int k = r.Next(inlet);
        if (k == 0)
            break;
        if (k != 1) {
            npoints = 0;
            return k;
        }
        // The period changes with the day number only.
        if (!indexed || r.jday() != indexday) {
            indexed = true;
            indexday = r.jday();
            index = PeriodIndex(indexday, kind);
        }
        const long s = index;
        if (s < first)
            continue;
        double flow = r.Flow();
        double load = haspoll ? r.Load(poll) : 0.0;
        double step = r.delta();
        bool wet = flow > 0;
        if (wet && !prevwet) {
            if (lookahead) {
                float d, q1;
                if (r.Peek(inlet, &d, &q1) != 1) {
                    npoints = 0;
                    return INT_SHORT;
                }
                lookdelta = d;
                if (!(q1 < flow))
                    lookahead = false;
            }
            step = lookdelta;
        }
        prevwet = wet;
        if (newperiod) {
            volume = mass = 0;
            newperiod = false;
        }
        if (s == cur || prevflow > 0) {
            volume += (flow + prevflow) * step / 2;
            mass += (load + prevload) * step / 2;
        }
        finished = !r.HasNext();
        if (s > cur || finished) {
            if (bars >= PLOT_MAX_POINTS)
                break;
            if (graphtype == 4)
                bar(area == 0 ? 0.0 : volume / area);
            else
                bar(mass / divisor);
            if (s > last || finished)
                break;
            cur = NextPeriod(cur, kind);
            newperiod = true;
            while (s > cur && bars < PLOT_MAX_POINTS) {
                bar(0.0);
                cur = NextPeriod(cur, kind);
            }
            if (s > cur)
                break;
        }
        prevflow = flow;
        prevload = load;
    }
    npoints = bars;
    // The axis runs from the first bar to the last; without a bar it shows
    // the period asked for.
    PeriodLabel(bdatestr, first, kind);
    PeriodLabel(edatestr, bars == 0 ? last : lastbar, kind);

    static const char *const kWord[] = {"Daily", "Monthly", "Annual"};
    static const char *const kAxis[] = {"Days", "Months", "Years"};
    int w = kind == PLOT_DAILY ? 0 : kind == PLOT_MONTHLY ? 1 : 2;
    const std::string loc = PlotLocation(h, inlet);
    GraphFile g;
    if (iset == 1) {
        std::string title = descp + " (" + kWord[w] + (graphtype == 4 ? " Total Flow)" : " Total Mass)");
        std::string ylabel = graphtype == 4 ? (metric ? "Flow (mm)" : "Flow (inches)")
                                            : (metric ? "Mass (kg)" : "Mass (lbs)");
        int nsets = graphtype == 4 || ninlet >= 2 ? ninlet : npoll;
        PlotHeader(g, title, 3, 16384, nsets, PlotFormat("%s (%s  to  %s)", kAxis[w], bdatestr, edatestr), ylabel);
    }
    if (graphtype == 4)
        g.Line("LEGEND Inlet %s", loc.c_str());
    else
        g.Line("LEGEND Inlet %s %s", loc.c_str(), haspoll ? intinfo.pname[poll] : "");
    g.Line("NPOINTS %d", bars);
    for (int i = 0; i < bars; i++)
        g.Line("%g 0", PlotNumber(fa[i]));
    outf.text += g.text;
    return 1;
}

int gr_daily(GraphFile &outf, int iset, int graphtype, int inlet, int poll)
{
    return gr_totals(outf, iset, graphtype, inlet, poll, PLOT_DAILY);
}

int gr_month(GraphFile &outf, int iset, int graphtype, int inlet, int poll)
{
    return gr_totals(outf, iset, graphtype, inlet, poll, PLOT_MONTHLY);
}

int gr_annual(GraphFile &outf, int iset, int graphtype, int inlet, int poll)
{
    return gr_totals(outf, iset, graphtype, inlet, poll, PLOT_ANNUAL);
}

namespace {

// The writer of the selection's time increment: 1 daily, 2 monthly, any
// other value annual.
int Kind() { return period == 1 ? PLOT_DAILY : period == 2 ? PLOT_MONTHLY : PLOT_ANNUAL; }

}  // namespace

// Passes pollutant 0 as a filler: gr_totals sums its load, but a flow graph does not use it.
void flowvolume(GraphFile &fp)
{
    for (int i = 0; i < PlotCount(ninlet, PLOT_MAX_INLETS); i++)
        gr_totals(fp, i + 1, gtype, inlet_ind[i], 0, Kind());
}

void loading(GraphFile &fp)
{
    // Counts across both loops, so that the header is asked for once: 2 inlets with 3 pollutants
    // give sets 1 to 6.
    int n = 1;
    for (int i = 0; i < PlotCount(ninlet, PLOT_MAX_INLETS); i++)
        for (int j = 0; j < PlotCount(npoll, PLOT_MAX_POLLS); j++)
            gr_totals(fp, n++, gtype, inlet_ind[i], poll_ind[j], Kind());
}

// --- Land use ---------------------------------------------------------------------------

namespace {

const int kLandValue = 79;  // characters of a value read

// The values of one screen of the runoff editor's saved input.
struct SavedScreen {
    // Owned: the destructor frees it, so a SavedScreen is handed on by pointer and must not be
    // copied.
    MEMHANDLE h = 0;
    int ncntl = 0, nrow = 0;
    ~SavedScreen() { FreeCharArray(h); }
    // Field c of a form screen (row 0), or row r of column c of a grid.
    std::string Value(int c, int r = 0) const
    {
        char buf[kLandValue + 1] = "";
        // Grid values are stored column after column, counted from 1: with 10 rows, row 3 of
        // column 5 is value 4 * 10 + 3 = 43. A place outside the screen, or a screen that was not
        // read, gives an empty text.
        if (h && c >= 1 && c <= ncntl && r <= nrow)
            GetCharArray(h, r == 0 ? c : (c - 1) * nrow + r, kLandValue, buf);
        rtrim(buf);
        return ltrim(buf);
    }
};

void ReadScreen(int s, SavedScreen *out)
{
    // The runoff editor's form screens; all others are grids.
    int scrtype[MAXSCREENS] = {0};
    for (int f : {1, 2, 3, 6, 12, 19})
        scrtype[f] = 1;
    // A screen that cannot be read becomes one without rows, so landuse still writes its graph,
    // with nothing summed from it.
    if (ReadOneScreen(inpfile.c_str(), s, scrtype, &out->h, &out->ncntl, &out->nrow, kLandValue) != 0 || !out->h)
        out->h = 0, out->ncntl = out->nrow = 0;
    // With no rows, Value accepts only row 0 of a form and takes the field number as the index.
    if (scrtype[s])
        out->nrow = 0;
}

}  // namespace

void landuse(GraphFile &fp)
{
    SavedScreen control, areas, uses;
    ReadScreen(2, &control);
    ReadScreen(13, &areas);
    ReadScreen(18, &uses);
    const bool acres = control.Value(11).compare(0, 1, "T") == 0;

    double total = 0;
    std::vector<double> area((size_t)areas.nrow + 1, 0.0);
    for (int r = 1; r <= areas.nrow; r++) {
        // The runoff editor takes a "D" exponent in an area as "E".
        area[(size_t)r] = TextNumber(areas.Value(5, r).c_str(), NUMBER_WHITE, EXPONENT_E_OR_D);
        total += area[(size_t)r];
    }
    std::vector<std::string> names;
    std::vector<double> sums;
    for (int r = 1; r <= uses.nrow; r++) {
        std::string name = uses.Value(2, r);
        double a = r <= areas.nrow ? area[(size_t)r] : 0.0;
        size_t k = 0;
        while (k < names.size() && names[k] != name)
            k++;
        if (k == names.size()) {
            if (names.size() >= PLOT_MAX_POINTS)
                continue;
            names.push_back(name);
            sums.push_back(0.0);
        }
        sums[k] += a;
    }

    GraphFile g;
    PlotHeader(g, descp + " (Land Use Distribution)", 1, 6144, 1, "dummy", "dummy");
    g.Line("LEGEND Total watershed area = %4.2f %s", PlotNumber(total), acres ? "acres" : "hectares");
    g.Line("NPOINTS %d", (int)names.size());
    for (size_t k = 0; k < names.size(); k++)
        g.Line("%g 0.0 %s", PlotNumber(sums[k]), names[k].c_str());
    fp.text += g.text;
}
