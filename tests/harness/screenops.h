// What window tests of a program's screens do over and over: open and close
// a screen, reach a field's control, read and store values, type, pick and
// click as a user does, and read list controls, choice lists and boxes.
// Header only; the program's own screen table and store.
#ifndef SCREENOPS_H
#define SCREENOPS_H

#include "uitest.h"

#include "display.h"
#include "globals.h"
#include "storage.h"
#include "validate.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace ui {

// Closes the open screen without a check (its values are stored).
inline void CloseScreen()
{
    if (hDlgSCREEN)
        SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    failedcheck = 0;
    Pump();
}

// Opens screen s as navigation does (at pass `pass` of its repeated group
// when one is given); its window.
inline HWND OpenScreen(int s, int pass = 0)
{
    CloseScreen();
    int first = 0, last = 0;
    if (pass > 0 && FindScreenGroup(s, &first, &last))
        for (int g = first; g <= last; g++)
            SI[g].curinst = (short)pass;
    screen = s;
    DisplayScreen(hWndMain, s);
    Pump();
    return hDlgSCREEN;
}

inline HWND Control(HWND dlg, int s, int c) { return GetDlgItem(dlg, GetControlID(s, c)); }

inline std::string Stored(int s, int c, int row = 0)
{
    char v[256] = "";
    if (row > 0)
        GetArrayField(s, c, 1, row, v);
    else
        GetField(s, c, 1, v);
    return v;
}

inline void Store(int s, int c, const std::string &text, int row = 0)
{
    char v[256];
    snprintf(v, sizeof v, "%s", text.c_str());
    if (row > 0)
        SetArrayField(s, c, 1, row, v);
    else
        SetField(s, c, 1, v);
}

// Types text over the whole text of an edit control.
inline void TypeInto(HWND edit, const std::string &text)
{
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    for (char ch : text)
        SendMessageA(edit, WM_CHAR, (WPARAM)(unsigned char)ch, 1);
    Pump();
}

// Picks the item of a drop-down list by its text, as a user's click does.
inline void PickItem(HWND dlg, HWND combo, const char *text)
{
    int i = (int)SendMessageA(combo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)text);
    ASSERT_GE(i, 0) << text;
    SendMessageA(combo, CB_SETCURSEL, i, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE), (LPARAM)combo);
    Pump();
}
inline void PickItem(HWND combo, const char *text) { PickItem(GetParent(combo), combo, text); }

inline void Click(HWND button)
{
    SendMessageA(button, BM_CLICK, 0, 0);
    Pump();
}

// A click on field `field` of the open screen s, or the pick of `pick` from
// its drop-down list, and what it leaves: the screen's fields enabled and
// disabled, the screens shown and hidden ("case n" names a failure).
inline void ExpectClickGrays(HWND dlg, int s, int field, const char *pick, const std::vector<int> &enabled,
                             const std::vector<int> &disabled, const std::vector<int> &shown,
                             const std::vector<int> &hidden, int n)
{
    HWND ctl = Control(dlg, s, field);
    if (pick)
        PickItem(dlg, ctl, pick);
    else
        Click(ctl);
    for (int f : enabled)
        EXPECT_TRUE(IsWindowEnabled(Control(dlg, s, f))) << "case " << n << " field " << f;
    for (int f : disabled)
        EXPECT_FALSE(IsWindowEnabled(Control(dlg, s, f))) << "case " << n << " field " << f;
    for (int g : shown)
        EXPECT_EQ(SI[g].display, 1) << "case " << n << " screen " << g;
    for (int g : hidden)
        EXPECT_EQ(SI[g].display, 0) << "case " << n << " screen " << g;
}

// The items of a list box or combo box, in their order; or only the
// selected items of a multi-selection list box.
inline std::vector<std::string> ListItems(HWND list, bool combo, bool selectedOnly = false)
{
    std::vector<std::string> v;
    int n = (int)SendMessageA(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        if (selectedOnly && SendMessageA(list, LB_GETSEL, i, 0) <= 0)
            continue;
        char t[256] = "";
        SendMessageA(list, combo ? CB_GETLBTEXT : LB_GETTEXT, i, (LPARAM)t);
        v.push_back(t);
    }
    return v;
}

