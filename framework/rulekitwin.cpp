// The parts of the rule kit that need windows: the rules' access to the open
// screen's controls, the report of a failed check and the start of a sibling.
#include "rulekit.h"

#include <windows.h>

#include "display.h"
#include "globals.h"
#include "menus.h"
#include "storage.h"
#include "validate.h"

namespace {

HWND FieldControl(HWND hWnd, int s, int c) { return hWnd ? GetDlgItem(hWnd, GetControlID(s, c)) : 0; }

int SelectedItems(HWND hWnd, int s, int c, int *pos, int max)
{
    HWND h = FieldControl(hWnd, s, c);
    if (!h)
        return -1;
    LRESULT n = SendMessageA(h, LB_GETSELCOUNT, 0, 0);
    if (n == LB_ERR)
        return -1;
    if (pos && max > 0 && n > 0)
        SendMessageA(h, LB_GETSELITEMS, (WPARAM)max, (LPARAM)pos);
    return (int)n;
}

void ListControl(HWND hWnd, int s, int c, int fill)
{
    HWND h = FieldControl(hWnd, s, c);
    if (!h)
        return;
    char cls[32] = "";
    GetClassNameA(h, cls, sizeof cls);
    SendMessageA(h, lstrcmpiA(cls, "ComboBox") == 0 ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
    if (fill)
        loadcombolist(SI[s].CI[c].combolist, h);
}

}  // namespace

const RuleOps RuleWindowOps = {GetControlValue, GrayField, UnGrayField, DisplayValue, SelectedItems, ListControl};

int ReportFailure(HWND hWnd, int s, const RuleFailure &f, int yesno, int *control, int *row)
{
    if (!f.msg)
        return 0;
    *control = f.field;
    *row = f.row;
    HandleError(hWnd, s, f.msg, yesno, SI[s].curinst, control, row);
    return 1;
}

int RuleThenRangeCheck(int rule, HWND hWnd, int s, int control, int inst, char *value)
{
    return rule >= 0 ? rule : RangeCheckField(hWnd, s, control, inst, value);
}

void StartSibling(const char *program)
{
    std::string cmd = SiblingCommand(program, inputfilename);
    SmartWinExec(cmd.c_str(), SW_SHOWMAXIMIZED);
}
