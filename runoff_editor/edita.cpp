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
#include "hooks_default.h"
#include "menus.h"
#include "storage.h"
#include "validate.h"

namespace {

bool IsMetName(const char *name)
{
    const char *dot = strrchr(name, '.');
    return dot && lstrcmpiA(dot, ".met") == 0;
}

// The met data files of the current directory, in the order the search
// gives them, into the choice list of (1,2).
int ListMetFiles()
{
    ControlInfo &ci = SI[1].CI[2];
    Freelist(&ci.combolist);
    int n = 0;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA("*.met", &fd);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    do {
        // Normal files only: no folders, no hidden or system files.
        if (fd.dwFileAttributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
            continue;
        // Only names that end in ".met" and that the field holds whole.
        if (!IsMetName(fd.cFileName) || (int)strlen(fd.cFileName) > ci.length)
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
    EditaFixedLists();
}

void BeforeInitScreen(HWND, int s)
{
    if (s != 1)
        return;
    if (ListMetFiles() == 0)
        FrameworkBox(0, "No MET data files found", 0, MB_OK | MB_ICONINFORMATION);
}

void InitializeScreen(HWND hWnd, int s)
{
    if (s < 1 || s >= MAXSCREENS)
        return;
    int inst = SI[s].curinst;
    std::vector<int> targets = EditaBuildLists(s);
    for (int c : targets)
        RuleWindowOps.listcontrol(hWnd, s, c, 1);
    if (s >= 21 && s <= 23) {
        int n = SI[s].nrows;
        if (n > SI[s].maxrows)
            n = SI[s].maxrows;
        for (int r = 1; r <= n; r++) {
            listboxstr[0] = 0;
            GetArrayField(s, 1, inst, r, listboxstr);
            DisplayValue(hWnd, s, 1, inst, listboxstr);
        }
    }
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
    if (s >= 1 && s < MAXSCREENS && control >= 1 && control < SI[s].ncontrols &&
        control + 1 < MAXCONTROLS && SI[s].CI[control + 1].controltype == KIND_UNITS) {
        return convtom(value, FieldText(s, control + 1, inst).c_str());
    }
    return convvalue(value);
}

int CheckField(HWND hWnd, int s, int control, int inst, char *value)
{
    int rule = EditaFieldRule(hWnd, s, control, inst, value, s == screen, RuleWindowOps);
    return RuleThenRangeCheck(rule, hWnd, s, control, inst, value);
}

int CheckScreen(HWND hWnd, int s, int yesno, int *control, int *row)
{
    int result = RangeCheckScreen(hWnd, s, yesno, control, row);
    if (result)
        return result;
    // A screen taken out of the sequence is skipped by every check, the
    // editor's own ones included: its values go into no deck.
    if (s < 1 || s >= MAXSCREENS || SI[s].display == 0)
        return 0;
    RuleFailure f;
    if (s == 1) {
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
        descmenuopen(hWnd, 2);
        break;
    }
}
