// Fuzzing the graph writers on an interface file in memory: the time-series
// and period-total sets, the first event, the predicted values and the
// calibration lines, over the file's own span or a period taken from the
// input's last bytes, with the file's titles as the descriptions.  No writer
// may read beyond the data, store beyond its tables, loop without end or
// write a number that is not one, and every line written must read as the
// one line it is: texts from the file (names, units, titles) never break one.
// A calibration run, which takes what it needs from the graph's one pass over
// the file, writes what it writes when it reads the file again.
#include "daynum.h"
#include "file.h"
#include "globals.h"
#include "init.h"
#include "plotcalib.h"
#include "plotcmd.h"
#include "plotseries.h"
#include "plotstate.h"
#include "plottotals.h"
#include "storage.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// A number as "%g" writes it, and a finite one.
bool Number(const std::string &w)
{
    if (w.empty() || w.size() > 40)
        return false;
    char *end = nullptr;
    double v = strtod(w.c_str(), &end);
    return *end == 0 && v - v == 0;
}

bool Integer(const std::string &w)
{
    if (w.empty() || w.size() > 10)
        return false;
    for (size_t i = 0; i < w.size(); i++)
        if (w[i] < '0' || w[i] > '9')
            if (i > 0 || w[i] != '-')
                return false;
    return true;
}

bool Starts(const std::string &line, const char *key, std::string *rest)
{
    size_t n = strlen(key);
    if (line.compare(0, n, key) != 0)
        return false;
    *rest = line.substr(n);
    return true;
}

// A point line: y and x, then for a land use the use's name.
bool Point(const std::string &line)
{
    size_t a = line.find(' ');
    if (a == std::string::npos || !Number(line.substr(0, a)))
        return false;
    size_t b = line.find(' ', a + 1);
    return Number(line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1));
}

// The command file as the display program reads it: keyword lines, each
// NPOINTS line followed by its point lines, and a closing comparison table
// (labels, units, computed and observed values: 4 or 5 of each).  No line
// holds a control character.
void Check(const std::string &text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t e = text.find("\r\n", at);
        if (e == std::string::npos)
            __builtin_trap();  // every line ends with CR LF
        lines.push_back(text.substr(at, e - at));
        at = e + 2;
    }
    for (const std::string &l : lines)
        for (unsigned char c : l)
            if (c < 0x20 || c == 0x7F)
                __builtin_trap();
    static const char *const kText[] = {"OPTION ", "TOPTITLE ", "TITLE ", "XLABEL ", "YLABEL ", "LEGEND "};
    static const char *const kCount[] = {"TOTVIEW ", "NGTYPE ", "NSTYLE ", "NSETS "};
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string &l = lines[i];
        std::string rest;
        bool ok = false;
        for (const char *k : kText)
            ok = ok || Starts(l, k, &rest);
        for (const char *k : kCount)
            ok = ok || (Starts(l, k, &rest) && Integer(rest));
        if (ok)
            continue;
        if (Starts(l, "NPOINTS ", &rest) && Integer(rest)) {
            long n = atol(rest.c_str());
            if (n < 0 || n > PLOT_MAX_POINTS || lines.size() - i - 1 < (size_t)n)
                __builtin_trap();
            for (long k = 1; k <= n; k++)
                if (!Point(lines[i + k]))
                    __builtin_trap();
            i += n;
            continue;
        }
        if (l == "TABLE ") {
            size_t left = lines.size() - i - 1;
            if (left != 16 && left != 20)
                __builtin_trap();
            for (size_t k = i + 1 + left / 2; k < lines.size(); k++)
                if (!Number(lines[k]))
                    __builtin_trap();
            return;
        }
        __builtin_trap();  // a line of no kind
    }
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
    descp = h.title[0];
    const std::string toptitle = h.title[1];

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
        if (pick >> 5 & 1) {
            // A calibration run's command file.
            calibrate = 1;
            ninlet = 1;
            g.text = PlotCommandText(1, toptitle, [&](int) { gtype = 1 + (pick >> 3 & 1); });
            break;
        }
        {
            // A calibration run: the graph, then the calibration lines from
            // its pass; then the same lines from reading the file again (the
            // pass is used once), from the same interpolation memory.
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
        }
        break;
    }
    Check(g.text);
    if (npoints < 0 || npoints > PLOT_MAX_POINTS)
        __builtin_trap();
    PlotReadMemory(nullptr, 0);
    return 0;
}
