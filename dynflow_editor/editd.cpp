// The hooks of EDITD, the dynamic-flow input editor.
#include "editd.h"

#include <windows.h>

#include <functional>

#include "display.h"
#include "editdrules.h"
#include "globals.h"
#include "hookhelpers.h"
#include "hooks_default.h"
#include "storage.h"
#include "validate.h"

namespace {

// The inlet files of one kind, for the inlet-file list.
std::function<bool(const char *)> IsInletKind(EditdInletKind kind)
{
    // The kind is captured by value, so the filter outlives this call. The extension runs from the
    // first dot: "a.hp" passes as a hydrograph file, "a.b.hp" does not.
    return [kind](const char *name) { return EditdInletKindOf(name) == kind; };
}

}  // namespace

void MainWinInit()
{
    EditdFixedLists();
}

void BeforeInitScreen(HWND, int s)
{
    if (s == 1) {
        // The interface files, then the hydrograph files, of the current
        // directory, in the order the search gives them.
        Freelist(&SI[1].CI[2].combolist);
        // The list is emptied once, before both searches, so the second adds to the first; the box
        // appears only when both find nothing.
        int n = ListMatchingFiles(1, 2, "EDITA*.int", IsInletKind(EDITD_INLET_INTERFACE));
        n += ListMatchingFiles(1, 2, "*.hp", IsInletKind(EDITD_INLET_FLOMA));
        if (n == 0)
            FrameworkBox(0, "No pollutagraph / hydrograph files found", 0, MB_OK | MB_ICONINFORMATION);
    } else if (s == 13 || s == 14) {
        // Rebuilt at each entry because the types offered depend on the current junction's weir
        // and outfall flags on screen 6.
        EditdWeirList(s, SI[s].curinst);
    }
}

void InitializeScreen(HWND hWnd, int s)
{
    if (s < 19 || s > 23)
        return;
    // The choices must be rebuilt from the stored numbers before the control is refilled from
    // them.
    EditdPickList(s);
    if (RefillListControl(hWnd, s, 1))
        ShowStoredRows(hWnd, s, 1, 1);
}

void Gray_Display(HWND hWnd, int s, int control, int inst, char *value)
{
    EditdGrayRules(hWnd, s, control, inst, value, RuleWindowOps);
}

int CheckChar(HWND hWnd, int s, int control, char *value)
{
    return DefaultCheckChar(hWnd, s, control, value);
}

void Display_Hints(HWND, int, int, int) {}

void Warning_Screen(HWND, int, int, int, int) {}

double convert(HWND hWnd, int s, int control, int inst, char *value)
{
    return DefaultConvert(hWnd, s, control, inst, value);
}

int CheckField(HWND hWnd, int s, int control, int inst, char *value)
{
    // The open flag makes the outfall question wait for the last junction; otherwise it is asked
    // at any pass.
    int rule = EditdFieldRule(hWnd, s, control, inst, value, s == screen, RuleWindowOps);
    return RuleThenRangeCheck(rule, hWnd, s, control, inst, value);
}

int CheckScreen(HWND hWnd, int s, int yesno, int *control, int *row)
{
    int result = RangeCheckScreen(hWnd, s, yesno, control, row);
    if (result)
        return result;
    RuleFailure f;
    if (s == 1) {
        HCURSOR old = SetCursor(LoadCursor(0, IDC_WAIT));
        // Fields 13 and 14 multiply to seconds, field 12 is in hours: start 1 with 60 x 60 ends at
        // 7200, which fails if the last time is 1.5 (5400).
        f = EditdPeriodCheck(s == screen ? hWnd : 0, RuleWindowOps);
        SetCursor(old);
    } else if (s == 6 && s != screen) {
        // Looks for each inlet among the stored junction numbers, at most 200 passes.
        f = EditdInletCheck();
    }
    return ReportFailure(hWnd, s, f, yesno, control, row);
}

void ExtraMenu(HWND, WPARAM) {}

void ReadDesc(int index, char *fname, char *desc)
{
    DefaultReadDesc(index, fname, desc);
}

void ImportFile(int, char *) {}
