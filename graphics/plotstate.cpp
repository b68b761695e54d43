// window-free
// The graph selection state and the results of the last set.
#include "plotstate.h"

#include <string.h>

// Holds the graph selection as plain globals in three groups: the working values, the v-prefixed
// copies kept for replay, and the results that the last computed set leaves behind. PlotStateReset
// takes all three back to the start-up state and goes through PlotKeptReset for the copies.
// PlotKeptReset alone touches neither the working values nor the results, so it can run between
// two replays.
int calibrate, gtype, period;
std::string intfile, inpfile;
int nointfile;
int ninlet, inlet_ind[PLOT_MAX_INLETS];
int npoll, poll_ind[PLOT_MAX_POLLS];
int add_unit, same_unit;
long bdate, edate;
float btime, etime;
std::string descp;
int observe_nrows;

int vgtype, vperiod;
std::string vintfile, vinpfile;
int vninlet, vinlet_ind[PLOT_MAX_INLETS];
int vnpoll, vpoll_ind[PLOT_MAX_POLLS];
int vadd_unit, vsame_unit;
long vbdate, vedate;
float vbtime, vetime;

float da[PLOT_MAX_POINTS], fa[PLOT_MAX_POINTS];
int npoints;
double start_time, end_time, prevalue, pretime, pretotal;
float gconv;
char bdatestr[20], edatestr[20];

void PlotStateReset()
{
    calibrate = gtype = period = 0;
    intfile.clear();
    inpfile.clear();
    nointfile = 0;
    ninlet = npoll = 0;
    memset(inlet_ind, 0, sizeof inlet_ind);
    memset(poll_ind, 0, sizeof poll_ind);
    add_unit = same_unit = 0;
    bdate = edate = 0;
    btime = etime = 0;
    descp.clear();
    observe_nrows = 0;
    // Cleared here because PlotKeptReset leaves it alone: between replays it must still name the
    // file whose period was last written.
    vintfile.clear();
    PlotKeptReset();
    memset(da, 0, sizeof da);
    memset(fa, 0, sizeof fa);
    npoints = 0;
    start_time = end_time = prevalue = pretime = pretotal = 0;
    gconv = 0;
    bdatestr[0] = edatestr[0] = 0;
    intinfo = IntFileInfo();
}

void PlotKeptReset()
{
    vgtype = vperiod = 0;
    vinpfile.clear();
    vninlet = vnpoll = 0;
    memset(vinlet_ind, 0, sizeof vinlet_ind);
    memset(vpoll_ind, 0, sizeof vpoll_ind);
    vadd_unit = vsame_unit = 0;
    vbdate = vedate = 0;
    vbtime = vetime = 0;
}
