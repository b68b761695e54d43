// Fuzzing the graph writers on an interface file in memory: the time-series
// and period-total sets, the first event, the predicted values and the
// calibration lines, over the file's own span or a period taken from the
// input's last bytes.  No writer
// may read beyond the data, store beyond its tables, loop without end or
// write a number that is not one.  A calibration run, which takes what it
// needs from the graph's one pass over the file, writes what it writes when
// it reads the file again.
#include "daynum.h"
#include "file.h"
#include "globals.h"
#include "init.h"
#include "plotcalib.h"
#include "plotseries.h"
#include "plotstate.h"
#include "plottotals.h"
#include "storage.h"

#include <stdint.h>
#include <stdio.h>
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

// The observed values grid of the calibration build (screen 3: year,
// month, day, hour, minute, flow, 10 concentrations), defined once, in a
// memory file.
void ObservedGrid()
{
    static bool defined;
    if (defined)
        return;
    defined = true;
    std::string ini = "3 0 0 16 900 0 1 Observed values\n";
    for (int c = 1; c <= 16; c++)
        ini += "3 " + std::to_string(c) + " 1 1 12 0 1e9 Value\n";
    bmemfiles(true);
    bmemput("CALBA.INI", ini.data(), ini.size());
    snprintf(inifilename, sizeof inifilename, "CALBA.INI");
    initarraydef(0);
}

// Up to six observed rows about the file's first day, from the input's
// bytes before its last nine.
void ObservedRows(const uint8_t *data, size_t size, long firstday)
{
    int yy, mm, dd;
    cvjulday(firstday, &yy, &mm, &dd);
    int rows = size > 60 ? data[size - 10] % 7 : 0;
    for (int r = 0; r < rows; r++) {
        const uint8_t *b = data + size - 16 - 6 * r;
        int cells[7] = {yy, mm, dd + b[0] % 3, b[1] % 24, b[2] % 60, b[3] % 9, b[4] % 40};
        for (int c = 0; c < 7; c++) {
            char v[16];
            if (c == 6 && b[5] % 5 == 0)
                v[0] = 0;  // missing
            else
                snprintf(v, sizeof v, "%d", cells[c]);
            SetArrayField(3, c + 1, 1, r + 1, v);
        }
    }
    observe_nrows = rows;
}

bool SameEvent(const EventRecord &a, const EventRecord &b)
{
    auto same = [](double x, double y) { return x == y || (x != x && y != y); };
    return a.evday == b.evday && same(a.evtime, b.evtime) && same(a.durat, b.durat) && same(a.flowp, b.flowp) &&
           same(a.pollp, b.pollp) && same(a.emc, b.emc);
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
    default: {
        // A calibration run: the graph, then the calibration lines from its
        // pass; then the same lines from reading the file again (the pass
        // is used once), from the same interpolation memory.
        ObservedGrid();
        ObservedRows(data, size, d0);
        calibrate = 1;
        gtype = 1 + (pick >> 3 & 1);
        gr_line(g, 1, gtype, 0, lastpoll);
        const std::string graph = g.text;
        const MatchMemory before = match_memory;
        observe(g);
        const EventRecord once = event;
        const MatchMemory left = match_memory;
        match_memory = before;
        GraphFile again;
        again.text = graph;
        observe(again);
        if (again.text != g.text || !SameEvent(once, event) || memcmp(&left, &match_memory, sizeof left) != 0)
            __builtin_trap();
        break;
    }
    }
    Check(g);
    PlotReadMemory(nullptr, 0);
    return 0;
}
