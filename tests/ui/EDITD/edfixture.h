// What the EDITD window tests share: the sample and test files copied into
// the working folder, saved inputs made from the descriptions of
// tests/data/editd, the file dialogs answered as a user types a name.
#ifndef EDFIXTURE_H
#define EDFIXTURE_H

#include "uitest.h"

#include "../../tools/editdcase.h"
#include "globals.h"
#include "ronescr.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <windows.h>

#include <string>
#include <vector>

namespace ed {

inline std::string Win(std::string p)
{
    for (char &c : p)
        if (c == '/')
            c = '\\';
    return p;
}

inline std::string Data(const std::string &name) { return Win(std::string("Z:") + FE_TESTDATA + "/editd/" + name); }

// The sample folder's files and the hydrograph program's test set.
inline bool CopyInletFiles()
{
    std::string sample = Win(std::string("Z:") + FE_TESTDATA + "/../../resources/EDITD/sample/");
    for (const char *f : {"EDITA001.INT", "EDITA001.INP", "HARBOR.INP"})
        if (!CopyFileA((sample + f).c_str(), (ui::WorkDir() + "\\" + f).c_str(), FALSE))
            return false;
    for (const char *f : {"FLOW.hp", "FLOW.HP4"})
        if (!CopyFileA(Data(f).c_str(), (ui::WorkDir() + "\\" + f).c_str(), FALSE))
            return false;
    return true;
}

// <name>.inp in the working folder: EDITD.DF with tests/data/editd/<name>.txt
// applied, written with the program's own writer (the program must have
// started: the store is its own).
inline void MakeInput(const std::string &name)
{
    ASSERT_EQ(Readfile("EDITD.DF"), 0);
    std::string error;
    ASSERT_TRUE(EditdApplyCase(ui::ReadFile(Data(name + ".txt")), &error)) << name << ": " << error;
    ASSERT_EQ(Savefile((name + ".inp").c_str()), 0);
}

inline std::string BoxTexts(const std::vector<ui::Box> &boxes)
{
    std::string s;
    for (const ui::Box &b : boxes)
        s += "[" + b.caption + "] " + b.text + "\n";
    return s;
}

inline bool Exists(const std::string &name) { return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES; }

// What a user does to a control of the open screen.
inline void Type(HWND edit, const std::string &text)
{
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    for (char ch : text)
        SendMessageA(edit, WM_CHAR, (WPARAM)(unsigned char)ch, 1);
    ui::Pump();
}

// Picks the item of a drop-down list by its text, as a click does.
inline void Pick(HWND combo, const char *text)
{
    int i = (int)SendMessageA(combo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)text);
    ASSERT_GE(i, 0) << text;
    SendMessageA(combo, CB_SETCURSEL, i, 0);
    SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE), (LPARAM)combo);
    ui::Pump();
}

inline void Click(HWND button)
{
    SendMessageA(button, BM_CLICK, 0, 0);
    ui::Pump();
}

// The items of a list box or a drop-down list, and the chosen ones of a
// list box.
inline std::vector<std::string> Items(HWND list, bool combo)
{
    std::vector<std::string> v;
    int n = (int)SendMessageA(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        char t[256] = "";
        SendMessageA(list, combo ? CB_GETLBTEXT : LB_GETTEXT, i, (LPARAM)t);
        v.push_back(t);
    }
    return v;
}

inline std::vector<std::string> Selected(HWND list)
{
    std::vector<std::string> v;
    std::vector<std::string> all = Items(list, false);
    for (size_t i = 0; i < all.size(); i++)
        if (SendMessageA(list, LB_GETSEL, i, 0) > 0)
            v.push_back(all[i]);
    return v;
}

}  // namespace ed

#endif
