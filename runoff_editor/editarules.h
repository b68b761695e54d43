// The runoff editor's rules that need no window: day numbers, the graying
// and screen-switching rules, the advisory texts of the grids, the choice
// lists built from other screens and the field and screen checks.
//
// The hooks of edita.cpp call these with the real control access; with
// window 0 (and RuleStoreOps) they act on the value store alone, which is how
// the graying pass, the batch run and the tests use them.
#ifndef EDITARULES_H
#define EDITARULES_H

#include <string>
#include <vector>

#include "rulekit.h"
#include "wintypes.h"

// The unit texts of (1,7), exactly as its choice list holds them.
#define EDITA_UNIT_SECONDS "Seconds"
#define EDITA_UNIT_MINUTES "Minutes"
#define EDITA_UNIT_HOURS "Hours"
#define EDITA_UNIT_DAYS "Days"
#define EDITA_UNIT_ENDDATE "Ending Date (mm/dd/yy)"

// Message ids of the editor's own checks.
enum {
    EDITA_MSG_NOMEMORY = 90,
    EDITA_MSG_STATION = 91,
    EDITA_MSG_LATER = 94,
    EDITA_MSG_EARLIER = 95,
    EDITA_MSG_ENDLATER = 96,
    EDITA_MSG_METDAMAGED = 98,
    EDITA_MSG_METFILE = 102,
    EDITA_MSG_STARTDATE = 105,
    EDITA_MSG_LENGTH = 106,
    EDITA_MSG_UNIT = 107,
    EDITA_MSG_METRIC = 211,
    EDITA_MSG_USUNITS = 212,
    EDITA_MSG_CLEANING = 807,
};

// Day number yy * 1000 + day of the year of a "mm/dd/yy" text, not
// validated: a month of 1 or less adds no month, 13 and above add all twelve.
long datetojul(const char *value);

// The dependency rules of field `control` of `screen` whose new text is
// `value` (the Gray_Display hook).
void EditaGrayRules(HWND hWnd, int screen, int control, int inst, const char *value,
                    const RuleOps &ops);

// One advisory box of a grid cell.
struct EditaBox {
    std::string text;
    std::string caption;
};
// The boxes for entering cell (row, col) of `screen`, instance `inst`, in
// the order they are shown; reads the store.
std::vector<EditaBox> EditaWarnings(int screen, int col, int inst, int row);

// The fixed choice lists and the grayed column 1 of screens 14 to 18.
void EditaFixedLists();

// The choice lists that screens 9, 18, 21, 22 and 23 build from other
// screens: fills the targets' choice lists and returns the target fields
// (empty for other screens).
std::vector<int> EditaBuildLists(int screen);

// --- Checks -------------------------------------------------------------------

// The editor's own rule of a field: a message id, 0 when it passes, or -1
// when the field has no rule of its own (or its rule hands on) and the
// framework's range check decides.  The unit (1,7) is read through `ops`
// with hWnd when `open` is true, else from the store.
int EditaFieldRule(HWND hWnd, int s, int control, int inst, const char *value, bool open,
                   const RuleOps &ops);

// The period check of screen 1 against the met data; values through `ops`
// with hWnd (the open screen) or from the store.
RuleFailure EditaPeriodCheck(HWND hWnd, const RuleOps &ops);
// The cleaning check of screen 8 (store).
RuleFailure EditaCleaningCheck();
// The station check of screen 13 (store).
RuleFailure EditaStationCheck();

// The met period as the check computes it (exposed for the tests): false
// when the met file yields no data records.
bool EditaMetPeriod(const std::string &metfile, double *begin, double *end);

#endif
