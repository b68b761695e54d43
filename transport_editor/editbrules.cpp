// window-free: the transport editor's inflow modes, pollutant table, choice
// lists, graying rules, grid advisories and checks, on the value store.
#include "editbrules.h"

#include <stdio.h>
#include <string.h>

#include "deck.h"
#include "eltypes.h"
#include "file.h"
#include "pipefile.h"
#include "rdfloma.h"
#include "storage.h"
#include "strutil.h"
#include "validators.h"

char pollut[EDITB_POLLUTANTS][9];
int npollut = 0;

namespace {

const int kMaxElements = 100;  // rows of the element grid the editor uses

// --- The store ------------------------------------------------------------------

// Every graying here sets the stored flag only.
void Gray(int s, int c) { RuleStoreOps.gray(0, s, c); }
void Ungray(int s, int c) { RuleStoreOps.ungray(0, s, c); }

void Show(int s, bool on)
{
    if (IsTableScreen(s))
        SI[s].display = on ? 1 : 0;
}

// "begins with T": a set check box or radio button.
bool Set(const std::string &v) { return !v.empty() && v[0] == 'T'; }

bool BeginsNoCase(const std::string &text, const char *head)
{
    size_t n = strlen(head);
    return text.size() >= n && DeckSameText(text.substr(0, n).c_str(), head);
}

std::string Trimmed(const char *text)
{
    std::string s = text ? text : "";
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

double Number(const std::string &v) { return DecimalValue(v.c_str()); }

// The file-name part of a name from its first "." on; "" without a ".".
std::string Extension(const char *name)
{
    std::string n = name ? name : "";
    size_t cut = n.find_last_of("\\/:");
    if (cut != std::string::npos)
        n = n.substr(cut + 1);
    size_t dot = n.find('.');
    return dot == std::string::npos ? std::string() : n.substr(dot);
}

bool HasDot(const char *name) { return !Extension(name).empty(); }

// A choice the field holds whole.
bool Fits(int s, int c, const std::string &text)
{
    return IsTableField(s, c) && (int)text.size() <= SI[s].CI[c].length;
}

// --- The inflow rule --------------------------------------------------------------

// The pollutant fields that only a run with pollutants uses: the BOD and SS
// days (L2, L3) and hours of BOD, SS and coliforms (M2 to M4).
void PollutantColumns(bool on)
{
    const int fields[][2] = {{7, 3}, {7, 4}, {8, 2}, {8, 3}, {8, 4}};
    for (const auto &f : fields)
        on ? Ungray(f[0], f[1]) : Gray(f[0], f[1]);
}

// Of the concentrations (5,5) to (5,8), the first n ungrayed, the others grayed.
void Concentrations(long n)
{
    for (int k = 1; k <= 4; k++)
        k <= n ? Ungray(5, 4 + k) : Gray(5, 4 + k);
}

void ClearPollutants()
{
    memset(pollut, 0, sizeof pollut);
    npollut = 0;
}

long InterfaceRule(const char *name)
{
    int m = EditbReadInterfacePollutants(name);
    ClearChoices(4, 1);
    for (int k = 0; k < m; k++)
        AddChoice(4, 1, Trimmed(pollut[k]));

    long n = DeckInteger(FieldText(2, 7).c_str());
    if (n > m)
        n = m;
    if (n > 4)
        n = 4;
    if (n > 0) {
        SetRowCount(4, n);
        Show(4, true);
        Ungray(4, 1);
        bool other = !DeckSameText(FieldText(1, 2).c_str(), name);
        for (int r = 1; r <= RowsWithin(4, n); r++) {
            if (other)
                PutCell(4, 1, 1, r, "");
            PutCell(4, 2, 1, r, "");
            PutCell(4, 3, 1, r, "");
        }
        PollutantColumns(true);
    } else {
        SetRowCount(4, 1);
        Show(4, false);
        PollutantColumns(false);
    }
    if (IsTableField(2, 7))
        SI[2].CI[7].max = m < 4 ? m : 4;
    m != 0 ? Ungray(2, 7) : Gray(2, 7);
    return n;
}

long FlomaRule(const char *name)
{
    ClearPollutants();
    char cunit[EDITB_POLLUTANTS][9], typeunit[EDITB_POLLUTANTS][9];
    int n = 0;
    // A list beyond the tables is taken as none: the check of (1,2) reports it.
    if (rdfloma(name, &n, pollut, cunit, typeunit) != FLOMA_OK || n < 0 || n > EDITB_POLLUTANTS) {
        ClearPollutants();
        n = 0;
    }
    npollut = n;
    Gray(2, 7);
    if (n >= 1) {
        Gray(4, 1);
        Show(4, true);
        SetRowCount(4, n);
        PollutantColumns(true);
    } else {
        Show(4, false);
        PollutantColumns(false);
    }
    for (int r = 1; r <= RowsWithin(4, n); r++) {
        PutCell(4, 1, 1, r, pollut[r - 1]);
        PutCell(4, 2, 1, r, cunit[r - 1]);
        PutCell(4, 3, 1, r, typeunit[r - 1]);
    }
    return n;
}

void InflowRule(const char *value)
{
    // The whole name is opened: a name is never cut.
    long n = 0;
    switch (EditbInflowMode(value)) {
    case EDITB_INTERFACE: n = InterfaceRule(value); break;
    case EDITB_FLOMA: n = FlomaRule(value); break;
    case EDITB_NO_MODE: break;
    }
    Concentrations(n);
}

// --- Other rules ---------------------------------------------------------------------

void ControlRules(int control, const char *value)
{
    switch (control) {
    case 1:
        if (Set(value)) {
            Show(5, true);
            Show(6, Number(FieldText(5, 4)) != 0);
        } else {
            Show(5, false);
            Show(6, false);
        }
        break;
    case 2:
        if (Set(value)) {
            for (int s = 7; s <= 12; s++)
                Show(s, true);
            if (Set(FieldText(9, 7))) {
                if (Number(FieldText(9, 2)) == 0)
                    Show(11, false);
            } else {
                Show(10, false);
                Show(11, false);
            }
        } else {
            for (int s = 7; s <= 12; s++)
                Show(s, false);
        }
        break;
    case 7: {
        long n = DeckInteger(value);
        if (n > 0) {
            Show(4, true);
            SetRowCount(4, n > 4 ? 4 : n);
            PollutantColumns(true);
        } else {
            Show(4, false);
            PollutantColumns(false);
        }
        Concentrations(n);
        break;
    }
    }
}

// A user-supplied shape in any element row forces "All shape suppressed".
void TypeRule(int inst)
{
    Ungray(13, 2);
    for (int r = 1; r <= RowsHeld(3); r++)
        if (BeginsNoCase(CellText(3, 5, inst, r), "XSHAP")) {
            PutField(13, 2, 1, "T");
            Gray(13, 2);
        }
}

// The row count of a grid from a count field: at most the whole-number part
// of the field's range maximum.
long CountRows(int s, int c, long n)
{
    long cap = IsTableField(s, c) ? (long)SI[s].CI[c].max : 0;
    return n > cap ? cap : n;
}

void StudyAreaRules(HWND hWnd, int control, int inst, const char *value, const RuleOps &ops)
{
    switch (control) {
    case 1: {
        long n = DeckInteger(value);
        SetRowCount(12, n <= 0 ? 1 : CountRows(9, 1, n));
        break;
    }
    case 2: {
        long n = DeckInteger(value);
        Show(11, false);
        if (n > 0) {
            if (Set(RuleRead(ops, hWnd, 9, 7, inst))) {
                Show(11, true);
                SetRowCount(11, CountRows(9, 2, n));
            } else {
                SetRowCount(11, 1);
            }
        }
        break;
    }
    case 7:
        Show(11, false);
        if (Set(value)) {
            Show(10, true);
            if (Number(RuleRead(ops, hWnd, 9, 2, inst)) != 0)
                Show(11, true);
        } else {
            Show(10, false);
        }
        break;
    }
}

}  // namespace

int EditbReadInterfacePollutants(const char *name)
{
    ClearPollutants();
    int m = 0;
    if (rdrunoff(name, &m, pollut, EDITB_POLLUTANTS) != 0 || m < 0 || m > EDITB_POLLUTANTS) {
        ClearPollutants();
        m = 0;
    }
    // The table keeps an erosion name that the count leaves out.
    npollut = m < EDITB_POLLUTANTS && IntIsErosion(pollut[m]) ? m + 1 : m;
    return m;
}

EditbMode EditbInflowMode(const char *name)
{
    std::string ext = Extension(name);
    if (DeckSameText(ext.c_str(), ".int"))
        return EDITB_INTERFACE;
    if (DeckSameText(ext.c_str(), ".hp"))
        return EDITB_FLOMA;
    return EDITB_NO_MODE;
}

int EditbPollutantIndex(const char *name)
{
    std::string want = Trimmed(name);
    if (want.empty())
        return 0;
    int last = npollut < 10 ? npollut : 10;
    for (int k = 0; k < last; k++)
        if (DeckSameText(Trimmed(pollut[k]).c_str(), want.c_str()))
            return k + 1;
    return 0;
}

// --- Choice lists --------------------------------------------------------------------

void EditbFixedLists()
{
    Gray(4, 2);
    Gray(4, 3);
    EditbTypeList({});
    SetChoices(12, 3, {"Single-F R", "Multi-F R", "Commercial", "Industrial", "U/P lands"});
    SetChoices(12, 4, {"Metered", "No metered"});
    SetChoices(12, 5, {"Thousand gal/mo", "Thousand cfs/mo", "Thousand m3/mo"});
    SetChoices(12, 6, {"No", "Yes"});
    const char *months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const char *days[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    for (int r = 1; r <= 12; r++)
        PutCell(6, 1, SI[6].curinst, r, months[r - 1]);
    for (int r = 1; r <= 7; r++)
        PutCell(7, 1, SI[7].curinst, r, days[r - 1]);
    for (int s = 14; s <= 17; s++)
        SI[s].nrows = 0;
}

int EditbInflowList(const std::vector<std::string> &intfiles, const std::vector<std::string> &hpfiles)
{
    ClearChoices(1, 2);
    int n = 0;
    for (const auto *names : {&intfiles, &hpfiles}) {
        EditbMode want = names == &intfiles ? EDITB_INTERFACE : EDITB_FLOMA;
        for (const std::string &f : *names)
            if (EditbInflowMode(f.c_str()) == want && Fits(1, 2, f)) {
                AddChoice(1, 2, f);
                n++;
            }
    }
    return n;
}

void EditbTypeList(const std::vector<std::string> &pipefiles)
{
    ClearChoices(3, 5);
    // The fixed names in code order are the list's order.
    for (int code = 1; code <= 25; code++)
        if (*type_name(code))
            AddChoice(3, 5, type_name(code));
    for (const std::string &f : pipefiles)
        if (PipeKindOf(f.c_str()) != PIPE_NONE && Fits(3, 5, f))
            AddChoice(3, 5, f);
}

void EditbUnitChoices()
{
    if (!IsTableField(12, 5))
        return;
    MEMHANDLE &list = SI[12].CI[5].combolist;
    for (const char *u : {"Thousand gal/mo", "Thousand cfs/mo", "Thousand m3/mo"})
        while (delfromlist(&list, u))
            ;
    if (BeginsNoCase(FieldText(2, 6), "T")) {
        AddChoice(12, 5, "Thousand cfs/mo");
        AddChoice(12, 5, "Thousand m3/mo");
    } else {
        AddChoice(12, 5, "Thousand gal/mo");
    }
}

std::vector<std::string> EditbElementList(int s)
{
    std::vector<std::string> texts;
    if (s < 14 || s > 17)
        return texts;
    ClearChoices(s, 1);
    int last = RowsWithin(3, kMaxElements);
    for (int r = 1; r <= last; r++) {
        std::string element = CellText(3, 1, 1, r);
        if (element.empty())
            break;
        bool conduit = type_num(CellText(3, 5, 1, r).c_str()) <= 18;
        if (conduit != (s == 17) || !Fits(s, 1, element))
            continue;
        AddChoice(s, 1, element);
        texts.push_back(element);
    }
    return texts;
}

// --- Graying -------------------------------------------------------------------------

void EditbGrayRules(HWND hWnd, int screen, int control, int inst, const char *value, const RuleOps &ops)
{
    if (!value)
        value = "";
    // The month and day names are never typed over.
    Gray(6, 1);
    Gray(7, 1);
    switch (screen) {
    case 1:
        if (control == 2)
            InflowRule(value);
        break;
    case 2:
        ControlRules(control, value);
        break;
    case 3:
        if (control == 5)
            TypeRule(inst);
        break;
    case 5:
        if (control == 4)
            Show(6, (float)Number(value) != 0 && Set(FieldText(2, 1)));
        break;
    case 9:
        StudyAreaRules(hWnd, control, inst, value, ops);
        break;
    }
}

std::vector<std::string> EditbWarnings(int screen, int col, int inst, int row)
{
    std::vector<std::string> texts;
    if (row < 1)
        return texts;
    if (screen == 4 && col >= 6 && col <= 14) {
        if (Number(CellText(4, 5, inst, row)) <= 1.0)
            texts.push_back("When Gravity is less than or equal to 1, additional parameters are not required");
    } else if (screen == 3) {
        std::string type = CellText(3, 5, inst, row);
        bool hec2col = col == 6 || col == 7 || col == 9 || col == 10 || col == 12;
        if (hec2col && BeginsNoCase(type, "XHEC2"))
            texts.push_back("When TYPE is XHEC2???.PIP, this parameter is not required");
        if (col >= 6 && col <= 12 && BeginsNoCase(type, "XTANK"))
            texts.push_back("When TYPE is XTANK???.PIP, this parameter is not required");
    } else if (screen == 12 && col >= 14 && col <= 19) {
        std::string land = CellText(12, 3, inst, row);
        for (const char *t : {"Commercial", "Industrial", "U/P lands"})
            if (DeckSameText(land.c_str(), t)) {
                texts.push_back("When LAND is Commercial, Industrial or U/P lands, additional parameters are not required");
                break;
            }
    }
    return texts;
}

// --- Checks ---------------------------------------------------------------------------

namespace {

// The inflow file as the check of (1,2) wants it: its files open and what
// the editor reads of them fits its tables.
int InflowFileRule(const char *value)
{
    std::string ext = Extension(value);
    if (DeckSameText(ext.c_str(), ".hp")) {
        if (!bexists(FlomaCompanion(value, ".HP1").c_str()))
            return EDITB_MSG_INFLOW;
        // The pollutant list must open, and fit the editor's tables.
        char p[EDITB_POLLUTANTS][9], u[EDITB_POLLUTANTS][9], y[EDITB_POLLUTANTS][9];
        int n = 0;
        if (rdfloma(value, &n, p, u, y) != FLOMA_OK)
            return EDITB_MSG_INFLOW;
        if (!bexists(FlomaCompanion(value, ".HP3").c_str()))
            return EDITB_MSG_INFLOW;
    } else if (DeckSameText(ext.c_str(), ".int")) {
        if (!bexists(value))
            return EDITB_MSG_INFLOW;
        // A header the editor cannot read (cut short, or beyond its tables)
        // yields no pollutants and no locations: the file is reported too.
        char p[EDITB_POLLUTANTS][9];
        int n = 0;
        if (rdrunoff(value, &n, p, EDITB_POLLUTANTS) != 0)
            return EDITB_MSG_INFLOW;
    }
    return -1;
}

// The unit system of (2,5) (line 3 of a FLOMA file, getunit 1) or (2,6)
// (line 4, getunit 0) against the inflow file; a file that cannot be read
// passes.
int UnitRule(bool us)
{
    std::string name = FieldText(1, 2);
    int fail = us ? EDITB_MSG_METRICFILE : EDITB_MSG_USFILE;
    if (EditbInflowMode(name.c_str()) == EDITB_INTERFACE) {
        int unit = getunit(name.c_str());
        if (unit < 0)
            return 0;
        return unit == (us ? 1 : 0) ? 0 : fail;
    }
    FlomaText t;
    std::string line;
    if (FlomaReadText(name.c_str(), &t) != FLOMA_OK || !FlomaLine(t, us ? 3 : 4, &line))
        return 0;
    // Lines are read with up to 255 characters.
    return !line.empty() && line[0] == 'T' ? 0 : fail;
}

RuleFailure Fail(int msg, int field, int row)
{
    RuleFailure f;
    f.msg = msg;
    f.field = field;
    f.row = row;
    return f;
}

// Rows of the element grid up to the first without a number (blanks count as
// none), at most 100.
int ElementRows()
{
    int last = RowsWithin(3, kMaxElements);
    for (int r = 1; r <= last; r++)
        if (DeckBlank(CellText(3, 1, 1, r).c_str()))
            return r - 1;
    return last;
}

RuleFailure ElementTypes()
{
    nshape = 0;
    for (int k = 1; k <= MAX_USER_SHAPES; k++)
        shape[k].clear();
    int rows = ElementRows();
    for (int r = 1; r <= rows; r++) {
        std::string type = CellText(3, 5, 1, r);
        if (DeckBlank(type.c_str()))
            return Fail(EDITB_MSG_NOTYPE, 5, r);
        if (!BeginsNoCase(type, "XSHAP") || shape_index(type.c_str()))
            continue;
        if (nshape >= MAX_USER_SHAPES)
            return Fail(EDITB_MSG_SHAPES, 5, r);
        shape[++nshape] = type;
    }
    return RuleFailure();
}

RuleFailure ParticleSizes()
{
    for (int r = 1; r <= RowsHeld(4); r++)
        if (Number(CellText(4, 14, 1, r)) > Number(CellText(4, 12, 1, r)))
            return Fail(EDITB_MSG_MAXSIZE, 14, r);
    return RuleFailure();
}

// The storm's start against the FLOMA hydrograph times (screen 4 of its
// saved input, in hours).
RuleFailure FlomaTimes(HWND hWnd, const RuleOps &ops, const std::string &name)
{
    std::vector<std::string> times;
    FlomaColumn(name.c_str(), 4, 79, &times);
    double smin = 86400, smax = 0;
    for (const std::string &t : times) {
        double v = Number(t);
        if (v < smin)
            smin = v;
        if (v > smax)
            smax = v;
    }
    double start = Number(RuleRead(ops, hWnd, 1, 7, SI[1].curinst));
    if (start < smin)
        return Fail(EDITB_MSG_BEFOREFLOMA, 7, 0);
    if (start > smax)
        return Fail(EDITB_MSG_AFTERFLOMA, 7, 0);
    return RuleFailure();
}

// Every inlet of the inflow file is an element of the element grid: FLOMA
// inlets compared as texts, interface locations as numbers.
RuleFailure Inlets()
{
    std::string name = FieldText(1, 2);
    int rows = RowsWithin(3, SI[3].nrows < 1 ? 1 : SI[3].nrows);
    if (EditbInflowMode(name.c_str()) == EDITB_FLOMA) {
        std::vector<std::string> ids;
        FlomaColumn(name.c_str(), 2, 79, &ids);
        for (const std::string &id : ids) {
            bool found = false;
            for (int r = 1; r <= rows && !found; r++)
                found = CellText(3, 1, 1, r) == id;
            if (!found)
                return Fail(EDITB_MSG_FLOMAINLETS, 1, 1);
        }
        return RuleFailure();
    }
    long ids[INT_MAX_LOCATIONS];
    int n = 0;
    if (getinlet(name.c_str(), &n, ids, INT_MAX_LOCATIONS) != 1 || n < 0 || n > INT_MAX_LOCATIONS)
        n = 0;
    for (int i = 0; i < n; i++) {
        bool found = false;
        for (int r = 1; r <= rows && !found; r++)
            found = DeckInteger(CellText(3, 1, 1, r).c_str()) == ids[i];
        if (!found)
            return Fail(EDITB_MSG_RUNOFFINLETS, 1, 1);
    }
    return RuleFailure();
}

}  // namespace

int EditbFieldRule(int s, int control, int inst, const char *value)
{
    (void)inst;
    if (!value)
        value = "";
    if (s == 1 && control == 2) {
        if (!*value || !HasDot(value))
            return -1;
        return InflowFileRule(value);
    }
    if (s == 1 && control == 6)
        return StartDateValid(value) ? 0 : EDITB_MSG_STORMDATE;
    if (s == 2 && (control == 5 || control == 6) && Set(value))
        return UnitRule(control == 5);
    return -1;
}

RuleFailure EditbScreenCheck(HWND hWnd, int s, const RuleOps &ops, const std::function<bool()> &rangeCheck,
                             bool *rangeFailed)
{
    *rangeFailed = false;
    // A screen out of the sequence goes into no deck: nothing of it is checked.
    if (!IsTableScreen(s) || SI[s].display == 0)
        return RuleFailure();
    RuleFailure f;
    if (s == 3)
        f = ElementTypes();
    else if (s == 4)
        f = ParticleSizes();
    if (f.msg)
        return f;
    if (rangeCheck && rangeCheck()) {
        *rangeFailed = true;
        return RuleFailure();
    }
    if (s == 1) {
        std::string name = RuleRead(ops, hWnd, 1, 2, SI[1].curinst);
        if (!HasDot(name.c_str()))
            return Fail(EDITB_MSG_FILENAME, 2, 0);
        if (EditbInflowMode(name.c_str()) == EDITB_FLOMA)
            return FlomaTimes(hWnd, ops, name);
    } else if (s == 3) {
        return Inlets();
    }
    return RuleFailure();
}
