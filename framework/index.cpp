// The Index dialog: an overview of every screen over the main window, with
// the passes of the repeated groups.  The Index command builds an empty
// template in memory; this procedure creates, places and paints everything.
#include "index.h"

#include "display.h"
#include "globals.h"
#include "hooks.h"
#include "moves.h"
#include "storage.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

// Shows the screens as a scrollable list of buttons and titles, brackets the repeated groups, and
// lets the user open a screen or choose a group's pass. Build prepares groups, then rows, then
// child controls; Draw paints titles, brackets and labels around those controls from the same
// tables. Row positions count from the top of the listing, and Offset(), taken from sVPos, turns
// them into window coordinates. A typed pass is previewed at once through the graying hooks, but
// it reaches the group only when a screen button closes the dialog. expand keeps its value between
// openings.
int expand;
// Receives the typed pass number just before RegrayPass calls the graying hooks.
int curinstcnt;

// Null and text made of spaces alone count as empty; a tab or a line break counts as content.
int empty(const char *buf)
{
    if (!buf)
        return 1;
    for (; *buf; buf++)
        if (*buf != ' ')
            return 0;
    return 1;
}

namespace {

// Layout, in pixels.
const int istart = 10;     // left margin of the first column
const int barwidth = 90;   // one nesting column
const int butwidth = 80;   // a screen button
const int butheight = 25;  // a screen button and a pass edit
const int heightgap = 5;   // gap after each screen's button row
const int tstart = 20;     // between a screen button and its title
const int cstart = 20;     // a field label beyond the title's left edge
const int bottomarea = 40; // below the listing: Cancel and Expand

// One row of the listing: a screen's button row (field 0) or, while
// expanded, one of its field labels.
struct Row {
    int s;
    int field;
    int y;  // top, from the start of the listing
};

// A repeated group as the index shows it: screens first..last, first < last.
struct Group {
    // level is the number of groups that enclose this one, 0 for an outermost group.
    int first, last, level;
};

std::vector<Row> rows;
std::vector<Group> groups;
int nscreens;
int indent[MAXSCREENS];
// jmpto[s] is 1 where a group begins and jmpfrom[s] is 1 where one ends; loopstart[s] is filled
// only for beginnings.
int jmpto[MAXSCREENS];
int jmpfrom[MAXSCREENS];
int loopstart[MAXSCREENS];
int rowof[MAXSCREENS];         // index of the screen's button row
int labelindent[MAXSCREENS][MAXCONTROLS];  // cstart or 2 x cstart
int passshown[MAXSCREENS];     // the pass a pass edit last applied
HWND hScrButton[MAXSCREENS];
HWND hLoopEdit[MAXSCREENS];
HWND hCancel, hExpandBut;
int listheight;  // y after the last row
// Distinct from the grid layout's variables of the same names, since the unnamed namespace keeps
// these local. sVPos is a row index, not a pixel position.
int totrows, scrrow, maxscrrow, sVPos;
int lineheight = 16;
HFONT hLabelFont;
// built holds off commands, scrolling and drawing of the listing until rows and controls exist.
// placing stops Place from re-entering itself when MoveWindow sends WM_SIZE.
bool built, placing;

// Screens are numbered from 1, so the tables hold at most MAXSCREENS - 1 of them.
int ScreenCount()
{
    int n = numofscreens;
    if (n > MAXSCREENS - 1)
        n = MAXSCREENS - 1;
    return n < 0 ? 0 : n;
}

int NControls(int s)
{
    int n = SI[s].ncontrols;
    if (n > MAXCONTROLS - 1)
        n = MAXCONTROLS - 1;
    return n < 0 ? 0 : n;
}

// A field that Expand lists: not a units choice, with a label.
bool Listed(int s, int c)
{
    return SI[s].CI[c].controltype != 9 && !empty(MemText(SI[s].CI[c].label));
}

int VisibleHeight(HWND hWnd)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    return rc.bottom - bottomarea;
}

