// The hooks of EDITD, the dynamic-flow input editor.
#include "editd.h"

#include <windows.h>

#include <string.h>

#include "display.h"
#include "editdrules.h"
#include "globals.h"
#include "hooks_default.h"
#include "storage.h"
#include "validate.h"

namespace {

// The files of the current directory that match the pattern and are of
// the kind, in the order the search gives them, into the inlet-file list.
int AddInletFiles(const char *pattern, EditdInletKind kind)
{
    ControlInfo &ci = SI[1].CI[2];
    int n = 0;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern, &fd);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    do {
        // Normal files only: no folders, no hidden or system files; names
        // that the field holds whole.
        if (fd.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
            continue;
        if (EditdInletKindOf(fd.cFileName) != kind || (int)strlen(fd.cFileName) > ci.length)
            continue;
        addtolist(&ci.combolist, fd.cFileName, ci.length);
        n++;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return n;
}

}  // namespace

void MainWinInit()
{
    EditdFixedLists();
}

void BeforeInitScreen(HWND, int s)
{
    if (s == 1) {
        Freelist(&SI[1].CI[2].combolist);
        int n = AddInletFiles("EDITA*.int", EDITD_INLET_INTERFACE);
        n += AddInletFiles("*.hp", EDITD_INLET_FLOMA);
        if (n == 0)
            FrameworkBox(0, "No pollutagraph / hydrograph files found", 0, MB_OK | MB_ICONINFORMATION);
    } else if (s == 13 || s == 14) {
        EditdWeirList(s, SI[s].curinst);
    }
}

void InitializeScreen(HWND hWnd, int s)
{
    if (s < 19 || s > 23)
        return;
    EditdPickList(s);
    HWND h = hWnd ? GetDlgItem(hWnd, GetControlID(s, 1)) : 0;
    if (!h)
        return;
    SendMessageA(h, LB_RESETCONTENT, 0, 0);
    loadcombolist(SI[s].CI[1].combolist, h);
    int rows = SI[s].nrows < SI[s].maxrows ? SI[s].nrows : SI[s].maxrows;
    for (int r = 1; r <= rows; r++) {
        listboxstr[0] = 0;
        GetArrayField(s, 1, 1, r, listboxstr);
        DisplayValue(hWnd, s, 1, 1, listboxstr);
    }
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
        f = EditdPeriodCheck(s == screen ? hWnd : 0, RuleWindowOps);
        SetCursor(old);
    } else if (s == 6 && s != screen) {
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
