// window-free: the runoff editor's graying rules, advisory texts, list
// builder, day numbers and checks, on the value store.
#include "editarules.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "convers.h"
#include "file.h"
#include "metfile.h"
#include "storage.h"
#include "strutil.h"
#include "textnum.h"
#include "validators.h"

namespace {

// Texts compared ignoring case.
bool NoCase(const std::string &a, const char *b)
{
    // Whole texts must match, so "Cir w/weir" is never taken for "Circular". The casts below keep
    // characters above 127 from reaching tolower as negative values.
    size_t n = strlen(b);
    if (a.size() != n)
        return false;
    for (size_t i = 0; i < n; i++)
        if (tolower((unsigned char)a[i]) != tolower((unsigned char)b[i]))
            return false;
    return true;
}

// Display 0 takes a screen out of the sequence, and CheckScreen then skips the editor's own checks
// for it; the stored values stay as they are.
void SetDisplay(int s, int d)
{
    if (IsTableScreen(s))
        SI[s].display = (short)d;
}

// The row count of a grid from a count field: bounded by the field's max and
// by the grid's own row capacity.  A negative count changes nothing.
void SetRows(int s, long n, double fieldmax)
{
    if (!IsTableScreen(s) || n < 0)
        return;
    // The smaller of the two limits wins: a count of 120 with a field maximum of 100 and a
    // capacity of 50 rows gives 50.
    long cap = (long)fieldmax;
    if (n > cap)
        n = cap;
    if (n > SI[s].maxrows)
        n = SI[s].maxrows;
    SI[s].nrows = (short)n;
}

void GraySweeping(bool gray)
{
    // Both fields belong to screen 6 but are switched from screen 1, so the change goes to the
    // store, without a window.
    RuleGray(RuleStoreOps, 0, 6, 11, gray);
    RuleGray(RuleStoreOps, 0, 6, 12, gray);
}

// Sweeping days are grayed for runs shorter than 30 days.
void SweepingRule(const std::string &unit, const std::string &length, const std::string &start)
{
    // The limits are the same 30 days in each unit: 720 hours, 43200 minutes, 2592000 seconds. A
    // run of exactly 30 days is not grayed, and neither is one whose unit matches none of the
    // texts.
    double v = convvalue(length.c_str());
    bool gray = false;
    if (unit == EDITA_UNIT_DAYS)
        gray = v < 30;
    else if (unit == EDITA_UNIT_HOURS)
        gray = v < 720;
    else if (unit == EDITA_UNIT_MINUTES)
        gray = v < 43200;
    else if (unit == EDITA_UNIT_SECONDS)
        gray = v < 2592000;
    else if (unit == EDITA_UNIT_ENDDATE)
        gray = datetojul(length.c_str()) - datetojul(start.c_str()) < 30;
    GraySweeping(gray);
}

void GrayScreen1(HWND hWnd, int control, int inst, const char *value, const RuleOps &ops)
{
    switch (control) {
    case 2: {
        // A met file that opens but holds no evaporation data leaves (2,8) without a source, so
        // that field is grayed and (2,9) is set to "T". In the other case (2,8) is only freed
        // again; (2,9) keeps whatever it holds.
        MetFlags f = ReadMetFlags(value);
        if (f.opened && f.noEvaporation()) {
            RuleStoreOps.gray(0, 2, 8);
            PutField(2, 9, 1, "T");
        } else {
            RuleStoreOps.ungray(0, 2, 8);
        }
        break;
    }
    case 5: {
        std::string unit = RuleRead(ops, hWnd, 1, 7, inst);
        if (unit == EDITA_UNIT_ENDDATE) {
            std::string end = RuleRead(ops, hWnd, 1, 6, inst);
            GraySweeping(datetojul(end.c_str()) - datetojul(value) < 30);
        } else {
            GraySweeping(false);
        }
        break;
    }
    case 6:
        // In this case and the next, the text just entered comes in as value and takes the place
        // of its own field; only the other two are read through ops. Reading the field itself
        // could give the text from before the change.
        SweepingRule(RuleRead(ops, hWnd, 1, 7, inst), value, RuleRead(ops, hWnd, 1, 5, inst));
        break;
    case 7:
        SweepingRule(value, RuleRead(ops, hWnd, 1, 6, inst), RuleRead(ops, hWnd, 1, 5, inst));
        break;
    }
}

// Controls 1 and 2 act on both states. Controls 4, 5 and 6 act only when they become "T", so each
// of their branches has to set the display of all five screens 3, 4, 5, 15 and 16 and cannot rely
// on another branch to undo its work.
void GrayScreen2(HWND hWnd, int control, int inst, const char *value, const RuleOps &ops)
{
    bool t = strcmp(value, "T") == 0;
    switch (control) {
    case 1:
        if (t) {
            SetDisplay(14, 1);
            // Screen 10 is shown only while (2,1), (2,2) and (6,9) are all "T". The handler of
            // each of these fields tests the other two before showing it, and hides it as soon as
            // its own field is not "T". A new condition has to go into all three places.
            if (RuleRead(ops, hWnd, 2, 2, inst) == "T" && FieldText(6, 9, 1) == "T")
                SetDisplay(10, 1);
        } else {
            SetDisplay(10, 0);
            SetDisplay(14, 0);
        }
        break;
    case 2:
        if (t) {
            for (int s = 6; s <= 9; s++)
                SetDisplay(s, 1);
            if (RuleRead(ops, hWnd, 2, 1, inst) == "T" && FieldText(6, 9, 1) == "T")
                SetDisplay(10, 1);
            SetDisplay(18, 1);
            // Screen 17 needs (6,6) as well as (2,2); control 6 of GrayScreen6 makes the same test
            // from the other side.
            if (FieldText(6, 6, 1) == "T")
                SetDisplay(17, 1);
        } else {
            for (int s : {6, 7, 8, 9, 10, 17, 18})
                SetDisplay(s, 0);
        }
        break;
    case 4:
        if (t) {
            // The field (15,3) is grayed only by control 6, so this branch and that of control 5
            // must free it again.
            RuleStoreOps.ungray(0, 15, 3);
            for (int s : {3, 4, 5, 15, 16})
                SetDisplay(s, 0);
        }
        break;
    case 5:
        if (t) {
            SetDisplay(3, 1);
            SetDisplay(15, 1);
            RuleStoreOps.ungray(0, 15, 3);
            // Screen 3 stays in use here with its fields 4 to 10 grayed; control 6 frees them.
            // Control 4 need not touch them, because it hides the whole screen.
            for (int c = 4; c <= 10; c++)
                RuleStoreOps.gray(0, 3, c);
            for (int s : {4, 5, 16})
                SetDisplay(s, 0);
        }
        break;
    case 6:
        if (t) {
            RuleStoreOps.gray(0, 15, 3);
            for (int s : {3, 4, 5, 15, 16})
                SetDisplay(s, 1);
            for (int c = 4; c <= 10; c++)
                RuleStoreOps.ungray(0, 3, c);
        }
        break;
    }
}

void GrayScreen6(HWND hWnd, int control, int inst, const char *value, const RuleOps &ops)
{
    bool t = strcmp(value, "T") == 0;
    switch (control) {
    case 1: {
        long n = TextInteger(value, NUMBER_BLANKS);
        // A count of 0 leaves the grids as they are, and SetRows ignores a negative one. Screens 7
        // and 10 share this count, so they have to be set together.
        if (n != 0) {
            SetRows(7, n, SI[6].CI[1].max);
            SetRows(10, n, SI[6].CI[1].max);
        }
        break;
    }
    case 2: {
        long n = TextInteger(value, NUMBER_BLANKS);
        if (n != 0)
            SetRows(8, n, SI[6].CI[2].max);
        break;
    }
    case 6:
        if (t) {
            // Fields of the screen being edited are switched through ops, with its window; other
            // screens are reached through the store only.
            ops.ungray(hWnd, 6, 7);
            ops.ungray(hWnd, 6, 8);
            if (FieldText(2, 2, 1) == "T")
                SetDisplay(17, 1);
        } else {
            ops.gray(hWnd, 6, 7);
            ops.gray(hWnd, 6, 8);
            SetDisplay(17, 0);
        }
        break;
    case 9:
        if (t) {
            if (FieldText(2, 1, inst) == "T" && FieldText(2, 2, 1) == "T")
                SetDisplay(10, 1);
        } else {
            SetDisplay(10, 0);
        }
        break;
    }
}

void GrayScreen12(HWND hWnd, int control, const char *value, const RuleOps &ops)
{
    if (control == 1) {
        long n = TextInteger(value, NUMBER_BLANKS);
        for (int s = 13; s <= 18; s++) {
            // Unlike the counts of screen 6, a 0 here does change the grids: each of the six keeps
            // one row. With 12 entered, each gets 12 rows, unless the field maximum or its own
            // capacity is lower.
            if (n == 0)
                SetRows(s, 1, 1);
            else
                SetRows(s, n, SI[12].CI[1].max);
        }
    } else if (control == 2) {
        if (strcmp(value, "Horton") == 0)
            ops.ungray(hWnd, 12, 3);
        else
            ops.gray(hWnd, 12, 3);
    }
}

// Column 1 of screens 14 to 18 follows the subcatchment numbers of screen 13.
void CopySubcatchments()
{
    // Only the rows held by screen 13 are copied, and a grid with a smaller capacity takes just
    // the rows it has room for. An empty number is copied like any other. EditaFixedLists grays
    // the target columns, since their contents come from here.
    int n = RowsHeld(13);
    for (int r = 1; r <= n; r++) {
        std::string v = CellText(13, 2, 1, r);
        for (int s = 14; s <= 18; s++)
            if (r <= SI[s].maxrows && SI[s].ncontrols >= 1)
                PutCell(s, 1, 1, r, v.c_str());
    }
}

void GrayScreen19(HWND hWnd, int control, const char *value, const RuleOps &ops)
{
    // Controls 2 and 3 gray fields 5 to 8 and control 4 frees them, each only on becoming "T"; the
    // change to any other value does nothing. Field 18 follows controls 15 to 17 likewise, except
    // that control 17 also grays it when it is not "T".
    bool t = strcmp(value, "T") == 0;
    switch (control) {
    case 2:
    case 3:
        if (t)
            for (int c = 5; c <= 8; c++)
                ops.gray(hWnd, 19, c);
        break;
    case 4:
        if (t)
            for (int c = 5; c <= 8; c++)
                ops.ungray(hWnd, 19, c);
        break;
    case 15:
    case 16:
        if (t)
            ops.gray(hWnd, 19, 18);
        break;
    case 17:
        if (t)
            ops.ungray(hWnd, 19, 18);
        else
            ops.gray(hWnd, 19, 18);
        break;
    }
}

}  // namespace

