// window-free: the graying, the derived selection state and the checks of
// the graph selection screens of PLOTA and CALBA.
#include "plotrules.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "daynum.h"
#include "deck.h"
#include "feids.h"
#include "file.h"
#include "message.h"
#include "plotstate.h"
#include "rdrunoff.h"
#include "strutil.h"

namespace {

const unsigned kBoxInfo = 0x40;   // MB_OK | MB_ICONINFORMATION

// --- Small helpers -----------------------------------------------------------------

// A radio button or flag is set by its first character.
bool IsSet(const char *v) { return v && (v[0] == 'T' || v[0] == 't' || v[0] == 'Y' || v[0] == 'y'); }

// A null pointer counts as blank, like a text of spaces only. A tab or a line end is not skipped,
// so a text holding one is not blank.
bool Blank(const char *v)
{
    while (v && *v == ' ')
        v++;
    return !v || *v == 0;
}

int PollutantCount()
{
    // The header's count is clamped to 0 through INT_MAX_POLLUTANTS, because callers use the
    // result to bound their loops over intinfo.pname and intinfo.punit.
    long n = intinfo.nqual;
    if (n < 0)
        return 0;
    return n > INT_MAX_POLLUTANTS ? INT_MAX_POLLUTANTS : (int)n;
}

// Cleared by PlotReportFiles(false). Report tests it, and ReportRead speaks only through Report,
// so one flag silences both.
bool reportfiles = true;

// A message about the chosen interface file.
void Report(HWND hWnd, const std::string &name, const char *what)
{
    if (!reportfiles)
        return;
    std::string text = "The runoff interface file " + name + " " + what;
    FeMessage(hWnd, text.c_str(), "Runoff interface file", kBoxInfo);
}

// A code other than these three produces no message. INT_NO_STEP is one of them:
// ChooseInterfaceFile words that case itself.
void ReportRead(HWND hWnd, const std::string &name, int rc)
{
    if (rc == INT_CANNOT_OPEN)
        Report(hWnd, name, "cannot be opened.");
    else if (rc == INT_SHORT)
        Report(hWnd, name, "is damaged: it ends inside its header or inside a time step.");
    else if (rc == INT_BEYOND)
        Report(hWnd, name, "holds more than 100 locations or 10 pollutants, more than the graphs take.");
}

// The graph type of the first of fields 4 to 9 that is set, 0 when none.
int FirstGraphType(const RuleOps &ops, HWND hWnd, int inst)
{
    // The lowest field that is set wins. Field 6 set gives 6 - 4 + 1 = 3, the loadograph.
    for (int f = PF_HYDROGRAPH; f <= PF_LANDUSE; f++)
        if (IsSet(RuleRead(ops, hWnd, PLOT_SELECTION, f, inst).c_str()))
            return f - PF_HYDROGRAPH + 1;
    return 0;
}

// Fields 5 to 9 that need pollutants or are not offered in calibration mode.
void GrayPollutantTypes(HWND hWnd, const RuleOps &ops)
{
    // Flow volume needs no pollutant, so it is left alone here unless calibration mode rules it
    // out.
    for (int f = PF_POLLUTOGRAPH; f <= PF_LANDUSE; f++)
        if (f != PF_FLOWVOLUME || calibrate)
            ops.gray(hWnd, PLOT_SELECTION, f);
}

// Fields 16 to 19 all blank: a period nobody gave.
bool PeriodEmpty(const RuleOps &ops, HWND hWnd, int inst)
{
    // One filled field is enough to make the period a given one, so a half-filled period is kept
    // and not overwritten with the file's span.
    for (int f = PF_BDATE; f <= PF_EHOUR; f++)
        if (!Blank(RuleRead(ops, hWnd, PLOT_SELECTION, f, inst).c_str()))
            return false;
    return true;
}

// Field 2: an interface file was chosen (or the store is being regrayed).
void ChooseInterfaceFile(HWND hWnd, int inst, const char *value, const RuleOps &ops)
{
    // Taken from the stored radio buttons first, because the graying below depends on it: type 6
    // leaves the inlet list alone, and types 2, 3, 5 and 6 fall away without pollutants.
    gtype = FirstGraphType(ops, hWnd, inst);
    intfile = value;
    long dstart = 0, dend = 0;
    float tstart = 0, tend = 0;
    bool span = false;
    if (!intfile.empty()) {
        // Cleared before the file is read, so a file that turns out to be unreadable still counts
        // as chosen when ChooseGraphType decides about the inlet list.
        nointfile = 0;
        int rt = getrtime(intfile.c_str(), &dstart, &tstart, &dend, &tend);
        long ids[INT_MAX_LOCATIONS];
        int n = 0;
        // A file without a time step still gets its locations listed; it merely has no span to
        // offer for the period.
        if (rt == 1 || rt == INT_NO_STEP) {
            int ri = getinlet(intfile.c_str(), &n, ids, INT_MAX_LOCATIONS);
            if (ri != 1) {
                n = 0;
                ReportRead(hWnd, intfile, ri);
            } else if (rt == INT_NO_STEP) {
                Report(hWnd, intfile, "holds no time step.");
            } else if (n == 0) {
                Report(hWnd, intfile, "holds no numbered locations.");
            }
            span = rt == 1;
        } else {
            // Nothing of a damaged file is offered: no inlets, no pollutants.
            intinfo.nqual = 0;
            ReportRead(hWnd, intfile, rt);
        }
        ControlInfo &list = SI[PLOT_SELECTION].CI[PF_INLETS];
        // The list is emptied even when n is 0, so the locations of the file chosen before do not
        // linger after a failed read.
        Freelist(&list.combolist);
        for (int i = 0; i < n; i++) {
            char item[32];
            // Left-justified and padded to eight characters: location 12 becomes "12" and six
            // blanks. MapInlets turns a stored row back into a number before comparing, so the
            // padding does not matter there.
            snprintf(item, sizeof item, "%-8ld", ids[i]);
            addtolist(&list.combolist, item, list.length);
        }
        ops.listcontrol(hWnd, PLOT_SELECTION, PF_INLETS, 1);
        if (gtype != 6)
            ops.ungray(hWnd, PLOT_SELECTION, PF_INLETS);
        if (PollutantCount() > 0) {
            ops.ungray(hWnd, PLOT_SELECTION, PF_POLLUTOGRAPH);
            if (!calibrate) {
                ops.ungray(hWnd, PLOT_SELECTION, PF_LOADOGRAPH);
                ops.ungray(hWnd, PLOT_SELECTION, PF_MASS);
                ops.ungray(hWnd, PLOT_SELECTION, PF_LANDUSE);
            }
        } else {
            GrayPollutantTypes(hWnd, ops);
            // Only types 1 and 4 can be drawn without pollutants. The kept vgtype is cleared as
            // well, since PlotUseKept would otherwise bring the dropped type back.
            if (gtype == 2 || gtype == 3 || gtype == 5 || gtype == 6) {
                gtype = vgtype = 0;
                SI[PLOT_POLLUTANTS].display = 0;
            }
        }
        // A type that stays grayed is none (one calibration does not offer,
        // in a selection the graphics program saved): the graying pass
        // never draws it, so the checks must not pass it either.
        if (gtype && SI[PLOT_SELECTION].CI[PF_HYDROGRAPH + gtype - 1].grayed)
            gtype = 0;
    } else {
        ops.gray(hWnd, PLOT_SELECTION, PF_INLETS);
    }

    // The period.  A load (no window: Open, New, the batch run, Run's
    // replay) keeps the stored one, which belongs to the stored file; only
    // an empty period is filled from the file's span.  Choosing a file in
    // the dialog writes its span when it is another file than the one the
    // period came from (or the period is empty); a file whose span cannot
    // be read writes none there and is read again when chosen again.
    if (hWnd) {
        // Choosing the same file again leaves a period the user has edited as it is.
        if (intfile == vintfile && !PeriodEmpty(ops, hWnd, inst))
            return;
        vintfile = span ? intfile : std::string();
    } else {
        // On a load the name is kept even when no span was read, because PlotUseKept takes intfile
        // from it.
        vintfile = intfile;
        if (!PeriodEmpty(ops, hWnd, inst))
            return;
    }
    if (!span)
        return;
    int yy, mm, dd;
    char text[4][32];
    cvjulday(dstart, &yy, &mm, &dd);
    snprintf(text[0], sizeof text[0], "%02d/%02d/%02d", mm, dd, yy);
    // The seconds of the day are cut to whole hours: 5400 s is written as 1. SelectionRule
    // multiplies the field by 3600 to get seconds again.
    snprintf(text[1], sizeof text[1], "%d", (int)(tstart / 3600));
    cvjulday(dend, &yy, &mm, &dd);
    snprintf(text[2], sizeof text[2], "%02d/%02d/%02d", mm, dd, yy);
    snprintf(text[3], sizeof text[3], "%d", (int)(tend / 3600));
    const int fields[4] = {PF_BDATE, PF_BHOUR, PF_EDATE, PF_EHOUR};
    for (int i = 0; i < 4; i++) {
        // With a window the text goes through the control access of ops; without one it is written
        // straight to the value store.
        if (hWnd)
            ops.show(hWnd, PLOT_SELECTION, fields[i], inst, text[i]);
        else
            SetField(PLOT_SELECTION, fields[i], inst, text[i]);
    }
}

// Fields 4 to 9 set: what the graph type takes.
void ChooseGraphType(HWND hWnd, int t, const RuleOps &ops)
{
    // A land-use graph takes no inlets. For the other types the list opens only once an interface
    // file has been chosen.
    if (t == 6)
        ops.gray(hWnd, PLOT_SELECTION, PF_INLETS);
    else if (nointfile == 0)
        ops.ungray(hWnd, PLOT_SELECTION, PF_INLETS);
    // The time increment, group box included, applies only to flow volume (4) and mass loading
    // (5).
    for (int f = PF_INCREMENT; f <= PF_ANNUAL; f++) {
        if (t == 4 || t == 5)
            ops.ungray(hWnd, PLOT_SELECTION, f);
        else
            ops.gray(hWnd, PLOT_SELECTION, f);
    }
    for (int f = PF_PERIOD; f <= PF_EHOUR; f++) {
        if (t == 6)
            ops.gray(hWnd, PLOT_SELECTION, f);
        else
            ops.ungray(hWnd, PLOT_SELECTION, f);
    }
    // The pollutant screen takes part only for the types that choose pollutants: pollutograph,
    // loadograph and mass loading.
    SI[PLOT_POLLUTANTS].display = (t == 2 || t == 3 || t == 5) ? 1 : 0;
    gtype = vgtype = t;
}

// The stored inlet rows (1 to 3, up to the first empty one) as positions in
// the interface file's location list; rows that match no location are
// skipped.
void MapInlets(int inst)
{
    // Relies on intfile, so field 2 must have been handled first. The file's list is read again
    // here; if that fails, n is 0 and no row matches, which leaves vninlet at 0.
    vninlet = 0;
    long ids[INT_MAX_LOCATIONS];
    int n = 0;
    if (getinlet(intfile.c_str(), &n, ids, INT_MAX_LOCATIONS) != 1)
        n = 0;
    for (int r = 1; r <= 3; r++) {
        std::string row = CellText(PLOT_SELECTION, PF_INLETS, inst, r);
        if (Blank(row.c_str()))
            break;
        long id = DeckInteger(row.c_str());
        for (int i = 0; i < n; i++)
            if (ids[i] == id) {
                // Positions count from 0 and follow the order of the rows: with locations 10, 20,
                // 30 in the file, rows 30 and 10 give positions 2 and 0. If the file repeats a
                // number, its first position is taken.
                vinlet_ind[vninlet++] = i;
                break;
            }
    }
}

// The stored pollutant rows (1 to 3) as positions in the file's pollutant
// list, names compared exactly.
void MapPollutants(int inst)
{
    // Works on intinfo as ChooseInterfaceFile left it, so the names belong to the right file only
    // if field 2 was handled before this.
    vnpoll = 0;
    int nq = PollutantCount();
    for (int r = 1; r <= 3; r++) {
        std::string row = CellText(PLOT_POLLUTANTS, PF_POLLNAMES, inst, r);
        if (Blank(row.c_str()))
            break;
        for (int p = 0; p < nq; p++)
            if (row == intinfo.pname[p]) {
                vpoll_ind[vnpoll++] = p;
                break;
            }
    }
}

// The positions of the selected items of a list of the open screen into
// n/ind and the kept copies vn/vind; false when the window has no such list.
bool TakeSelected(HWND hWnd, int s, int c, const RuleOps &ops, int *n, int *ind, int *vn, int *vind, int max)
{
    // Sized for the larger of the two lists, since both the inlet and the pollutant rule use this
    // function.
    int pos[PLOT_MAX_INLETS > PLOT_MAX_POLLS ? PLOT_MAX_INLETS : PLOT_MAX_POLLS];
    int k = ops.selected(hWnd, s, c, pos, max);
    if (k < 0)
        return false;
    // The count returned may exceed max, so it is cut before the copy loop to stay within pos and
    // the callers' arrays.
    if (k > max)
        k = max;
    *n = *vn = k;
    for (int i = 0; i < k; i++)
        ind[i] = vind[i] = pos[i];
    return true;
}

int DateRule(const char *value, int msg, long *date, long *vdate)
{
    // The check comes before any assignment, so a bad date leaves both the working and the kept
    // day number unchanged.
    if (!EndDateValid(value))
        return msg;
    int mm, dd, yy;
    // The pieces come as month, day, year, whereas julday takes the year first.
    DatePieces(value, &mm, &dd, &yy);
    *date = *vdate = julday(yy, mm, dd);
    return 0;
}

// These checks also derive state: a passing field stores its working value and its kept copy,
// which PlotUseKept later reads. Skipping a check therefore leaves the values of the previous
// selection in place.
int SelectionRule(HWND hWnd, int control, const char *value, bool open, const RuleOps &ops)
{
    switch (control) {
    case PF_INTFILE:
        return Blank(value) ? PLOT_MSG_INTFILE : 0;
    case PF_GRAPHTYPE:
        if (gtype == 0)
            return PLOT_MSG_GRAPHTYPE;
        if (gtype == 6) {
            // Type 6 draws no inlets, so the kept count is cleared. The input file's name comes
            // from the file in the open dialog, or from the kept name when the store alone is
            // checked.
            vninlet = 0;
            inpfile = vinpfile = PlotLandUseInput(open ? intfile : vintfile);
            if (!bexists(inpfile.c_str()))
                return PLOT_MSG_LANDUSE;
        }
        return 0;
    case PF_INLETS:
        if (!open || !TakeSelected(hWnd, PLOT_SELECTION, PF_INLETS, ops, &ninlet, inlet_ind, &vninlet, vinlet_ind,
                                   PLOT_MAX_INLETS))
            ninlet = vninlet;
        add_unit = vadd_unit = ninlet == 2 ? 1 : 0;
        // Tested before the general range, so that two inlets in calibration mode get the
        // calibration message although two are allowed elsewhere.
        if (calibrate && ninlet > 1)
            return PLOT_MSG_ONEINLET;
        if (ninlet < 1 || ninlet > 3)
            return PLOT_MSG_INLETS;
        return 0;
    case PF_INCREMENT:
        // period is 1 for daily, 2 for monthly and 3 for annual; 0 means no button was set, which
        // matters only to types 4 and 5.
        return (gtype == 4 || gtype == 5) && (period < 1 || period > 3) ? PLOT_MSG_INCREMENT : 0;
    case PF_BDATE:
        return DateRule(value, PLOT_MSG_BDATE, &bdate, &vbdate);
    case PF_EDATE:
        return DateRule(value, PLOT_MSG_EDATE, &edate, &vedate);
    case PF_BHOUR:
        // The field holds hours but the state holds seconds of the day: "13" gives 46800.
        btime = vbtime = (float)(DeckInteger(value) * 3600.0);
        return 0;
    case PF_EHOUR:
        etime = vetime = (float)(DeckInteger(value) * 3600.0);
        return 0;
    case PF_NPOINTS: {
        long n = DeckInteger(value);
        // An out-of-range count is corrected without a message: 0 becomes 1, and a number above
        // maxrows becomes maxrows. The grid keeps at least one row even when maxrows is 0.
        if (n < 1)
            n = 1;
        if (n > SI[PLOT_OBSERVED].maxrows)
            n = SI[PLOT_OBSERVED].maxrows > 0 ? SI[PLOT_OBSERVED].maxrows : 1;
        SI[PLOT_OBSERVED].nrows = (short)n;
        return 0;
    }
    default:
        return 0;
    }
}

int PollutantRule(HWND hWnd, int control, bool open, const RuleOps &ops)
{
    if (!open || !TakeSelected(hWnd, PLOT_POLLUTANTS, control, ops, &npoll, poll_ind, &vnpoll, vpoll_ind,
                               PLOT_MAX_POLLS)) {
        // Without an open list the kept choice is used. The positions must be copied along with
        // the count, because PlotSameUnit below reads poll_ind.
        npoll = vnpoll;
        memcpy(poll_ind, vpoll_ind, sizeof poll_ind);
    }
    // How many pollutants are allowed depends on the number of inlets: one inlet takes one to
    // three pollutants, several inlets take exactly one. Two inlets with two pollutants fail with
    // PLOT_MSG_ONEPOLL.
    ninlet = vninlet;
    if (calibrate && npoll > 1)
        return PLOT_MSG_ONEPOLL_OBSERVED;
    if (ninlet == 1) {
        if (npoll < 1 || npoll > 3)
            return PLOT_MSG_POLLCOUNT;
    } else {
        if (npoll == 0)
            return PLOT_MSG_NOPOLL;
        if (npoll > 1)
            return PLOT_MSG_ONEPOLL;
    }
    same_unit = vsame_unit = PlotSameUnit(npoll, poll_ind, gtype);
    return 0;
}

}  // namespace