int RowBottom(int k)
{
    return rows[k].y + (rows[k].field == 0 ? butheight : lineheight);
}

// Top of screen s's block and of the block after it.
int BlockEnd(int s)
{
    return s < nscreens ? rows[rowof[s + 1]].y : listheight;
}

// The last scroll position, at which the final maxscrrow rows fill the view; it is current only
// after CountRows.
int MaxPos()
{
    int m = totrows - maxscrrow;
    return m < 0 ? 0 : m;
}

// Counts the rows and what fits: scrrow from sVPos, maxscrrow at the end.
void CountRows(HWND hWnd)
{
    totrows = (int)rows.size();
    int vis = VisibleHeight(hWnd);
    maxscrrow = 0;
    // Counts backwards from the last row. With five collapsed screens 30 pixels apart and 100
    // pixels of view, the last row ends at 145; the tops at 120, 90 and 60 are near enough, 30 is
    // not, so maxscrrow is 3 and MaxPos() is 2.
    while (maxscrrow < totrows && RowBottom(totrows - 1) - rows[totrows - 1 - maxscrrow].y <= vis)
        maxscrrow++;
    // A window too low for one row still counts one, so that the last row can be reached by
    // scrolling.
    if (maxscrrow < 1 && totrows > 0)
        maxscrrow = 1;
    if (sVPos > MaxPos())
        sVPos = MaxPos();
    if (sVPos < 0)
        sVPos = 0;
    scrrow = 0;
    if (totrows > 0) {
        int off = rows[sVPos].y;
        while (sVPos + scrrow < totrows && RowBottom(sVPos + scrrow) - off <= vis)
            scrrow++;
    }
}

int Offset()
{
    return rows.empty() ? 0 : rows[sVPos].y;
}

// Covers the main window's menu bar and client area.
void Place(HWND hWnd)
{
    HWND main = hWndMain ? hWndMain : GetWindow(hWnd, GW_OWNER);
    if (!main || placing)
        return;
    RECT rc;
    GetClientRect(main, &rc);
    POINT o = {0, 0};
    ClientToScreen(main, &o);
    int menu = GetMenu(main) ? GetSystemMetrics(SM_CYMENU) : 0;
    RECT now;
    GetWindowRect(hWnd, &now);
    int x = o.x, y = o.y - menu, w = rc.right, h = rc.bottom + menu;
    // A window already in place is not moved again, which also keeps WM_SIZE from causing further
    // moves.
    if (now.left == x && now.top == y && now.right - now.left == w && now.bottom - now.top == h)
        return;
    placing = true;
    MoveWindow(hWnd, x, y, w, h, TRUE);
    placing = false;
}

// Needs the jmpto flags from BuildGroups, which also clears loopstart and so must run first.
// Labels start one text line below the title and run down beside the button: with lineheight 16,
// three labels lie at 16, 32 and 48, and the block takes 3 x 16 + 25 + 5 = 78 pixels.
void BuildRows()
{
    rows.clear();
    int y = 0;
    for (int i = 1; i <= nscreens; i++) {
        rowof[i] = (int)rows.size();
        rows.push_back({i, 0, y});
        if (jmpto[i])
            loopstart[i] = y;
        y += lineheight;
        if (expand)
            for (int c = 1; c <= NControls(i); c++)
                if (Listed(i, c)) {
                    rows.push_back({i, c, y});
                    y += lineheight;
                }
        y += butheight + heightgap - lineheight;
    }
    listheight = y;
}

// The label indentation of each field: twice cstart for the fields after a
// group box while they have the kind of the first field after it.
void LabelIndents()
{
    for (int i = 1; i <= nscreens; i++) {
        int groupkind = 0;
        bool after = false;
        for (int c = 1; c <= NControls(i); c++) {
            int kind = SI[i].CI[c].controltype;
            labelindent[i][c] = cstart;
            if (kind == 5) {
                after = true;
                groupkind = 0;
                continue;
            }
            // For fields of kinds 5, 4, 4, 3 the indents are 20, 40, 40, 20: the 3 differs from
            // the first field after the box and ends the run.
            if (after) {
                if (!groupkind)
                    groupkind = kind;
                if (kind == groupkind)
                    labelindent[i][c] = 2 * cstart;
                else
                    after = false;
            }
        }
    }
}