// Gives year x 1000 + day of the year, so that a later date has the larger number. For month 3,
// day 1, year 89 the result is 89060; for year 88, a leap year, it is 88061.
long datetojul(const char *value)
{
    int mm, dd, yy;
    DatePieces(value, &mm, &dd, &yy);
    long days = dd;
    // The months before mm, from the table and never beyond it.
    int before = mm - 1;
    // An unusable month must not index outside the table: 0 or less adds no months, and 13 or more
    // adds at most the whole twelve.
    if (before < 0)
        before = 0;
    if (before > 12)
        before = 12;
    for (int i = 0; i < before; i++)
        days += months[i];
    // The table counts February with 29 days, so one day is taken off from March on in years not
    // divisible by 4.
    if (mm > 2 && yy % 4 != 0)
        days -= 1;
    return (long)yy * 1000 + days;
}

// Value is the text of the control as it is now, passed in by the caller; the rules look up only
// the other fields they depend on. A null value counts as an empty text, which lets the rules use
// strcmp without a test.
void EditaGrayRules(HWND hWnd, int screen, int control, int inst, const char *value,
                    const RuleOps &ops)
{
    if (!value)
        value = "";
    switch (screen) {
    case 1:
        GrayScreen1(hWnd, control, inst, value, ops);
        break;
    case 2:
        GrayScreen2(hWnd, control, inst, value, ops);
        break;
    case 6:
        GrayScreen6(hWnd, control, inst, value, ops);
        break;
    case 12:
        GrayScreen12(hWnd, control, value, ops);
        break;
    case 13:
        if (control == 2)
            CopySubcatchments();
        break;
    case 19:
        GrayScreen19(hWnd, control, value, ops);
        break;
    }
}

