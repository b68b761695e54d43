// window-free: the dynamic-flow editor's codes, choice lists, graying and
// screen-switching rules, group growth and checks, on the value store.
#include "editdrules.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include "deck.h"
#include "file.h"
#include "rdfloma.h"
#include "rdrunoff.h"
#include "ronescr.h"
#include "storage.h"
#include "strutil.h"

namespace {

bool Same(const std::string &a, const char *b) { return DeckSameText(a.c_str(), b); }
bool IsT(const std::string &v) { return Same(v, "T"); }

void SetDisplay(int s, int d)
{
    if (IsTableScreen(s))
        SI[s].display = (short)d;
}

// The count rule: the grid's rows from a count field, held to the field's
// max; the grid takes part when it has rows.
void CountRule(int grid, int s, int c, const char *value)
{
    SetDisplay(grid, SetRowCount(grid, EditdCount(value, s, c)) > 0 ? 1 : 0);
}

// A count rises above a stored count above 0: the new passes of the group
// ending at `last` take instance 1 of the defaults file.  Every screen of
// the group then has the new count of passes.
void GroupGrowth(int last, int s, int c, int inst, long count)
{
    if (!IsTableScreen(last))
        return;
    int first = SI[last].jump;
    if (first < 1 || first > last)
        return;
    long stored = EditdCount(FieldText(s, c, inst).c_str(), s, c);
    if (stored > 0 && stored < count) {
        // The defaults file stands beside the program when the input's folder has none.
        std::string defaults = bownfile(EDITD_DEFAULTS, "TALV");
        for (long k = stored + 1; k <= count; k++)
            Readpartialfile(defaults.c_str(), first, last, 1, (int)k);
    }
    for (int g = first; g <= last; g++)
        SI[g].jumpmax = (short)count;
}

void ShapeRule(HWND hWnd, const char *value, const RuleOps &ops)
{
    int n = ctype_num(value);
    RuleGray(ops, hWnd, 3, 8, n == 1 || n == 8);
    RuleGray(ops, hWnd, 3, 6, !(n == 3 || n == 4 || n == 5));
    RuleGray(ops, hWnd, 3, 13, n != 6);
    RuleGray(ops, hWnd, 3, 14, n != 6);
    RuleGray(ops, hWnd, 3, 17, n != 7);
    bool natural = n == 8;
    RuleGray(ops, hWnd, 3, 15, !natural);
    RuleGray(ops, hWnd, 3, 16, !natural);
    SetDisplay(4, natural);
    SetDisplay(5, natural);
    for (int c : {7, 9, 12})
        RuleGray(ops, hWnd, 3, c, natural);
}

// The boundary type's screens and the fields of screen 17, on the stored
// flags only.
void BoundaryRule(const char *value, const RuleOps &ops)
{
    int n = btype_num(value);
    SetDisplay(17, n == 1 ? 0 : 1);
    SetDisplay(18, n == 1 ? 0 : 1);
    RuleGray(ops, 0, 17, 2, !(n == 2 || n == 3));
    RuleGray(ops, 0, 17, 3, !(n == 3 || n == 4));
    for (int c = 4; c <= 9; c++)
        RuleGray(ops, 0, 17, c, n != 3);
    RuleGray(ops, 0, 17, 10, n != 4);
    RuleGray(ops, 0, 17, 12, n != 4);
    bool points = n == 4 || n == 5;
    RuleGray(ops, 0, 17, 11, !points);
    RuleGray(ops, 0, 17, 13, !points);
    SetDisplay(18, points ? 1 : 0);
}

// "Outfall without tide gate" (12) or "with tide gate" (13): one of them
// at a time on the open screen; either one makes the junction an outfall.
void OutfallRule(HWND hWnd, int c, int inst, const char *value, const RuleOps &ops)
{
    int other = c == 12 ? 13 : 12;
    if (IsT(value)) {
        SetDisplay(17, 1);
        SetDisplay(18, 1);
        ops.ungray(hWnd, 6, 14);
        if (hWnd) {
            char f[] = "F";
            ops.show(hWnd, 6, other, inst, f);
            std::string boundary = RuleRead(ops, hWnd, 6, 14, inst);
            BoundaryRule(boundary.c_str(), ops);
        }
        return;
    }
    if (!IsT(RuleRead(ops, hWnd, 6, other, inst))) {
        SetDisplay(17, 0);
        SetDisplay(18, 0);
        ops.gray(hWnd, 6, 14);
    }
}

void JunctionRules(HWND hWnd, int c, int inst, const char *value, const RuleOps &ops)
{
    bool t = IsT(value);
    switch (c) {
    case 1:
        for (int s : {7, 9, 11, 13, 14, 15, 17})
            PutField(s, 1, inst, value);
        break;
    case 6:
        SetDisplay(7, t);
        if (!t || IsT(FieldText(7, 4, inst)))
            SetDisplay(8, t);
        break;
    case 7:
        SetDisplay(9, t);
        if (!t || Same(FieldText(9, 3, inst), "T-H bottom"))
            SetDisplay(10, t);
        break;
    case 8:
        SetDisplay(11, t);
        if (!t || Same(FieldText(11, 3, inst), "T-H side"))
            SetDisplay(12, t);
        break;
    case 9:
        SetDisplay(13, t);
        break;
    case 10:
        SetDisplay(14, t);
        break;
    case 11:
        SetDisplay(15, t);
        if (!t || Same(FieldText(15, 3, inst), "Dynamic head"))
            SetDisplay(16, t);
        break;
    case 12:
    case 13:
        OutfallRule(hWnd, c, inst, value, ops);
        break;
    case 14:
        BoundaryRule(value, ops);
        break;
    }
}

void StorageRules(HWND hWnd, int c, const char *value, const RuleOps &ops)
{
    if (c == 8) {
        CountRule(8, 7, 8, value);
        return;
    }
    if (!IsT(value) || c < 3 || c > 5)
        return;
    // 3 constant area, 4 stage/area points, 5 power function.
    RuleGray(ops, hWnd, 7, 7, c != 3);
    RuleGray(ops, hWnd, 7, 8, c != 4);
    RuleGray(ops, hWnd, 7, 9, c != 5);
    RuleGray(ops, hWnd, 7, 10, c != 5);
    SetDisplay(8, c == 4);
}

void PumpRule(HWND hWnd, const char *value, const RuleOps &ops)
{
    int type = Same(value, "Off-line") ? 1 : Same(value, "In-line") ? 2 : Same(value, "Dynamic head") ? 3 : 0;
    if (type == 0)
        return;
    for (int c = 7; c <= 10; c++)
        RuleGray(ops, hWnd, 15, c, type != 1);
    for (int c = 11; c <= 12; c++)
        RuleGray(ops, hWnd, 15, c, type != 2);
    for (int c = 13; c <= 16; c++)
        RuleGray(ops, hWnd, 15, c, type != 3);
    SetDisplay(16, type == 3);
}

void TideRules(HWND hWnd, int c, int inst, const char *value, const RuleOps &ops)
{
    if (c == 11) {
        CountRule(18, 17, 11, value);
        return;
    }
    if (c != 10)
        return;
    if (Same(value, "High-low water values")) {
        char four[] = "4";
        if (hWnd)
            ops.show(hWnd, 17, 11, inst, four);
        else
            PutField(17, 11, inst, four);
        SetRowCount(18, EditdCount(four, 17, 11));
        ops.gray(hWnd, 17, 11);
    } else {
        ops.ungray(hWnd, 17, 11);
    }
}

}  // namespace