// Groups and nesting: a group counts when the jump of its last screen is
// nonzero and smaller than that screen's number.
void BuildGroups()
{
    groups.clear();
    memset(indent, 0, sizeof indent);
    memset(jmpto, 0, sizeof jmpto);
    memset(jmpfrom, 0, sizeof jmpfrom);
    memset(loopstart, 0, sizeof loopstart);
    for (int i = 1; i <= nscreens; i++) {
        int j = SI[i].jump;
        // If screen 6 jumps to 2 and screen 5 to 3, the groups are 2..6 and 3..5. Screens 3 to 5
        // then get indent 2, and the inner group gets level 1 in the loop below.
        if (j >= 1 && j < i) {
            jmpfrom[i] = 1;
            jmpto[j] = 1;
            for (int k = j; k <= i; k++)
                indent[k]++;
            groups.push_back({j, i, 0});
        }
    }
    for (Group &g : groups)
        for (const Group &o : groups)
            if (&o != &g && o.first <= g.first && g.last <= o.last)
                g.level++;
}

// The group at nesting level l that holds screen s, or 0.
const Group *GroupAt(int s, int l)
{
    for (const Group &g : groups)
        if (g.level == l && g.first <= s && s <= g.last)
            return &g;
    return 0;
}

int EditTop(int last)
{
    // Halfway between the tops of the group's first and last button rows, in listing coordinates;
    // showscreen and Draw subtract Offset() from it.
    return (loopstart[SI[last].jump] + rows[rowof[last]].y) / 2;
}

void EnableButtons(int first, int last)
{
    for (int s = first; s <= last; s++)
        if (hScrButton[s])
            EnableWindow(hScrButton[s], SI[s].display != 0);
}

// Graying of a group's displayed screens for pass v, with no window, so
// that the buttons show at once which screens that pass has.
void RegrayPass(int last, int v)
{
    int first = SI[last].jump;
    for (int s = first; s <= last; s++) {
        // A screen that is not displayed is left to GrayPending; the others have the hook called
        // for each field not already grayed, and for each row on a grid screen.
        if (SI[s].display == 0) {
            GrayPending(s);
            continue;
        }
        for (int c = 1; c <= NControls(s); c++) {
            if (SI[s].CI[c].grayed != 0)
                continue;
            int nrow = 1;
            if (SI[s].screentype == 0) {
                nrow = SI[s].nrows;
                if (nrow > SI[s].maxrows)
                    nrow = SI[s].maxrows;
            }
            for (int r = 1; r <= nrow; r++) {
                // Starts empty for each cell. A pass beyond totalinst is not read from the store,
                // so the hook then gets an empty text.
                char value[MAXVALUE + 1 + 256] = "";
                if (v <= SI[last].totalinst) {
                    if (SI[s].screentype == 0)
                        GetArrayField(s, c, v, r, value);
                    else
                        GetField(s, c, v, value);
                }
                Gray_Display(0, s, c, v, value);
            }
        }
    }
}

// Has to run before the dialog ends, because it reads the edits. Numbers outside 1..totalinst are
// dropped, as is a pass that is already current.
void ApplyPasses()
{
    for (int k = 1; k <= nscreens; k++) {
        if (!hLoopEdit[k])
            continue;
        BOOL ok = FALSE;
        int v = (int)GetDlgItemInt(GetParent(hLoopEdit[k]), IDC_INDEXPASS(k), &ok, FALSE);
        if (ok && v >= 1 && v <= SI[k].totalinst && v != SI[k].curinst)
            SetGroupPass(k, v, 0);
    }
}

void SetScrollBox(HWND hWnd)
{
    SetScrollPos(hWnd, SB_VERT, sVPos, TRUE);
}

