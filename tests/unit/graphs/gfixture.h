// Helpers of the graph writer tests: a fresh selection state over an
// interface file written from a description, expected blocks as lines, and
// the observed values grid of the calibration build in the value store.
#ifndef GFIXTURE_H
#define GFIXTURE_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "interface/ifixture.h"

#include "globals.h"
#include "init.h"
#include "plotcalib.h"
#include "plotseries.h"
#include "plotstate.h"
#include "plottotals.h"
#include "plotwrite.h"
#include "storage.h"

namespace gfx {

// Lines of a graph command file, each ended with CR LF.
inline std::string Lines(std::initializer_list<std::string> lines)
{
    std::string s;
    for (const std::string &l : lines)
        s += l + "\r\n";
    return s;
}

// The lines of a text (CR LF removed).
inline std::vector<std::string> Split(const std::string &text)
{
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t e = text.find("\r\n", at);
        if (e == std::string::npos)
            e = text.size();
        out.push_back(text.substr(at, e - at));
        at = e + 2;
    }
    return out;
}

// Screen 3 of the calibration build: the observed values grid (16 columns,
// 900 rows: year, month, day, hour, minute, flow, 10 concentrations).
inline void LoadObservedGrid(const std::string &dir)
{
    std::string ini = "3 0 0 16 900 0 1 Observed values\n";
    const char *time[] = {"Year", "Month", "Day", "Hour", "Minute"};
    for (int c = 1; c <= 16; c++)
        ini += "3 " + std::to_string(c) + (c <= 5 ? " 1 2 4 0 99 " + std::string(time[c - 1])
                                                 : " 1 1 12 0 1e9 Value") + "\n";
    ResetAllStorage();
    std::string path = fx::Write(dir + "CALBA.INI", ini);
    snprintf(inifilename, sizeof inifilename, "%s", path.c_str());
    initarraydef(0);
}

// Observed row r: year, month, day, hour, minute, flow, then concentrations.
inline void Observed(int row, std::initializer_list<std::string> cells)
{
    int c = 1;
    for (const std::string &v : cells) {
        char b[256];
        snprintf(b, sizeof b, "%s", v.c_str());
        SetArrayField(3, c++, 1, row, b);
    }
    if (row > observe_nrows)
        observe_nrows = row;
}

}  // namespace gfx

class GraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlotStateReset();
        PlotReadMemory(nullptr, 0);
        match_memory = MatchMemory();
        dir_ = fx::TempDir();
        descp = "Storm";
    }
    void TearDown() override { FreeAllStorage(); }

    // Writes the interface file of a description and makes it the selection's.
    void File(const std::string &description)
    {
        intfile = fx::Write(dir_ + "EDITA001.INT", ifx::Int(description));
    }
    // The period: first and last day numbers and hours.
    static void Period(long first, int hour1, long last, int hour2)
    {
        bdate = first;
        btime = (float)(hour1 * 3600);
        edate = last;
        etime = (float)(hour2 * 3600);
    }
    static void Inlets(std::initializer_list<int> positions)
    {
        ninlet = 0;
        for (int p : positions)
            inlet_ind[ninlet++] = p;
        add_unit = ninlet == 2 ? 1 : 0;
    }
    static void Pollutants(std::initializer_list<int> positions)
    {
        npoll = 0;
        for (int p : positions)
            poll_ind[npoll++] = p;
    }

    std::string dir_;
};

#endif
