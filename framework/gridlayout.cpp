// window-free: layout arithmetic of the grid editor (widths, origins, scroll
// limits, cell rectangles, hit tests).
#include "gridlayout.h"

#include <stdio.h>
#include <string.h>

// Computes where the grid's columns, rows and cells lie in pixels, which part of them is scrolled
// into view, and which cell a mouse point hits. The results stay in module variables that later
// steps read, so order matters: gridbegin picks the screen, measurecolumns sets the widths,
// setorigins and fitlabelline build on those, and computescrrow and computelastcol need the
// origins and the client size. Scrolling then changes sHPos and sVPos, from which xytorect and
// Whereami convert between cells and pixels. The first visible field is sHPos + startcol, the
// first visible row sVPos + 1.
ScreenInfo *psi = 0;
int gridscreen = 0;
int txgap[MAXCONTROLS];
int tmax, nlabellines = 1, tytxtgap, tygap, ystart1, xstart1, xstart2;
int firstgrayed, oneunit, startcol = 1, sHPos, sVPos, scrcol, scrrow, lastcol;
int Hscr, Vscr, gridclientw, gridclienth;

void gridbegin(int s)
{
    // An unusable number falls back to entry 0 of SI, so psi is not null after this call.
    if (s < 1 || s >= MAXSCREENS)
        s = 0;
    gridscreen = s;
    psi = &SI[s];
    memset(txgap, 0, sizeof txgap);
    tmax = 0;
    nlabellines = 1;
    tytxtgap = 16;
    tygap = ad.ygap;
    ystart1 = ad.ystart;
    xstart1 = xstart2 = ad.xstart;
    firstgrayed = oneunit = 0;
    startcol = 1;
    sHPos = sVPos = scrcol = scrrow = lastcol = 0;
    Hscr = Vscr = 0;
}

int gridncontrols()
{
    if (!psi)
        return 0;
    int n = psi->ncontrols;
    if (n < 0)
        return 0;
    return n > MAXCONTROLS - 1 ? MAXCONTROLS - 1 : n;
}

int gridnrows()
{
    if (!psi)
        return 1;
    int n = psi->nrows, m = psi->maxrows;
    if (m < 1)
        m = 1;
    if (n > m)
        n = m;
    return n < 1 ? 1 : n;
}

// Bounds check shared by the column tests: null outside 1..gridncontrols(), which makes those
// tests answer 0 for a stray index and cellgrayed answer 1.
static const ControlInfo *field(int c)
{
    if (!psi || c < 1 || c > gridncontrols())
        return 0;
    return &psi->CI[c];
}

int isunits(int c)
{
    const ControlInfo *f = field(c);
    return f && f->controltype == 9;
}

int colwidth(int c)
{
    return field(c) ? txgap[c] : 0;
}

int cellgrayed(int c, int r)
{
    const ControlInfo *f = field(c);
    if (!f)
        return 1;
    if (f->grayed)
        return 1;
    return r >= 1 && r <= gridnrows() && IsCellGrayed(gridscreen, c, r) ? 1 : 0;
}

int available(int c, int r)
{
    return field(c) && !isunits(c) && !cellgrayed(c, r);
}

int ischoice(int c)
{
    const ControlInfo *f = field(c);
    return f && f->controltype == 3;
}

int ischeck(int c)
{
    const ControlInfo *f = field(c);
    return f && f->controltype == 4;
}

int isnumeric(int c)
{
    const ControlInfo *f = field(c);
    return f && f->controltype != 3 && f->fieldtype != 0;
}

int arithcolumn(int c)
{
    const ControlInfo *f = field(c);
    return f && psi->arithok && f->fieldtype != 0 && f->fieldtype != 3 && !f->grayed;
}

int ischecked(const char *v)
{
    return v && (v[0] == 'T' || v[0] == 't' || v[0] == 'Y' || v[0] == 'y') && v[1] == 0;
}

