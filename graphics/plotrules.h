// The rules of PLOTA and CALBA that need no window: the mode, the graying of
// the selection screens, the derivation of the graph selection state
// (plotstate.h) from the chosen interface file, inlets, pollutants and
// period, the field and screen checks, the sibling programs' command lines
// and the description of a selection file.
//
// The hooks of plota.cpp call these with the real control access; with
// window 0 (and RuleStoreOps) they act on the value store alone, which is how
// the graying pass, Run's replay, the batch run and the tests use them.
#ifndef PLOTRULES_H
#define PLOTRULES_H

#include <stddef.h>

#include <string>

#include "rulekit.h"
#include "storage.h"
#include "wintypes.h"

// Screens.
enum {
    PLOT_SELECTION = 1,  // "Graph Selection" (form)
    PLOT_POLLUTANTS = 2, // "Pollutant Selections" (form)
    PLOT_OBSERVED = 3,   // the observed values grid (calibration mode)
};

// Fields of screen 1.
enum {
    PF_DESCRIPTION = 1,
    PF_INTFILE = 2,
    PF_GRAPHTYPE = 3,    // group box of the graph type radio buttons 4 to 9
    PF_HYDROGRAPH = 4,
    PF_POLLUTOGRAPH = 5,
    PF_LOADOGRAPH = 6,
    PF_FLOWVOLUME = 7,
    PF_MASS = 8,
    PF_LANDUSE = 9,
    PF_INLETS = 10,      // multi-select list, one row per chosen inlet
    PF_INCREMENT = 11,   // group box of the time increment radio buttons 12 to 14
    PF_DAILY = 12,
    PF_MONTHLY = 13,
    PF_ANNUAL = 14,
    PF_PERIOD = 15,      // group box of fields 16 to 19
    PF_BDATE = 16,
    PF_BHOUR = 17,
    PF_EDATE = 18,
    PF_EHOUR = 19,
    PF_NPOINTS = 20,     // calibration build: rows of the observed grid
};

// Screen 2: the pollutant list.  Screen 3: columns 1-5 year, month, day,
// hour and minute, 6 the flow, 7 + p the concentration of pollutant p.
enum { PF_POLLNAMES = 1, PO_FLOW = 6, PO_FIRSTCONC = 7, PO_COLUMNS = 16 };

// Message ids of the program's own checks.
enum {
    PLOT_MSG_INTFILE = 102,
    PLOT_MSG_GRAPHTYPE = 103,
    PLOT_MSG_INLETS = 110,
    PLOT_MSG_INCREMENT = 111,
    PLOT_MSG_BDATE = 116,
    PLOT_MSG_EDATE = 118,
    PLOT_MSG_LANDUSE = 191,
    PLOT_MSG_ONEINLET = 192,
    PLOT_MSG_ONEPOLL_OBSERVED = 296,
    PLOT_MSG_POLLCOUNT = 297,
    PLOT_MSG_NOPOLL = 298,
    PLOT_MSG_ONEPOLL = 299,
    PLOT_MSG_OBSERVED = 399,
};

// Whether the graying of field 2 tells the user of an interface file it
// cannot read (on unless turned off: Run puts the current selection back
// without repeating what its replay said).
void PlotReportFiles(bool on);

// --- Start-up -------------------------------------------------------------------

// Upper-cases the module name in place and sets the mode: calibrate is 1 for
// "CALBA"; the observed grid takes part only then, and in calibration mode
// fields 5 to 9 (every graph type but the hydrograph) are grayed in the store.
void PlotSetMode(char *programname);

// Whether a file name found for "EDITA*.int" is one to list: it begins with
// "EDITA" and ends with ".int" (case ignored) and the field holds it whole.
bool PlotIsInterfaceName(const char *name, int fieldlength);

// The interface base name a sibling program passes: the command line's first
// blank-delimited word; "" when there is none or the command line is a batch
// run's ("/r").
std::string PlotCommandLineBase(const char *cmdline);

// --- Screens ----------------------------------------------------------------------

// What opening screen s does before its controls are filled (BeforeInitScreen):
// screen 1 the inlet list, graying and the current graph type and increment;
// screen 2 the pollutant list of the interface file; screen 3 the columns of
// the file's pollutants and their labels.
void PlotBeforeScreen(HWND hWnd, int s, const RuleOps &ops);

// The dependency rules of field `control` of screen s whose text is `value`
// (the Gray_Display hook).
void PlotGrayRules(HWND hWnd, int s, int control, int inst, const char *value, const RuleOps &ops);

// The program's own rule of a field, after the framework's range check: 0 or
// a message id.  `open` says that screen s is the open screen, hWnd its
// dialog.
int PlotFieldRule(HWND hWnd, int s, int control, int inst, const char *value, bool open,
                  const RuleOps &ops);

// The rows of the observed grid (store, instance 1): counts the complete rows
// into observe_nrows; a row with columns 1 to 6 all blank ends them (the
// first row blank fails), one with some of them blank fails at the first.
RuleFailure PlotObservedCheck();

// The unit rule: 1 when the pollutants at positions poll[0..npoll) of the
// interface file (intinfo) share one unit (case ignored), except that two
// pollutants of a time-series graph (types 1 to 3) never do.
int PlotSameUnit(int npoll, const int *poll, int graphtype);

// The runoff editor's saved input that belongs to an interface file: the base
// name of its file-name part and ".inp".
std::string PlotLandUseInput(const std::string &intname);

// --- Run's replay ---------------------------------------------------------------

// After a selection was replayed (its kept copies reset with PlotKeptReset
// and derived anew): the working values of the selection drawn, from the kept copies,
// with same_unit by the unit rule; intfile = vintfile, inpfile its land-use
// input.
void PlotUseKept();

// --- Other programs and files -----------------------------------------------------

// The command line of a bar button (IDM_BARBUTTON 0 POSTA, 1 CALBA, 2 PLOTA): the
// program, a blank and the interface file's name cut before its first "." (a
// single blank for a name without one); "" for another id.
std::string PlotSiblingCommand(int id, const char *intname);

// The description of a selection file from its first bytes: the first line,
// at most 79 characters, from its tenth character on (the screen header is
// nine); "" when the line is shorter.
std::string PlotDescription(const char *data, size_t size);
// The same from the file; "" when it cannot be opened.
std::string PlotReadDescription(const char *fname);

// Cuts a graph selection list entry ("name<tab>description") at its first tab.
void GetName(char *nstr);

// Replaces the text of block thand (freed when not 0) by a new block holding
// str; the new handle, 0 when it cannot be had.
MEMHANDLE replacestr(MEMHANDLE thand, const char *str);

#endif
