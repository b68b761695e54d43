// The hooks of EDITA, the runoff input editor.
#include "edita.h"

#include <windows.h>

#include <string>

#include "convers.h"
#include "display.h"
#include "edita_res.h"
#include "editarules.h"
#include "filemenu.h"
#include "globals.h"
#include "hookhelpers.h"
#include "hooks_default.h"
#include "menus.h"
#include "storage.h"
#include "validate.h"

namespace {

// Only names that end in ".met" go into the met file list.
bool IsMetName(const char *name)
{
    // The last dot decides, so "site.met.bak" is refused, while "SITE.MET" passes because case is
    // ignored.
    const char *dot = strrchr(name, '.');
    return dot && lstrcmpiA(dot, ".met") == 0;
}

}  // namespace

void MainWinInit()
{
    EditaFixedLists();
}

void BeforeInitScreen(HWND, int s)
{
    if (s != 1)
        return;
    // The met data files of the current directory, in the order the search
    // gives them, into the choice list of (1,2).
    Freelist(&SI[1].CI[2].combolist);
    if (ListMatchingFiles(1, 2, "*.met", IsMetName) == 0)
        FrameworkBox(0, "No MET data files found", 0, MB_OK | MB_ICONINFORMATION);
}

// The choice lists are rebuilt in the store before the window's list controls are refilled.
// Screens for which EditaBuildLists has no sources give no targets, so the loop does nothing for
// them.
void InitializeScreen(HWND hWnd, int s)
{
    if (s < 1 || s >= MAXSCREENS)
        return;
    int inst = SI[s].curinst;
    std::vector<int> targets = EditaBuildLists(s);
    for (int c : targets)
        RefillListControl(hWnd, s, c);
    if (s >= 21 && s <= 23)
        ShowStoredRows(hWnd, s, 1, inst);
}

void Gray_Display(HWND hWnd, int s, int control, int inst, char *value)
{
    EditaGrayRules(hWnd, s, control, inst, value, RuleWindowOps);
}

int CheckChar(HWND hWnd, int s, int control, char *value)
{
    return DefaultCheckChar(hWnd, s, control, value);
}

void Display_Hints(HWND, int, int, int) {}

void Warning_Screen(HWND hWnd, int s, int curcol, int curinst, int yrow)
{
    for (const EditaBox &b : EditaWarnings(s, curcol, curinst, yrow))
        FrameworkBox(hWnd, b.text.c_str(), b.caption.c_str(), MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
}

double convert(HWND, int s, int control, int inst, char *value)
{
    // A field whose next control is a units control is converted by the unit text held there;
    // other fields are taken as plain numbers. The test against MAXCONTROLS keeps the look at the
    // neighbour inside the CI array.
    if (s >= 1 && s < MAXSCREENS && control >= 1 && control < SI[s].ncontrols &&
        control + 1 < MAXCONTROLS && SI[s].CI[control + 1].controltype == KIND_UNITS) {
        return convtom(value, FieldText(s, control + 1, inst).c_str());
    }
    return convvalue(value);
}

int CheckField(HWND hWnd, int s, int control, int inst, char *value)
{
    // The rule gives -1 for no verdict of its own, 0 for accepted, or a message number. It gets s
    // == screen so that it hands on the window only for the open screen.
    int rule = EditaFieldRule(hWnd, s, control, inst, value, s == screen, RuleWindowOps);
    return RuleThenRangeCheck(rule, hWnd, s, control, inst, value);
}

int CheckScreen(HWND hWnd, int s, int yesno, int *control, int *row)
{
    // The range check comes first and its failure is returned at once, so the rules below run only
    // on a screen that passed it.
    int result = RangeCheckScreen(hWnd, s, yesno, control, row);
    if (result)
        return result;
    // A screen taken out of the sequence is skipped by every check, the
    // editor's own ones included: its values go into no deck.
    if (s < 1 || s >= MAXSCREENS || SI[s].display == 0)
        return 0;
    RuleFailure f;
    if (s == 1) {
        // The period check goes through every record of the met file, hence the wait cursor; the
        // old one is back before ReportFailure runs.
        HCURSOR old = SetCursor(LoadCursor(0, IDC_WAIT));
        f = EditaPeriodCheck(s == screen ? hWnd : 0, RuleWindowOps);
        SetCursor(old);
    } else if (s == 8) {
        f = EditaCleaningCheck();
    } else if (s == 13) {
        f = EditaStationCheck();
    }
    return ReportFailure(hWnd, s, f, yesno, control, row);
}

void ExtraMenu(HWND hWnd, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDM_METDATA:
        SmartWinExec("QCLM.EXE", SW_SHOWMAXIMIZED);
        break;
    case IDM_TABLES:
    case IDM_BAR_TABLES:
        StartSibling("POSTA");
        break;
    case IDM_GRAPHICS:
    case IDM_BAR_GRAPHICS:
        StartSibling("PLOTA");
        break;
    case IDM_CALIBRATION:
    case IDM_BAR_CALIBRATION:
        StartSibling("CALBA");
        break;
    case IDM_IMPORT_RUNOFF:
        // The 2 equals RUNOFF_IMPORT, the index that ReadDesc and ImportFile act on.
        descmenuopen(hWnd, 2);
        break;
    }
}
