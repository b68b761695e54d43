// Drawing the grid: painting, the scroll bars, scrolling and the window's
// place below the button bar.
#include "gridwin.h"

#include <stdio.h>
#include <string.h>

#include "storage.h"

// --- scroll bars -----------------------------------------------------------

static void setscrolls(HWND hwnd, int n)
{
    int hmax, vmax;
    scrollranges(n, &hmax, &vmax);
    SetScrollRange(hwnd, SB_HORZ, 0, hmax, FALSE);
    SetScrollRange(hwnd, SB_VERT, 0, vmax, FALSE);
}

void clientsize(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    gridclientw = rc.right;
    gridclienth = rc.bottom;
}

int getnumcol(HWND hwnd, int p)
{
    clientsize(hwnd);
    int n = numcolcount(p);
    setscrolls(hwnd, n);
    return n;
}

void ifoffscreen(HWND hwnd)
{
    clientsize(hwnd);
    int moved = offscreenmove(Grid.curcol, Grid.currow);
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

// --- painting --------------------------------------------------------------

static void drawline(HDC hdc, int x1, int y1, int x2, int y2)
{
    MoveToEx(hdc, x1, y1, 0);
    LineTo(hdc, x2, y2);
}

static void displaybutton(HDC hdc, const char *text, RECT rc, int grayedtext, int textx, int texty, int enabled)
{
    (void)texty;
    COLORREF oldcolor = SetTextColor(hdc, grayedtext ? RGB(128, 128, 128) : RGB(0, 0, 0));
    UINT align = GetTextAlign(hdc);
    HGDIOBJ oldpen = SelectObject(hdc, enabled ? Grid.hwhitepen : Grid.hltgraypen);
    Rectangle(hdc, rc.left + 1, rc.top, rc.right, rc.bottom - 1);
    drawline(hdc, rc.left + 1, rc.top, rc.right - 1, rc.top);
    drawline(hdc, rc.left + 1, rc.top + 1, rc.right - 1, rc.top + 1);
    drawline(hdc, rc.left + 1, rc.top, rc.left + 1, rc.bottom - 2);
    drawline(hdc, rc.left + 2, rc.top, rc.left + 2, rc.bottom - 2);
    SelectObject(hdc, Grid.hgraypen);
    drawline(hdc, rc.right - 1, rc.top, rc.right - 1, rc.bottom - 2);
    drawline(hdc, rc.right - 2, rc.top + 1, rc.right - 2, rc.bottom - 2);
    drawline(hdc, rc.left + 1, rc.bottom - 2, rc.right - 1, rc.bottom - 2);
    drawline(hdc, rc.left + 2, rc.bottom - 3, rc.right - 2, rc.bottom - 3);
    SelectObject(hdc, Grid.hblackpen);
    drawline(hdc, rc.left + 1, rc.top - 1, rc.right, rc.top - 1);
    drawline(hdc, rc.left, rc.top, rc.left, rc.bottom - 1);
    drawline(hdc, rc.right, rc.top, rc.right, rc.bottom - 2);
    drawline(hdc, rc.left + 1, rc.bottom - 1, rc.right - 1, rc.bottom - 1);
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

static bool overlaps(const RECT &a, const RECT &b)
{
    RECT t;
    return IntersectRect(&t, &a, &b) != 0;
}

void paintgrid(HWND hwnd)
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
            snprintf(text, sizeof text, "%s %d of %d", of, gridinst(), psi->jumpmax);
        else
            snprintf(text, sizeof text, "%d of %d", gridinst(), psi->jumpmax);
        SIZE sz;
        GetTextExtentPoint32A(hdc, text, (int)strlen(text), &sz);
        TextOutA(hdc, gridclientw - sz.cx - 6, 4, text, (int)strlen(text));
    }
    // 2. label line
    {
        char label[300];
        labeltext(Grid.curcol, label, sizeof label, 1);
        snprintf(text, sizeof text, "%s (%d):", label, Grid.currow);
        RECT lr = {0, 10, tmax + xstart2 + editlineoff() - 4, tygap + 10};
        DrawTextA(hdc, text, -1, &lr, DT_RIGHT | DT_EXPANDTABS | DT_NOPREFIX | DT_SINGLELINE);
    }
    // 3. drawing objects
    LOGFONTA lf = {};
    lf.lfHeight = DY(tygap - 1);
    lf.lfCharSet = SYMBOL_CHARSET;
    strcpy(lf.lfFaceName, "symbol");
    Grid.symfont = CreateFontIndirectA(&lf);
    HGDIOBJ oldbrush = SelectObject(hdc, GetStockObject(LTGRAY_BRUSH));
    Grid.hwhitepen = (HPEN)GetStockObject(WHITE_PEN);
    Grid.hgraypen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    Grid.hltgraypen = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    Grid.hblackpen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ oldpen = SelectObject(hdc, Grid.hwhitepen);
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
        if (overlaps(hr, ps.rcPaint)) {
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
            if (!overlaps(cr, ps.rcPaint))
                continue;
            char value[MAXVALUE + 1];
            cellvalue(c, row, value);
            HRGN clip = CreateRectRgn(cr.left, cr.top, cr.right, cr.bottom);
            ExtSelectClipRgn(hdc, clip, RGN_AND);
            DeleteObject(clip);
            bool gray = !frozen && (f.grayed || IsCellGrayed(gridscreen, c, row));
            if (gray) {
                SelectObject(hdc, Grid.hltgraypen);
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
                    HGDIOBJ of = SelectObject(hdc, Grid.symfont);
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
                        HGDIOBJ op = SelectObject(hdc, Grid.hblackpen);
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
            if (rr.right <= 0 || !overlaps(rr, ps.rcPaint))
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
    SelectObject(hdc, Grid.hgraypen);
    {
        int down = nr - sVPos < 100 ? nr - sVPos : 100;
        if (down < 0)
            down = 0;
        int y0 = ystart1 - ad.ygridoff + 1;
        int lastx = xstart2 + 4;
        for (int x : vlines) {
            drawline(hdc, x, y0, x, y0 + down * tygap);
            if (x > lastx)
                lastx = x;
        }
        int hl = scrrow < nr - sVPos ? scrrow : nr - sVPos;
        for (int j = 1; j <= hl; j++) {
            int y = j * tygap + ystart1 - ad.ygridoff;
            drawline(hdc, xstart2 + 4, y, lastx, y);
        }
    }
    // 8. release, focus rectangle
    SelectObject(hdc, oldpen);
    SelectObject(hdc, oldbrush);
    DeleteObject(Grid.hgraypen);
    DeleteObject(Grid.hltgraypen);
    DeleteObject(Grid.hblackpen);
    DeleteObject(Grid.symfont);
    Grid.hgraypen = Grid.hltgraypen = Grid.hblackpen = 0;
    Grid.symfont = 0;
    drawfocusrect(hdc, Grid.curcol, Grid.currow);
    SetTextAlign(hdc, oldalign);
    // 9. the selection shows inverted except the current cell; inverted here,
    // inside the repainted area, so that parts not repainted keep their look.
    if (hasselection()) {
        RECT rc;
        if (spanrect(Grid.curcol, Grid.currow, Grid.cselx, Grid.csely, &rc))
            PatBlt(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, DSTINVERT);
        if (spanrect(Grid.curcol, Grid.currow, Grid.curcol, Grid.currow, &rc))
            PatBlt(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, DSTINVERT);
    }
    EndPaint(hwnd, &ps);
}

// --- size and scrolling ----------------------------------------------------

void sizegrid(HWND hwnd)
{
    if (Grid.sizedepth > 2)
        return;
    Grid.sizedepth++;
    HWND parent = GetParent(hwnd);
    if (parent) {
        RECT pr;
        GetClientRect(parent, &pr);
        int y = Grid.baseY * 14 / 8;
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
    Grid.sizedepth--;
}

void hscroll(HWND hwnd, int code, int thumb)
{
    clientsize(hwnd);
    if (!hscrollto(code, thumb))
        return;
    if (code == SB_ENDSCROLL)
        InvalidateRect(hwnd, 0, TRUE);
    setscrolls(hwnd, scrcol);
    SetScrollPos(hwnd, SB_HORZ, sHPos, TRUE);
}

void vscroll(HWND hwnd, int code, int thumb)
{
    clientsize(hwnd);
    if (!vscrollto(code, thumb))
        return;
    if (code == SB_ENDSCROLL)
        InvalidateRect(hwnd, 0, TRUE);
    SetScrollPos(hwnd, SB_VERT, sVPos, TRUE);
}