int ctype_num(const char *text)
{
    static const DeckCode shapes[] = {{"Circular", 1}, {"Rectangular", 2}, {"Horseshoe", 3}, {"Egg", 4},
                                      {"Baskethandle", 5}, {"Trapezoid", 6}, {"Parabolic", 7}};
    // The seven plain shapes are looked up as whole texts and must match the list for field 5 of
    // screen 3. The result goes on card C1 as it is and also steers ShapeRule.
    int n = DeckCodeOf(text, shapes, (int)(sizeof shapes / sizeof shapes[0]), 0);
    if (n)
        return n;
    std::string t = text ? text : "";
    // The natural section is known by its first five characters, so "HEC-2 format" gives 8. Any
    // other text, a null pointer included, gives 0.
    return t.size() >= 5 && DeckSameText(t.substr(0, 5).c_str(), "HEC-2") ? 8 : 0;
}

int btype_num(const char *text)
{
    // The deck writer puts these numbers on J1 and chooses the J2 to J4 cards by them, so they are
    // part of the deck format and not free to renumber.
    static const DeckCode types[] = {{"Free outfall", 1}, {"Constant elev", 2}, {"Tide coeff", 3},
                                     {"Compute coeff", 4}, {"Stage-history", 5}};
    return DeckCodeOf(text, types, (int)(sizeof types / sizeof types[0]), 0);
}

