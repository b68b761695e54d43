// Helpers of the PLOTA and CALBA window tests beyond the shared screen
// operations: the sample data in the working folder, a fresh selection, the
// multi-selection lists, typing that leaves the field, and pictures.
#ifndef PLOTA_UI_H
#define PLOTA_UI_H

#include "screenops.h"

#include "plotstate.h"
#include "ronescr.h"

#include <algorithm>

namespace plota {

// Copies a file of resources/<prog>/sample into the working folder.
inline bool CopySample(const std::string &prog, const std::string &name)
{
    std::string src = std::string("Z:") + FE_TESTDATA + "/../../resources/" + prog + "/sample/" + name;
    for (char &c : src)
        if (c == '/')
            c = '\\';
    return CopyFileA(src.c_str(), (ui::WorkDir() + "\\" + name).c_str(), FALSE) != 0;
}

// The program's defaults loaded and grayed again, no screen open and no
// interface file's period kept: where each screen test starts.
inline void Fresh(const char *defaults)
{
    ui::CloseScreen();
    Readfile(defaults);
    vintfile.clear();
    Gray_Display_All();
    changed = 0;
    screen = 0;
    ui::TakeBoxes();
}

inline HWND Ctl(HWND dlg, int s, int c) { return ui::Control(dlg, s, c); }

inline bool Enabled(HWND dlg, int s, int c) { return IsWindowEnabled(Ctl(dlg, s, c)) != 0; }

// The items of a list or drop-down control, sorted when asked.
inline std::vector<std::string> Items(HWND list, bool sorted = false)
{
    char cls[32] = "";
    GetClassNameA(list, cls, sizeof cls);
    std::vector<std::string> v = ui::ListItems(list, lstrcmpiA(cls, "ComboBox") == 0);
    if (sorted)
        std::sort(v.begin(), v.end());
    return v;
}

// Selects exactly the items at the given positions of a multi-selection list.
inline void Choose(HWND dlg, HWND list, const std::vector<int> &items)
{
    SendMessageA(list, LB_SETSEL, FALSE, -1);
    for (int i : items)
        SendMessageA(list, LB_SETSEL, TRUE, i);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE), (LPARAM)list);
    ui::Pump();
}

// Types a text into an edit field and leaves it, so that its rules run.
inline void Type(HWND dlg, HWND edit, const std::string &text)
{
    ui::TypeInto(edit, text);
    SetFocus(GetNextDlgTabItem(dlg, edit, FALSE));
    // (Wine's edit control paints some characters typed one by one over the
    // blank before them: the field is painted again whole for the pictures.)
    InvalidateRect(edit, 0, TRUE);
    ui::Pump();
}

// A picture of the main window with its open screen, for a person to look at.
inline void Shot(const char *name)
{
    RedrawWindow(hWndMain, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ui::Pump(5);
    ui::Screenshot(hWndMain, name);
}

}  // namespace plota

#endif
