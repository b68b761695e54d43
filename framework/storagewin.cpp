// Choice lists into list controls.
#include "storage.h"

#include <string.h>

namespace {
// Win32 combo boxes do not answer LB_ADDSTRING with an error (they ignore
// it), so the control's class decides.
bool IsComboBox(HWND h)
{
    char cls[32] = "";
    GetClassNameA(h, cls, sizeof cls);
    return lstrcmpiA(cls, "ComboBox") == 0;
}
}  // namespace

void loadcombolist(MEMHANDLE hlist, HWND hcontrol)
{
    bool combo = IsComboBox(hcontrol);
    for (MEMHANDLE h = hlist; MemNode(h); h = MemNode(h)->next) {
        const char *text = MemText(MemNode(h)->field);
        if (combo) {
            SendMessageA(hcontrol, CB_ADDSTRING, 0, (LPARAM)text);
            continue;
        }
        LRESULT r = SendMessageA(hcontrol, LB_ADDSTRING, 0, (LPARAM)text);
        if (r < 0)
            SendMessageA(hcontrol, CB_ADDSTRING, 0, (LPARAM)text);
    }
}

void loadlistboxlist(MEMHANDLE hlist, HWND hcontrol)
{
    for (MEMHANDLE h = hlist; MemNode(h); h = MemNode(h)->next)
        SendMessageA(hcontrol, LB_ADDSTRING, 0, (LPARAM)MemNode(h)->field);
}