// Gives the boxes in the order they are to be shown, and more than one can apply. With TYPE
// "Circular" and weir "Orifice", column 13 gives first the warning that the field is not required,
// then the WELEV information. An empty result means nothing is shown.
std::vector<EditaBox> EditaWarnings(int screen, int col, int inst, int row)
{
    std::vector<EditaBox> boxes;
    auto warn = [&](const char *text) { boxes.push_back({text, "WARNING"}); };
    auto info = [&](const char *text) { boxes.push_back({text, "INFORMATION"}); };
    if (!IsTableScreen(screen) || row < 1)
        return boxes;
    auto cell = [&](int c) { return CellText(screen, c, inst, row); };
    if (screen == 7) {
        // Case has to be ignored here: the choice list spells "No buildup" and "Mich-men", the
        // tests below "no buildup" and "Mich-Men".
        std::string f = cell(4);
        if (col == 6 && (NoCase(f, "no buildup") || NoCase(f, "fraction")))
            warn("FUNCTION is not required");
        if (col == 7 && (NoCase(FieldText(2, 4, inst), "T") || NoCase(f, "no buildup")))
            warn("LINK-SNOW should be No.");
        if ((col == 11 || col == 12) && (NoCase(f, "no buildup") || NoCase(f, "Power-linear") ||
                                         NoCase(f, "Exponential") || NoCase(f, "Mich-Men")))
            warn("FOURTH and FIFTH buildup are not required");
    } else if (screen == 11) {
        std::string type = cell(3);
        std::string weir = cell(12);
        bool dummy = NoCase(type, "Dummy");
        if (col == 10 && (NoCase(type, "Circular") || NoCase(type, "Cir w/weir")))
            warn("DEPTH is not required");
        if (col >= 4 && col <= 15 && dummy)
            warn("Field is not required with Dummy TYPE");
        // The types with a weir, such as "Trap w/weir", are different texts and so get no warning
        // for the weir columns.
        if (col >= 12 && col <= 15 && !dummy &&
            (NoCase(type, "Circular") || NoCase(type, "Trapezoidal") || NoCase(type, "Parabolic")))
            warn("Field is not required with this TYPE");
        if (col == 13) {
            if (NoCase(weir, "B N weir") || NoCase(weir, "V N weir"))
                info("WELEV represents elevation of weir in ft [m].");
            else if (NoCase(weir, "Orifice"))
                info("WELEV -  elev. of orifice centerline in square ft [m].");
        }
        if (col == 15) {
            if (NoCase(weir, "B N weir"))
                info("SPILL - weir length in ft [m].");
            else if (NoCase(weir, "V N weir"))
                info("SPILL - angle of the notch in degrees.");
            else if (NoCase(weir, "Orifice"))
                info("SPILL - cross sectional area of outflow in square ft [m].");
        }
    } else if (screen == 13) {
        std::string eq = FieldText(12, 2, inst);
        bool horton = NoCase(eq, "Horton");
        bool green = NoCase(eq, "Green-Ampt");
        if (col == 12) {
            if (horton)
                info("COEFF1 - Max. initial infiltration rate in/hr [mm/hr]");
            else if (green)
                info("COEFF1- Average Capillary suction in [mm] of water.");
        } else if (col == 13) {
            if (horton)
                info("COEFF2 - Min. initial infiltration rate in/hr [mm/hr]");
            else if (green)
                info("COEFF2- Saturated hydraulic conductivity of soil in/hr [mm/hr]");
        } else if (col == 14) {
            if (horton)
                info("COEFF3 - Decay rate of infiltration 1/sec");
            else if (green)
                info("COEFF3- Initial moisture deficit for soil (fraction)");
        }
    }
    return boxes;
}