void PlotReportFiles(bool on) { reportfiles = on; }

// --- Start-up -------------------------------------------------------------------

void PlotSetMode(char *name)
{
    // The cast to unsigned char keeps toupper defined for characters above 127. A null name skips
    // the loop and selects the mode without calibration.
    for (char *p = name; p && *p; p++)
        *p = (char)toupper((unsigned char)*p);
    calibrate = name && strcmp(name, "CALBA") == 0 ? 1 : 0;
    SI[PLOT_OBSERVED].display = (short)calibrate;
    if (calibrate)
        for (int f = PF_POLLUTOGRAPH; f <= PF_LANDUSE; f++)
            SI[PLOT_SELECTION].CI[f].grayed = 1;
}

bool PlotIsInterfaceName(const char *name, int fieldlength)
{
    size_t n = name ? strlen(name) : 0;
    // Nine is the length of "EDITA" plus ".int". The limit keeps the two parts from overlapping
    // and keeps name + n - 4 inside the text; "EDITA.int" is the shortest name accepted.
    if (n < 9 || (int)n > fieldlength)
        return false;
    return DeckSameText(std::string(name, 5).c_str(), "EDITA") && DeckSameText(name + n - 4, ".int");
}

std::string PlotCommandLineBase(const char *cmdline)
{
    // The switch is looked for anywhere in the line, and in lower case only.
    if (!cmdline || strstr(cmdline, "/r"))
        return "";
    const char *p = cmdline;
    while (*p == ' ' || *p == '\t')
        p++;
    // A blank, a tab or a line end closes the word: "  EDITA01 x" gives "EDITA01", and a line of
    // blanks gives an empty result.
    const char *e = p;
    while (*e && *e != ' ' && *e != '\t' && *e != '\r' && *e != '\n')
        e++;
    return std::string(p, e);
}

