// What every program's rules are built from: the access to the screens that
// the rules are given, the failure record of a screen's own check and its
// report, the pieces and checks of "mm/dd/yy" dates, and the command line
// that starts a sibling program.
//
// Window-free.  The hooks hand the rules RuleWindowOps (the open screen's
// controls; the store for window 0); the graying pass, the batch run and the
// tests hand them RuleStoreOps, which acts on the store whatever the window.
// The few parts that need windows are marked (rulekitwin.cpp).
#ifndef RULEKIT_H
#define RULEKIT_H

#include <string>

#include "wintypes.h"

// --- The screens as the rules reach them --------------------------------------

// read(): field c of screen s, instance inst, from the control of window
// hWnd, or from the store for window 0 (value256 holds 256 bytes);
// gray()/ungray(): the field's flag and, with a window, its control disabled
// or enabled; show(): a text into the control (nothing for window 0);
// selected(): the number of items selected in the list control of field c,
// the first `max` of their 0-based positions, in list order, into pos (none
// when pos is 0), or -1 when the window holds no such list; listcontrol():
// empties the list control of field c and, when fill is set, loads the
// field's choice list into it.
struct RuleOps {
    void (*read)(HWND hWnd, int s, int c, int inst, char *value256);
    void (*gray)(HWND hWnd, int s, int c);
    void (*ungray)(HWND hWnd, int s, int c);
    void (*show)(HWND hWnd, int s, int c, int inst, char *value);
    int (*selected)(HWND hWnd, int s, int c, int *pos, int max);
    void (*listcontrol)(HWND hWnd, int s, int c, int fill);
};
extern const RuleOps RuleStoreOps;
extern const RuleOps RuleWindowOps;  // Windows only

// read() as a text.
std::string RuleRead(const RuleOps &ops, HWND hWnd, int s, int c, int inst);
// gray() when gray is set, else ungray().
void RuleGray(const RuleOps &ops, HWND hWnd, int s, int c, bool gray);

// --- Checks -------------------------------------------------------------------

// A failure of a screen's own check.
struct RuleFailure {
    int msg = 0;  // 0 when the screen passes
    int field = 0;
    int row = 0;
};

// Windows only.  A CheckScreen hook's end: 0 when f.msg is 0; else the
// failure's field and row into *control and *row, its message reported
// (HandleError with yesno, for the screen's current instance), and 1.
int ReportFailure(HWND hWnd, int s, const RuleFailure &f, int yesno, int *control, int *row);

// --- Dates "mm/dd/yy" ---------------------------------------------------------

// Days per month; February has 29 here.
extern const short months[12];

// The three integers of a date text: characters 1-2, 4-5 and 7-8, each read
// as a decimal integer (leading blanks skipped, 0 when there is no digit).
// Any text, also a short or half-typed one, gives three numbers.
void DatePieces(const char *value, int *mm, int *dd, int *yy);

// A start date: month 1-12, day 1 to the month's days (29 for February),
// year 0-99, "/" at characters 3 and 6.
bool StartDateValid(const char *value);
// An ending date: as above with any day 1-31.
bool EndDateValid(const char *value);

// --- Sibling programs ---------------------------------------------------------

// "program " and, when the interface file <base>.int exists in the current
// directory, the base name of the input file.
std::string SiblingCommand(const char *program, const char *inputname);

// Windows only.  Starts the sibling with SiblingCommand for the input file
// (inputfilename), maximised; a running copy is shown instead.
void StartSibling(const char *program);

#endif