// These texts are also compared in the rules and warnings of this file ("Horton", "Dummy", "No
// buildup", the units of (1,7)), some of them with case. A choice reworded here has to be reworded
// there too.
void EditaFixedLists()
{
    SetChoices(1, 7, {"Seconds", "Minutes", "Hours", "Days", "Ending Date (mm/dd/yy)"});
    SetChoices(7, 3, {"mg/l", "MPN/l", "OTHER"});
    SetChoices(7, 4, {"Fraction", "Power-linear", "Exponential", "Mich-men", "No buildup"});
    SetChoices(7, 5, {"Power-Exp", "R.Curve/N", "R.Curve/B"});
    SetChoices(7, 6, {"F(gutter len)", "F(area)", "Constant"});
    SetChoices(7, 7, {"Yes", "No"});
    SetChoices(8, 2, {"Power-linear", "Exponential", "Michaelis-Menton"});
    SetChoices(8, 3, {"F(gutter len)", "F(area)", "Constant"});
    SetChoices(11, 3, {"Trapezoidal", "Circular", "Dummy", "Parabolic", "Trap w/weir",
                       "Cir w/weir", "Par w/weir"});
    SetChoices(11, 12, {"B N weir", "V N weir", "Orifice"});
    SetChoices(12, 2, {"Horton", "Green-Ampt"});
    SetChoices(14, 3, {"No", "Yes"});
    SetChoices(14, 4, {"Yes", "No"});
    // Column 1 of these grids is filled by CopySubcatchments from screen 13, so it is not open for
    // typing.
    for (int s = 14; s <= 18; s++)
        RuleStoreOps.gray(0, s, 1);
}