void CreateControls(HWND hWnd)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    int top = rc.bottom - 25;
    hCancel = CreateWindowA("BUTTON", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                            rc.right / 3 - 35, top, 70, 25, hWnd, (HMENU)(INT_PTR)IDC_INDEXCANCEL, hInst, 0);
    hExpandBut = CreateWindowA("BUTTON", expand ? "Contract" : "Expand", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                               rc.right * 2 / 3 - 35, top, 70, 25, hWnd, (HMENU)(INT_PTR)IDC_INDEXEXPAND, hInst, 0);
    for (int i = 1; i <= nscreens; i++) {
        char label[32];
        snprintf(label, sizeof label, "Screen %d", i);
        // WS_VISIBLE is left out because showscreen decides which buttons lie wholly in the view
        // and shows those.
        DWORD style = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON | (i == 1 ? WS_GROUP : 0);
        hScrButton[i] = CreateWindowA("BUTTON", label, style, indent[i] * barwidth + istart, rows[rowof[i]].y,
                                      butwidth, butheight, hWnd, (HMENU)(INT_PTR)IDC_INDEXSCREEN(i), hInst, 0);
        if (SI[i].display == 0)
            EnableWindow(hScrButton[i], FALSE);
        if (jmpfrom[i]) {
            hLoopEdit[i] = CreateWindowA("EDIT", "", WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                                         (indent[i] - 1) * barwidth + istart, EditTop(i), 24, butheight, hWnd,
                                         (HMENU)(INT_PTR)IDC_INDEXPASS(i), hInst, 0);
            // Two characters limit a typed pass to 99.
            SendMessageA(hLoopEdit[i], EM_LIMITTEXT, 2, 0);
            passshown[i] = SI[i].curinst;  // its own text changes nothing
            char buf[16];
            snprintf(buf, sizeof buf, "%d", SI[i].curinst);
            SetWindowTextA(hLoopEdit[i], buf);
        }
    }
}