EditdInletKind EditdInletKindOf(const char *name)
{
    std::string file = name ? name : "";
    // The folder is cut off first, so a dot in it is not taken for the extension:
    // "C:\run.1\EDITA1.int" is judged by "EDITA1.int".
    size_t cut = file.find_last_of("\\/:");
    if (cut != std::string::npos)
        file.erase(0, cut + 1);
    // Takes the first dot of the name, so "a.b.int" has the extension "b.int" and is of no known
    // kind.
    size_t dot = file.find('.');
    if (dot == std::string::npos)
        return EDITD_INLET_NONE;
    std::string ext = file.substr(dot + 1);
    if (DeckSameText(ext.c_str(), "int"))
        return EDITD_INLET_INTERFACE;
    if (DeckSameText(ext.c_str(), "hp"))
        return EDITD_INLET_FLOMA;
    return EDITD_INLET_NONE;
}

long EditdCount(const char *value, int s, int c)
{
    long n = DeckInteger(value);
    long most = IsTableField(s, c) && SI[s].CI[c].max > 0 ? (long)SI[s].CI[c].max : 0;
    if (most > 32767)
        most = 32767;
    return n < 0 ? 0 : n > most ? most : n;
}

void EditdFixedLists()
{
    SetChoices(2, 8, {"Explicit", "Enhanced explicit", "Iterative explicit"});
    SetChoices(2, 9, {"Normal and dynamic", "Normal"});
    SetChoices(2, 10, {"Depth", "Elevation"});
    SetChoices(2, 11, {"Normal or critical", "Critical", "Normal"});
    SetChoices(3, 5, {"Circular", "Rectangular", "Horseshoe", "Egg", "Baskethandle", "Trapezoid", "Parabolic",
                      "HEC-2 format"});
    SetChoices(6, 14, {"Free outfall", "Constant elev", "Tide coeff", "Compute coeff", "Stage-history"});
    SetChoices(9, 3, {"Bottom outlet", "T-H bottom"});
    SetChoices(11, 3, {"Side outlet", "T-H side"});
    SetChoices(13, 3, {"Transverse", "Trans w/ tide"});
    SetChoices(14, 3, {"Side flow", "Side flow w/ tide"});
    SetChoices(15, 3, {"Off-line", "In-line", "Dynamic head"});
    SetChoices(17, 10, {"Tidal height", "High-low water values"});
}

void EditdGrayRules(HWND hWnd, int screen, int control, int inst, const char *value, const RuleOps &ops)
{
    if (!value)
        value = "";
    bool t = IsT(value);
    switch (screen) {
    case 1:
        if (control == 4 && t)
            ops.gray(hWnd, 1, 8);
        else if (control >= 5 && control <= 7 && t)
            ops.ungray(hWnd, 1, 8);
        break;
    case 2:
        if (control == 1) {
            long n = EditdCount(value, 2, 1);
            if (n == 0) {
                SetDisplay(3, 0);
                SetDisplay(4, 0);
                SetDisplay(5, 0);
            } else {
                SetDisplay(3, 1);
                if (ctype_num(FieldText(3, 5, inst).c_str()) == 8) {
                    SetDisplay(4, 1);
                    SetDisplay(5, 1);
                }
            }
            GroupGrowth(EDITD_CONDUITS_LAST, 2, 1, inst, n);
        } else if (control == 2) {
            GroupGrowth(EDITD_JUNCTIONS_LAST, 2, 2, inst, EditdCount(value, 2, 2));
        }
        break;
    case 3:
        if (control == 5)
            ShapeRule(hWnd, value, ops);
        else if (control == 15)
            PutField(4, 1, inst, value);
        break;
    case 4:
        if (control == 5)
            CountRule(5, 4, 5, value);
        break;
    case 6:
        JunctionRules(hWnd, control, inst, value, ops);
        break;
    case 7:
        StorageRules(hWnd, control, value, ops);
        break;
    case 9:
    case 11: {
        // The time-history orifice has its points; the others have none.
        int count = screen == 9 ? 6 : 7, grid = screen + 1;
        if (control == 3) {
            bool history = Same(value, screen == 9 ? "T-H bottom" : "T-H side");
            RuleGray(ops, hWnd, screen, count, !history);
            SetDisplay(grid, history);
        } else if (control == count) {
            CountRule(grid, screen, count, value);
        }
        break;
    }
    case 15:
        if (control == 3)
            PumpRule(hWnd, value, ops);
        break;
    case 17:
        TideRules(hWnd, control, inst, value, ops);
        break;
    }
}