std::vector<int> EditaBuildLists(int screen)
{
    struct Source {
        int s, c;
    };
    std::vector<int> targets;
    std::vector<Source> sources;
    // With distinct set, a name is listed once and the first empty cell ends its column. Screen 23
    // clears it: blanks are then skipped and repeated names stay, so the list follows the filled
    // rows of (11,1) one for one.
    bool distinct = true;
    int tscreen = screen;
    switch (screen) {
    case 9:
        targets = {1, 2};
        sources = {{7, 1}};
        break;
    case 18:
        targets = {2};
        sources = {{8, 1}};
        break;
    case 21:
    case 22:
        targets = {1};
        sources = {{11, 1}, {11, 2}, {13, 3}};
        break;
    case 23:
        targets = {1};
        sources = {{11, 1}};
        distinct = false;
        break;
    default:
        return targets;
    }
    // The scratch table: at most 200 names of at most 12 characters.
    const size_t kMaxNames = 200, kMaxName = 12;
    std::vector<std::string> names;
    for (const Source &src : sources) {
        // The scan is bounded by 100 and by the grid's capacity, not by its current row count, so
        // filled cells below that count are listed too.
        int last = 100;
        if (SI[src.s].maxrows < last)
            last = SI[src.s].maxrows;
        for (int r = 1; r <= last; r++) {
            std::string v = CellText(src.s, src.c, 1, r);
            if (v.empty()) {
                if (distinct)
                    break;
                continue;
            }
            if (v.size() > kMaxName || names.size() >= kMaxNames)
                continue;  // does not fit the table: refused
            bool have = false;
            if (distinct)
                for (const std::string &n : names)
                    if (n == v) {
                        have = true;
                        break;
                    }
            if (!have)
                names.push_back(v);
        }
    }
    for (int c : targets) {
        ControlInfo &ci = SI[tscreen].CI[c];
        // The old entries must go first, or each visit to the screen would add the names again. A
        // name longer than the target field is left out rather than cut, since a cut name would no
        // longer match its source.
        Freelist(&ci.combolist);
        for (const std::string &n : names)
            if ((int)n.size() <= ci.length)  // each entry fits the field
                addtolist(&ci.combolist, n.c_str(), ci.length);
    }
    return targets;
}