void Build(HWND hWnd)
{
    built = false;
    nscreens = ScreenCount();
    memset(hScrButton, 0, sizeof hScrButton);
    memset(hLoopEdit, 0, sizeof hLoopEdit);
    memset(passshown, 0, sizeof passshown);
    sVPos = 0;

    HDC dc = GetDC(hWnd);
    HFONT dlgfont = (HFONT)SendMessageA(hWnd, WM_GETFONT, 0, 0);
    // WM_GETFONT gives null when the dialog uses the system font, so the stock font stands in for
    // it.
    HGDIOBJ old = SelectObject(dc, dlgfont ? (HGDIOBJ)dlgfont : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA tm;
    if (GetTextMetricsA(dc, &tm))
        lineheight = tm.tmHeight + tm.tmExternalLeading;
    SelectObject(dc, old);
    ReleaseDC(hWnd, dc);
    if (lineheight < 1)
        lineheight = 16;

    LOGFONTA lf;
    memset(&lf, 0, sizeof lf);
    GetObjectA(dlgfont ? (HGDIOBJ)dlgfont : GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
    // The label font keeps the dialog font's size but takes normal weight and its own face;
    // WM_DESTROY deletes it.
    lf.lfWeight = 400;
    lstrcpynA(lf.lfFaceName, "Helv", LF_FACESIZE);
    hLabelFont = CreateFontIndirectA(&lf);

    // The order is fixed: rows need the group flags, and controls need both the rows and the
    // nesting depth.
    BuildGroups();
    LabelIndents();
    BuildRows();
    CreateControls(hWnd);
    // Set before showscreen, which returns at once while built is false.
    built = true;

    // The open screen's row in the middle.
    CountRows(hWnd);
    if (screen >= 1 && screen <= nscreens) {
        // Puts half the visible rows above the open screen: row 20 with 10 rows in view gives
        // position 15, then held to 0..MaxPos().
        sVPos = rowof[screen] - scrrow / 2;
        if (sVPos > MaxPos())
            sVPos = MaxPos();
        if (sVPos < 0)
            sVPos = 0;
    }
    showscreen(hWnd);
    SetScrollBox(hWnd);

    // A disabled button cannot take the focus, so Cancel gets it when the open screen is not
    // displayed.
    HWND focus = (screen >= 1 && screen <= nscreens && SI[screen].display) ? hScrButton[screen] : hCancel;
    SetFocus(focus);
}

void Rebuild(HWND hWnd)
{
    // The child windows are kept; their changed positions reach them through showscreen.
    BuildRows();
    sVPos = 0;
    showscreen(hWnd);
    SetScrollBox(hWnd);
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x1, y1, 0);
    LineTo(dc, x2, y2);
}

void Draw(HWND hWnd, HDC dc)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    FillRect(dc, &rc, (HBRUSH)GetStockObject(WHITE_BRUSH));
    if (!built || rows.empty())
        return;
    int saved = SaveDC(dc);
    int vis = VisibleHeight(hWnd);
    // Keeps the listing out of the strip that holds Cancel and Expand.
    IntersectClipRect(dc, 0, 0, rc.right, vis);
    SetBkMode(dc, TRANSPARENT);
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
    HGDIOBJ oldpen = SelectObject(dc, pen);
    HFONT dlgfont = (HFONT)SendMessageA(hWnd, WM_GETFONT, 0, 0);
    HGDIOBJ oldfont = SelectObject(dc, dlgfont ? (HGDIOBJ)dlgfont : GetStockObject(SYSTEM_FONT));
    int off = Offset();
    COLORREF gray = GetSysColor(COLOR_GRAYTEXT), normal = GetSysColor(COLOR_WINDOWTEXT);

    for (int i = 1; i <= nscreens; i++) {
        int y = rows[rowof[i]].y - off;
        int end = BlockEnd(i) - off;
        if (end < 0 || y > vis)
            continue;
        int titlex = indent[i] * barwidth + istart + butwidth + tstart;
        const char *title = MemText(SI[i].screentitle);
        if (*title) {
            SetTextColor(dc, i == screen ? RGB(0, 0, 255) : SI[i].display == 0 ? gray : normal);
            TextOutA(dc, titlex, y, title, (int)strlen(title));
        }
        // Brackets of the groups that hold this screen.
        int mid = y + butheight / 2;
        // Each nesting level has one vertical line through the block. It begins at the button's
        // middle on a group's first screen and stops there on the last, with a horizontal line to
        // the next column at both. LineTo leaves out its end point, hence mid + 1.
        for (int l = 0; l < indent[i]; l++) {
            int x = l * barwidth + istart + barwidth / 2;
            const Group *g = GroupAt(i, l);
            bool starts = (g && g->first == i) || i == 1;
            bool ends = (g && g->last == i) || i == nscreens;
            DrawLine(dc, x, starts ? mid : y, x, ends ? mid + 1 : end);
            if (starts || ends)
                DrawLine(dc, x, mid, (l + 1) * barwidth + istart, mid);
        }
        // The pass counter beside a group's pass edit, over the bracket.
        if (jmpfrom[i] && hLoopEdit[i] && IsWindowVisible(hLoopEdit[i])) {
            char buf[32];
            snprintf(buf, sizeof buf, "of %d", SI[i].jumpmax);
            SetTextColor(dc, normal);
            SetBkColor(dc, RGB(255, 255, 255));
            // An opaque background blanks the bracket line behind the counter.
            SetBkMode(dc, OPAQUE);
            TextOutA(dc, istart + (indent[i] - 1) * barwidth + 28, EditTop(i) - off + 4, buf, (int)strlen(buf));
            SetBkMode(dc, TRANSPARENT);
        }
        // The field labels.
        if (expand) {
            HGDIOBJ f = SelectObject(dc, hLabelFont ? (HGDIOBJ)hLabelFont : GetStockObject(SYSTEM_FONT));
            for (int k = rowof[i] + 1; k < totrows && rows[k].s == i; k++) {
                int c = rows[k].field;
                // Works on a copy, so replacing line breaks does not change the stored label.
                std::string label = MemText(SI[i].CI[c].label);
                for (char &ch : label)
                    if (ch == '\n' || ch == '\r')
                        ch = ' ';
                SetTextColor(dc, (SI[i].display == 0 || SI[i].CI[c].grayed) ? gray : normal);
                TextOutA(dc, titlex + labelindent[i][c], rows[k].y - off, label.c_str(), (int)label.size());
            }
            SelectObject(dc, f);
        }
    }
    SelectObject(dc, oldfont);
    // The pen has to leave the device context before it is deleted.
    SelectObject(dc, oldpen);
    DeleteObject(pen);
    RestoreDC(dc, saved);
}