std::vector<std::string> EditdWeirTypes(int screen, int pass)
{
    if (screen != 13 && screen != 14)
        return {};
    const char *plain = screen == 13 ? "Transverse" : "Side flow";
    const char *tide = screen == 13 ? "Trans w/ tide" : "Side flow w/ tide";
    bool weir = IsT(FieldText(6, screen == 13 ? 9 : 10, pass));
    if (weir && IsT(FieldText(6, 12, pass)))
        return {plain};
    if (weir && IsT(FieldText(6, 13, pass)))
        return {tide};
    return {plain, tide};
}

void EditdWeirList(int screen, int pass)
{
    if (screen != 13 && screen != 14)
        return;
    ClearChoices(screen, 3);
    for (const std::string &t : EditdWeirTypes(screen, pass))
        AddChoice(screen, 3, t);
}

std::vector<std::string> EditdPickList(int screen)
{
    std::vector<std::string> items;
    if (screen < 19 || screen > 23)
        return items;
    bool junctions = screen == 19 || screen == 21;
    int countfield = junctions ? 2 : 1, from = junctions ? 6 : 3;
    long n = EditdCount(FieldText(2, countfield, 1).c_str(), 2, countfield);
    ClearChoices(screen, 1);
    for (long k = 1; k <= n; k++) {
        std::string number = FieldText(from, 1, (int)k);
        // A pass without a number has nothing to offer.
        if (xlen(number.c_str()) == 0)
            continue;
        items.push_back(number);
        AddChoice(screen, 1, number);
    }
    return items;
}

// --- Checks -------------------------------------------------------------------

namespace {

// The inlet file's unit line: "T" on it passes; a file that does not open
// passes too.
int UnitRule(HWND hWnd, int control, int inst, bool open, const RuleOps &ops)
{
    std::string inlet = RuleRead(ops, open ? hWnd : 0, 1, 2, open ? inst : 1);
    bool usunits = control == 10;
    std::string file;
    int line;
    if (EditdInletKindOf(inlet.c_str()) == EDITD_INLET_INTERFACE) {
        // The runoff editor's saved input of the run that wrote the file:
        // fields 11 and 12 of its screen 2.
        file = PathWithoutExtension(inlet.c_str()) + ".INP";
        line = usunits ? 21 : 22;
    } else {
        // The hydrograph program's saved input: fields 3 and 4 of screen 1.
        file = inlet;
        line = usunits ? 3 : 4;
    }
    FlomaText text;
    if (FlomaReadText(file.c_str(), &text) != FLOMA_OK)
        return 0;
    std::string l;
    if (FlomaLine(text, line, &l) && !l.empty() && l[0] == 'T')
        return 0;
    return usunits ? EDITD_MSG_METRIC : EDITD_MSG_USUNITS;
}

// At least one junction of 1 to the junction count is an outfall; the
// junction of pass `inst` read through `ops` while its screen is open.
bool HasOutfall(HWND hWnd, int inst, bool open, const RuleOps &ops)
{
    long n = EditdCount(FieldText(2, 2, 1).c_str(), 2, 2);
    for (long k = 1; k <= n; k++) {
        for (int c : {12, 13}) {
            std::string v = open && k == inst ? RuleRead(ops, hWnd, 6, c, (int)k) : FieldText(6, c, (int)k);
            if (IsT(v))
                return true;
        }
    }
    return false;
}

// The interface file's location ids, through the reader, into a table of
// EDITD_MAX_INLETS: getinlet's result.
int InterfaceInlets(const std::string &name, std::vector<long> *ids)
{
    long table[EDITD_MAX_INLETS];
    int n = 0;
    ids->clear();
    int rc = getinlet(name.c_str(), &n, table, EDITD_MAX_INLETS);
    if (rc == 1 && n > 0 && n <= EDITD_MAX_INLETS)
        ids->assign(table, table + n);
    return rc;
}

bool RequiredChoice(int s, int c)
{
    static const int fields[][2] = {{2, 8}, {2, 9}, {2, 10}, {2, 11}, {3, 5}, {6, 14},
                                    {9, 3}, {11, 3}, {14, 3}, {15, 3}, {17, 10}};
    for (const auto &f : fields)
        if (f[0] == s && f[1] == c)
            return true;
    return false;
}

}  // namespace

