// Fuzzing the graph writers on an interface file in memory: the time-series
// and period-total sets, the first event, the predicted values and the
// calibration lines, over the file's own span or a period taken from the
// input's last bytes, with the file's titles as the descriptions.  No writer
// may read beyond the data, store beyond its tables, loop without end or
// write a number that is not one, and every line written must read as the
// one line it is: texts from the file (names, units, titles) never break one.
#include "daynum.h"
#include "plotcalib.h"
#include "plotcmd.h"
#include "plotseries.h"
#include "plotstate.h"
#include "plottotals.h"

#include <stdint.h>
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
        // A calibration run's command file.
        calibrate = 1;
        ninlet = 1;
        g.text = PlotCommandText(1, toptitle, [&](int) { gtype = 1 + (pick >> 3 & 1); });
        break;
    }
    Check(g.text);
    if (npoints < 0 || npoints > PLOT_MAX_POINTS)
        __builtin_trap();
    PlotReadMemory(nullptr, 0);
    return 0;
}
