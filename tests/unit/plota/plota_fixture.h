// The PLOTA or CALBA screen table with its defaults loaded, in a working
// folder of its own (the current directory) where the tests write interface
// files from descriptions; the messages shown are recorded.
#ifndef PLOTA_FIXTURE_H
#define PLOTA_FIXTURE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../interface/ifixture.h"
#include "globals.h"
#include "init.h"
#include "message.h"
#include "plotrules.h"
#include "plotstate.h"
#include "ronescr.h"
#include "storage.h"

// A path under the source tree as this build's file functions take it.
inline std::string SourcePath(const std::string &rel)
{
#ifdef FE_WINE
    return std::string("Z:") + FE_TESTDATA + "/../../" + rel;
#else
    return std::string(FE_TESTDATA) + "/../../" + rel;
#endif
}

// Three inlets, two pollutants (mg/l and ug/l), U.S. units, three hourly
// steps on 05/14/91 from 06:00.
const char kStorm[] = "locations 10 20 30\n"
                      "pollutant TSS mg/l 0\n"
                      "pollutant LEAD ug/l 2\n"
                      "step 91134 21600 3600 1 10 2\n"
                      "step 91134 25200 3600 2 20 4\n"
                      "step 91134 28800 3600 3 30 6\n";

// Two inlets, no pollutants, metric units, steps on 12/31/90 and 01/01/91.
const char kNoPollutants[] = "locations 101 102\n"
                             "qconv 0.0283\n"
                             "step 90365 82800 3600 1\n"
                             "step 91001 0 3600 2\n";

class PlotStore : public ::testing::Test {
protected:
    // Loads the definitions and defaults of program `prog` (PLOTA or CALBA)
    // and sets the mode as start-up does.
    void Load(const char *prog)
    {
        PlotStateReset();
        ResetAllStorage();
        std::string base = SourcePath(std::string("resources/") + prog + "/" + prog);
        snprintf(inifilename, sizeof inifilename, "%s.INI", base.c_str());
        initarraydef(0);
        ASSERT_EQ(numofscreens, 3);
        ASSERT_EQ(Readfile((base + ".DF").c_str()), 0);
        snprintf(programname, sizeof programname, "%s", prog);
        for (int s = 1; s <= numofscreens; s++)
            SI[s].display = 1;
        PlotSetMode(programname);
        screen = 0;
    }
    void SetUp() override
    {
        home = std::filesystem::current_path();
        std::filesystem::current_path(ifx::TempDir());
        messages().clear();
        SetFeMessageSink(Record);
        Load("PLOTA");
    }
    void TearDown() override
    {
        SetFeMessageSink(0);
        ResetAllStorage();
        std::filesystem::current_path(home);
    }

    static std::vector<std::string> &messages()
    {
        static std::vector<std::string> m;
        return m;
    }
    static int Record(HWND, const char *text, const char *, unsigned)
    {
        messages().push_back(text);
        return 1;
    }
    static std::vector<std::string> TakeMessages()
    {
        std::vector<std::string> m;
        m.swap(messages());
        return m;
    }

    static void WriteInt(const std::string &name, const std::string &description)
    {
        ifx::Write(name, ifx::Int(description));
    }
    static std::string Get(int s, int c) { return FieldText(s, c); }
    static void Put(int s, int c, const std::string &v) { PutField(s, c, 1, v); }
    static void PutRow(int s, int c, int r, const std::string &v) { PutCell(s, c, 1, r, v); }
    static bool Grayed(int s, int c) { return SI[s].CI[c].grayed != 0; }

    // Field c's rule with value v, as the graying pass gives it.
    static void Gray(int s, int c, const std::string &v) { PlotGrayRules(0, s, c, 1, v.c_str(), RuleStoreOps); }
    // An interface file chosen in the open screen 1, whose controls are
    // here the store.
    static void Choose(const std::string &file)
    {
        RuleOps dialog = RuleStoreOps;
        dialog.show = [](HWND, int s, int c, int inst, char *v) { SetField(s, c, inst, v); };
        PlotGrayRules((HWND)1, 1, 2, 1, file.c_str(), dialog);
    }
    // The graying pass after a load: every field of every displayed screen
    // that is not grayed, with its stored value.
    static void GrayAll()
    {
        for (int s = 1; s <= numofscreens; s++) {
            if (SI[s].display != 1)
                continue;
            for (int c = 1; c <= SI[s].ncontrols; c++)
                if (!SI[s].CI[c].grayed)
                    Gray(s, c, Get(s, c));
        }
    }
    // The selection's own rule of field c (screen not open), with its stored value.
    static int Check(int s, int c) { return PlotFieldRule(0, s, c, 1, Get(s, c).c_str(), false, RuleStoreOps); }
    static int CheckValue(int s, int c, const std::string &v)
    {
        return PlotFieldRule(0, s, c, 1, v.c_str(), false, RuleStoreOps);
    }

    // Items of a choice list.
    static std::vector<std::string> Items(int s, int c)
    {
        std::vector<std::string> v;
        char t[256];
        for (int i = 0; getfromlist(SI[s].CI[c].combolist, i, t) == 0; i++)
            v.push_back(t);
        return v;
    }

    std::filesystem::path home;
};

#endif
