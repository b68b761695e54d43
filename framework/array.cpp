// The grid window: creation, the edit line, keys, mouse, selection,
// scrolling, painting, the range commands, Restore and closing.
#include "array.h"

#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

#include "arith.h"
#include "clip.h"
#include "femsgs.h"
#include "feids.h"
#include "globals.h"
#include "gridlayout.h"
#include "hooks.h"
#include "storage.h"
#include "validators.h"

// --- state of the open grid ------------------------------------------------

static int curcol = 1, currow = 1;   // the current cell
static int cselx = 1, csely = 1;     // the other corner of the selection
static int oldcol = 1, oldrow = 1;   // the cell current before the last move
static int shiftdown, ctldown, mbdown;
static std::vector<std::vector<std::string>> tarray;  // snapshot by field
static HWND hEditWnd, hUnitsWnd, hGridWnd;
static int baseY = 16;  // dialog base height of the system font
static int touched;      // the user changed the check box or choice of the edit line
static int warnpending;  // Warning_Screen not yet called for the current cell
static int sizing;       // depth of nested WM_SIZE

typedef void(WINAPI *GridTapSetup)(HWND, HHOOK);
static HMODULE hGridTap;
static HHOOK hArrayHook;

int GridCurCol() { return curcol; }
int GridCurRow() { return currow; }
int GridCornerCol() { return cselx; }
int GridCornerRow() { return csely; }
HWND GridEditLine() { return hGridWnd ? hEditWnd : 0; }
HWND GridUnitsControl() { return hGridWnd ? hUnitsWnd : 0; }
int GridHookInstalled() { return hArrayHook != 0; }

static int inst() { return psi && psi->curinst > 1 ? psi->curinst : 1; }

// The edit line's places are pixel sums put through the dialog-unit
// conversion of the 8 x 16 system font, truncating at every step, which
// keeps them beside the label drawn in pixels whatever the platform's
// base units are.
static const int kBaseX = 8, kBaseY = 16;
static int DX(int a) { return ((a) / 2) * kBaseX / 4; }
static int DY(int h) { return ((h) / 2) * kBaseY / 8; }

static RECT torect(GRect g)
{
    RECT r = {g.left, g.top, g.right, g.bottom};
    return r;
}

static void cellvalue(int c, int r, char *buf)
{
    buf[0] = 0;
    if (c >= 1 && c <= gridncontrols() && r >= 1)
        GetArrayField(gridscreen, c, inst(), r, buf);
}

static void labeltext(int c, char *buf, int size, int blanks)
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
    HDC hdc = GetDC(hGridWnd);
    int w = getcombowidth(hdc, c);
    ReleaseDC(hGridWnd, hdc);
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
    LRESULT i = CB_ERR;
    if (value[0])
        i = SendMessageA(hcombo, CB_FINDSTRING, (WPARAM)-1, (LPARAM)value);
    SendMessageA(hcombo, CB_SETCURSEL, (WPARAM)i, 0);
}

static void refocus()
{
    if (hGridWnd && hEditWnd && IsWindow(hEditWnd) && GetFocus() != hEditWnd)
        SetFocus(hEditWnd);
}

// After a dialog or box: back to the edit line; a choice line takes the
// focus only when the user activates it, so the grid keeps it then.
static void restorefocus()
{
    if (!hGridWnd)
        return;
    if (ischoice(curcol)) {
        HWND f = GetFocus();
        if (f != hEditWnd && f != hGridWnd && (!hUnitsWnd || f != hUnitsWnd))
            SetFocus(hGridWnd);
    } else {
        refocus();
    }
}

// --- scroll bars -----------------------------------------------------------

static void setscrolls(HWND hwnd, int n)
{
    int hmax, vmax;
    scrollranges(n, &hmax, &vmax);
    SetScrollRange(hwnd, SB_HORZ, 0, hmax, FALSE);
    SetScrollRange(hwnd, SB_VERT, 0, vmax, FALSE);
}

static void clientsize(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    gridclientw = rc.right;
    gridclienth = rc.bottom;
}

static int getnumcol(HWND hwnd, int p)
{
    clientsize(hwnd);
    int n = numcolcount(p);
    setscrolls(hwnd, n);
    return n;
}

static void ifoffscreen(HWND hwnd)
{
    clientsize(hwnd);
    int moved = offscreenmove(curcol, currow);
    if (moved & 1) {
        InvalidateRect(hwnd, 0, TRUE);
        setscrolls(hwnd, scrcol);
        SetScrollPos(hwnd, SB_HORZ, sHPos, TRUE);
    }
    if (moved & 2) {
        InvalidateRect(hwnd, 0, TRUE);
        SetScrollPos(hwnd, SB_VERT, sVPos, TRUE);
    }
}

// --- selection -------------------------------------------------------------

// The visible part of the rectangle spanned by two cells.
static bool spanrect(int c1, int r1, int c2, int r2, RECT *out)
{
    if (c1 > c2) { int t = c1; c1 = c2; c2 = t; }
    if (r1 > r2) { int t = r1; r1 = r2; r2 = t; }
    if (c1 != c2 || r1 != r2) {
        if (c1 < sHPos + startcol)
            c1 = sHPos + startcol;
        if (r1 < sVPos + 1)
            r1 = sVPos + 1;
    }
    if (!cellvisible(c2, r2))
        return false;
    GRect a = xytorect(c1, r1), b = xytorect(c2, r2);
    out->left = a.left;
    out->top = a.top;
    out->right = b.right;
    out->bottom = b.bottom;
    return true;
}

static void HighLight(HWND hwnd, int c1, int r1, int c2, int r2, BOOL inval)
{
    RECT rc;
    if (!spanrect(c1, r1, c2, r2, &rc))
        return;
    HDC hdc = GetDC(hwnd);
    PatBlt(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, DSTINVERT);
    ReleaseDC(hwnd, hdc);
    if (inval)
        InvalidateRect(hwnd, &rc, TRUE);
}

static bool hasselection() { return cselx != curcol || csely != currow; }

static void invalidatecell(HWND hwnd, int c, int r)
{
    RECT rc = torect(xytorect(c, r));
    InvalidateRect(hwnd, &rc, TRUE);
}

// --- the edit line ---------------------------------------------------------