void measurecolumns(GridMeasure measure, void *ctx)
{
    int n = gridncontrols();
    int h = tytxtgap;
    nlabellines = 1;
    tmax = 0;
    for (int c = 1; c <= n; c++) {
        const ControlInfo *f = &psi->CI[c];
        if (f->controltype == 9) {
            txgap[c] = 0;
            continue;
        }
        txgap[c] = ad.xgap;
        const char *label = MemText(f->label);
        int lines = 0;
        const char *p = label;
        for (;;) {
            const char *e = strchr(p, '\n');
            int len = e ? (int)(e - p) : (int)strlen(p);
            int w = measure(p, len, ctx, &h) + 10;
            if (w > txgap[c])
                txgap[c] = w;
            lines++;
            if (!e)
                break;
            p = e + 1;
        }
        if (lines > nlabellines)
            nlabellines = lines;
        // Taken before the field length is considered, so tmax reflects labels and xgap but not
        // long values.
        if (txgap[c] > tmax)
            tmax = txgap[c];
        if (f->fieldtype != 3) {
            const char *sample = (f->controltype == 3 || f->controltype == 4 || f->fieldtype == 0) ? "M" : "0";
            int w = measure(sample, 1, ctx, &h) * (f->length > 0 ? f->length : 0);
            if (w > txgap[c])
                txgap[c] = w;
        }
    }
    if (tmax < ad.xgap)
        tmax = ad.xgap;
    tytxtgap = h;
    tygap = ad.ygap;
    ystart1 = ad.ystart + (nlabellines - 1) * tytxtgap;
}

void setorigins()
{
    int n = gridncontrols();
    if (n >= 1 && psi->CI[1].grayed) {
        firstgrayed = 1;
        // xytorect adds ad.xgridoff back, so the frozen column starts at pixel 0 and the scrolling
        // columns at txgap[1].
        xstart1 = -ad.xgridoff;
        xstart2 = txgap[1] - ad.xgridoff;
        oneunit = isunits(2);
        startcol = oneunit ? 3 : 2;
    } else {
        firstgrayed = 0;
        xstart1 = xstart2 = ad.xstart;
        oneunit = isunits(1);
        startcol = oneunit ? 2 : 1;
    }
    sHPos = sVPos = 0;
}

int editlineoff() { return firstgrayed ? 0 : 22; }

void fitlabelline(GridMeasure measure, void *ctx)
{
    int n = gridncontrols();
    char rows[24];
    snprintf(rows, sizeof rows, " (%d):", psi && psi->maxrows > 1 ? psi->maxrows : 1);
    for (int c = 1; c <= n; c++) {
        if (isunits(c))
            continue;
        char line[300];
        snprintf(line, sizeof line, "%s%s", MemText(psi->CI[c].label), rows);
        for (char *p = line; *p; p++)
            if (*p == '\n' || *p == '\r')
                *p = ' ';
        int h = 0;
        int w = measure(line, (int)strlen(line), ctx, &h);
        // The label line's rectangle ends 4 pixels before the edit line.
        int need = w + 4 - xstart2 - editlineoff() + 4;
        if (need > tmax)
            tmax = need;
    }
}

void computescrrow()
{
    // Integer division leaves out a partly visible row: (310 - 60) / 20 gives 12.
    scrrow = tygap > 0 ? (gridclienth - ystart1) / tygap : 0;
    if (scrrow < 0)
        scrrow = 0;
}

void computelastcol()
{
    int n = gridncontrols();
    int avail = gridclientw - xstart2;
    if (n < 1) {
        lastcol = 0;
        return;
    }
    // Adds widths from the right until they reach the available width, then steps back one column.
    // With ten 100-pixel columns, startcol 1 and 350 pixels, the sum reaches 400 at lastcol 6,
    // which becomes 7: from there fields 8 to 10 fill the view.
    lastcol = n - 1;
    int sum = colwidth(n);
    while (sum < avail && lastcol > 0) {
        lastcol--;
        sum += colwidth(lastcol + 1);
    }
    if (sum >= avail) {
        lastcol++;
        if (isunits(lastcol + 1))
            lastcol++;
        // Turns a field number into a scroll position, since the first visible field is position
        // plus startcol.
        lastcol -= startcol - 1;
    }
    if (lastcol < 0)
        lastcol = 0;
}

// p is the scroll position plus 1. A column that touches or crosses the right edge ends the count
// and is left out: at 100 pixels each and 350 available, the fourth brings the sum to 400 and the
// result is 3.
int numcolcount(int p)
{
    int n = gridncontrols();
    int avail = gridclientw - xstart2;
    int first = p + startcol - 1;
    int sum = 0, count = 0, reached = 0;
    for (int c = first; c <= n && c >= 1; c++) {
        sum += colwidth(c);
        count++;
        if (sum >= avail) {
            reached = 1;
            break;
        }
    }
    if (reached)
        count--;
    if (firstgrayed && p > startcol && count > 0 && isunits(first + count - 1))
        count--;
    return count < 0 ? 0 : count;
}

