// The grid's keys, mouse and selection: moving the current cell and the
// selection corner, and the clicks on the row numbers and the headers.
#include "gridwin.h"

#include <stdio.h>

#include <string>
#include <vector>

#include "arith.h"
#include "array.h"
#include "storage.h"

// --- selection -------------------------------------------------------------

// The visible part of the rectangle spanned by two cells.
bool spanrect(int c1, int r1, int c2, int r2, RECT *out)
{
    // The corners may come in any order, as a selection can stretch up or left: (5,7) and (2,3)
    // become (2,3) and (5,7).
    if (c1 > c2) { int t = c1; c1 = c2; c2 = t; }
    if (r1 > r2) { int t = r1; r1 = r2; r2 = t; }
    // A span of several cells is cut at the first column and row scrolled into view: with sHPos 3
    // and startcol 1 it starts no further left than column 4. A single cell is not moved;
    // cellvisible alone decides about it.
    if (c1 != c2 || r1 != r2) {
        if (c1 < sHPos + startcol)
            c1 = sHPos + startcol;
        if (r1 < sVPos + 1)
            r1 = sVPos + 1;
    }
    // The lower right cell decides: when it is not visible there is no rectangle, and out stays
    // untouched.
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
    // Inverting the same rectangle twice restores it, so one call both shows and removes a
    // highlight. To remove one, the caller has to pass the old corners, before storing new ones.
    PatBlt(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, DSTINVERT);
    ReleaseDC(hwnd, hdc);
    // The mouse paths pass FALSE, as the inversion alone brings their picture up to date.
    if (inval)
        InvalidateRect(hwnd, &rc, TRUE);
}

// The selection spans the current cell and the corner cselx, csely; when both are the same cell,
// nothing beyond it is selected.
bool hasselection() { return Grid.cselx != Grid.curcol || Grid.csely != Grid.currow; }

// --- moves -----------------------------------------------------------------

static void beginmove(HWND hwnd)
{
    // Has to run while curcol, currow and the corner still hold the old span, or the wrong cells
    // would be inverted.
    if (hasselection())
        HighLight(hwnd, Grid.curcol, Grid.currow, Grid.cselx, Grid.csely, TRUE);
    Grid.oldcol = Grid.curcol;
    Grid.oldrow = Grid.currow;
}

static void endmove()
{
    // A plain move drops the selection by putting the corner on the new current cell.
    Grid.cselx = Grid.curcol;
    Grid.csely = Grid.currow;
}