void Paint(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hWnd, &ps);
    Draw(hWnd, dc);
    EndPaint(hWnd, &ps);
}

void VScroll(HWND hWnd, int code, int thumb)
{
    switch (code) {
    case SB_LINEUP: sVPos = sVPos > 0 ? sVPos - 1 : 0; break;
    case SB_LINEDOWN: sVPos = sVPos + 1 > MaxPos() ? MaxPos() : sVPos + 1; break;
    case SB_PAGEUP: {
        // Paging keeps one row of overlap: with maxscrrow 8 it moves 7 rows, and it moves at least
        // 1.
        int step = maxscrrow > 1 ? maxscrrow - 1 : 1;
        sVPos = sVPos - step < 0 ? 0 : sVPos - step;
        break;
    }
    case SB_PAGEDOWN: {
        int step = maxscrrow > 1 ? maxscrrow - 1 : 1;
        sVPos = sVPos + step > MaxPos() ? MaxPos() : sVPos + step;
        break;
    }
    case SB_THUMBPOSITION: sVPos = thumb < 0 ? 0 : thumb > MaxPos() ? MaxPos() : thumb; break;
    case SB_ENDSCROLL: InvalidateRect(hWnd, 0, TRUE); return;
    // SB_THUMBTRACK lands here, so the list stays still during a drag and moves when the thumb is
    // released.
    default: return;
    }
    showscreen(hWnd);
    SetScrollBox(hWnd);
}

void Command(HWND hWnd, int id, int code)
{
    if (id >= IDC_INDEXSCREEN(1) && id <= IDC_INDEXSCREEN(nscreens)) {
        // Button ids follow the screen numbers, so the distance from IDC_INDEXSCREEN(0) is the
        // screen to open.
        screen = id - IDC_INDEXSCREEN(0);
        ApplyPasses();
        EndDialog(hWnd, 1);
        return;
    }
    if (id >= IDC_INDEXPASS(1) && id <= IDC_INDEXPASS(nscreens)) {
        int last = id - IDC_INDEXPASS(0);
        if (code != EN_CHANGE || !hLoopEdit[last])
            return;
        BOOL ok = FALSE;
        int v = (int)GetDlgItemInt(hWnd, id, &ok, FALSE);
        // An empty edit does not convert and is ignored. Typing 12 arrives as 1 and then as 12,
        // each previewed in turn, while passshown skips a repeat of the same number. A pass above
        // totalinst is previewed too, though ApplyPasses will not take it.
        if (!ok || v < 1 || v == passshown[last])
            return;
        passshown[last] = v;
        curinstcnt = v;
        RegrayPass(last, v);
        EnableButtons(SI[last].jump, last);
        InvalidateRect(hWnd, 0, TRUE);
        return;
    }
    switch (id) {
    case IDC_INDEXCANCEL:
    case IDCANCEL:  // Escape
        // Leaves without ApplyPasses, so typed passes do not become current.
        EndDialog(hWnd, 0);
        break;
    case IDC_INDEXEXPAND:
        expand = !expand;
        SetWindowTextA(hExpandBut, expand ? "Contract" : "Expand");
        Rebuild(hWnd);
        break;
    default:  // Enter outside a button (IDOK) does nothing
        break;
    }
}

}  // namespace