void scrollranges(int n, int *hmax, int *vmax)
{
    int nc = gridncontrols(), nr = gridnrows();
    Hscr = n < nc - firstgrayed;
    *hmax = 0;
    if (Hscr)
        *hmax = lastcol > 0 ? lastcol : nc - n;
    Vscr = scrrow < nr;
    *vmax = Vscr ? nr - scrrow : 0;
}

// Used for x as well as y: cells scrolled far away stay within -5000..5000 instead of growing with
// the table.
static long clampy(long v)
{
    if (v < -5000)
        return -5000;
    return v > 5000 ? 5000 : v;
}

GRect xytorect(int c, int r)
{
    GRect rc;
    long top, bottom;
    // With ystart1 60, tygap 20 and sVPos 3, row 5 runs from 60 + 20 - 1 = 79 to 60 + 40 - 1 = 99.
    // Row sVPos itself gives the header band, whose top reaches up over the extra label lines.
    if (r > sVPos)
        top = ystart1 + (long)(r - sVPos - 1) * tygap - 1;
    else
        top = ystart1 + (long)(r - sVPos - 1) * tygap - 1 - (long)(nlabellines - 1) * tytxtgap;
    bottom = ystart1 + (long)(r - sVPos) * tygap - 1;
    rc.top = (int)clampy(top);
    rc.bottom = (int)clampy(bottom);

    long left, right;
    if ((c <= sHPos + 1 && firstgrayed) || c <= startcol) {
        if (c < sHPos + 1) {
            left = (long)(c - sHPos - 1) * txgap[1] + xstart1 + ad.xgridoff;
            right = left + txgap[1];
        } else {
            long s = 0;
            for (int k = 1; k <= c - sHPos - 1; k++)
                s += colwidth(k);
            left = xstart1 + s + ad.xgridoff;
            right = left + colwidth(c - sHPos);
        }
    } else if (c < sHPos + 1) {
        left = (long)(c - sHPos - 1) * txgap[1] + xstart1 + ad.xgridoff;
        right = left + txgap[1];
    } else {
        long s = 0;
        for (int k = sHPos + startcol; k <= c - 1; k++)
            s += colwidth(k);
        left = xstart2 + s + ad.xgridoff;
        right = left + colwidth(c);
    }
    rc.left = (int)clampy(left);
    rc.right = (int)clampy(right);
    return rc;
}

// Settles column and row apart, then corrects the pair. Along the way -1 means the row-number
// column or the header band and 0 means no target; step 8 replaces a 0 by the nearest visible
// column or row.
GRect Whereami(unsigned ux, unsigned uy, int *pcol, int *prow)
{
    long x = ux, y = uy;
    int n = gridncontrols(), nr = gridnrows();
    int col, row;
    int first = sHPos + startcol;

    // 1. column
    long edge = xstart2;
    if (x < xstart2) {
        col = x >= xstart2 - colwidth(first) ? -1 : 0;
    } else {
        int f = first;
        while (f <= n && edge < x) {
            edge += colwidth(f);
            f++;
        }
        col = f - 1;
    }
    // 2. row
    if (y < ystart1) {
        if (y >= ystart1 - tygap - (long)(nlabellines - 1) * tytxtgap) {
            row = -1;
        } else {
            row = 0;
            if (col == -1)
                col = 0;
        }
    } else {
        // With ystart1 60, tygap 20 and sVPos 3, y = 105 gives 3 + 45 / 20 + 1 = row 6.
        row = sVPos + (int)((y - ystart1) / (tygap > 0 ? tygap : 1)) + 1;
    }
    // 3. the row-number column only where rows may be inserted
    if (col == -1 && !psi->insrowok) {
        col = 0;
        if (row == -1)
            row = 0;
    }
    // 4. a header click counts only on a column that offers arithmetic
    if (row == -1 && col != -1 && !arithcolumn(col))
        row = 0;
    // 5. nor right of the last column
    if (row == -1 && col > 0) {
        // The true right edge has to be summed here, because the loop in step 1 stops at the last
        // field however far right x is.
        long last = xstart2;
        for (int f = first; f <= n; f++)
            last += colwidth(f);
        if (x > last)
            row = 0;
    }
    // 6.
    if (col > n)
        col = n;
    if (col >= 1 && isunits(col))
        col--;
    // 7.
    if (row > nr) {
        row = nr;
        if (col == -1)
            col = 0;
    }
    // 8. nothing lands nowhere: the nearest visible cell
    if (col != -1 && col <= sHPos)
        col = first;
    if (row != -1 && row <= sVPos)
        row = sVPos + 1;
    if (col > n)
        col = n;
    *pcol = col;
    *prow = row;
    return xytorect(col, row);
}

