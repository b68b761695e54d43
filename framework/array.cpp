// The grid window: its window procedure, the edit line of the current
// cell and the storing of its values, the range commands, Restore, and
// creating and closing the window.
#include "array.h"

#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

#include "clip.h"
#include "femsgs.h"
#include "feids.h"
#include "globals.h"
#include "gridwin.h"
#include "hooks.h"
#include "storage.h"
#include "validators.h"

// --- state of the open grid ------------------------------------------------

GridWindow Grid;

typedef void(WINAPI *GridTapSetup)(HWND, HHOOK);

int GridCurCol() { return Grid.curcol; }
int GridCurRow() { return Grid.currow; }
int GridCornerCol() { return Grid.cselx; }
int GridCornerRow() { return Grid.csely; }
HWND GridEditLine() { return Grid.hGridWnd ? Grid.hEditWnd : 0; }
HWND GridUnitsControl() { return Grid.hGridWnd ? Grid.hUnitsWnd : 0; }
int GridHookInstalled() { return Grid.hArrayHook != 0; }

int gridinst() { return psi && psi->curinst > 1 ? psi->curinst : 1; }

void cellvalue(int c, int r, char *buf)
{
    buf[0] = 0;
    if (c >= 1 && c <= gridncontrols() && r >= 1)
        GetArrayField(gridscreen, c, gridinst(), r, buf);
}

void labeltext(int c, char *buf, int size, int blanks)
{
    buf[0] = 0;
    if (c < 1 || c > gridncontrols())
        return;
    snprintf(buf, size, "%s", MemText(psi->CI[c].label));
    if (blanks)
        for (char *p = buf; *p; p++)
            if (*p == '\n' || *p == '\r')
                *p = ' ';
}

// The widest choice of the field's list in pixels, at least ad.xgap, plus 4. The bound of 10000
// entries ends the loop even if getfromlist never reports the end of the list.
static int getcombowidth(HDC hdc, int c)
{
    int w = ad.xgap;
    if (c >= 1 && c <= gridncontrols()) {
        char text[256];
        for (int i = 0; getfromlist(psi->CI[c].combolist, i, text) == 0 && i < 10000; i++) {
            SIZE sz;
            GetTextExtentPoint32A(hdc, text, (int)strlen(text), &sz);
            if (sz.cx > w)
                w = sz.cx;
        }
    }
    return w + 4;
}

static int combowidth(int c)
{
    HDC hdc = GetDC(Grid.hGridWnd);
    int w = getcombowidth(hdc, c);
    ReleaseDC(Grid.hGridWnd, hdc);
    return w;
}

// The pixel width of a drop-down list that shows every choice whole (text
// measured in the grid's font, the one the control has too): the text, the
// drop-down button (also the scroll bar of the list), the edges and a margin.
static int comboshown(int textw)
{
    return textw + GetSystemMetrics(SM_CXVSCROLL) + 4 * GetSystemMetrics(SM_CXEDGE) + 6;
}

// The entry that begins with value (case ignored); none for an empty value.
static void selectprefix(HWND hcombo, const char *value)
{
    // CB_ERR is -1, which CB_SETCURSEL takes as "no entry", so an empty value and a value without
    // a match both clear the selection.
    LRESULT i = CB_ERR;
    if (value[0])
        i = SendMessageA(hcombo, CB_FINDSTRING, (WPARAM)-1, (LPARAM)value);
    SendMessageA(hcombo, CB_SETCURSEL, (WPARAM)i, 0);
}

void refocus()
{
    if (Grid.hGridWnd && Grid.hEditWnd && IsWindow(Grid.hEditWnd) && GetFocus() != Grid.hEditWnd)
        SetFocus(Grid.hEditWnd);
}

// After a dialog or box: back to the edit line; a choice line takes the
// focus only when the user activates it, so the grid keeps it then.
void restorefocus()
{
    if (!Grid.hGridWnd)
        return;
    if (ischoice(Grid.curcol)) {
        HWND f = GetFocus();
        if (f != Grid.hEditWnd && f != Grid.hGridWnd && (!Grid.hUnitsWnd || f != Grid.hUnitsWnd))
            SetFocus(Grid.hGridWnd);
    } else {
        refocus();
    }
}

// --- the edit line ---------------------------------------------------------