// --- Screens ----------------------------------------------------------------------

void PlotBeforeScreen(HWND hWnd, int s, const RuleOps &ops)
{
    if (s == PLOT_SELECTION) {
        int inst = SI[s].curinst > 0 ? SI[s].curinst : 1;
        if (Blank(FieldText(s, PF_INTFILE, inst).c_str())) {
            nointfile = 1;
            Freelist(&SI[s].CI[PF_INLETS].combolist);
            ops.listcontrol(hWnd, s, PF_INLETS, 0);
            GrayPollutantTypes(hWnd, ops);
        } else {
            nointfile = 0;
        }
        // Both are derived anew from the stored buttons, so nothing carries over from the
        // selection shown before.
        gtype = period = 0;
        for (int f = PF_HYDROGRAPH; f <= PF_LANDUSE; f++) {
            if (!IsSet(FieldText(s, f, inst).c_str()))
                continue;
            // A set button that is grayed cannot be offered, so it is switched off in the store
            // and gtype stays 0. The search ends here either way, and later buttons are not looked
            // at.
            if (SI[s].CI[f].grayed)
                PutField(s, f, inst, "F");
            else
                gtype = f - PF_HYDROGRAPH + 1;
            break;
        }
        for (int f = PF_DAILY; f <= PF_ANNUAL; f++)
            if (IsSet(FieldText(s, f, inst).c_str())) {
                period = f - PF_INCREMENT;
                break;
            }
        if (!calibrate)
            SI[PLOT_OBSERVED].nrows = 1;
    } else if (s == PLOT_POLLUTANTS) {
        ControlInfo &list = SI[s].CI[PF_POLLNAMES];
        Freelist(&list.combolist);
        // Filled in the order of intinfo, because TakeSelected stores list positions directly as
        // pollutant indexes in poll_ind.
        for (int p = 0; p < PollutantCount(); p++)
            addtolist(&list.combolist, intinfo.pname[p], list.length);
        ops.listcontrol(hWnd, s, PF_POLLNAMES, 0);
    } else if (s == PLOT_OBSERVED) {
        int nq = PollutantCount();
        // With three pollutants, columns 7 to 9 open and 10 to 16 are grayed. Each label is
        // blanked first, so that a name from an earlier file does not stay over an unused column.
        for (int c = PO_FIRSTCONC; c <= PO_COLUMNS; c++) {
            if (c < PO_FIRSTCONC + nq)
                ops.ungray(hWnd, s, c);
            else
                ops.gray(hWnd, s, c);
            SI[s].CI[c].label = replacestr(SI[s].CI[c].label, "         ");
        }
        // replacestr frees the old block, so its result has to be stored back into the same label.
        SI[s].CI[PO_FLOW].label =
            replacestr(SI[s].CI[PO_FLOW].label, intinfo.metric ? "Flow\n(m3/s)" : "Flow\n(ft3/s)");
        for (int p = 0; p < nq; p++) {
            std::string label = std::string(intinfo.pname[p]) + "\n(" + intinfo.punit[p] + ")";
            SI[s].CI[PO_FIRSTCONC + p].label = replacestr(SI[s].CI[PO_FIRSTCONC + p].label, label.c_str());
        }
    }
}