int cellvisible(int c, int r)
{
    return c > sHPos + startcol - 1 && r > sVPos;
}

int hscrollto(int code, int thumb)
{
    int n = gridncontrols();
    int k;
    switch (code) {
    case GSB_LINEUP:
        k = isunits(sHPos + startcol - 1);
        if (sHPos > k)
            sHPos -= 1 + k;
        else
            sHPos = 0;
        break;
    case GSB_LINEDOWN:
        k = isunits(sHPos + startcol + 1);
        sHPos += 1 + k;
        if (sHPos > lastcol)
            sHPos = lastcol;
        break;
    case GSB_PAGEUP: {
        int p = sHPos;
        int guard = 0;
        // Steps back one column at a time until the old first column lies just past the view,
        // counting anew since widths differ. With three equal columns in view and p = 7 it stops
        // at 4, where 4 + 3 no longer exceeds 7.
        do {
            if (sHPos <= 0)
                break;
            sHPos--;
            scrcol = numcolcount(sHPos + 1);
        } while (((sHPos > 0 && sHPos + scrcol > p) || isunits(sHPos + startcol)) && ++guard < 1000);
        break;
    }
    case GSB_PAGEDOWN:
        k = isunits(sHPos + startcol + scrcol);
        sHPos += scrcol + k;
        if (sHPos > lastcol)
            sHPos = lastcol;
        break;
    case GSB_THUMBPOSITION:
        sHPos = thumb;
        if (isunits(sHPos + startcol)) {
            k = isunits(sHPos + startcol + 1);
            sHPos += 1 + k;
            if (sHPos > n - scrcol)
                sHPos = n - scrcol;
        }
        break;
    case GSB_ENDSCROLL:
        break;
    default:
        return 0;
    }
    if (sHPos < 0)
        sHPos = 0;
    // Columns differ in width, so the number in view is counted again for the new position; the
    // next page step relies on it.
    scrcol = numcolcount(sHPos + 1);
    return 1;
}

int vscrollto(int code, int thumb)
{
    // Negative when more rows fit than exist; the final clamp then brings the position to 0.
    int top = gridnrows() - scrrow;
    switch (code) {
    case GSB_LINEUP:
        sVPos--;
        break;
    case GSB_LINEDOWN:
        if (sVPos + 1 <= top)
            sVPos++;
        break;
    case GSB_PAGEUP:
        sVPos -= scrrow;
        break;
    case GSB_PAGEDOWN:
        sVPos += scrrow;
        if (sVPos > top)
            sVPos = top;
        break;
    case GSB_THUMBPOSITION:
        sVPos = thumb;
        break;
    case GSB_ENDSCROLL:
        break;
    default:
        return 0;
    }
    if (sVPos > gridnrows() - 1)
        sVPos = gridnrows() - 1;
    if (sVPos < 0)
        sVPos = 0;
    return 1;
}

int offscreenmove(int curcol, int currow)
{
    int moved = 0;
    int n = gridncontrols(), nr = gridnrows();
    if (curcol <= sHPos + startcol - 1) {
        sHPos = curcol - startcol;
        if (sHPos < 0)
            sHPos = 0;
        scrcol = numcolcount(sHPos + 1);
        moved |= 1;
    }
    if (currow <= sVPos) {
        sVPos = currow - 1;
        if (sVPos < 0)
            sVPos = 0;
        moved |= 2;
    }
    int step = 0, guard = 0;
    // The left side is the last field wholly in view. The view moves right until that reaches
    // curcol, with guard capping the number of steps.
    while ((scrcol + startcol - 1 < n ? scrcol + startcol - 1 : n) + sHPos < curcol && guard++ < MAXCONTROLS) {
        sHPos++;
        while (isunits(sHPos + startcol) && sHPos < n)
            sHPos++;
        scrcol = numcolcount(sHPos + 1);
        step = 1;
    }
    if (step)
        moved |= 1;
    int vis = nr < scrrow ? nr : scrrow;
    if (vis + sVPos < currow) {
        // Row 20 with 12 rows in view gives sVPos 8, so rows 9 to 20 show and the target comes
        // last.
        sVPos = currow - vis;
        moved |= 2;
    }
    return moved;
}