int EditdFieldRule(HWND hWnd, int s, int control, int inst, const char *value, bool open,
                   const RuleOps &ops)
{
    if (!value)
        value = "";
    if (s == 1 && control == 2) {
        if (xlen(value) == 0)
            return EDITD_MSG_NOINLETFILE;
        switch (EditdInletKindOf(value)) {
        case EDITD_INLET_FLOMA:
            if (!bexists(FlomaCompanion(value, ".HP4").c_str()))
                return EDITD_MSG_NOHYDROGRAPH;
            break;
        case EDITD_INLET_INTERFACE: {
            // A file that opens but whose inlets cannot be read, cut or
            // beyond the reader's limits, is reported here: its inlets could
            // never be checked against the junctions.
            std::vector<long> ids;
            int rc = InterfaceInlets(value, &ids);
            if (rc == INT_CANNOT_OPEN)
                return EDITD_MSG_NOINTERFACE;
            if (rc != 1)
                return EDITD_MSG_BADINTERFACE;
            break;
        }
        default:
            break;
        }
        return -1;
    }
    if (s == 1 && (control == 10 || control == 11) && IsT(value))
        return UnitRule(hWnd, control, inst, open, ops);
    if (s == 6 && control == 12) {
        // While the junction screen is open the question waits for the last
        // junction; in Run and the batch run it is asked whatever pass is
        // current, so no deck goes without an outfall.
        long n = EditdCount(FieldText(2, 2, 1).c_str(), 2, 2);
        if ((!open || inst >= n) && !HasOutfall(hWnd, inst, open, ops))
            return EDITD_MSG_NOOUTFALL;
        return -1;
    }
    if (s >= 19 && s <= 23) {
        int n = open ? ops.selected(hWnd, s, 1, 0, 0) : -1;
        if (n < 0)
            n = SI[s].nrows;
        return n > EDITD_MAX_SELECTIONS ? EDITD_MSG_TOOMANY : -1;
    }
    if (RequiredChoice(s, control) && value[0] == 0)
        return EDITD_MSG_CHOOSE;
    if ((s == 13 || s == 14) && control == 3 && value[0]) {
        // A type chosen before the junction's outfall changed may no longer
        // be offered: the list then shows none, and the deck would carry a
        // weir the junction cannot have.
        for (const std::string &t : EditdWeirTypes(s, inst))
            if (Same(t, value))
                return -1;
        return EDITD_MSG_CHOOSE;
    }
    return -1;
}

RuleFailure EditdPeriodCheck(HWND hWnd, const RuleOps &ops)
{
    RuleFailure f;
    std::string inlet = RuleRead(ops, hWnd, 1, 2, 1);
    if (EditdInletKindOf(inlet.c_str()) != EDITD_INLET_FLOMA)
        return f;
    float start = DeckReal(RuleRead(ops, hWnd, 1, 12, 1).c_str());
    float length = DeckReal(RuleRead(ops, hWnd, 1, 13, 1).c_str()) * DeckReal(RuleRead(ops, hWnd, 1, 14, 1).c_str());
    float first = 86400.0f, last = 0.0f;
    std::vector<std::string> times;
    if (FlomaColumn(inlet.c_str(), 4, 40, &times)) {
        for (const std::string &t : times) {
            float v = DeckReal(t.c_str());
            if (v < first)
                first = v;
            if (v > last)
                last = v;
        }
    }
    if (start < first) {
        f.msg = EDITD_MSG_EARLY;
        f.field = 12;
    } else if (3600.0 * start + length > 3600.0 * last) {
        f.msg = EDITD_MSG_LATE;
        f.field = 14;
    }
    return f;
}

RuleFailure EditdInletCheck()
{
    RuleFailure f;
    std::string inlet = FieldText(1, 2, 1);
    int passes = SI[6].jumpmax;
    if (passes > 200)
        passes = 200;
    if (EditdInletKindOf(inlet.c_str()) == EDITD_INLET_FLOMA) {
        std::vector<std::string> ids;
        FlomaColumn(inlet.c_str(), 2, 80, &ids);
        for (const std::string &id : ids) {
            bool found = false;
            for (int k = 1; k <= passes && !found; k++)
                found = FieldText(6, 1, k) == id;
            if (!found) {
                f.msg = EDITD_MSG_FLOMAINLETS;
                f.field = 1;
                return f;
            }
        }
        return f;
    }
    // The interface file's location ids: a file that does not open gives
    // none; one that opens but cannot be read is never passed unchecked.
    std::vector<long> ids;
    int rc = InterfaceInlets(inlet, &ids);
    if (rc != 1 && rc != INT_CANNOT_OPEN) {
        f.msg = EDITD_MSG_BADINTERFACE;
        f.field = 1;
        f.row = 1;
        return f;
    }
    for (size_t i = 0; i < ids.size(); i++) {
        bool found = false;
        for (int k = 1; k <= passes && !found; k++)
            found = DeckInteger(FieldText(6, 1, k).c_str()) == ids[i];
        if (!found) {
            f.msg = EDITD_MSG_RUNOFFINLETS;
            f.field = 1;
            f.row = 1;
            return f;
        }
    }
    return f;
}
