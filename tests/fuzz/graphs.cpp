// Fuzzing the graph writers on an interface file in memory: the time-series
// and period-total sets, the first event, the predicted values and the
// calibration lines, over the file's own span or a period taken from the
// input's last bytes.  No writer
// may read beyond the data, store beyond its tables, loop without end or
// write a number that is not one.
#include "daynum.h"
#include "plotcalib.h"
#include "plotseries.h"
#include "plotstate.h"
#include "plottotals.h"

#include <stdint.h>
#include <string.h>

namespace {

bool NoNumber(const std::string &w) { return w == "nan" || w == "-nan" || w == "inf" || w == "-inf"; }

// Every number written is one: the point and value lines (those that start
// with neither a keyword nor a unit) hold no "nan" or "inf" in their first
// two words.
void Check(const GraphFile &g)
{
    size_t at = 0;
    while (at < g.text.size()) {
        size_t e = g.text.find("\r\n", at);
        if (e == std::string::npos)
            __builtin_trap();  // every line ends with CR LF
        std::string line = g.text.substr(at, e - at);
        at = e + 2;
        if (line.empty() || (line[0] >= 'A' && line[0] <= 'Z') || line[0] == '(' || line[0] == ' ')
            continue;
        size_t sp = line.find(' ');
        std::string second = sp == std::string::npos ? "" : line.substr(sp + 1, line.find(' ', sp + 1) - sp - 1);
        if (NoNumber(line.substr(0, sp)) || NoNumber(second))
            __builtin_trap();
    }
    if (npoints < 0 || npoints > PLOT_MAX_POINTS)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PlotStateReset();
    IntSource src;
    src.Attach(data, size);
    long d0 = 0, d1 = 0;
    float t0 = 0, t1 = 0;
    if (getrtime(src, &d0, &t0, &d1, &t1) != 1)
        return 0;
    PlotReadMemory(data, size);

    IntStepReader r;
    if (PlotOpen(r) != 1) {
        PlotReadMemory(nullptr, 0);
        return 0;
    }
    const IntHeader &h = r.Header();
    int lastloc = h.locats - 1, lastpoll = h.nq() > 0 ? h.nq() - 1 : 0;

    // The input's last byte picks the period (the file's span, or one from
    // the 8 bytes before it) and the writers to run.
    const uint8_t pick = data[size - 1];
    if (pick & 1) {
        bdate = d0, btime = t0, edate = d1, etime = t1;
    } else {
        int32_t v[2];
        memcpy(v, data + size - 9, 8);
        bdate = d0 + (v[0] & 0x3ff), btime = (float)(v[0] >> 10 & 0xffff);
        edate = bdate + (v[1] & 0x7ff), etime = (float)(v[1] >> 11 & 0x1ffff);
    }
    ninlet = 2, npoll = 1;
    inlet_ind[0] = 0, inlet_ind[1] = lastloc;
    poll_ind[0] = lastpoll;
    GraphFile g;
    switch (pick >> 1 & 3) {
    case 0:
        for (int type = 1; type <= 3; type++)
            gr_line(g, 1, type, lastloc, lastpoll);
        break;
    case 1:
        for (int type = 4; type <= 5; type++)
            gr_totals(g, 1, type, (pick >> 3 & 1) ? lastloc : 0, lastpoll, PLOT_DAILY + (pick >> 4) % 3);
        break;
    case 2: {
        load_emc(r, lastloc, lastpoll, bdate, btime, edate, etime, 0);
        double times[6];
        for (int i = 0; i < 6; i++)
            times[i] = dayhours(bdate, 0) + i * 7.5 - 3;
        float out[6];
        gr_match(r, times, 6, pick >> 3 & 1, 1 + (pick >> 4 & 1), lastloc, lastpoll, out);
        break;
    }
    default:
        gtype = 1 + (pick >> 3 & 1);
        gr_line(g, 1, gtype, 0, lastpoll);
        observe(g);
        break;
    }
    Check(g);
    PlotReadMemory(nullptr, 0);
    return 0;
}
