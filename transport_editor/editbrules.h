// The transport editor's rules that need no window: the inflow file and its
// two modes, the pollutant name table, the fixed and built choice lists, the
// graying and screen-switching rules, the advisory texts of the grids and
// the field and screen checks.
//
// The hooks of editb.cpp call these with the real control access; with
// window 0 (and RuleStoreOps) they act on the value store alone, which is how
// the graying pass, the batch run and the tests use them.  Every graying of
// these rules sets the stored flag only: the fields concerned lie on other
// screens than the one the user works in, and show the flag when they open.
//
// (s,c) is field c of screen s, instance 1; (s,c,r) row r of grid column c.
#ifndef EDITBRULES_H
#define EDITBRULES_H

#include <functional>
#include <string>
#include <vector>

#include "rdrunoff.h"
#include "rulekit.h"
#include "wintypes.h"

// --- The inflow file (1,2) ----------------------------------------------------

// The mode the inflow file's name selects: its file-name part from the first
// "." on is ".int" (an interface file of the runoff block) or ".hp" (the saved
// input of the hydrograph program FLOMA), case ignored; anything else,
// a name without "." among them, selects neither.
enum EditbMode { EDITB_NO_MODE = 0, EDITB_INTERFACE, EDITB_FLOMA };
EditbMode EditbInflowMode(const char *name);

// The pollutant names the inflow rule last read: the interface file's names
// (8 characters as stored, its erosion name included) or the FLOMA list's;
// entries 0 to npollut - 1 are in use, the others empty.  The deck numbers the
// pollutants of interface mode by this table.
#define EDITB_POLLUTANTS INT_EDITOR_POLLUTANTS  // 11
extern char pollut[EDITB_POLLUTANTS][9];
extern int npollut;

// Reads the pollutant names of an interface file into pollut and npollut
// (none when the file cannot be read, is cut inside its names or holds more
// than the table); the number of names the editor offers, which leaves out
// an erosion name at the end of the list (the table keeps it).
int EditbReadInterfacePollutants(const char *name);

// The number (1 to 10) of the first of the first ten names of pollut that
// equals `name`; names are compared ignoring case and without their trailing
// blanks, on both sides.  0 when none does (an empty name matches none).
int EditbPollutantIndex(const char *name);

// --- Choice lists -------------------------------------------------------------

// At start-up: grays the unit and type columns of the pollutant grid, fills
// the element types of (3,5) and the subarea lists of (12,3) to (12,6),
// stores the month and day names into (6,1) and (7,1) and empties the
// selections of the list screens 14 to 17.
void EditbFixedLists();

// The inflow files into the choice list of (1,2): the interface files, then
// the FLOMA files, each as the directory search gave them.  A name is taken
// only when it selects its mode and the field holds it whole.  The number of
// names taken.
int EditbInflowList(const std::vector<std::string> &intfiles, const std::vector<std::string> &hpfiles);

// The element types of (3,5): the 21 fixed names, then the pipe files (the
// search results of the xhec2, xshap and xtank patterns, in that order); a
// pipe file is taken only when its name is one (pipefile.h) and the field
// holds it whole.
void EditbTypeList(const std::vector<std::string> &pipefiles);

// The units of the subarea grid (12,5) for the unit system of (2,6): metric
// "Thousand cfs/mo" and "Thousand m3/mo", U.S. "Thousand gal/mo".
void EditbUnitChoices();

// The element list of list screen s (14 to 17) into the choice list of
// (s,1): the element numbers of the element grid, from row 1 to the first
// row without a number (at most 100): conduits (type codes up to 18) for
// screen 17, the other elements for screens 14 to 16.  Numbers the list
// field would not hold whole are left out.  The texts, in order (nothing
// for another screen).
std::vector<std::string> EditbElementList(int s);

// --- Graying ------------------------------------------------------------------

// The rules of field `control` of `screen` whose new text is `value` (the
// Gray_Display hook).  Only the rules of screen 9 read the other field
// through ops (with hWnd: from the open screen).
void EditbGrayRules(HWND hWnd, int screen, int control, int inst, const char *value,
                    const RuleOps &ops);

// The advisory texts for entering cell (row, col) of grid `screen`, instance
// `inst` (each shown in a box captioned "WARNING"); reads the store.
std::vector<std::string> EditbWarnings(int screen, int col, int inst, int row);

// --- Checks -------------------------------------------------------------------

// Message ids of the editor's own checks.
enum {
    EDITB_MSG_FILENAME = 82,
    EDITB_MSG_NOTYPE = 83,
    EDITB_MSG_FLOMAINLETS = 91,
    EDITB_MSG_RUNOFFINLETS = 92,
    EDITB_MSG_BEFOREFLOMA = 96,
    EDITB_MSG_AFTERFLOMA = 97,
    EDITB_MSG_INFLOW = 102,
    EDITB_MSG_STORMDATE = 106,
    EDITB_MSG_METRICFILE = 205,
    EDITB_MSG_USFILE = 206,
    EDITB_MSG_SHAPES = 305,
    EDITB_MSG_MAXSIZE = 414,
};

// The editor's own rule of a field: a message id, 0 when it passes, or -1
// when the framework's range check decides.  For (1,2) `value` is the field's
// new text; the unit rules of (2,5) and (2,6) read the stored (1,2).
int EditbFieldRule(int s, int control, int inst, const char *value);

// The checks of screen s around the framework's range check: the element
// and pollutant grids before it, the inflow file's times and inlets after
// it.  `rangeCheck` runs the range check (the framework's RangeCheckScreen,
// which reports its own failure) and gives true when it failed; then
// *rangeFailed is set and nothing further is checked.  A screen taken out of
// the sequence passes without any check.  (1,2) and (1,7) are read through
// ops with hWnd (the open screen's window, or 0 for the store).  The result
// names the failure (msg 0: none of the editor's own checks failed).
RuleFailure EditbScreenCheck(HWND hWnd, int s, const RuleOps &ops,
                             const std::function<bool()> &rangeCheck, bool *rangeFailed);

#endif