static void movecurrent(HWND hwnd, int key)
{
    int n = gridncontrols(), nr = gridnrows();
    beginmove(hwnd);
    int c = Grid.curcol, r = Grid.currow, wraps = 0;
    switch (key) {
    case VK_TAB:
        if (Grid.shiftdown) {
            // Backwards from column 1 goes to the last column of the row above, and from row 1 to
            // the last row. wraps ends the search after nr line changes, since a grid without an
            // available cell would keep it running for ever.
            do {
                if (--c < 1) {
                    c = n;
                    if (--r < 1)
                        r = nr;
                    wraps++;
                }
            } while (!available(c, r) && wraps < nr);
        } else {
            // The mirror of the above: with 4 columns and 3 rows, Tab at column 4 of row 3 tries
            // column 1 of row 1 next.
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
        // Takes the first available cell of row 1; the bound on c stops the search at the last
        // column.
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
            // Example with 6 rows: from row 2, with rows 3 and 4 grayed, k runs 3, 4, 5 and row 5
            // becomes current. With rows 3 to 6 grayed, k stops at 6, the test after the search
            // fails, and row 2 stays.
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
        // A page is scrrow rows, held at the first row: from row 4 with scrrow 10 this gives -6,
        // hence 1.
        r = Grid.currow - scrrow;
        if (r < 1)
            r = 1;
        break;
    case VK_NEXT:
        r = Grid.currow + scrrow;
        if (r > nr)
            r = nr;
        break;
    }
    Grid.curcol = c;
    Grid.currow = r;
    endmove();
}

static void movecorner(HWND hwnd, int key)
{
    int n = gridncontrols(), nr = gridnrows();
    // Only the corner moves here; the current cell stays as the fixed end of the selection. The
    // moves stop at the edges, where Tab in movecurrent wraps.
    int x = Grid.cselx, y = Grid.csely;
    switch (key) {
    case VK_TAB:
        if (Grid.shiftdown) {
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
            // Home puts the corner on the first column that is neither grayed nor a units column.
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
    // Removes the old highlight with the old corner; the second call draws the new one. When the
    // corner did not move, the two inversions cancel out.
    HighLight(hwnd, Grid.curcol, Grid.currow, Grid.cselx, Grid.csely, TRUE);
    Grid.cselx = x;
    Grid.csely = y;
    HighLight(hwnd, Grid.curcol, Grid.currow, Grid.cselx, Grid.csely, TRUE);
}

// Shift and Ctrl as the keyboard holds them while the key or click is
// handled: a flag kept from key-down to key-up stays set when the key-up
// went to a box.
void readmodifiers()
{
    // The sign bit tells that the key is down. The low bit is the toggle state, so a test for
    // nonzero would be wrong.
    Grid.shiftdown = GetKeyState(VK_SHIFT) < 0;
    Grid.ctldown = GetKeyState(VK_CONTROL) < 0;
}

void keydown(HWND hwnd, int key)
{
    switch (key) {
    case VK_TAB: case VK_RETURN: case VK_PRIOR: case VK_NEXT:
    case VK_END: case VK_HOME: case VK_UP: case VK_DOWN:
        break;
    default:
        return;
    }
    readmodifiers();
    // Has to come before any move, while the edited cell is still the current one; settext follows
    // once the new cell is set.
    gettext(hwnd);
    // Shift on Tab already means backwards, so only Ctrl makes Tab move the corner. For the other
    // moving keys Shift or Ctrl does. Return moves nothing and ends after gettext.
    bool corner = key == VK_TAB ? Grid.ctldown != 0 : key != VK_RETURN && (Grid.shiftdown || Grid.ctldown);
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
void gotofield(HWND hwnd, int c, int r)
{
    refocus();
    // Column 0 stands for no field: a beep, and the current cell stays.
    if (c == 0) {
        MessageBeep(0);
        return;
    }
    int n = gridncontrols(), nr = gridnrows();
    if (c < 1)
        c = 1;
    if (c > n)
        c = n;
    // A units column cannot be the target, so the search goes left: from units column 3 to column
    // 2. If it ends on a units column 1, the next step goes one to the right.
    while (c > 1 && isunits(c))
        c--;
    if (isunits(c) && c < n)
        c++;
    if (r < 1)
        r = 1;
    if (r > nr)
        r = nr;
    // Taken from the old corners, before they are overwritten below, so that the old highlight is
    // repainted away.
    RECT rc;
    if (spanrect(Grid.curcol, Grid.currow, Grid.cselx, Grid.csely, &rc))
        InvalidateRect(hwnd, &rc, TRUE);
    Grid.oldcol = Grid.curcol;
    Grid.oldrow = Grid.currow;
    Grid.curcol = Grid.cselx = c;
    Grid.currow = Grid.csely = r;
    settext(hwnd);
    // An end beyond the text selects all of it, so typing replaces the value.
    if (Grid.hEditWnd)
        SendMessageA(Grid.hEditWnd, EM_SETSEL, 0, 1024);
}

// --- mouse -----------------------------------------------------------------

static void redrawselection(HWND hwnd)
{
    // Puts the highlight back after a dialog; it shows only when the selection is more than the
    // current cell.
    if (cellvisible(Grid.curcol, Grid.currow) && hasselection())
        HighLight(hwnd, Grid.curcol, Grid.currow, Grid.cselx, Grid.csely, TRUE);
}

static void insertordelete(HWND hwnd, int r)
{
    // A click on the header corner arrives with row -1 and is handled as row 0, before the first
    // row.
    if (r < 0)
        r = 0;
    // The edit in progress has to be stored before the dialog shifts rows at or above the current
    // one.
    if (r <= Grid.currow)
        gettext(hwnd);
    char rowtext[MAXVALUE + 1];
    // The dialog names the row by the text of its first column when firstgrayed is set, otherwise
    // by its number. Row 0 has no cells to read.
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
    int res = do_insdel(hwnd, rowtext, n, nr, gridscreen, r, gridinst(), psi->maxrows);
    Grid.ctldown = Grid.shiftdown = 0;
    // The grid may have been closed while the dialog was up; then none of its state may be
    // touched.
    if (!Grid.hGridWnd)
        return;
    Grid.oldcol = Grid.curcol;
    Grid.oldrow = Grid.currow;
    if (res == 1 && nr < psi->maxrows) {
        psi->nrows = (short)(nr + 1);
        // The new row comes after row r, so a current row below it moves down with its values: r 2
        // and current row 5 give 6.
        if (r < Grid.currow) {
            Grid.currow++;
            settext(hwnd);
        }
    } else if (res == 2 && nr <= 1) {
        // The grid keeps at least one row.
        for (int c = 1; c <= n && c <= (int)only.size(); c++)
            if (!isunits(c)) {
                // SetArrayField is handed a writable copy of the kept text.
                char value[MAXVALUE + 1];
                snprintf(value, sizeof value, "%s", only[c - 1].c_str());
                SetArrayField(gridscreen, c, gridinst(), 1, value);
            }
        MessageBeep(0);
        settext(hwnd);
    } else if (res == 2) {
        psi->nrows = (short)(nr - 1);
        // The current row goes up by one when the deleted row is it or lies above it: of 5 rows,
        // deleting 3 turns current row 5 into 4. Row 1 stays 1.
        if (Grid.currow >= r && Grid.currow > 1)
            Grid.currow--;
        if (Grid.currow > nr - 1)
            Grid.currow = nr - 1;
        settext(hwnd);
    }
    if (res == 1 || res == 2) {
        // The selection corner may not point past the last row after a deletion.
        if (Grid.csely > gridnrows())
            Grid.csely = gridnrows();
        // Posted, so it is handled only after this function has finished with the new row count.
        PostMessageA(hwnd, WM_SIZE, 0, 0);
        InvalidateRect(hwnd, 0, TRUE);
    }
    redrawselection(hwnd);
    restorefocus();
}

static void rowarith(HWND hwnd, int c)
{
    if (c == Grid.curcol)
        gettext(hwnd);
    char label[MAXVALUE + 1];
    labeltext(c, label, sizeof label, 0);
    // Kept from before the arithmetic so that changedcellrules can tell which cells it changed.
    std::vector<std::string> before = cellvalues();
    int res = do_arith(hwnd, label, gridnrows(), gridscreen, c, gridinst());
    if (!Grid.hGridWnd)
        return;
    if (res) {
        changedcellrules(hwnd, before);
        // changedcellrules can end with the grid closed as well, so the window is tested a second
        // time.
        if (!Grid.hGridWnd)
            return;
        if (c == Grid.curcol)
            settext(hwnd, false);
        // The repaint covers the whole column from row 1 to the last, as the arithmetic may have
        // changed any row of it.
        GRect a = xytorect(c, 1), b = xytorect(c, gridnrows());
        RECT rc = {a.left, a.top, a.right, b.bottom};
        InvalidateRect(hwnd, &rc, TRUE);
    }
    redrawselection(hwnd);
    Grid.ctldown = Grid.shiftdown = 0;
    restorefocus();
}

void lbuttondown(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    int c, r;
    Whereami(LOWORD(lParam), HIWORD(lParam), &c, &r);
    bool data = cellvisible(c, r);
    // Only a press on a visible cell starts a drag. The capture keeps the mouse messages coming
    // when the pointer leaves the window.
    if (data) {
        Grid.mbdown = 1;
        SetCapture(hwnd);
    }
    readmodifiers();
    if (Grid.shiftdown || Grid.ctldown || (wParam & (MK_SHIFT | MK_CONTROL))) {
        // With Shift or Ctrl the hit cell becomes the corner and the current cell stays. The old
        // span is inverted back before the new one is drawn and stored.
        if (data && cellvisible(Grid.curcol, Grid.currow) && (c != Grid.cselx || r != Grid.csely)) {
            HighLight(hwnd, Grid.curcol, Grid.currow, Grid.cselx, Grid.csely, FALSE);
            HighLight(hwnd, Grid.curcol, Grid.currow, c, r, FALSE);
            Grid.cselx = c;
            Grid.csely = r;
        }
        return;
    }
    // -1 marks the row numbers in c and the headers in r. Where both are -1 the row numbers win,
    // as they are tested first.
    if (c == -1) {
        insertordelete(hwnd, r);
        return;
    }
    if (r == -1) {
        rowarith(hwnd, c);
        return;
    }
    // A grayed cell cannot become current, so such a click leaves cell and selection alone.
    if (c < 1 || r < 1 || cellgrayed(c, r))
        return;
    if (cellvisible(Grid.curcol, Grid.currow) && !psi->CI[Grid.curcol].grayed && hasselection())
        HighLight(hwnd, Grid.curcol, Grid.currow, Grid.cselx, Grid.csely, FALSE);
    // Runs before curcol and currow change, so the edited text goes to the cell being left.
    gettext(hwnd);
    Grid.oldcol = Grid.curcol;
    Grid.oldrow = Grid.currow;
    Grid.curcol = Grid.cselx = c;
    Grid.currow = Grid.csely = r;
    settext(hwnd);
}

void mousemove(HWND hwnd, LPARAM lParam)
{
    if (!Grid.mbdown)
        return;
    int c, r;
    Whereami(LOWORD(lParam), HIWORD(lParam), &c, &r);
    // Nothing is drawn while the pointer stays in the corner cell; only entering another visible
    // cell moves the highlight.
    if (cellvisible(c, r) && (c != Grid.cselx || r != Grid.csely)) {
        HighLight(hwnd, Grid.curcol, Grid.currow, Grid.cselx, Grid.csely, FALSE);
        HighLight(hwnd, Grid.curcol, Grid.currow, c, r, FALSE);
        Grid.cselx = c;
        Grid.csely = r;
    }
}

void doubleclick(HWND hwnd, LPARAM lParam)
{
    int c, r;
    Whereami(LOWORD(lParam), HIWORD(lParam), &c, &r);
    if (c < 1 || r < 1 || cellgrayed(c, r))
        return;
    // The first press made the hit cell current, unless Shift or Ctrl made
    // it a corner of the selection: then the current cell is another one.
    if (c != Grid.curcol || r != Grid.currow)
        return;
    if (ischeck(c)) {
        SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDC_EDITLINE, 0), 0);
    } else if (ischoice(c) && Grid.hEditWnd) {
        LRESULT n = SendMessageA(Grid.hEditWnd, CB_GETCOUNT, 0, 0);
        if (n >= 1) {
            LRESULT i = SendMessageA(Grid.hEditWnd, CB_GETCURSEL, 0, 0);
            // Steps to the next choice and wraps: of 3 items, 0 gives 1 and 2 gives 0; no choice
            // yet also gives 0.
            i = (i == CB_ERR || i >= n - 1) ? 0 : i + 1;
            SendMessageA(Grid.hEditWnd, CB_SETCURSEL, (WPARAM)i, 0);
            // CB_SETCURSEL sends no change notice, so the edit is marked by hand before gettext
            // runs.
            Grid.touched = 1;
            gettext(hwnd);
            Grid.oldrow = Grid.currow;
            graycell(hwnd, Grid.curcol, Grid.currow);
        }
    }
}