void PlotGrayRules(HWND hWnd, int s, int control, int inst, const char *value, const RuleOps &ops)
{
    if (!value)
        value = "";
    // Handling field 2 sets intfile and intinfo, on which the inlet and pollutant mappings depend.
    // Those mappings run only without a window; in a dialog the field checks read the lists'
    // selections instead. A radio button acts only when its value is set, so clearing one changes
    // nothing here.
    if (s == PLOT_SELECTION) {
        if (control == PF_INTFILE)
            ChooseInterfaceFile(hWnd, inst, value, ops);
        else if (control >= PF_HYDROGRAPH && control <= PF_LANDUSE && IsSet(value))
            ChooseGraphType(hWnd, control - PF_HYDROGRAPH + 1, ops);
        else if (control == PF_INLETS && !hWnd)
            MapInlets(inst);
        else if (control >= PF_DAILY && control <= PF_ANNUAL && IsSet(value))
            period = vperiod = control - PF_INCREMENT;
    } else if (s == PLOT_POLLUTANTS && control == PF_POLLNAMES && !hWnd) {
        MapPollutants(inst);
    }
}

int PlotFieldRule(HWND hWnd, int s, int control, int, const char *value, bool open, const RuleOps &ops)
{
    if (!value)
        value = "";
    if (s == PLOT_SELECTION)
        return SelectionRule(hWnd, control, value, open, ops);
    if (s == PLOT_POLLUTANTS)
        return PollutantRule(hWnd, control, open, ops);
    // The observed grid has no rule per field; PlotObservedCheck judges its rows as a whole.
    return 0;
}

