// Helpers of the PLOTA and CALBA window tests beyond the shared screen
// operations: the sample data in the working folder, a fresh selection, the
// multi-selection lists, typing that leaves the field, and pictures.
#ifndef PLOTA_UI_H
#define PLOTA_UI_H

#include "screenops.h"

#include "plotrules.h"
#include "plotstate.h"
#include "ronescr.h"

#include <algorithm>

namespace plota {

// The menu of PLOTA and CALBA: the menus every program has, alone.
inline const std::string kMenu = std::string(ui::kFileEditToolMenus) + ui::kHelpMenu;

// The message ids the program's own rules return.
inline const std::vector<int> kRuleMessages = {
    PLOT_MSG_INTFILE, PLOT_MSG_GRAPHTYPE, PLOT_MSG_INLETS,   PLOT_MSG_INCREMENT,        PLOT_MSG_BDATE,
    PLOT_MSG_EDATE,   PLOT_MSG_LANDUSE,   PLOT_MSG_ONEINLET, PLOT_MSG_ONEPOLL_OBSERVED, PLOT_MSG_POLLCOUNT,
    PLOT_MSG_NOPOLL,  PLOT_MSG_ONEPOLL,   PLOT_MSG_OBSERVED};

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

// The lines of a graph command file that begin with `key` ("TITLE "), each
// without its CR LF: one a graph.
inline std::vector<std::string> Lines(const std::string &text, const std::string &key)
{
    std::vector<std::string> v;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(at, key.size(), key) == 0)
            v.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return v;
}

// The beginning of a text, as long as `head`, to compare with it.
inline std::string Head(const std::string &text, const std::string &head) { return text.substr(0, head.size()); }

// A saved selection of the graphics or calibration build: screen 1's
// fields (19, or 20 with the observed points), its inlet rows, screen 2's
// pollutant rows and screen 3's observed rows (16 columns each).
struct Selection {
    std::string desc, intfile;
    int type = 1;                        // field 3 + type is set
    std::vector<std::string> inlets;     // rows "%-8ld"
    int increment = 1;                   // field 11 + increment is set (0: none)
    std::string bdate, bhour, edate, ehour;
    std::vector<std::string> polls;
    int points = -1;                     // field 20 when 0 or more
    std::vector<std::vector<std::string>> observed;
};

// A hydrograph at inlet 10 of an interface file over a stored period.
inline Selection Hydrograph(const std::string &desc, const std::string &intfile, const char *b, const char *bh,
                            const char *e, const char *eh)
{
    Selection sel;
    sel.desc = desc;
    sel.intfile = intfile;
    sel.inlets = {"10      "};
    sel.bdate = b;
    sel.bhour = bh;
    sel.edate = e;
    sel.ehour = eh;
    return sel;
}

inline std::string SelectionFile(const Selection &sel)
{
    std::string out = "1 " + std::to_string(sel.points >= 0 ? 20 : 19) + " 1 " + std::to_string(sel.inlets.size()) + " ";
    std::vector<std::string> v = {sel.desc, sel.intfile, ""};
    for (int t = 1; t <= 6; t++)
        v.push_back(t == sel.type ? "T" : "F");
    if (sel.inlets.empty())
        v.push_back("");
    v.insert(v.end(), sel.inlets.begin(), sel.inlets.end());
    v.push_back("");
    for (int i = 1; i <= 3; i++)
        v.push_back(i == sel.increment ? "T" : "F");
    v.push_back("");
    for (const std::string *f : {&sel.bdate, &sel.bhour, &sel.edate, &sel.ehour})
        v.push_back(*f);
    if (sel.points >= 0)
        v.push_back(std::to_string(sel.points));
    for (const std::string &x : v)
        out += x + "\r\n";
    out += "2 1 1 " + std::to_string(sel.polls.size()) + " ";
    if (sel.polls.empty())
        out += "\r\n";
    for (const std::string &p : sel.polls)
        out += p + "\r\n";
    std::vector<std::vector<std::string>> rows = sel.observed;
    if (rows.empty())
        rows.push_back({});
    out += "3 16 1 " + std::to_string(rows.size()) + " ";
    for (int c = 0; c < 16; c++)
        for (const std::vector<std::string> &r : rows)
            out += (c < (int)r.size() ? r[c] : std::string()) + "\r\n";
    return out + "\x1A";
}

// A picture of the main window with its open screen, for a person to look at.
inline void Shot(const char *name)
{
    ui::MainWindowShot(name, 5);
}

}  // namespace plota

#endif
