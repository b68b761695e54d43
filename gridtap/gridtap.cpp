// GRIDTAP: the grid editor's keyboard hook.  While the focus is in the grid's
// edit line (whichever control has id 102 in the grid window), the keys that
// move the current cell and the Shift and Ctrl keys reach the grid window's
// procedure (Shift and Ctrl also from the units choice, id 104); everything
// else passes on unchanged.
#include <windows.h>

#define IDC_EDITLINE 102
#define IDC_UNITS 104

static HWND hGrid;   // the grid window: the parent of the edit line
static HHOOK hHook;  // our hook, for CallNextHookEx

static bool navigationkey(WPARAM vk)
{
    switch (vk) {
    case VK_TAB: case VK_RETURN: case VK_PRIOR: case VK_NEXT:
    case VK_END: case VK_HOME: case VK_UP: case VK_DOWN:
        return true;
    }
    return false;
}

// The grid's control with this id, or a window inside it (the edit part
// of a combo box).
static bool inControl(HWND h, int id)
{
    for (int depth = 0; h && depth < 3; depth++) {
        HWND parent = GetParent(h);
        if (parent == hGrid && GetDlgCtrlID(h) == id)
            return true;
        h = parent;
    }
    return false;
}

extern "C" LRESULT CALLBACK ARRAYHOOKPROC(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && wParam == PM_REMOVE && hGrid && IsWindow(hGrid)) {
        MSG *m = (MSG *)lParam;
        UINT msg = m->message;
        WPARAM vk = m->wParam;
        bool shiftctl = vk == VK_SHIFT || vk == VK_CONTROL;
        if (((msg == WM_KEYDOWN && (navigationkey(vk) || shiftctl)) ||
             ((msg == WM_KEYUP || msg == WM_SYSKEYUP) && shiftctl)) &&
            // Shift and Ctrl also from the units choice beside the edit
            // line, so that one let go there is not held for the grid.
            (inControl(m->hwnd, IDC_EDITLINE) || (shiftctl && inControl(m->hwnd, IDC_UNITS)))) {
            HWND ctl = m->hwnd;
            // An open drop-down list keeps its own navigation keys; Shift
            // and Ctrl still reach the grid, so that it never sees one held
            // that was let go while the list was open.
            char cls[16];
            bool dropped = !shiftctl && GetClassNameA(ctl, cls, sizeof cls) &&
                           lstrcmpiA(cls, "ComboBox") == 0 && SendMessageA(ctl, CB_GETDROPPEDSTATE, 0, 0);
            if (!dropped) {
                SendMessageA(hGrid, msg, vk, m->lParam);
                // The grid has acted on a navigation key: the control does
                // not see it (no tab or line end typed into the text).
                if (!shiftctl)
                    m->message = WM_NULL;
            }
        }
    }
    return CallNextHookEx(hHook, code, wParam, lParam);
}

extern "C" void WINAPI GRIDTAP(HWND hEditLine, HHOOK hPrev)
{
    hGrid = hEditLine ? GetParent(hEditLine) : 0;
    hHook = hPrev;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