RuleFailure PlotObservedCheck()
{
    RuleFailure f;
    observe_nrows = 0;
    int rows = RowsHeld(PLOT_OBSERVED);
    for (int r = 1; r <= rows; r++) {
        int blanks = 0, first = 0;
        // Only the date, time and flow columns decide whether a row is complete; blank
        // concentrations are not examined.
        for (int c = 1; c <= PO_FLOW; c++) {
            if (Blank(CellText(PLOT_OBSERVED, c, 1, r).c_str())) {
                blanks++;
                if (!first)
                    first = c;
            }
        }
        // A wholly blank row ends the series, and rows below it are not looked at. Only in the
        // first row is it a failure, as then there is nothing to compare.
        if (blanks == PO_FLOW) {
            if (r == 1) {
                f.msg = PLOT_MSG_OBSERVED;
                f.field = 1;
                f.row = 1;
            }
            return f;
        }
        // A row with columns 1 to 5 filled and 6 blank is reported with field 6. observe_nrows
        // then holds the number of complete rows above it.
        if (blanks > 0) {
            f.msg = PLOT_MSG_OBSERVED;
            f.field = first;
            f.row = r;
            return f;
        }
        observe_nrows++;
    }
    return f;
}

int PlotSameUnit(int npoll, const int *poll, int graphtype)
{
    // The position is checked against the file's pollutant count before it is used as an index.
    auto unit = [&](int i) -> const char * {
        int p = poll[i];
        return p >= 0 && p < PollutantCount() ? intinfo.punit[p] : "";
    };
    // For time-series graphs two pollutants give 0 even if both are in the same unit; for other
    // types the units decide.
    if (npoll == 2) {
        if (graphtype >= 1 && graphtype <= 3)
            return 0;
        return DeckSameText(unit(0), unit(1)) ? 1 : 0;
    }
    // Three pollutants are compared whatever the graph type. Comparing neighbours is enough, since
    // the first and third then agree too.
    if (npoll == 3)
        return DeckSameText(unit(0), unit(1)) && DeckSameText(unit(1), unit(2)) ? 1 : 0;
    return 1;
}