// --- Checks -------------------------------------------------------------------

int EditaFieldRule(HWND hWnd, int s, int control, int inst, const char *value, bool open,
                   const RuleOps &ops)
{
    if (!value)
        value = "";
    if (s == 1) {
        switch (control) {
        case 2: {
            // The tests go from cheap to costly: a name, then its three companion files, then the
            // met file itself, and only then the reading of the .MT1. A companion that exists but
            // cannot be read gets a message of its own.
            if (!*value)
                return EDITA_MSG_METFILE;
            std::string met = value;
            for (const char *ext : {".MT1", ".MT2", ".MT3"})
                if (!bexists(MetCompanionName(met, ext).c_str()))
                    return EDITA_MSG_METFILE;
            if (!bexists(met.c_str()))
                return EDITA_MSG_METFILE;
            // Card B1 takes its rain gage count from the .MT1.
            MetMt1 mt1;
            if (ReadMt1(MetCompanionName(met, ".MT1"), &mt1) != MET_OK)
                return EDITA_MSG_METDAMAGED;
            return -1;
        }
        case 5:
            return StartDateValid(value) ? 0 : EDITA_MSG_STARTDATE;
        case 6: {
            if (!*value || value[0] == ' ')
                return EDITA_MSG_LENGTH;
            // The unit decides what a length is: a date for the ending-date choice, a number for
            // all others. The same text can therefore pass under one unit and fail under another.
            std::string unit = RuleRead(ops, open ? hWnd : 0, 1, 7, inst);
            // A length is a number for the B3 card, and one that no single-
            // precision value holds is refused as a number field's would be.
            if (!NoCase(unit, EDITA_UNIT_ENDDATE))
                return FitsSingle(value) ? 0 : 1;
            return EndDateValid(value) ? 0 : EDITA_MSG_LENGTH;
        }
        case 7:
            if (!*value || value[0] == ' ')
                return EDITA_MSG_UNIT;
            return -1;
        }
    } else if (s == 2 && (control == 11 || control == 12)) {
        if (strcmp(value, "T") != 0)
            return -1;
        std::vector<std::string> lines;
        if (!MetReadLines(FieldText(1, 2, 1), control == 11 ? 3 : 4, &lines))
            return 0;
        // A shorter file: the last line read is tested.
        std::string line = lines.empty() ? std::string() : lines.back();
        if (!line.empty() && line[0] == 'T')
            return 0;
        return control == 11 ? EDITA_MSG_METRIC : EDITA_MSG_USUNITS;
    }
    return -1;
}

// Finds the earliest and latest instant over all records, whatever their order, as day number plus
// fraction of a day: 43200 seconds on day 89001 gives 89001.5. When it returns false, *begin and
// *end are left unset.
bool EditaMetPeriod(const std::string &metfile, double *begin, double *end)
{
    std::vector<MetRecord> recs;
    if (!ReadMetRecords(metfile, &recs) || recs.empty())
        return false;
    long lo = 0, hi = 0;
    double lotime = 0, hitime = 0;
    bool first = true;
    for (const MetRecord &r : recs) {
        char date[64];
        // The width of 2 pads a one-digit piece with a blank, so month, day and year stand at the
        // same places in every date.
        snprintf(date, sizeof date, "%2s/%2s/%2s", r.month.c_str(), r.day.c_str(), r.year.c_str());
        long dn = datetojul(date);
        double t = convvalue(r.seconds.c_str());
        // A later day brings its own time along even if that is smaller; times are compared only
        // within the same day. The search for the earliest instant below works the same way in
        // reverse.
        if (first || dn > hi) {
            hi = dn;
            hitime = t;
        } else if (dn == hi && t > hitime) {
            hitime = t;
        }
        if (first || dn < lo) {
            lo = dn;
            lotime = t;
        } else if (dn == lo && t < lotime) {
            lotime = t;
        }
        first = false;
    }
    *begin = lo + lotime / 86400.0;
    *end = hi + hitime / 86400.0;
    return true;
}