// The choice list of field c of screen s.
inline std::vector<std::string> Choices(int s, int c)
{
    std::vector<std::string> v;
    char b[256];
    for (int i = 0; getfromlist(SI[s].CI[c].combolist, i, b) == 0; i++)
        v.push_back(b);
    return v;
}

// "[caption] text" a line, for comparing the boxes a command showed.
inline std::string BoxTexts(const std::vector<Box> &boxes)
{
    std::string s;
    for (const Box &b : boxes)
        s += "[" + b.caption + "] " + b.text + "\n";
    return s;
}

// The File, Edit and Tool menus and the Help menu every program has, as
// MenuText gives them.
inline const char kFileEditToolMenus[] =
    "&File\n  1050 &New\n  1100 &Open...\n  -\n  1200 &Save\n  1250 S&ave as...\n  1300 &Delete...\n"
    "  -\n  1350 E&xit\n"
    "&Edit\n  1525 &Cut\tCtrl+X\n  1550 &Copy\tCtrl+C\n  1600 &Paste\tCtrl+V\n  1650 &Import\n"
    "  1700 &Export\n"
    "T&ool\n  2350 &Help\tF1\n  2100 &Next\tAlt+N\n  2150 &Back\tAlt+B\n  2200 &Top\tAlt+T\n"
    "  2050 &Index\tAlt+I\n  2250 &Run\tAlt+R\n  2300 &Calc\tAlt+C\n  2360 Re&store\tAlt+S\n";
inline const char kHelpMenu[] =
    "&Help\n  5050 &Help for help\n  5100 &Extended help\n  5150 &Keys help\n  5200 Help &index\n";

// The deck `deck` written as `file` and imported with `command`, the
// question answered Yes: the question, then one error box with `text`.
inline void ExpectImportError(int command, const std::string &file, const std::string &deck, const std::string &text)
{
    ASSERT_TRUE(WriteFile(file, deck));
    ImportThroughDialog(command, file);
    std::vector<Box> boxes = TakeBoxes();
    ASSERT_EQ(2u, boxes.size()) << BoxTexts(boxes);
    EXPECT_EQ("Import", boxes[0].caption);
    EXPECT_EQ("Error", boxes[1].caption);
    EXPECT_EQ(text, boxes[1].text);
}

// A menu as text: per popup its title, then one line per item, "  <id>
// <text>" ("  -" for a separator), every line ended by "\n".
inline std::string MenuText(HMENU menu)
{
    std::string out;
    char t[256];
    for (int p = 0; p < GetMenuItemCount(menu); p++) {
        t[0] = 0;
        GetMenuStringA(menu, p, t, sizeof t, MF_BYPOSITION);
        out += std::string(t) + "\n";
        HMENU sub = GetSubMenu(menu, p);
        for (int i = 0; sub && i < GetMenuItemCount(sub); i++) {
            if (GetMenuState(sub, i, MF_BYPOSITION) & MF_SEPARATOR) {
                out += "  -\n";
                continue;
            }
            t[0] = 0;
            GetMenuStringA(sub, i, t, sizeof t, MF_BYPOSITION);
            out += "  " + std::to_string(GetMenuItemID(sub, i)) + " " + t + "\n";
        }
    }
    return out;
}

