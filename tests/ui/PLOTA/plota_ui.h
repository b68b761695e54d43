// Helpers of the PLOTA and CALBA window tests: the sample data in the
// working folder, opening a screen, and working its controls as a user does.
#ifndef PLOTA_UI_H
#define PLOTA_UI_H

#include "uitest.h"

#include "display.h"
#include "globals.h"
#include "plotstate.h"
#include "ronescr.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

inline void CloseScreen()
{
    if (hDlgSCREEN)
        SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    failedcheck = 0;
    ui::Pump();
}

// Opens screen s as navigation does.
inline HWND Open(int s)
{
    CloseScreen();
    screen = s;
    DisplayScreen(hWndMain, s);
    ui::Pump();
    return hDlgSCREEN;
}

// The program's defaults loaded and grayed again, no screen open and no
// interface file's period kept: where each screen test starts.
inline void Fresh(const char *defaults)
{
    CloseScreen();
    Readfile(defaults);
    vintfile.clear();
    Gray_Display_All();
    changed = 0;
    screen = 0;
    ui::TakeBoxes();
}

inline HWND Ctl(HWND dlg, int s, int c) { return GetDlgItem(dlg, GetControlID(s, c)); }

inline bool Enabled(HWND dlg, int s, int c) { return IsWindowEnabled(Ctl(dlg, s, c)) != 0; }

// The items of a list or drop-down control, sorted when asked.
inline std::vector<std::string> Items(HWND list, bool sorted = false)
{
    char cls[32] = "";
    GetClassNameA(list, cls, sizeof cls);
    bool combo = lstrcmpiA(cls, "ComboBox") == 0;
    std::vector<std::string> v;
    int n = (int)SendMessageA(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        char t[512] = "";
        SendMessageA(list, combo ? CB_GETLBTEXT : LB_GETTEXT, i, (LPARAM)t);
        v.push_back(t);
    }
    if (sorted)
        std::sort(v.begin(), v.end());
    return v;
}

// Picks the item of a drop-down list by its text, as a click does.
inline void Pick(HWND dlg, HWND combo, const char *text)
{
    int i = (int)SendMessageA(combo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)text);
    ASSERT_GE(i, 0) << text;
    SendMessageA(combo, CB_SETCURSEL, i, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE), (LPARAM)combo);
    ui::Pump();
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

// Clicks a radio button.
inline void Click(HWND dlg, HWND button)
{
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), (LPARAM)button);
    ui::Pump();
}

// Types a text into an edit field and leaves it.
inline void Type(HWND dlg, HWND edit, const std::string &text)
{
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, WM_CLEAR, 0, 0);
    for (char ch : text)
        SendMessageA(edit, WM_CHAR, (WPARAM)(unsigned char)ch, 1);
    SetFocus(GetNextDlgTabItem(dlg, edit, FALSE));
    // (Wine paints the characters typed one by one with gaps left: the
    // field is painted again whole for the pictures.)
    InvalidateRect(edit, 0, TRUE);
    ui::Pump();
}

inline std::string Stored(int s, int c)
{
    char v[256] = "";
    GetField(s, c, 1, v);
    return v;
}

inline std::string BoxTexts(const std::vector<ui::Box> &boxes)
{
    std::string s;
    for (const ui::Box &b : boxes)
        s += "[" + b.caption + "] " + b.text + "\n";
    return s;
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
