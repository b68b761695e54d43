// The hooks of EDITB, the transport input editor (see hooks.h for their
// parameters): the inflow files, element types and subarea units listed when
// their screens open, the element lists of the list screens, the graying
// rules, the grid advisories, the checks and the application commands.
//
// The rules themselves, which need no window, are in editbrules.h.
#include "hooks.h"

#include <windows.h>

#include <string>
#include <vector>

#include "display.h"
#include "editb_res.h"
#include "editbrules.h"
#include "filemenu.h"
#include "globals.h"
#include "hookhelpers.h"
#include "hooks_default.h"
#include "menus.h"
#include "pipefile.h"
#include "storage.h"
#include "validate.h"

namespace {

// The columns of a list of element numbers: as wide as six digits and a
// little room, so that many columns show at once.
void NarrowColumns(HWND list)
{
    HDC dc = GetDC(list);
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(list, WM_GETFONT, 0, 0));
    SIZE ext = {0, 0};
    GetTextExtentPoint32A(dc, "000000", 6, &ext);
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    if (ext.cx > 0)
        SendMessageA(list, LB_SETCOLUMNWIDTH, ext.cx + 12, 0);
}

}  // namespace

void MainWinInit()
{
    EditbFixedLists();
}

void BeforeInitScreen(HWND, int s)
{
    if (s == 1) {
        if (EditbInflowList(MatchingFiles("EDITA*.int"), MatchingFiles("*.hp")) == 0)
            FrameworkBox(0, "No pollutagraph / hydrograph files found", 0, MB_OK | MB_ICONINFORMATION);
    } else if (s == 3) {
        std::vector<std::string> pipes;
        for (const char *pattern : kPipePatterns)
            for (const std::string &f : MatchingFiles(pattern))
                pipes.push_back(f);
        EditbTypeList(pipes);
    } else if (s == 12) {
        EditbUnitChoices();
    }
}

void InitializeScreen(HWND hWnd, int s)
{
    if (s < 14 || s > 17)
        return;
    EditbElementList(s);
    HWND list = RefillListControl(hWnd, s, 1);
    if (!list)
        return;
    NarrowColumns(list);
    // The stored elements appear selected.
    ShowStoredRows(hWnd, s, 1, SI[s].curinst);
}

void Gray_Display(HWND hWnd, int s, int control, int inst, char *value)
{
    EditbGrayRules(hWnd, s, control, inst, value, RuleWindowOps);
}

int CheckChar(HWND hWnd, int s, int control, char *value)
{
    return DefaultCheckChar(hWnd, s, control, value);
}

void Display_Hints(HWND, int, int, int) {}

void Warning_Screen(HWND hWnd, int s, int curcol, int curinst, int yrow)
{
    for (const std::string &text : EditbWarnings(s, curcol, curinst, yrow))
        FrameworkBox(hWnd, text.c_str(), "WARNING", MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
}

double convert(HWND hWnd, int s, int control, int inst, char *value)
{
    return DefaultConvert(hWnd, s, control, inst, value);
}

int CheckField(HWND hWnd, int s, int control, int inst, char *value)
{
    return RuleThenRangeCheck(EditbFieldRule(s, control, inst, value), hWnd, s, control, inst, value);
}

int CheckScreen(HWND hWnd, int s, int yesno, int *control, int *row)
{
    bool rangeFailed = false;
    HCURSOR old = SetCursor(LoadCursor(0, IDC_WAIT));
    RuleFailure f = EditbScreenCheck(
        s == screen ? hWnd : 0, s, RuleWindowOps,
        [&] { return RangeCheckScreen(hWnd, s, yesno, control, row) != 0; }, &rangeFailed);
    SetCursor(old);
    if (rangeFailed)
        return 1;
    return ReportFailure(hWnd, s, f, yesno, control, row);
}

void ExtraMenu(HWND hWnd, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDM_TABLES:
    case IDM_BAR_TABLES:
        StartSibling("POSTB");
        break;
    case IDM_GRAPHICS:
    case IDM_BAR_GRAPHICS:
        StartSibling("PLOTB");
        break;
    case IDM_CALIBRATION:
    case IDM_BAR_CALIBRATION:
        StartSibling("CALBB");
        break;
    case IDM_IMPORT_TRANSPORT:
        descmenuopen(hWnd, 2);
        break;
    }
}