// The open form screen s against its definitions: the caption is the
// screen's title; every field's control has the class and button style its
// kind needs and its text (or its label's) is the field's label, wide
// enough to be read whole; the radio buttons after a group box field lie
// inside that box.
inline void ExpectFormMatchesDefinitions(HWND dlg, int s)
{
    ASSERT_TRUE(dlg) << s;
    EXPECT_EQ(Text(dlg), std::string(MemText(SI[s].screentitle))) << s;
    HDC dc = GetDC(dlg);
    HGDIOBJ oldfont = SelectObject(dc, (HFONT)SendMessageA(dlg, WM_GETFONT, 0, 0));
    RECT box = {0, 0, 0, 0};
    for (int c = 1; c <= SI[s].ncontrols; c++) {
        HWND h = Control(dlg, s, c);
        ASSERT_TRUE(h) << s << "," << c;
        char cls[32] = "";
        GetClassNameA(h, cls, sizeof cls);
        int kind = SI[s].CI[c].controltype;
        bool button = kind == KIND_CHECKBOX || kind == KIND_GROUPBOX || kind == KIND_RADIO;
        const char *want = kind == KIND_EDIT ? "Edit"
                           : kind == KIND_DROPLIST || kind == KIND_UNITS ? "ComboBox"
                           : kind == KIND_MULTILIST || kind == KIND_OWNERLIST ? "ListBox"
                           : "Button";
        EXPECT_STREQ(cls, want) << s << "," << c;
        if (button) {
            LONG style = GetWindowLongA(h, GWL_STYLE) & 0x0F;
            LONG expect = kind == KIND_CHECKBOX ? BS_CHECKBOX : kind == KIND_GROUPBOX ? BS_GROUPBOX : BS_RADIOBUTTON;
            EXPECT_EQ(style, expect) << s << "," << c;
        }
        HWND text = button ? h : GetDlgItem(dlg, c);
        ASSERT_TRUE(text) << "label of " << s << "," << c;
        std::string label = MemText(SI[s].CI[c].label);
        EXPECT_EQ(Text(text), label) << s << "," << c;
        // Check boxes and radio buttons draw their box before the text.
        SIZE ext = {0, 0};
        GetTextExtentPoint32A(dc, label.c_str(), (int)label.size(), &ext);
        RECT tr;
        GetClientRect(text, &tr);
        int room = tr.right - (kind == KIND_CHECKBOX || kind == KIND_RADIO ? 16 : kind == KIND_GROUPBOX ? 12 : 0);
        EXPECT_LE(ext.cx, room) << s << "," << c << " '" << label << "' is cut";
        RECT r;
        GetWindowRect(h, &r);
        if (kind == KIND_GROUPBOX) {
            box = r;
        } else if (kind == KIND_RADIO && box.right > box.left) {
            EXPECT_TRUE(r.left >= box.left && r.right <= box.right && r.top >= box.top && r.bottom <= box.bottom)
                << s << "," << c << " outside its group box";
        }
    }
    SelectObject(dc, oldfont);
    ReleaseDC(dlg, dc);
}

// Texts of the program's string table: those every program shares (its
// program.rc) and `own`.
struct StringText {
    int id;
    const char *text;
};
inline void ExpectStrings(std::initializer_list<StringText> own)
{
    const StringText shared[] = {{1, "Invalid real number input"},
                                 {2, "Invalid integer number input"},
                                 {11, "Error registering window class"},
                                 {12, "Window creation failed!"}};
    std::vector<StringText> all(std::begin(shared), std::end(shared));
    all.insert(all.end(), own.begin(), own.end());
    for (const StringText &st : all) {
        char buf[256] = "";
        LoadStringA(GetModuleHandleA(0), st.id, buf, sizeof buf);
        EXPECT_STREQ(buf, st.text) << st.id;
    }
}
// Ids the program's table holds no text for.
inline void ExpectNoStrings(const std::vector<int> &ids)
{
    char buf[256];
    for (int id : ids)
        EXPECT_EQ(LoadStringA(GetModuleHandleA(0), id, buf, sizeof buf), 0) << id;
}

// Every message id a check of the running program can return has a text in
// its string table, but those of `silent` (checked without a box): the range
// id 100 x screen + field of every field with a range or a date (the
// framework's check), and `rules`, the ids the program's own rules return.
inline void ExpectMessageTexts(const std::vector<int> &rules, const std::vector<int> &silent)
{
    std::set<int> ids(rules.begin(), rules.end());
    for (int s = 1; s <= numofscreens; s++)
        for (int c = 1; c <= SI[s].ncontrols; c++) {
            const ControlInfo &ci = SI[s].CI[c];
            if (ci.min != 0 || ci.max != 0 || ci.fieldtype == 4)
                ids.insert(GetRangeID(s, c));
        }
    char buf[256];
    for (int id : ids) {
        bool quiet = std::find(silent.begin(), silent.end(), id) != silent.end();
        EXPECT_EQ(!quiet, LoadStringA(GetModuleHandleA(0), id, buf, sizeof buf) > 0)
            << "message " << id << (quiet ? " has a text, but the program leaves it silent" : " has no text");
    }
}

}  // namespace ui

#endif