static void invalidatecell(HWND hwnd, int c, int r)
{
    RECT rc = torect(xytorect(c, r));
    InvalidateRect(hwnd, &rc, TRUE);
}

void gettext(HWND hwnd)
{
    if (!Grid.hEditWnd || !IsWindow(Grid.hEditWnd))
        return;
    // Also when nothing is stored: the cell loses its focus rectangle.
    invalidatecell(hwnd, Grid.curcol, Grid.currow);
    char value[MAXVALUE + 1];
    int len = psi->CI[Grid.curcol].length;
    if (len < 0)
        len = 0;
    if (len > MAXVALUE)
        len = MAXVALUE;
    if (ischeck(Grid.curcol)) {
        // Passing over a check box leaves its stored text alone.
        if (!Grid.touched)
            return;
        strcpy(value, SendMessageA(Grid.hEditWnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? "T" : "F");
    } else if (ischoice(Grid.curcol)) {
        // Likewise a choice that the user has not changed: a stored value
        // that matches no entry exactly stays as it is.
        if (!Grid.touched)
            return;
        value[0] = 0;
        LRESULT i = SendMessageA(Grid.hEditWnd, CB_GETCURSEL, 0, 0);
        if (i != CB_ERR) {
            LRESULT n = SendMessageA(Grid.hEditWnd, CB_GETLBTEXTLEN, (WPARAM)i, 0);
            if (n >= 0 && n <= MAXVALUE)
                SendMessageA(Grid.hEditWnd, CB_GETLBTEXT, (WPARAM)i, (LPARAM)value);
        }
    } else {
        GetWindowTextA(Grid.hEditWnd, value, len + 1);
        int p;
        switch (psi->CI[Grid.curcol].fieldtype) {
        case 1: p = RealValidate(value); break;
        case 2: p = IntValidate(value); break;
        case 4: p = DateValidate(value); break;
        default: p = AlphaValidate(value); break;
        }
        if (p) {
            PostMessageA(hwnd, WM_GOTOFIELD, 0, 0);
            SendMessageA(Grid.hEditWnd, EM_SETSEL, (WPARAM)(p - 1), (LPARAM)p);
        }
    }
    SetArrayField(gridscreen, Grid.curcol, gridinst(), Grid.currow, value);
    invalidatecell(hwnd, Grid.curcol, Grid.currow);
}

// Both the choice line and the units list are made here. CBS_DROPDOWNLIST allows no typing, so the
// text is one of the entries; CBS_SORT puts entries in order as they are added. The height
// includes the opened list.
static HWND makecombo(HWND hwnd, int id, int x, int y, int w, int h)
{
    return CreateWindowA("Combobox", "",
                         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_GROUP | WS_TABSTOP |
                             CBS_DROPDOWNLIST | CBS_SORT,
                         x, y, w, h, hwnd, (HMENU)(INT_PTR)id, hInst ? hInst : GetModuleHandleA(0), 0);
}

static void unitsvalue(int u, char *buf)
{
    buf[0] = 0;
    if (u >= 1 && u <= gridncontrols())
        GetField(gridscreen, u, gridinst(), buf);
}

// The edit line and the units beside it built anew for the current cell.
void settext(HWND hwnd, bool entered)
{
    HINSTANCE hi = hInst ? hInst : GetModuleHandleA(0);
    HWND old = Grid.hEditWnd;
    Grid.hEditWnd = 0;
    if (old)
        DestroyWindow(old);
    if (!oneunit && Grid.hUnitsWnd) {
        HWND u = Grid.hUnitsWnd;
        Grid.hUnitsWnd = 0;
        DestroyWindow(u);
    }
    Grid.touched = 0;

    int off = editlineoff();
    int a = tmax + xstart2 + off;
    int x = DX(a), y = 3 * kBaseY / 8;
    int w1;
    int choice = ischoice(Grid.curcol);
    if (ischeck(Grid.curcol)) {
        w1 = txgap[Grid.curcol];
        Grid.hEditWnd = CreateWindowA("Button", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CHECKBOX, x, y,
                                      DX(txgap[Grid.curcol] + 4), DY(tygap + 4), hwnd, (HMENU)IDC_EDITLINE, hi, 0);
    } else if (choice) {
        w1 = combowidth(Grid.curcol);
        Grid.hEditWnd = makecombo(hwnd, IDC_EDITLINE, x, y, comboshown(w1), DY(7 * tygap + 4));
        if (Grid.hEditWnd)
            loadcombolist(psi->CI[Grid.curcol].combolist, Grid.hEditWnd);
    } else {
        w1 = txgap[Grid.curcol];
        Grid.hEditWnd = CreateWindowA("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, x,
                                      y, DX(txgap[Grid.curcol] + 4), DY(tygap + 4), hwnd, (HMENU)IDC_EDITLINE, hi, 0);
    }

    // Units beside the edit line, 4 pixels after its right edge.
    int ux = DX(tmax + xstart2 + w1 + off + 8);
    if (Grid.hEditWnd) {
        RECT er;
        GetWindowRect(Grid.hEditWnd, &er);
        ux = x + (er.right - er.left) + 4;
    }
    char value[MAXVALUE + 1];
    if (!oneunit && isunits(Grid.curcol + 1)) {
        int w2 = combowidth(Grid.curcol + 1);
        Grid.hUnitsWnd = makecombo(hwnd, IDC_UNITS, ux, y, comboshown(w2), DY(7 * tygap + 4));
        if (Grid.hUnitsWnd) {
            loadcombolist(psi->CI[Grid.curcol + 1].combolist, Grid.hUnitsWnd);
            unitsvalue(Grid.curcol + 1, value);
            selectprefix(Grid.hUnitsWnd, value);
        }
    } else if (oneunit && Grid.hUnitsWnd) {
        RECT r;
        GetWindowRect(Grid.hUnitsWnd, &r);
        MoveWindow(Grid.hUnitsWnd, ux, y, r.right - r.left, r.bottom - r.top, TRUE);
        // It shows the stored units also after Restore or a paste changed them.
        unitsvalue(startcol - 1, value);
        selectprefix(Grid.hUnitsWnd, value);
    }

    invalidatecell(hwnd, Grid.curcol, Grid.currow);

    cellvalue(Grid.curcol, Grid.currow, value);
    if (entered)
        Grid.warnpending = 1;
    if (Grid.hEditWnd) {
        if (ischeck(Grid.curcol)) {
            SendMessageA(Grid.hEditWnd, BM_SETCHECK, ischecked(value) ? BST_CHECKED : BST_UNCHECKED, 0);
            SetFocus(Grid.hEditWnd);
        } else if (choice) {
            selectprefix(Grid.hEditWnd, value);
            // The choice line takes the focus only when the user activates
            // it; until then the grid has it, so that its keys act.
            SetFocus(hwnd);
        } else {
            SetWindowTextA(Grid.hEditWnd, value);
            SendMessageA(Grid.hEditWnd, EM_SETSEL, 0, 32767);
            SendMessageA(Grid.hEditWnd, EM_SETMODIFY, 0, 0);
            SetFocus(Grid.hEditWnd);
            int len = psi->CI[Grid.curcol].length;
            SendMessageA(Grid.hEditWnd, EM_LIMITTEXT, (WPARAM)(len > 0 ? len : 1), 0);
        }
    }
    RECT lr = {0, 5, tmax + xstart2 + off, tygap + 10};
    InvalidateRect(hwnd, &lr, TRUE);
}

// The edit line's choices again from the field's choice list, its value
// selected, and the line as wide as the new choices need, the units beside
// it (after InitializeScreen has rebuilt the lists).
static void refillchoices()
{
    if (!Grid.hEditWnd || !ischoice(Grid.curcol))
        return;
    SendMessageA(Grid.hEditWnd, CB_RESETCONTENT, 0, 0);
    loadcombolist(psi->CI[Grid.curcol].combolist, Grid.hEditWnd);
    char value[MAXVALUE + 1];
    cellvalue(Grid.curcol, Grid.currow, value);
    selectprefix(Grid.hEditWnd, value);
    int w = comboshown(combowidth(Grid.curcol));
    SetWindowPos(Grid.hEditWnd, 0, 0, 0, w, DY(7 * tygap + 4), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (Grid.hUnitsWnd && !oneunit) {
        RECT er;
        GetWindowRect(Grid.hEditWnd, &er);
        MapWindowPoints(HWND_DESKTOP, Grid.hGridWnd, (POINT *)&er, 2);
        SetWindowPos(Grid.hUnitsWnd, 0, er.right + 4, er.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Warning_Screen once for each entry onto a cell; a box it shows gives the
// focus back to the edit line afterwards without asking again.
static void warnonce(HWND hwnd)
{
    if (!Grid.warnpending)
        return;
    Grid.warnpending = 0;
    HWND edit = Grid.hEditWnd;
    Warning_Screen(hwnd, gridscreen, Grid.curcol, gridinst(), Grid.currow);
    if (Grid.hGridWnd && edit == Grid.hEditWnd && GetFocus() != Grid.hEditWnd)
        refocus();
}

void graycell(HWND hwnd, int c, int r)
{
    if (c < 1 || c > gridncontrols())
        return;
    char value[MAXVALUE + 1];
    cellvalue(c, r, value);
    Gray_Display(hwnd, gridscreen, c, gridinst(), value);
}

// The cells' values, row by row, to find the cells that a command changed;
// a units column's one value stands in its first row.
std::vector<std::string> cellvalues()
{
    std::vector<std::string> v;
    int n = gridncontrols(), nr = gridnrows();
    for (int r = 1; r <= nr; r++)
        for (int c = 1; c <= n; c++) {
            char value[MAXVALUE + 1];
            if (isunits(c))
                unitsvalue(r == 1 ? c : 0, value);
            else
                cellvalue(c, r, value);
            v.push_back(value);
        }
    return v;
}

// A value that arrived by paste, import, arithmetic, cut or restore is a
// value like a typed one: the rules of every cell it changed run in row
// order, as they would for typing, without the advisory boxes of entering
// the cell.
void changedcellrules(HWND hwnd, const std::vector<std::string> &before)
{
    int n = gridncontrols();
    std::vector<std::string> after = cellvalues();
    size_t cells = before.size() < after.size() ? before.size() : after.size();
    for (size_t i = 0; i < cells && Grid.hGridWnd; i++) {
        int r = (int)(i / n) + 1, c = (int)(i % n) + 1;
        if (before[i] == after[i] || r > gridnrows() || c > gridncontrols())
            continue;
        if (isunits(c)) {
            char value[MAXVALUE + 1];
            unitsvalue(c, value);
            Gray_Display(hwnd, gridscreen, c, gridinst(), value);
        } else {
            graycell(hwnd, c, r);
        }
    }
}

static void editnotify(HWND hwnd, int code)
{
    if (code == EN_SETFOCUS || code == CBN_SETFOCUS || code == CBN_DBLCLK)
        warnonce(hwnd);
    int check = ischeck(Grid.curcol), choice = ischoice(Grid.curcol);
    int editcol = !check && !choice;
    if (check && code == BN_CLICKED && Grid.hEditWnd) {
        LRESULT st = SendMessageA(Grid.hEditWnd, BM_GETCHECK, 0, 0);
        SendMessageA(Grid.hEditWnd, BM_SETCHECK, st == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        Grid.touched = 1;
    }
    if (code == EN_CHANGE || code == CBN_EDITCHANGE || code == CBN_SELCHANGE || code == 0) {
        bool go = true;
        if (editcol)
            go = Grid.hEditWnd && SendMessageA(Grid.hEditWnd, EM_GETMODIFY, 0, 0);
        else if (choice)
            go = code == CBN_SELCHANGE || code == CBN_EDITCHANGE;
        else
            go = code == 0;
        if (go) {
            if (choice)
                Grid.touched = 1;
            ifoffscreen(hwnd);
            gettext(hwnd);
            if (editcol && Grid.hEditWnd)
                SendMessageA(Grid.hEditWnd, EM_SETMODIFY, 0, 0);
            Grid.oldrow = Grid.currow;
            graycell(hwnd, Grid.curcol, Grid.currow);
        }
    }
    if (code == EN_KILLFOCUS || code == CBN_KILLFOCUS || code == CBN_SETFOCUS)
        graycell(hwnd, Grid.oldcol, Grid.oldrow);
}

static void unitsnotify(HWND hwnd, int code)
{
    if (code != CBN_EDITCHANGE && code != CBN_SELCHANGE)
        return;
    int u = oneunit ? startcol - 1 : Grid.curcol + 1;
    if (!isunits(u) || !Grid.hUnitsWnd)
        return;
    char text[MAXVALUE + 1];
    int len = psi->CI[u].length;
    if (len < 0)
        len = 0;
    if (len > MAXVALUE)
        len = MAXVALUE;
    GetWindowTextA(Grid.hUnitsWnd, text, len + 1);
    SetField(gridscreen, u, gridinst(), text);
    Gray_Display(hwnd, gridscreen, u, gridinst(), text);
}

// --- range commands --------------------------------------------------------

static void rangecommand(HWND hwnd, UINT msg)
{
    int s = gridscreen, in = gridinst();
    bool sel = hasselection();
    switch (msg) {
    case WM_GRIDCOPY:
        copyclip(hwnd, s, Grid.curcol, Grid.cselx, Grid.currow, Grid.csely, in);
        break;
    case WM_GRIDCUT: {
        std::vector<std::string> before = cellvalues();
        if (copyclip(hwnd, s, Grid.curcol, Grid.cselx, Grid.currow, Grid.csely, in) == 0)
            cutclip(hwnd, s, Grid.curcol, Grid.cselx, Grid.currow, Grid.csely, in);
        if (Grid.hGridWnd)
            changedcellrules(hwnd, before);
        if (Grid.hGridWnd) {
            InvalidateRect(hwnd, 0, TRUE);
            settext(hwnd);
        }
        break;
    }
    case WM_GRIDPASTE:
    case WM_GRIDIMPORT: {
        auto op = msg == WM_GRIDPASTE ? pasteclip : importclip;
        std::vector<std::string> before = cellvalues();
        if (!sel)
            op(hwnd, s, Grid.curcol, -1, Grid.currow, -1, in);
        else
            op(hwnd, s, Grid.curcol, Grid.cselx, Grid.currow, Grid.csely, in);
        if (Grid.hGridWnd)
            changedcellrules(hwnd, before);
        if (Grid.hGridWnd) {
            settext(hwnd, false);
            InvalidateRect(hwnd, 0, TRUE);
        }
        break;
    }
    case WM_GRIDEXPORT:
        if (!sel)
            exportclip(hwnd, s, startcol, -1, 1, -1, in);
        else
            exportclip(hwnd, s, Grid.curcol, Grid.cselx, Grid.currow, Grid.csely, in);
        break;
    }
    Grid.ctldown = Grid.shiftdown = 0;
    restorefocus();
}

static void restoregrid(HWND hwnd)
{
    int n = gridncontrols(), nr = gridnrows();
    std::vector<std::string> before = cellvalues();
    for (int c = 1; c <= n && c < (int)Grid.tarray.size(); c++) {
        std::vector<std::string> &snap = Grid.tarray[c];
        char value[MAXVALUE + 1];
        if (isunits(c)) {
            snprintf(value, sizeof value, "%s", snap.empty() ? "" : snap[0].c_str());
            SetField(gridscreen, c, gridinst(), value);
            continue;
        }
        // Rows added since the screen opened have no snapshot: they keep
        // what they hold.
        for (int r = 1; r <= nr && r <= (int)snap.size(); r++) {
            snprintf(value, sizeof value, "%s", snap[r - 1].c_str());
            SetArrayField(gridscreen, c, gridinst(), r, value);
        }
    }
    changedcellrules(hwnd, before);
    if (!Grid.hGridWnd)
        return;
    settext(hwnd);
    InvalidateRect(hwnd, 0, TRUE);
}

// --- creation and closing --------------------------------------------------

static int measuretext(const char *text, int len, void *ctx, int *height)
{
    SIZE sz = {0, 0};
    GetTextExtentPoint32A((HDC)ctx, text, len, &sz);
    if (len == 0) {
        SIZE one;
        GetTextExtentPoint32A((HDC)ctx, "M", 1, &one);
        sz.cy = one.cy;
    }
    *height = sz.cy;
    return sz.cx;
}

static void installhook()
{
    // The library is taken from the program's own folder only: the current
    // folder is the input file's, and a library found there must not run.
    char path[FE_PATHMAX];
    DWORD n = GetModuleFileNameA(0, path, sizeof path);
    if (n == 0 || n >= sizeof path)
        return;
    char *slash = strrchr(path, '\\');
    if (!slash || (size_t)(slash + 1 - path) + sizeof "GRIDTAP.DLL" > sizeof path)
        return;
    strcpy(slash + 1, "GRIDTAP.DLL");
    Grid.hGridTap = LoadLibraryExA(path, 0, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!Grid.hGridTap)
        return;
    HOOKPROC proc = (HOOKPROC)(void *)GetProcAddress(Grid.hGridTap, "ARRAYHOOKPROC");
    GridTapSetup setup = (GridTapSetup)(void *)GetProcAddress(Grid.hGridTap, "GRIDTAP");
    if (proc && setup)
        Grid.hArrayHook = SetWindowsHookExA(WH_GETMESSAGE, proc, Grid.hGridTap, GetCurrentThreadId());
    if (!Grid.hArrayHook) {
        FreeLibrary(Grid.hGridTap);
        Grid.hGridTap = 0;
        return;
    }
    setup(Grid.hEditWnd, Grid.hArrayHook);
}

static void removehook()
{
    if (Grid.hArrayHook)
        UnhookWindowsHookEx(Grid.hArrayHook);
    Grid.hArrayHook = 0;
    if (Grid.hGridTap)
        FreeLibrary(Grid.hGridTap);
    Grid.hGridTap = 0;
}

static int creategrid(HWND hwnd)
{
    Grid.hGridWnd = 0;
    if (screen < 1 || screen >= MAXSCREENS || SI[screen].ncontrols < 1)
        return -1;
    Grid.hGridWnd = hwnd;
    Grid.hEditWnd = Grid.hUnitsWnd = 0;
    gridbegin(screen);
    BeforeInitScreen(hwnd, screen);
    if (!Grid.hGridWnd)
        return -1;
    Grid.baseY = HIWORD(GetDialogBaseUnits());
    Grid.shiftdown = Grid.ctldown = Grid.mbdown = 0;
    int n = gridncontrols(), nr = gridnrows();

    // The snapshot that Restore goes back to.
    Grid.tarray.assign(n + 1, std::vector<std::string>());
    for (int c = 1; c <= n; c++) {
        char value[MAXVALUE + 1];
        int len = psi->CI[c].length;
        if (isunits(c)) {
            GetField(gridscreen, c, gridinst(), value);
            if (len >= 0 && (int)strlen(value) > len)
                value[len] = 0;
            Grid.tarray[c].push_back(value);
        } else {
            for (int r = 1; r <= nr; r++) {
                cellvalue(c, r, value);
                if (len >= 0 && (int)strlen(value) > len)
                    value[len] = 0;
                Grid.tarray[c].push_back(value);
            }
        }
    }

    HDC hdc = GetDC(hwnd);
    measurecolumns(measuretext, hdc);
    SetWindowTextA(hwnd, MemText(psi->screentitle));

    Grid.curcol = Grid.currow = 1;
    bool found = false;
    for (int r = 1; r <= nr && !found; r++)
        for (int c = 1; c <= n && !found; c++)
            if (available(c, r)) {
                Grid.curcol = c;
                Grid.currow = r;
                found = true;
            }

    setorigins();
    fitlabelline(measuretext, hdc);
    ReleaseDC(hwnd, hdc);
    clientsize(hwnd);
    computescrrow();
    computelastcol();
    scrcol = getnumcol(hwnd, 1);

    if (oneunit) {
        int u = startcol - 1;
        HDC dc = GetDC(hwnd);
        int w2 = getcombowidth(dc, u);
        ReleaseDC(hwnd, dc);
        Grid.hUnitsWnd = makecombo(hwnd, IDC_UNITS, 0, 3 * kBaseY / 8, comboshown(w2), DY(7 * tygap + 4));
        if (Grid.hUnitsWnd) {
            char value[MAXVALUE + 1];
            loadcombolist(psi->CI[u].combolist, Grid.hUnitsWnd);
            unitsvalue(u, value);
            selectprefix(Grid.hUnitsWnd, value);
        }
    }
    settext(hwnd);
    computelastcol();
    Grid.cselx = Grid.oldcol = Grid.curcol;
    Grid.csely = Grid.oldrow = Grid.currow;
    InitializeScreen(hwnd, screen);
    if (!Grid.hGridWnd)
        return 0;
    // A choice list built from other screens holds its choices from the
    // moment the grid opens.
    refillchoices();
    installhook();
    return 0;
}

static void closegrid(HWND hwnd, WPARAM wParam)
{
    if (wParam == 0) {
        int f = 0, r = 0;
        CheckScreen(hwnd, gridscreen, 1, &f, &r);
        if (failedcheck != 0)
            return;
    }
    HWND e = Grid.hEditWnd, u = Grid.hUnitsWnd;
    Grid.hEditWnd = Grid.hUnitsWnd = 0;
    if (e)
        DestroyWindow(e);
    if (u)
        DestroyWindow(u);
    DestroyWindow(hwnd);
    if (hDlgSCREEN == hwnd || hDlgSCREEN == 0)
        hDlgSCREEN = 0;
}

LRESULT CALLBACK ArrayEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_CREATE && msg != WM_NCCREATE && hwnd != Grid.hGridWnd && msg != WM_NCDESTROY)
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    LRESULT result = 0;
    switch (msg) {
    case WM_CREATE:
        return creategrid(hwnd);
    case WM_DESTROY:
        Grid.tarray.clear();
        removehook();
        Grid.hGridWnd = 0;
        Grid.hEditWnd = Grid.hUnitsWnd = 0;
        Grid.mbdown = 0;
        return 0;
    case WM_CLOSE:
        closegrid(hwnd, wParam);
        return 0;
    case WM_SIZE:
        sizegrid(hwnd);
        break;
    case WM_PAINT:
        paintgrid(hwnd);
        break;
    case WM_HSCROLL:
        hscroll(hwnd, LOWORD(wParam), (short)HIWORD(wParam));
        break;
    case WM_VSCROLL:
        vscroll(hwnd, LOWORD(wParam), (short)HIWORD(wParam));
        break;
    case WM_GRIDREPAINT:
        InvalidateRect(hwnd, 0, TRUE);
        break;
    case WM_KEYDOWN:
        if (wParam == VK_SHIFT || wParam == VK_CONTROL)
            readmodifiers();
        else
            keydown(hwnd, (int)wParam);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (wParam == VK_SHIFT || wParam == VK_CONTROL)
            readmodifiers();
        else
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        break;
    case WM_CHAR:
        return 0;
    case WM_CTLCOLORSTATIC:
        // The check box of the edit line on the grid's own background.
        if ((HWND)lParam == Grid.hEditWnd && Grid.hEditWnd) {
            SetBkColor((HDC)wParam, GetSysColor(COLOR_WINDOW));
            SetTextColor((HDC)wParam, GetSysColor(COLOR_WINDOWTEXT));
            return (LRESULT)GetSysColorBrush(COLOR_WINDOW);
        }
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_SETFOCUS:
        // A box or dialog that closes gives the focus back to the edit line
        // (a choice line takes it only when the user activates it).
        if (!ischoice(Grid.curcol))
            refocus();
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_EDITLINE:
            editnotify(hwnd, HIWORD(wParam));
            break;
        case IDC_UNITS:
            unitsnotify(hwnd, HIWORD(wParam));
            break;
        case IDC_GRIDHINTS:
            Display_Hints(hwnd, gridscreen, Grid.curcol, Grid.currow);
            break;
        case IDM_RESTORE:
            restoregrid(hwnd);
            break;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        }
        break;
    case WM_LBUTTONDOWN:
        lbuttondown(hwnd, wParam, lParam);
        break;
    case WM_MOUSEMOVE:
        mousemove(hwnd, lParam);
        break;
    case WM_LBUTTONUP:
        Grid.mbdown = 0;
        if (GetCapture() == hwnd)
            ReleaseCapture();
        break;
    case WM_CAPTURECHANGED:
        // A dialog or another window took the mouse: the drag is over.
        Grid.mbdown = 0;
        break;
    case WM_LBUTTONDBLCLK:
        doubleclick(hwnd, lParam);
        break;
    case WM_GOTOFIELD:
        gotofield(hwnd, (int)wParam, LOWORD(lParam));
        break;
    case WM_GRIDCOPY:
    case WM_GRIDCUT:
    case WM_GRIDPASTE:
    case WM_GRIDIMPORT:
    case WM_GRIDEXPORT:
        rangecommand(hwnd, msg);
        break;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    if (Grid.hGridWnd)
        curr_control = 100L * gridscreen + Grid.curcol;
    return result;
}
