// The dynamic-flow editor's rules that need no window: the shape and
// boundary codes, the fixed choice lists, the graying and screen-switching
// rules with the growth of the conduit and junction groups, the weir-type
// and pick lists, and the field and screen checks.
//
// The hooks of editd.cpp call these with the real control access; with
// window 0 (and RuleStoreOps) they act on the value store alone, which is how
// the graying passes, the batch run and the tests use them.
#ifndef EDITDRULES_H
#define EDITDRULES_H

#include <string>
#include <vector>

#include "rulekit.h"
#include "wintypes.h"

// The last screens of the two repeated groups; the jump of each names the
// group's first screen.
#define EDITD_CONDUITS_LAST 5
#define EDITD_JUNCTIONS_LAST 18
// The defaults file whose first instance new passes receive.
#define EDITD_DEFAULTS "EDITD.DF"
// Most items a print or plot list may hold.
#define EDITD_MAX_SELECTIONS 30
// Room of the inlet id table that the interface file's locations are read
// into (the reader itself takes at most INT_MAX_LOCATIONS).
#define EDITD_MAX_INLETS 101

// Message ids of the editor's own checks.
enum {
    EDITD_MSG_NOHYDROGRAPH = 52,
    EDITD_MSG_NOINTERFACE = 53,
    EDITD_MSG_NOOUTFALL = 54,
    EDITD_MSG_TOOMANY = 55,
    EDITD_MSG_BADINTERFACE = 56,
    EDITD_MSG_FLOMAINLETS = 91,
    EDITD_MSG_RUNOFFINLETS = 92,
    EDITD_MSG_CHOOSE = 93,
    EDITD_MSG_EARLY = 96,
    EDITD_MSG_LATE = 97,
    EDITD_MSG_NOINLETFILE = 102,
    EDITD_MSG_METRIC = 110,
    EDITD_MSG_USUNITS = 111,
};

// The shape class of a channel shape text (1 "Circular" ... 7 "Parabolic",
// 8 for any text beginning with "HEC-2"), case ignored; 0 for any other.
int ctype_num(const char *text);
// The outfall boundary type of a boundary text (1 "Free outfall" ... 5
// "Stage-history"), case ignored; 0 for any other.
int btype_num(const char *text);

// The kind of an inlet hydrographs file, told by the text after the first
// "." of its file name, case ignored.
enum EditdInletKind { EDITD_INLET_NONE, EDITD_INLET_INTERFACE, EDITD_INLET_FLOMA };
EditdInletKind EditdInletKindOf(const char *name);

// A count field's value as the program applies it: the integer it reads as,
// held between 0 and the integer part of the field's max.
long EditdCount(const char *value, int s, int c);

// The fixed choice lists.
void EditdFixedLists();

// The rules of field `control` of `screen` whose new text is `value` (the
// Gray_Display hook), with the growth of a group when a count rises.
void EditdGrayRules(HWND hWnd, int screen, int control, int inst, const char *value, const RuleOps &ops);

// The weir types that screen 13 or 14 offers for its junction, pass `pass`:
// only the one that suits an outfall without or with a tide gate, both for
// any other junction.
std::vector<std::string> EditdWeirTypes(int screen, int pass);
// The same, into the choice list of field 3 of the screen.
void EditdWeirList(int screen, int pass);

// The numbers a pick list of screens 19 to 23 offers, in pass order, into
// the choice list of its field 1; also returned.
std::vector<std::string> EditdPickList(int screen);

// --- Checks -------------------------------------------------------------------

// The editor's own rule of a field: a message id, 0 when it passes, or -1
// when the framework's range check decides.  `open` says that `s` is the
// open screen, whose controls `ops` reads through hWnd.
int EditdFieldRule(HWND hWnd, int s, int control, int inst, const char *value, bool open,
                   const RuleOps &ops);

// Screen 1: the simulation period against the hydrograph program's series;
// values through `ops` with hWnd (the open screen) or from the store.
RuleFailure EditdPeriodCheck(HWND hWnd, const RuleOps &ops);
// Screen 6: every inlet of the inlet file is a junction (store).  An
// interface file that opens but whose inlets cannot be read (cut, or beyond
// the reader's limits) fails too.
RuleFailure EditdInletCheck();

#endif