std::string PlotLandUseInput(const std::string &intname) { return FileBaseName(intname.c_str()) + ".inp"; }

// --- Run's replay ---------------------------------------------------------------

void PlotUseKept()
{
    // Computed from the kept values directly, so it does not matter that the working copies are
    // made further down. It reads units from intinfo, which must still be that of the selection
    // being drawn.
    same_unit = vsame_unit = PlotSameUnit(vnpoll, vpoll_ind, vgtype);
    gtype = vgtype;
    period = vperiod;
    ninlet = vninlet;
    npoll = vnpoll;
    memcpy(inlet_ind, vinlet_ind, sizeof inlet_ind);
    memcpy(poll_ind, vpoll_ind, sizeof poll_ind);
    add_unit = vadd_unit;
    bdate = vbdate;
    edate = vedate;
    btime = vbtime;
    etime = vetime;
    intfile = vintfile;
    // Derived from the kept interface file's name, not copied from vinpfile.
    inpfile = PlotLandUseInput(vintfile);
}

// --- Other programs and files -----------------------------------------------------

std::string PlotSiblingCommand(int id, const char *intname)
{
    // The bar's Tables, Calibration and Graphics buttons (strings 40 to 42).
    const char *program = id == IDM_BARBUTTON(0)   ? "POSTA"
                          : id == IDM_BARBUTTON(1) ? "CALBA"
                          : id == IDM_BARBUTTON(2) ? "PLOTA"
                                                   : 0;
    if (!program)
        return "";
    const char *name = intname ? intname : "";
    // Moves past each path separator, so a dot in a directory name cannot cut the file name short;
    // the colon covers a drive without a backslash.
    for (const char *p = name; *p; p++)
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    // The first dot counts: C:\work\EDITA01.int with the Tables button gives "POSTA EDITA01", and
    // a.b.int would give only "a".
    const char *dot = strchr(name, '.');
    std::string base = dot ? std::string(name, dot) : std::string(" ");
    return std::string(program) + " " + base;
}