// The comparisons run in a fixed order and the first that fails is reported: end before start on
// the length field, then a start after the met data, then an end before them, both on the start
// date. If the met file gives no period, only the first is made.
RuleFailure EditaPeriodCheck(HWND hWnd, const RuleOps &ops)
{
    RuleFailure f;
    std::string hours = RuleRead(ops, hWnd, 1, 3, 1);
    std::string minutes = RuleRead(ops, hWnd, 1, 4, 1);
    std::string date = RuleRead(ops, hWnd, 1, 5, 1);
    std::string length = RuleRead(ops, hWnd, 1, 6, 1);
    std::string unit = RuleRead(ops, hWnd, 1, 7, 1);
    std::string met = RuleRead(ops, hWnd, 1, 2, 1);
    // Hours and minutes become a fraction of a day: 6 hours 30 minutes add 6.5 / 24, about 0.2708.
    // An ending date below counts up to its last second, so a run may start and end on the same
    // date.
    double start = datetojul(date.c_str()) +
                   (convvalue(hours.c_str()) + convvalue(minutes.c_str()) / 60.0) / 24.0;
    // Equal instants computed two ways may differ in the last bits; half a
    // second decides.
    const double eps = 0.5 / 86400.0;

    bool haveEnd = true;
    double end = 0;
    double len = convvalue(length.c_str());
    if (NoCase(unit, EDITA_UNIT_ENDDATE))
        end = datetojul(length.c_str()) + 86399.0 / 86400.0;
    else if (unit == EDITA_UNIT_DAYS)
        end = start + len;
    else if (unit == EDITA_UNIT_HOURS)
        end = start + len / 24.0;
    else if (unit == EDITA_UNIT_MINUTES)
        end = start + len / 1440.0;
    else if (unit == EDITA_UNIT_SECONDS)
        end = start + len / 86400.0;
    else
        haveEnd = false;  // no unit the run can be measured in: only the start is compared

    double metBegin = 0, metEnd = 0;
    bool haveMet = EditaMetPeriod(met, &metBegin, &metEnd);

    if (haveEnd && start > end + eps) {
        f.msg = EDITA_MSG_LENGTH;
        f.field = 6;
    } else if (haveMet && start > metEnd + eps) {
        f.msg = EDITA_MSG_LATER;
        f.field = 5;
    } else if (haveMet && haveEnd && end < metBegin - eps) {
        f.msg = EDITA_MSG_EARLIER;
        f.field = 5;
    }
    return f;
}

RuleFailure EditaCleaningCheck()
{
    RuleFailure f;
    int n = RowsHeld(8);
    for (int r = 1; r <= n; r++) {
        double interval = convvalue(CellText(8, 7, 1, r).c_str());
        double since = convvalue(CellText(8, 9, 1, r).c_str());
        // Equal values pass: an interval of 5 with 7 in column 9 fails, 7 with 7 does not. The
        // loop stops at the first failing row, and f carries that row for the message.
        if (interval < since) {
            f.msg = EDITA_MSG_CLEANING;
            f.field = 7;
            f.row = r;
            break;
        }
    }
    return f;
}

RuleFailure EditaStationCheck()
{
    RuleFailure f;
    std::vector<std::string> stations;
    // When the station list cannot be read there is nothing to compare with, and the empty failure
    // lets the screen pass.
    if (!ReadMetStations(FieldText(1, 2, 1), &stations))
        return f;
    int n = RowsHeld(13);
    for (int r = 1; r <= n; r++) {
        std::string gage = CellText(13, 1, 1, r);
        bool match = false;
        for (const std::string &st : stations)
            if (st == gage) {
                match = true;
                break;
            }
        if (!match) {
            f.msg = EDITA_MSG_STATION;
            f.field = 1;
            f.row = r;
            break;
        }
    }
    return f;
}