static void gettext(HWND hwnd)
{
    if (!hEditWnd || !IsWindow(hEditWnd))
        return;
    // Also when nothing is stored: the cell loses its focus rectangle.
    invalidatecell(hwnd, curcol, currow);
    char value[MAXVALUE + 1];
    int len = psi->CI[curcol].length;
    if (len < 0)
        len = 0;
    if (len > MAXVALUE)
        len = MAXVALUE;
    if (ischeck(curcol)) {
        // Passing over a check box leaves its stored text alone.
        if (!touched)
            return;
        strcpy(value, SendMessageA(hEditWnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? "T" : "F");
    } else if (ischoice(curcol)) {
        // Likewise a choice that the user has not changed: a stored value
        // that matches no entry exactly stays as it is.
        if (!touched)
            return;
        value[0] = 0;
        LRESULT i = SendMessageA(hEditWnd, CB_GETCURSEL, 0, 0);
        if (i != CB_ERR) {
            LRESULT n = SendMessageA(hEditWnd, CB_GETLBTEXTLEN, (WPARAM)i, 0);
            if (n >= 0 && n <= MAXVALUE)
                SendMessageA(hEditWnd, CB_GETLBTEXT, (WPARAM)i, (LPARAM)value);
        }
    } else {
        GetWindowTextA(hEditWnd, value, len + 1);
        int p;
        switch (psi->CI[curcol].fieldtype) {
        case 1: p = RealValidate(value); break;
        case 2: p = IntValidate(value); break;
        case 4: p = DateValidate(value); break;
        default: p = AlphaValidate(value); break;
        }
        if (p) {
            PostMessageA(hwnd, WM_GOTOFIELD, 0, 0);
            SendMessageA(hEditWnd, EM_SETSEL, (WPARAM)(p - 1), (LPARAM)p);
        }
    }
    SetArrayField(gridscreen, curcol, inst(), currow, value);
    invalidatecell(hwnd, curcol, currow);
}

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
        GetField(gridscreen, u, inst(), buf);
}

