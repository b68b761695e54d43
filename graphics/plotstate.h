// window-free
// The graph selection state of PLOTA and CALBA: what the selection screens
// derive from the chosen interface file, inlets, pollutants and period, the
// kept copies that Run replays for every selection it draws, and the results
// of the last computed set that the calibration statistics read.
//
// The interface file's pollutant count, names, units, unit kinds and unit
// system are the readers' program-wide values `intinfo` (rdrunoff.h).
#ifndef PLOTSTATE_H
#define PLOTSTATE_H

#include <string>

#include "rdrunoff.h"

#define PLOT_MAX_INLETS 10     // chosen inlets held
#define PLOT_MAX_POLLS 10      // chosen pollutants held
#define PLOT_MAX_POINTS 900    // points of one set
#define PLOT_DESC_MAX 127      // characters of a selection's description

// The working values.
extern int calibrate;          // 1 in calibration mode (CALBA)
extern int gtype;              // 0 none, 1 hydrograph, 2 pollutograph, 3 loadograph,
                               // 4 flow volume, 5 mass, 6 land use
extern int period;             // 0 none, 1 daily, 2 monthly, 3 annual
extern std::string intfile;    // the selection's interface file
extern std::string inpfile;    // the runoff editor's saved input of its base name
extern int nointfile;          // 1 when screen 1 opened without an interface file
extern int ninlet;             // chosen inlets, and their 0-based positions
extern int inlet_ind[PLOT_MAX_INLETS];
extern int npoll;              // chosen pollutants, and their 0-based positions
extern int poll_ind[PLOT_MAX_POLLS];
extern int add_unit;           // 1 when exactly two inlets are chosen
extern int same_unit;          // 1 when the chosen pollutants share one unit
extern long bdate, edate;      // first and last day of the period (yyddd)
extern float btime, etime;     // start and end hour of those days, in seconds
extern std::string descp;      // description of the selection being drawn
extern int observe_nrows;      // complete observed rows (calibration grid)

// The kept copies.
extern int vgtype, vperiod;
extern std::string vintfile;   // also: the file whose period was last written
extern std::string vinpfile;
extern int vninlet, vinlet_ind[PLOT_MAX_INLETS];
extern int vnpoll, vpoll_ind[PLOT_MAX_POLLS];
extern int vadd_unit, vsame_unit;
extern long vbdate, vedate;
extern float vbtime, vetime;

// The results of the last computed time-series set (read by the calibration
// statistics, which reuse da and fa).
extern float da[PLOT_MAX_POINTS];   // x: hours since the set's first point
extern float fa[PLOT_MAX_POINTS];   // y: flow, concentration, mass rate or bar
extern int npoints;                 // points of the last set
extern double start_time, end_time; // first and last point on the hour scale
extern double prevalue;             // peak
extern double pretime;              // time of the peak after start_time, hours
extern double pretotal;             // volume or mass
extern float gconv;                 // load-to-mass divisor of the set's pollutant
extern char bdatestr[20], edatestr[20];

// Every value above back to its start-up state (for tests and New).
void PlotStateReset();

// The kept copies but vintfile back to none: before a selection is replayed,
// so that it derives them from its own values alone.
void PlotKeptReset();

#endif