std::string PlotDescription(const char *data, size_t size)
{
    // The first line as a text-mode read of at most 79 characters gives it:
    // CR LF is a line feed, 0x1A the end of the file, a zero byte the end of
    // the text.
    std::string line;
    for (size_t i = 0; i < size && line.size() < 79; i++) {
        char c = data[i];
        if (c == 0x1A || c == 0 || c == '\n')
            break;
        // Only a CR directly before a line feed ends the line; a lone CR is kept as a character of
        // the text.
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            break;
        line += c;
    }
    // The length test also guards substr, which throws when its start lies beyond the end of the
    // string. At most 70 characters can follow the first nine, so the count of 80 simply takes the
    // rest.
    return line.size() < 10 ? std::string() : line.substr(9, 80);
}

std::string PlotReadDescription(const char *fname)
{
    // Opened in binary so that the bytes arrive unchanged and PlotDescription treats the line ends
    // itself. The 256 bytes read are more than the 79 characters it uses at most.
    FILE *f = fname ? fopen(fname, "rb") : 0;
    if (!f)
        return "";
    char buf[256];
    size_t n = fread(buf, 1, sizeof buf, f);
    fclose(f);
    return PlotDescription(buf, n);
}

void GetName(char *nstr)
{
    // The text is cut in place, so the caller's buffer must be writable. A null pointer or an
    // entry without a tab is left as it is.
    char *tab = nstr ? strchr(nstr, '\t') : 0;
    if (tab)
        *tab = 0;
}

MEMHANDLE replacestr(MEMHANDLE thand, const char *str)
{
    // The old block goes first, so str must not point into it, and a caller must drop the old
    // handle even when the new one is 0. A null str gives a block with an empty text.
    if (thand)
        MemFree(thand);
    return MemAllocText(str ? str : "");
}
