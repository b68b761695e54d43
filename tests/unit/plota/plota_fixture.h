// The PLOTA or CALBA screen table with its defaults loaded, in a working
// folder of its own (the current directory) where the tests write interface
// files from descriptions; the messages shown are recorded.
#ifndef PLOTA_FIXTURE_H
#define PLOTA_FIXTURE_H

#include "storefixture.h"

#include "../interface/ifixture.h"
#include "plotrules.h"
#include "plotstate.h"

using fx::TreePath;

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

class PlotStore : public fx::Store {
protected:
    // Loads the definitions and defaults of program `prog` (PLOTA or CALBA)
    // and sets the mode as start-up does.
    void Load(const char *prog)
    {
        PlotStateReset();
        ResetAllStorage();
        LoadScreens(Shipped(prog, ".INI"), 3, Shipped(prog, ".DF"));
        snprintf(programname, sizeof programname, "%s", prog);
        ShowAllScreens();
        PlotSetMode(programname);
        screen = 0;
    }
    void SetUp() override
    {
        InWorkFolder();
        fx::TakeMessages();
        SetFeMessageSink(fx::RecordMessage);
        Load("PLOTA");
    }
    void TearDown() override
    {
        SetFeMessageSink(0);
        ResetAllStorage();
        fx::Store::TearDown();
    }

    static void WriteInt(const std::string &name, const std::string &description)
    {
        fx::Write(name, ifx::Int(description));
    }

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
    static void GrayAll() { fx::Store::GrayAll(Gray); }
    // The selection's own rule of field c (screen not open), with its stored value.
    static int Check(int s, int c) { return PlotFieldRule(0, s, c, 1, Get(s, c).c_str(), false, RuleStoreOps); }
    static int CheckValue(int s, int c, const std::string &v)
    {
        return PlotFieldRule(0, s, c, 1, v.c_str(), false, RuleStoreOps);
    }
};

#endif
