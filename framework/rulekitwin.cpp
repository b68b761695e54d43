// The parts of the rule kit that need windows: the rules' access to the open
// screen's controls, the report of a failed check and the start of a sibling.
#include "rulekit.h"

#include <windows.h>

#include "display.h"
#include "globals.h"
#include "hookhelpers.h"
#include "menus.h"
#include "storage.h"
#include "validate.h"

namespace {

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

// The rules pass `fill` as an int, as the window-free RuleOps declares it.
void ListControl(HWND hWnd, int s, int c, int fill) { RefillListControl(hWnd, s, c, fill != 0); }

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

void StartSibling(const char *program)
{
    std::string cmd = SiblingCommand(program, inputfilename);
    SmartWinExec(cmd.c_str(), SW_SHOWMAXIMIZED);
}