void setindscr(HWND hWnd)
{
    // With equal limits Windows hides the scroll bar, which is the result when the listing fits.
    int max = scrrow >= totrows ? 0 : MaxPos();
    SetScrollRange(hWnd, SB_VERT, 0, max, TRUE);
}

// Moves the controls to their places for the current sVPos and hides listing controls that are not
// wholly inside the view. It recounts the rows first, because both the window size and the row
// table may have changed since the last call.
void showscreen(HWND hWnd)
{
    if (!built)
        return;
    CountRows(hWnd);
    int vis = VisibleHeight(hWnd);
    int off = Offset();
    // Room for a button and a pass edit per screen, plus Cancel and Expand. Gathering the moves
    // lets Windows carry them out in one go.
    HDWP dwp = BeginDeferWindowPos(2 * nscreens + 2);
    auto put = [&](HWND h, int x, int y, int w, int ht, bool show) {
        if (!h)
            return;
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
        // DeferWindowPos may return a different handle, which must be used from then on, or null
        // on failure; after a null the remaining controls are moved one by one.
        if (dwp)
            dwp = DeferWindowPos(dwp, h, 0, x, y, w, ht, flags);
        else
            SetWindowPos(h, 0, x, y, w, ht, flags);
    };
    for (int i = 1; i <= nscreens; i++) {
        int k = rowof[i];
        int y = rows[k].y - off;
        put(hScrButton[i], indent[i] * barwidth + istart, y, butwidth, butheight,
            k >= sVPos && y + butheight <= vis);
        if (hLoopEdit[i]) {
            int ey = EditTop(i) - off;
            put(hLoopEdit[i], (indent[i] - 1) * barwidth + istart, ey, 24, butheight, ey >= 0 && ey + butheight <= vis);
        }
    }
    RECT rc;
    GetClientRect(hWnd, &rc);
    put(hCancel, rc.right / 3 - 35, rc.bottom - 25, 70, 25, true);
    put(hExpandBut, rc.right * 2 / 3 - 35, rc.bottom - 25, 70, 25, true);
    if (dwp)
        EndDeferWindowPos(dwp);
    setindscr(hWnd);
    InvalidateRect(hWnd, 0, TRUE);
}

INT_PTR CALLBACK IndexProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        built = false;
        Place(hWnd);
        Build(hWnd);
        return FALSE;  // the focus is set
    case WM_SIZE:
        Place(hWnd);
        showscreen(hWnd);
        return TRUE;
    case WM_PAINT:
        Paint(hWnd);
        return TRUE;
    case WM_PRINTCLIENT:
        // The sender supplies the device context here, so BeginPaint must not be used.
        Draw(hWnd, (HDC)wParam);
        return TRUE;
    case WM_CTLCOLORDLG:
        return (INT_PTR)GetStockObject(WHITE_BRUSH);
    case WM_COMMAND:
        if (built)
            Command(hWnd, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_VSCROLL:
        if (built)
            VScroll(hWnd, LOWORD(wParam), (short)HIWORD(wParam));
        return TRUE;
    case WM_HSCROLL:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return TRUE;
    case WM_CLOSE:
        EndDialog(hWnd, 1);
        return TRUE;
    case WM_DESTROY:
        built = false;
        if (hLabelFont) {
            DeleteObject(hLabelFont);
            hLabelFont = 0;
        }
        // The handles are static and outlive the dialog, so they are cleared for the next opening.
        // The pass edits are destroyed by Windows together with their parent.
        for (int i = 1; i < MAXSCREENS; i++) {
            if (hScrButton[i])
                DestroyWindow(hScrButton[i]);
            hScrButton[i] = 0;
            hLoopEdit[i] = 0;
        }
        if (hCancel)
            DestroyWindow(hCancel);
        hCancel = hExpandBut = 0;
        return TRUE;
    }
    (void)lParam;
    return FALSE;
}