// `entered`: the current cell is entered anew, so Warning_Screen is due for
// it; a rebuild after the cell's values changed under it keeps what was due.
static void settext(HWND hwnd, bool entered = true)
{
    HINSTANCE hi = hInst ? hInst : GetModuleHandleA(0);
    HWND old = hEditWnd;
    hEditWnd = 0;
    if (old)
        DestroyWindow(old);
    if (!oneunit && hUnitsWnd) {
        HWND u = hUnitsWnd;
        hUnitsWnd = 0;
        DestroyWindow(u);
    }
    touched = 0;

    int off = editlineoff();
    int a = tmax + xstart2 + off;
    int x = DX(a), y = 3 * kBaseY / 8;
    int w1;
    int choice = ischoice(curcol);
    if (ischeck(curcol)) {
        w1 = txgap[curcol];
        hEditWnd = CreateWindowA("Button", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CHECKBOX, x, y,
                                 DX(txgap[curcol] + 4), DY(tygap + 4), hwnd, (HMENU)IDC_EDITLINE, hi, 0);
    } else if (choice) {
        w1 = combowidth(curcol);
        hEditWnd = makecombo(hwnd, IDC_EDITLINE, x, y, comboshown(w1), DY(7 * tygap + 4));
        if (hEditWnd)
            loadcombolist(psi->CI[curcol].combolist, hEditWnd);
    } else {
        w1 = txgap[curcol];
        hEditWnd = CreateWindowA("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, x,
                                 y, DX(txgap[curcol] + 4), DY(tygap + 4), hwnd, (HMENU)IDC_EDITLINE, hi, 0);
    }

    // Units beside the edit line, 4 pixels after its right edge.
    int ux = DX(tmax + xstart2 + w1 + off + 8);
    if (hEditWnd) {
        RECT er;
        GetWindowRect(hEditWnd, &er);
        ux = x + (er.right - er.left) + 4;
    }
    char value[MAXVALUE + 1];
    if (!oneunit && isunits(curcol + 1)) {
        int w2 = combowidth(curcol + 1);
        hUnitsWnd = makecombo(hwnd, IDC_UNITS, ux, y, comboshown(w2), DY(7 * tygap + 4));
        if (hUnitsWnd) {
            loadcombolist(psi->CI[curcol + 1].combolist, hUnitsWnd);
            unitsvalue(curcol + 1, value);
            selectprefix(hUnitsWnd, value);
        }
    } else if (oneunit && hUnitsWnd) {
        RECT r;
        GetWindowRect(hUnitsWnd, &r);
        MoveWindow(hUnitsWnd, ux, y, r.right - r.left, r.bottom - r.top, TRUE);
        // It shows the stored units also after Restore or a paste changed them.
        unitsvalue(startcol - 1, value);
        selectprefix(hUnitsWnd, value);
    }

    invalidatecell(hwnd, curcol, currow);

    cellvalue(curcol, currow, value);
    if (entered)
        warnpending = 1;
    if (hEditWnd) {
        if (ischeck(curcol)) {
            SendMessageA(hEditWnd, BM_SETCHECK, ischecked(value) ? BST_CHECKED : BST_UNCHECKED, 0);
            SetFocus(hEditWnd);
        } else if (choice) {
            selectprefix(hEditWnd, value);
            // The choice line takes the focus only when the user activates
            // it; until then the grid has it, so that its keys act.
            SetFocus(hwnd);
        } else {
            SetWindowTextA(hEditWnd, value);
            SendMessageA(hEditWnd, EM_SETSEL, 0, 32767);
            SendMessageA(hEditWnd, EM_SETMODIFY, 0, 0);
            SetFocus(hEditWnd);
            int len = psi->CI[curcol].length;
            SendMessageA(hEditWnd, EM_LIMITTEXT, (WPARAM)(len > 0 ? len : 1), 0);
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
    if (!hEditWnd || !ischoice(curcol))
        return;
    SendMessageA(hEditWnd, CB_RESETCONTENT, 0, 0);
    loadcombolist(psi->CI[curcol].combolist, hEditWnd);
    char value[MAXVALUE + 1];
    cellvalue(curcol, currow, value);
    selectprefix(hEditWnd, value);
    int w = comboshown(combowidth(curcol));
    SetWindowPos(hEditWnd, 0, 0, 0, w, DY(7 * tygap + 4), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (hUnitsWnd && !oneunit) {
        RECT er;
        GetWindowRect(hEditWnd, &er);
        MapWindowPoints(HWND_DESKTOP, hGridWnd, (POINT *)&er, 2);
        SetWindowPos(hUnitsWnd, 0, er.right + 4, er.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Warning_Screen once for each entry onto a cell; a box it shows gives the
// focus back to the edit line afterwards without asking again.
static void warn(HWND hwnd)
{
    if (!warnpending)
        return;
    warnpending = 0;
    HWND edit = hEditWnd;
    Warning_Screen(hwnd, gridscreen, curcol, inst(), currow);
    if (hGridWnd && edit == hEditWnd && GetFocus() != hEditWnd)
        refocus();
}

static void graycell(HWND hwnd, int c, int r)
{
    if (c < 1 || c > gridncontrols())
        return;
    char value[MAXVALUE + 1];
    cellvalue(c, r, value);
    Gray_Display(hwnd, gridscreen, c, inst(), value);
}

// The cells' values, row by row, to find the cells that a command changed;
// a units column's one value stands in its first row.
static std::vector<std::string> cellvalues()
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
static void changedcellrules(HWND hwnd, const std::vector<std::string> &before)
{
    int n = gridncontrols();
    std::vector<std::string> after = cellvalues();
    size_t cells = before.size() < after.size() ? before.size() : after.size();
    for (size_t i = 0; i < cells && hGridWnd; i++) {
        int r = (int)(i / n) + 1, c = (int)(i % n) + 1;
        if (before[i] == after[i] || r > gridnrows() || c > gridncontrols())
            continue;
        if (isunits(c)) {
            char value[MAXVALUE + 1];
            unitsvalue(c, value);
            Gray_Display(hwnd, gridscreen, c, inst(), value);
        } else {
            graycell(hwnd, c, r);
        }
    }
}

static void editnotify(HWND hwnd, int code)
{
    if (code == EN_SETFOCUS || code == CBN_SETFOCUS || code == CBN_DBLCLK)
        warn(hwnd);
    int check = ischeck(curcol), choice = ischoice(curcol);
    int editcol = !check && !choice;
    if (check && code == BN_CLICKED && hEditWnd) {
        LRESULT st = SendMessageA(hEditWnd, BM_GETCHECK, 0, 0);
        SendMessageA(hEditWnd, BM_SETCHECK, st == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        touched = 1;
    }
    if (code == EN_CHANGE || code == CBN_EDITCHANGE || code == CBN_SELCHANGE || code == 0) {
        bool go = true;
        if (editcol)
            go = hEditWnd && SendMessageA(hEditWnd, EM_GETMODIFY, 0, 0);
        else if (choice)
            go = code == CBN_SELCHANGE || code == CBN_EDITCHANGE;
        else
            go = code == 0;
        if (go) {
            if (choice)
                touched = 1;
            ifoffscreen(hwnd);
            gettext(hwnd);
            if (editcol && hEditWnd)
                SendMessageA(hEditWnd, EM_SETMODIFY, 0, 0);
            oldrow = currow;
            graycell(hwnd, curcol, currow);
        }
    }
    if (code == EN_KILLFOCUS || code == CBN_KILLFOCUS || code == CBN_SETFOCUS)
        graycell(hwnd, oldcol, oldrow);
}

static void unitsnotify(HWND hwnd, int code)
{
    if (code != CBN_EDITCHANGE && code != CBN_SELCHANGE)
        return;
    int u = oneunit ? startcol - 1 : curcol + 1;
    if (!isunits(u) || !hUnitsWnd)
        return;
    char text[MAXVALUE + 1];
    int len = psi->CI[u].length;
    if (len < 0)
        len = 0;
    if (len > MAXVALUE)
        len = MAXVALUE;
    GetWindowTextA(hUnitsWnd, text, len + 1);
    SetField(gridscreen, u, inst(), text);
    Gray_Display(hwnd, gridscreen, u, inst(), text);
}

// --- moves -----------------------------------------------------------------

static void beginmove(HWND hwnd)
{
    if (hasselection())
        HighLight(hwnd, curcol, currow, cselx, csely, TRUE);
    oldcol = curcol;
    oldrow = currow;
}

static void endmove()
{
    cselx = curcol;
    csely = currow;
}

static void movecurrent(HWND hwnd, int key)
{
    int n = gridncontrols(), nr = gridnrows();
    beginmove(hwnd);
    int c = curcol, r = currow, wraps = 0;
    switch (key) {
    case VK_TAB:
        if (shiftdown) {
            do {
                if (--c < 1) {
                    c = n;
                    if (--r < 1)
                        r = nr;
                    wraps++;
                }
            } while (!available(c, r) && wraps < nr);
        } else {
            do {
                if (++c > n) {
                    c = 1;
                    if (++r > nr)
                        r = 1;
                    wraps++;
                }
            } while (!available(c, r) && wraps < nr);
        }
        break;
    case VK_HOME:
        r = 1;
        c = 1;
        while (!available(c, r) && c < n)
            c++;
        break;
    case VK_END:
        r = nr;
        c = n;
        while (!available(c, r) && c > 1)
            c--;
        break;
    case VK_UP:
    case VK_DOWN: {
        // Over rows grayed in this column; a grayed row at the end keeps the row.
        int k;
        if (key == VK_UP) {
            k = r - 1;
            while (k > 1 && IsCellGrayed(gridscreen, c, k))
                k--;
            if (k < 1)
                k = 1;
        } else {
            k = r + 1;
            while (k < nr && IsCellGrayed(gridscreen, c, k))
                k++;
            if (k > nr)
                k = nr;
        }
        if (!IsCellGrayed(gridscreen, c, k))
            r = k;
        break;
    }
    case VK_PRIOR:
        r = currow - scrrow;
        if (r < 1)
            r = 1;
        break;
    case VK_NEXT:
        r = currow + scrrow;
        if (r > nr)
            r = nr;
        break;
    }
    curcol = c;
    currow = r;
    endmove();
}

static void movecorner(HWND hwnd, int key)
{
    int n = gridncontrols(), nr = gridnrows();
    int x = cselx, y = csely;
    switch (key) {
    case VK_TAB:
        if (shiftdown) {
            if (x > startcol)
                x--;
        } else if (x < n) {
            x++;
        }
        break;
    case VK_HOME:
        if (x > startcol || y > 1) {
            y = 1;
            x = 1;
            while (x < n && (psi->CI[x].grayed || isunits(x)))
                x++;
        }
        break;
    case VK_END:
        if (x < n || y < nr) {
            x = n;
            y = nr;
        }
        break;
    case VK_UP:
        if (y > 1)
            y--;
        break;
    case VK_DOWN:
        if (y < nr)
            y++;
        break;
    case VK_PRIOR:
        if (y > 1) {
            y -= scrrow;
            if (y < 1)
                y = 1;
        }
        break;
    case VK_NEXT:
        if (y < nr) {
            y += scrrow;
            if (y > nr)
                y = nr;
        }
        break;
    }
    HighLight(hwnd, curcol, currow, cselx, csely, TRUE);
    cselx = x;
    csely = y;
    HighLight(hwnd, curcol, currow, cselx, csely, TRUE);
}

// Shift and Ctrl as the keyboard holds them while the key or click is
// handled: a flag kept from key-down to key-up stays set when the key-up
// went to a box.
static void readmodifiers()
{
    shiftdown = GetKeyState(VK_SHIFT) < 0;
    ctldown = GetKeyState(VK_CONTROL) < 0;
}

static void keydown(HWND hwnd, int key)
{
    switch (key) {
    case VK_TAB: case VK_RETURN: case VK_PRIOR: case VK_NEXT:
    case VK_END: case VK_HOME: case VK_UP: case VK_DOWN:
        break;
    default:
        return;
    }
    readmodifiers();
    gettext(hwnd);
    bool corner = key == VK_TAB ? ctldown != 0 : key != VK_RETURN && (shiftdown || ctldown);
    if (corner)
        movecorner(hwnd, key);
    else if (key != VK_RETURN)
        movecurrent(hwnd, key);
    if (key != VK_RETURN) {
        settext(hwnd);
        ifoffscreen(hwnd);
    }
}

// Moves to a cell on request, held to the grid's fields and rows.
static void gotofield(HWND hwnd, int c, int r)
{
    refocus();
    if (c == 0) {
        MessageBeep(0);
        return;
    }
    int n = gridncontrols(), nr = gridnrows();
    if (c < 1)
        c = 1;
    if (c > n)
        c = n;
    while (c > 1 && isunits(c))
        c--;
    if (isunits(c) && c < n)
        c++;
    if (r < 1)
        r = 1;
    if (r > nr)
        r = nr;
    RECT rc;
    if (spanrect(curcol, currow, cselx, csely, &rc))
        InvalidateRect(hwnd, &rc, TRUE);
    oldcol = curcol;
    oldrow = currow;
    curcol = cselx = c;
    currow = csely = r;
    settext(hwnd);
    if (hEditWnd)
        SendMessageA(hEditWnd, EM_SETSEL, 0, 1024);
}

// --- mouse -----------------------------------------------------------------

static void redrawselection(HWND hwnd)
{
    if (cellvisible(curcol, currow) && hasselection())
        HighLight(hwnd, curcol, currow, cselx, csely, TRUE);
}

static void insdel(HWND hwnd, int r)
{
    if (r < 0)
        r = 0;
    if (r <= currow)
        gettext(hwnd);
    char rowtext[MAXVALUE + 1];
    if (firstgrayed && r > 0)
        cellvalue(1, r, rowtext);
    else
        snprintf(rowtext, sizeof rowtext, "%d", r);
    int nr = gridnrows(), n = gridncontrols();
    // The only row stays whatever the dialog does with its values.
    std::vector<std::string> only;
    if (nr <= 1)
        for (int c = 1; c <= n; c++) {
            char value[MAXVALUE + 1];
            cellvalue(c, 1, value);
            only.push_back(value);
        }
    int res = do_insdel(hwnd, rowtext, n, nr, gridscreen, r, inst(), psi->maxrows);
    ctldown = shiftdown = 0;
    if (!hGridWnd)
        return;
    oldcol = curcol;
    oldrow = currow;
    if (res == 1 && nr < psi->maxrows) {
        psi->nrows = (short)(nr + 1);
        if (r < currow) {
            currow++;
            settext(hwnd);
        }
    } else if (res == 2 && nr <= 1) {
        // The grid keeps at least one row.
        for (int c = 1; c <= n && c <= (int)only.size(); c++)
            if (!isunits(c)) {
                char value[MAXVALUE + 1];
                snprintf(value, sizeof value, "%s", only[c - 1].c_str());
                SetArrayField(gridscreen, c, inst(), 1, value);
            }
        MessageBeep(0);
        settext(hwnd);
    } else if (res == 2) {
        psi->nrows = (short)(nr - 1);
        if (currow >= r && currow > 1)
            currow--;
        if (currow > nr - 1)
            currow = nr - 1;
        settext(hwnd);
    }
    if (res == 1 || res == 2) {
        if (csely > gridnrows())
            csely = gridnrows();
        PostMessageA(hwnd, WM_SIZE, 0, 0);
        InvalidateRect(hwnd, 0, TRUE);
    }
    redrawselection(hwnd);
    restorefocus();
}

static void arith(HWND hwnd, int c)
{
    if (c == curcol)
        gettext(hwnd);
    char label[MAXVALUE + 1];
    labeltext(c, label, sizeof label, 0);
    std::vector<std::string> before = cellvalues();
    int res = do_arith(hwnd, label, gridnrows(), gridscreen, c, inst());
    if (!hGridWnd)
        return;
    if (res) {
        changedcellrules(hwnd, before);
        if (!hGridWnd)
            return;
        if (c == curcol)
            settext(hwnd, false);
        GRect a = xytorect(c, 1), b = xytorect(c, gridnrows());
        RECT rc = {a.left, a.top, a.right, b.bottom};
        InvalidateRect(hwnd, &rc, TRUE);
    }
    redrawselection(hwnd);
    ctldown = shiftdown = 0;
    restorefocus();
}

static void lbuttondown(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    int c, r;
    Whereami(LOWORD(lParam), HIWORD(lParam), &c, &r);
    bool data = cellvisible(c, r);
    if (data) {
        mbdown = 1;
        SetCapture(hwnd);
    }
    readmodifiers();
    if (shiftdown || ctldown || (wParam & (MK_SHIFT | MK_CONTROL))) {
        if (data && cellvisible(curcol, currow) && (c != cselx || r != csely)) {
            HighLight(hwnd, curcol, currow, cselx, csely, FALSE);
            HighLight(hwnd, curcol, currow, c, r, FALSE);
            cselx = c;
            csely = r;
        }
        return;
    }
    if (c == -1) {
        insdel(hwnd, r);
        return;
    }
    if (r == -1) {
        arith(hwnd, c);
        return;
    }
    if (c < 1 || r < 1 || cellgrayed(c, r))
        return;
    if (cellvisible(curcol, currow) && !psi->CI[curcol].grayed && hasselection())
        HighLight(hwnd, curcol, currow, cselx, csely, FALSE);
    gettext(hwnd);
    oldcol = curcol;
    oldrow = currow;
    curcol = cselx = c;
    currow = csely = r;
    settext(hwnd);
}

static void mousemove(HWND hwnd, LPARAM lParam)
{
    if (!mbdown)
        return;
    int c, r;
    Whereami(LOWORD(lParam), HIWORD(lParam), &c, &r);
    if (cellvisible(c, r) && (c != cselx || r != csely)) {
        HighLight(hwnd, curcol, currow, cselx, csely, FALSE);
        HighLight(hwnd, curcol, currow, c, r, FALSE);
        cselx = c;
        csely = r;
    }
}

static void dblclk(HWND hwnd, LPARAM lParam)
{
    int c, r;
    Whereami(LOWORD(lParam), HIWORD(lParam), &c, &r);
    if (c < 1 || r < 1 || cellgrayed(c, r))
        return;
    // The first press made the hit cell current, unless Shift or Ctrl made
    // it a corner of the selection: then the current cell is another one.
    if (c != curcol || r != currow)
        return;
    if (ischeck(c)) {
        SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDC_EDITLINE, 0), 0);
    } else if (ischoice(c) && hEditWnd) {
        LRESULT n = SendMessageA(hEditWnd, CB_GETCOUNT, 0, 0);
        if (n >= 1) {
            LRESULT i = SendMessageA(hEditWnd, CB_GETCURSEL, 0, 0);
            i = (i == CB_ERR || i >= n - 1) ? 0 : i + 1;
            SendMessageA(hEditWnd, CB_SETCURSEL, (WPARAM)i, 0);
            touched = 1;
            gettext(hwnd);
            oldrow = currow;
            graycell(hwnd, curcol, currow);
        }
    }
}

// --- range commands --------------------------------------------------------

static void rangecommand(HWND hwnd, UINT msg)
{
    int s = gridscreen, in = inst();
    bool sel = hasselection();
    switch (msg) {
    case WM_GRIDCOPY:
        copyclip(hwnd, s, curcol, cselx, currow, csely, in);
        break;
    case WM_GRIDCUT: {
        std::vector<std::string> before = cellvalues();
        if (copyclip(hwnd, s, curcol, cselx, currow, csely, in) == 0)
            cutclip(hwnd, s, curcol, cselx, currow, csely, in);
        if (hGridWnd)
            changedcellrules(hwnd, before);
        if (hGridWnd) {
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
            op(hwnd, s, curcol, -1, currow, -1, in);
        else
            op(hwnd, s, curcol, cselx, currow, csely, in);
        if (hGridWnd)
            changedcellrules(hwnd, before);
        if (hGridWnd) {
            settext(hwnd, false);
            InvalidateRect(hwnd, 0, TRUE);
        }
        break;
    }
    case WM_GRIDEXPORT:
        if (!sel)
            exportclip(hwnd, s, startcol, -1, 1, -1, in);
        else
            exportclip(hwnd, s, curcol, cselx, currow, csely, in);
        break;
    }
    ctldown = shiftdown = 0;
    restorefocus();
}

static void restore(HWND hwnd)
{
    int n = gridncontrols(), nr = gridnrows();
    std::vector<std::string> before = cellvalues();
    for (int c = 1; c <= n && c < (int)tarray.size(); c++) {
        std::vector<std::string> &snap = tarray[c];
        char value[MAXVALUE + 1];
        if (isunits(c)) {
            snprintf(value, sizeof value, "%s", snap.empty() ? "" : snap[0].c_str());
            SetField(gridscreen, c, inst(), value);
            continue;
        }
        // Rows added since the screen opened have no snapshot: they keep
        // what they hold.
        for (int r = 1; r <= nr && r <= (int)snap.size(); r++) {
            snprintf(value, sizeof value, "%s", snap[r - 1].c_str());
            SetArrayField(gridscreen, c, inst(), r, value);
        }
    }
    changedcellrules(hwnd, before);
    if (!hGridWnd)
        return;
    settext(hwnd);
    InvalidateRect(hwnd, 0, TRUE);
}

// --- painting --------------------------------------------------------------

static HPEN hwhitepen, hgraypen, hltgraypen, hblackpen;
static HFONT symfont;

static void line(HDC hdc, int x1, int y1, int x2, int y2)
{
    MoveToEx(hdc, x1, y1, 0);
    LineTo(hdc, x2, y2);
}

static void displaybutton(HDC hdc, const char *text, RECT rc, int grayedtext, int textx, int texty, int enabled)
{
    (void)texty;
    COLORREF oldcolor = SetTextColor(hdc, grayedtext ? RGB(128, 128, 128) : RGB(0, 0, 0));
    UINT align = GetTextAlign(hdc);
    HGDIOBJ oldpen = SelectObject(hdc, enabled ? hwhitepen : hltgraypen);
    Rectangle(hdc, rc.left + 1, rc.top, rc.right, rc.bottom - 1);
    line(hdc, rc.left + 1, rc.top, rc.right - 1, rc.top);
    line(hdc, rc.left + 1, rc.top + 1, rc.right - 1, rc.top + 1);
    line(hdc, rc.left + 1, rc.top, rc.left + 1, rc.bottom - 2);
    line(hdc, rc.left + 2, rc.top, rc.left + 2, rc.bottom - 2);
    SelectObject(hdc, hgraypen);
    line(hdc, rc.right - 1, rc.top, rc.right - 1, rc.bottom - 2);
    line(hdc, rc.right - 2, rc.top + 1, rc.right - 2, rc.bottom - 2);
    line(hdc, rc.left + 1, rc.bottom - 2, rc.right - 1, rc.bottom - 2);
    line(hdc, rc.left + 2, rc.bottom - 3, rc.right - 2, rc.bottom - 3);
    SelectObject(hdc, hblackpen);
    line(hdc, rc.left + 1, rc.top - 1, rc.right, rc.top - 1);
    line(hdc, rc.left, rc.top, rc.left, rc.bottom - 1);
    line(hdc, rc.right, rc.top, rc.right, rc.bottom - 2);
    line(hdc, rc.left + 1, rc.bottom - 1, rc.right - 1, rc.bottom - 1);
    SelectObject(hdc, oldpen);
    RECT tr = rc;
    UINT fmt = DT_EXPANDTABS | DT_NOPREFIX;
    if ((align & TA_CENTER) == TA_CENTER) {
        fmt |= DT_CENTER;
    } else if ((align & TA_RIGHT) == TA_RIGHT) {
        tr.right = textx;
        fmt |= DT_RIGHT;
    } else {
        tr.left = textx;
    }
    SetTextAlign(hdc, TA_LEFT | TA_TOP);
    DrawTextA(hdc, text, -1, &tr, fmt);
    SetTextAlign(hdc, align);
    SetTextColor(hdc, oldcolor);
}

static void drawfocusrect(HDC hdc, int c, int r)
{
    if (!cellvisible(c, r))
        return;
    RECT rc = torect(xytorect(c, r));
    rc.left += 1;
    rc.bottom -= 1;
    DrawFocusRect(hdc, &rc);
}

static bool meets(const RECT &a, const RECT &b)
{
    RECT t;
    return IntersectRect(&t, &a, &b) != 0;
}

static void paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    clientsize(hwnd);
    int n = gridncontrols(), nr = gridnrows();
    SetBkMode(hdc, TRANSPARENT);
    char text[600];

    // 1. pass counter
    if (psi->jumpmax > 1) {
        const char *of = MemText(psi->ofstring);
        if (of[0])
            snprintf(text, sizeof text, "%s %d of %d", of, inst(), psi->jumpmax);
        else
            snprintf(text, sizeof text, "%d of %d", inst(), psi->jumpmax);
        SIZE sz;
        GetTextExtentPoint32A(hdc, text, (int)strlen(text), &sz);
        TextOutA(hdc, gridclientw - sz.cx - 6, 4, text, (int)strlen(text));
    }
    // 2. label line
    {
        char label[300];
        labeltext(curcol, label, sizeof label, 1);
        snprintf(text, sizeof text, "%s (%d):", label, currow);
        RECT lr = {0, 10, tmax + xstart2 + editlineoff() - 4, tygap + 10};
        DrawTextA(hdc, text, -1, &lr, DT_RIGHT | DT_EXPANDTABS | DT_NOPREFIX | DT_SINGLELINE);
    }
    // 3. drawing objects
    LOGFONTA lf = {};
    lf.lfHeight = DY(tygap - 1);
    lf.lfCharSet = SYMBOL_CHARSET;
    strcpy(lf.lfFaceName, "symbol");
    symfont = CreateFontIndirectA(&lf);
    HGDIOBJ oldbrush = SelectObject(hdc, GetStockObject(LTGRAY_BRUSH));
    hwhitepen = (HPEN)GetStockObject(WHITE_PEN);
    hgraypen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    hltgraypen = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    hblackpen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ oldpen = SelectObject(hdc, hwhitepen);
    UINT oldalign = GetTextAlign(hdc);

    int rows = scrrow + 1 < nr - sVPos ? scrrow + 1 : nr - sVPos;
    std::vector<int> vlines;
    // 4. columns
    int u = isunits(scrcol + startcol + sHPos);
    int last = scrcol + startcol + u;
    if (last > n - sHPos)
        last = n - sHPos;
    for (int i = 1; i <= last; i++) {
        int grayoff = (firstgrayed && i < startcol) ? sHPos : 0;
        int c = i + sHPos - grayoff;
        if (c < 1 || c > n || isunits(c))
            continue;
        const ControlInfo &f = psi->CI[c];
        int pos = i + sHPos;
        RECT hr = torect(xytorect(pos, sVPos));
        vlines.push_back(hr.right);
        if (meets(hr, ps.rcPaint)) {
            char label[300];
            labeltext(c, label, sizeof label, 0);
            SetTextAlign(hdc, TA_CENTER | TA_TOP);
            displaybutton(hdc, label, hr, f.grayed && i >= startcol, (hr.left + hr.right) / 2, hr.top,
                          arithcolumn(c));
        }
        bool frozen = firstgrayed && c == 1;
        for (int j = 1; j <= rows; j++) {
            int row = j + sVPos;
            RECT cr = torect(xytorect(pos, row));
            if (!meets(cr, ps.rcPaint))
                continue;
            char value[MAXVALUE + 1];
            cellvalue(c, row, value);
            HRGN clip = CreateRectRgn(cr.left, cr.top, cr.right, cr.bottom);
            ExtSelectClipRgn(hdc, clip, RGN_AND);
            DeleteObject(clip);
            bool gray = !frozen && (f.grayed || IsCellGrayed(gridscreen, c, row));
            if (gray) {
                SelectObject(hdc, hltgraypen);
                Rectangle(hdc, cr.left + 1, cr.top, cr.right, cr.bottom - 1);
                SetTextColor(hdc, RGB(128, 128, 128));
            } else {
                SetTextColor(hdc, RGB(0, 0, 0));
            }
            if (frozen) {
                if (ischoice(1) && f.fieldtype == 3) {
                    SetTextAlign(hdc, TA_LEFT | TA_TOP);
                    displaybutton(hdc, value, cr, 0, cr.left + 4, cr.top, psi->insrowok);
                } else {
                    SetTextAlign(hdc, TA_CENTER | TA_TOP);
                    displaybutton(hdc, value, cr, 0, (cr.left + cr.right) / 2, cr.top, psi->insrowok);
                }
            } else if (ischeck(c)) {
                if (ischecked(value)) {
                    HGDIOBJ of = SelectObject(hdc, symfont);
                    char face[LF_FACESIZE] = "";
                    GetTextFaceA(hdc, sizeof face, face);
                    int mx = (cr.left + cr.right) / 2;
                    if (lstrcmpiA(face, "symbol") == 0) {
                        SetTextAlign(hdc, TA_CENTER | TA_TOP);
                        char mark = (char)0xD6;  // the radical sign of the symbol font
                        TextOutA(hdc, mx, cr.top, &mark, 1);
                    } else {
                        // No symbol font: the same tick drawn with lines.
                        int h = cr.bottom - cr.top;
                        HGDIOBJ op = SelectObject(hdc, hblackpen);
                        MoveToEx(hdc, mx - h / 4, cr.top + h / 2, 0);
                        LineTo(hdc, mx - h / 10, cr.bottom - 4);
                        LineTo(hdc, mx + h / 3, cr.top + 3);
                        MoveToEx(hdc, mx - h / 4 + 1, cr.top + h / 2, 0);
                        LineTo(hdc, mx - h / 10 + 1, cr.bottom - 4);
                        LineTo(hdc, mx + h / 3 + 1, cr.top + 3);
                        SelectObject(hdc, op);
                    }
                    SelectObject(hdc, of);
                }
            } else if (isnumeric(c)) {
                SetTextAlign(hdc, TA_RIGHT | TA_TOP);
                TextOutA(hdc, cr.right, cr.top, value, (int)strlen(value));
            } else {
                SetTextAlign(hdc, TA_LEFT | TA_TOP);
                TextOutA(hdc, cr.left + 5, cr.top, value, (int)strlen(value));
            }
            SelectClipRgn(hdc, 0);
            HRGN all = CreateRectRgnIndirect(&ps.rcPaint);
            SelectClipRgn(hdc, all);
            DeleteObject(all);
        }
    }
    SetTextColor(hdc, RGB(0, 0, 0));
    // 5. row numbers
    {
        char d[16];
        snprintf(d, sizeof d, "%i", nr);
        int digits = (int)strlen(d);
        SetTextAlign(hdc, TA_RIGHT | TA_TOP);
        for (int j = 1; j <= rows; j++) {
            RECT rr = {xstart1 - ad.xstart + 1, (j - 1) * tygap + ystart1 - 1, xstart1 + ad.xgridoff + 1,
                       j * tygap + ystart1 - 1};
            if (rr.right <= 0 || !meets(rr, ps.rcPaint))
                continue;
            snprintf(d, sizeof d, "%i", j + sVPos);
            displaybutton(hdc, d, rr, 0, xstart1 + 4 * digits - ad.xstart / 2, rr.top, psi->insrowok);
        }
    }
    // 6. corner
    if (xstart1 + ad.xgridoff > 1) {
        RECT cr = {xstart1 - ad.xstart + 1, ystart1 - tygap - (nlabellines - 1) * tytxtgap - 1,
                   xstart1 + ad.xgridoff + 1, ystart1 - 1};
        SetTextAlign(hdc, TA_CENTER | TA_TOP);
        displaybutton(hdc, "", cr, 0, (cr.left + cr.right) / 2, cr.top, psi->insrowok);
    }
    // 7. grid lines
    SelectObject(hdc, hgraypen);
    {
        int down = nr - sVPos < 100 ? nr - sVPos : 100;
        if (down < 0)
            down = 0;
        int y0 = ystart1 - ad.ygridoff + 1;
        int lastx = xstart2 + 4;
        for (int x : vlines) {
            line(hdc, x, y0, x, y0 + down * tygap);
            if (x > lastx)
                lastx = x;
        }
        int hl = scrrow < nr - sVPos ? scrrow : nr - sVPos;
        for (int j = 1; j <= hl; j++) {
            int y = j * tygap + ystart1 - ad.ygridoff;
            line(hdc, xstart2 + 4, y, lastx, y);
        }
    }
    // 8. release, focus rectangle
    SelectObject(hdc, oldpen);
    SelectObject(hdc, oldbrush);
    DeleteObject(hgraypen);
    DeleteObject(hltgraypen);
    DeleteObject(hblackpen);
    DeleteObject(symfont);
    hgraypen = hltgraypen = hblackpen = 0;
    symfont = 0;
    drawfocusrect(hdc, curcol, currow);
    SetTextAlign(hdc, oldalign);
    // 9. the selection shows inverted except the current cell; inverted here,
    // inside the repainted area, so that parts not repainted keep their look.
    if (hasselection()) {
        RECT rc;
        if (spanrect(curcol, currow, cselx, csely, &rc))
            PatBlt(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, DSTINVERT);
        if (spanrect(curcol, currow, curcol, currow, &rc))
            PatBlt(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, DSTINVERT);
    }
    EndPaint(hwnd, &ps);
}

// --- sizing and scrolling --------------------------------------------------

static void size(HWND hwnd)
{
    if (sizing > 2)
        return;
    sizing++;
    HWND parent = GetParent(hwnd);
    if (parent) {
        RECT pr;
        GetClientRect(parent, &pr);
        int y = baseY * 14 / 8;
        MoveWindow(hwnd, 0, y, pr.right, pr.bottom - y, FALSE);
    }
    InvalidateRect(hwnd, 0, TRUE);
    for (int pass = 0; pass < 2; pass++) {
        clientsize(hwnd);
        computelastcol();
        computescrrow();
        scrcol = getnumcol(hwnd, sHPos + 1);
        if (!Hscr && !Vscr)
            break;
    }
    if (!Hscr)
        sHPos = 0;
    if (!Vscr)
        sVPos = 0;
    ShowScrollBar(hwnd, SB_HORZ, Hscr);
    ShowScrollBar(hwnd, SB_VERT, Vscr);
    clientsize(hwnd);
    computelastcol();
    computescrrow();
    scrcol = getnumcol(hwnd, sHPos + 1);
    if (Hscr)
        SetScrollPos(hwnd, SB_HORZ, sHPos, TRUE);
    if (Vscr)
        SetScrollPos(hwnd, SB_VERT, sVPos, TRUE);
    PostMessageA(hwnd, WM_NCACTIVATE, TRUE, 0);
    sizing--;
}

static void hscroll(HWND hwnd, int code, int thumb)
{
    clientsize(hwnd);
    if (!hscrollto(code, thumb))
        return;
    if (code == SB_ENDSCROLL)
        InvalidateRect(hwnd, 0, TRUE);
    setscrolls(hwnd, scrcol);
    SetScrollPos(hwnd, SB_HORZ, sHPos, TRUE);
}

static void vscroll(HWND hwnd, int code, int thumb)
{
    clientsize(hwnd);
    if (!vscrollto(code, thumb))
        return;
    if (code == SB_ENDSCROLL)
        InvalidateRect(hwnd, 0, TRUE);
    SetScrollPos(hwnd, SB_VERT, sVPos, TRUE);
}

// --- creation and closing --------------------------------------------------

static int measure(const char *text, int len, void *ctx, int *height)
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
    hGridTap = LoadLibraryExA(path, 0, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!hGridTap)
        return;
    HOOKPROC proc = (HOOKPROC)(void *)GetProcAddress(hGridTap, "ARRAYHOOKPROC");
    GridTapSetup setup = (GridTapSetup)(void *)GetProcAddress(hGridTap, "GRIDTAP");
    if (proc && setup)
        hArrayHook = SetWindowsHookExA(WH_GETMESSAGE, proc, hGridTap, GetCurrentThreadId());
    if (!hArrayHook) {
        FreeLibrary(hGridTap);
        hGridTap = 0;
        return;
    }
    setup(hEditWnd, hArrayHook);
}

static void removehook()
{
    if (hArrayHook)
        UnhookWindowsHookEx(hArrayHook);
    hArrayHook = 0;
    if (hGridTap)
        FreeLibrary(hGridTap);
    hGridTap = 0;
}

static int create(HWND hwnd)
{
    hGridWnd = 0;
    if (screen < 1 || screen >= MAXSCREENS || SI[screen].ncontrols < 1)
        return -1;
    hGridWnd = hwnd;
    hEditWnd = hUnitsWnd = 0;
    gridbegin(screen);
    BeforeInitScreen(hwnd, screen);
    if (!hGridWnd)
        return -1;
    baseY = HIWORD(GetDialogBaseUnits());
    shiftdown = ctldown = mbdown = 0;
    int n = gridncontrols(), nr = gridnrows();

    // The snapshot that Restore goes back to.
    tarray.assign(n + 1, std::vector<std::string>());
    for (int c = 1; c <= n; c++) {
        char value[MAXVALUE + 1];
        int len = psi->CI[c].length;
        if (isunits(c)) {
            GetField(gridscreen, c, inst(), value);
            if (len >= 0 && (int)strlen(value) > len)
                value[len] = 0;
            tarray[c].push_back(value);
        } else {
            for (int r = 1; r <= nr; r++) {
                cellvalue(c, r, value);
                if (len >= 0 && (int)strlen(value) > len)
                    value[len] = 0;
                tarray[c].push_back(value);
            }
        }
    }

    HDC hdc = GetDC(hwnd);
    measurecolumns(measure, hdc);
    SetWindowTextA(hwnd, MemText(psi->screentitle));

    curcol = currow = 1;
    bool found = false;
    for (int r = 1; r <= nr && !found; r++)
        for (int c = 1; c <= n && !found; c++)
            if (available(c, r)) {
                curcol = c;
                currow = r;
                found = true;
            }

    setorigins();
    fitlabelline(measure, hdc);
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
        hUnitsWnd = makecombo(hwnd, IDC_UNITS, 0, 3 * kBaseY / 8, comboshown(w2), DY(7 * tygap + 4));
        if (hUnitsWnd) {
            char value[MAXVALUE + 1];
            loadcombolist(psi->CI[u].combolist, hUnitsWnd);
            unitsvalue(u, value);
            selectprefix(hUnitsWnd, value);
        }
    }
    settext(hwnd);
    computelastcol();
    cselx = oldcol = curcol;
    csely = oldrow = currow;
    InitializeScreen(hwnd, screen);
    if (!hGridWnd)
        return 0;
    // A choice list built from other screens holds its choices from the
    // moment the grid opens.
    refillchoices();
    installhook();
    return 0;
}

static void close(HWND hwnd, WPARAM wParam)
{
    if (wParam == 0) {
        int f = 0, r = 0;
        CheckScreen(hwnd, gridscreen, 1, &f, &r);
        if (failedcheck != 0)
            return;
    }
    HWND e = hEditWnd, u = hUnitsWnd;
    hEditWnd = hUnitsWnd = 0;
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
    if (msg != WM_CREATE && msg != WM_NCCREATE && hwnd != hGridWnd && msg != WM_NCDESTROY)
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    LRESULT result = 0;
    switch (msg) {
    case WM_CREATE:
        return create(hwnd);
    case WM_DESTROY:
        tarray.clear();
        removehook();
        hGridWnd = 0;
        hEditWnd = hUnitsWnd = 0;
        mbdown = 0;
        return 0;
    case WM_CLOSE:
        close(hwnd, wParam);
        return 0;
    case WM_SIZE:
        size(hwnd);
        break;
    case WM_PAINT:
        paint(hwnd);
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
        if ((HWND)lParam == hEditWnd && hEditWnd) {
            SetBkColor((HDC)wParam, GetSysColor(COLOR_WINDOW));
            SetTextColor((HDC)wParam, GetSysColor(COLOR_WINDOWTEXT));
            return (LRESULT)GetSysColorBrush(COLOR_WINDOW);
        }
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_SETFOCUS:
        // A box or dialog that closes gives the focus back to the edit line
        // (a choice line takes it only when the user activates it).
        if (!ischoice(curcol))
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
            Display_Hints(hwnd, gridscreen, curcol, currow);
            break;
        case IDM_RESTORE:
            restore(hwnd);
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
        mbdown = 0;
        if (GetCapture() == hwnd)
            ReleaseCapture();
        break;
    case WM_CAPTURECHANGED:
        // A dialog or another window took the mouse: the drag is over.
        mbdown = 0;
        break;
    case WM_LBUTTONDBLCLK:
        dblclk(hwnd, lParam);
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
    if (hGridWnd)
        curr_control = 100L * gridscreen + curcol;
    return result;
}
