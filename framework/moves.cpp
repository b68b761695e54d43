// Next, Back, Top and the Index command, and the passes of repeated screen
// groups.
#include "moves.h"

#include "display.h"
#include "globals.h"
#include "hooks.h"
#include "index.h"
#include "storage.h"

#include <string.h>

#include <vector>

int jumpto;
int jumpfrom;

static int ValidScreen(int s) { return s >= 1 && s < MAXSCREENS && s <= numofscreens; }

// The group ending at screen last, when last really ends one: its first screen.
static int GroupFirst(int last)
{
    if (!ValidScreen(last))
        return 0;
    int first = SI[last].jump;
    return (first >= 1 && first <= last) ? first : 0;
}

int GroupOfScreen(int s)
{
    if (!ValidScreen(s))
        return 0;
    for (int e = s; e <= numofscreens && e < MAXSCREENS; e++)
        if (SI[e].jump != 0)
            return GroupFirst(e) && GroupFirst(e) <= s ? e : 0;
    return 0;
}

// Closes the open screen with a check; 0 when it stayed open.
static int CloseWithCheck()
{
    if (hDlgSCREEN)
        SendMessageA(hDlgSCREEN, WM_CLOSE, 0, 0);
    if (failedcheck) {
        failedcheck = 0;
        return 0;
    }
    return 1;
}

// Graying of the displayed screens of a group for pass k, with no window.
static void RegrayGroup(int first, int last, int k)
{
    for (int g = first; g <= last; g++) {
        SI[g].curinst = (short)k;
        SI[g].jumpmax = SI[last].jumpmax;
        if (SI[g].display == 0) {
            GrayPending(g);
            continue;
        }
        for (int c = 1; c <= SI[g].ncontrols && c < MAXCONTROLS; c++) {
            if (SI[g].CI[c].grayed != 0)
                continue;
            int rows = SI[g].screentype == 0 ? SI[g].nrows : 1;
            if (rows > SI[g].maxrows && SI[g].screentype == 0)
                rows = SI[g].maxrows;
            for (int r = 1; r <= rows; r++) {
                char value[MAXVALUE + 1 + 256];
                value[0] = 0;
                if (SI[g].screentype == 0)
                    GetArrayField(g, c, k, r, value);
                else
                    GetField(g, c, k, value);
                Gray_Display(0, g, c, k, value);
            }
        }
    }
}

void SetGroupPass(int last, int k, int regray)
{
    int first = GroupFirst(last);
    if (!first)
        return;
    if (k < 1)
        k = 1;
    SI[last].jumpcnt = (short)k;
    if (regray)
        RegrayGroup(first, last, k);
    else
        for (int g = first; g <= last; g++) {
            SI[g].curinst = (short)k;
            SI[g].jumpmax = SI[last].jumpmax;
        }
    if (k > 1) {
        jumpto = first;
        jumpfrom = last;
    } else if (jumpfrom == last) {
        jumpto = 0;
        jumpfrom = 0;
    }
}

void SyncGroupPasses()
{
    for (int e = 1; e <= numofscreens && e < MAXSCREENS; e++) {
        int first = GroupFirst(e);
        if (!first)
            continue;
        if (SI[e].jumpcnt < 1)
            SI[e].jumpcnt = 1;
        int k = SI[e].curinst;
        if (k >= 1 && k != SI[e].jumpcnt)
            SetGroupPass(e, k, 0);
    }
    if (jumpfrom && (!GroupFirst(jumpfrom) || GroupFirst(jumpfrom) != jumpto || SI[jumpfrom].jumpcnt <= 1)) {
        jumpto = 0;
        jumpfrom = 0;
    }
}

void ResetGroupPasses()
{
    for (int s = 1; s < MAXSCREENS; s++) {
        SI[s].curinst = 1;
        SI[s].jumpcnt = 1;
    }
    jumpto = 0;
    jumpfrom = 0;
}

// The next pass of the group ending at e.
static void StartPass(int e) { SetGroupPass(e, SI[e].jumpcnt + 1, 1); }

// The previous pass of the active group.
static void ReturnPass()
{
    if (!jumpfrom)
        return;
    SetGroupPass(jumpfrom, SI[jumpfrom].jumpcnt - 1, 1);
}

void next(HWND hWnd)
{
    if (!CloseWithCheck())
        return;
    SyncGroupPasses();
    int n = screen;
    if (ValidScreen(n) && GroupFirst(n) && SI[n].jumpmax > SI[n].jumpcnt) {
        StartPass(n);
        n = jumpto;
    } else {
        n = n + 1;
    }
    while (n >= 1 && n <= numofscreens && SI[n].display == 0 &&
           (SI[n].jump == 0 || SI[n].jumpmax <= SI[n].jumpcnt))
        n++;
    if (n < 1 || n > numofscreens) {
        DisplayLastScreenMsg(hWnd);
        screen = 0;
        return;
    }
    if (SI[n].display != 0) {
        screen = n;
    } else {
        // A hidden last screen of a group with passes left: the next pass.
        StartPass(n);
        screen = jumpto ? jumpto : n;
    }
    DisplayScreen(hWnd, screen);
}

void back(HWND hWnd)
{
    if (!CloseWithCheck())
        return;
    SyncGroupPasses();
    int n = screen;
    if (n != 0 && n == jumpto && jumpfrom) {
        int last = jumpfrom;
        ReturnPass();
        n = last;
    } else if (screen == 0) {
        n = numofscreens;
    } else {
        n = n - 1;
    }
    while (n >= 1 && n <= numofscreens && SI[n].display == 0 && n != jumpto)
        n--;
    if (n < 1) {
        DisplayFirstScreenMsg(hWnd);
    } else if (n > numofscreens) {
        // nothing defined beyond: stay
    } else if (SI[n].display != 0) {
        screen = n;
    } else {
        // The hidden first screen of the active group: its previous pass.
        int last = jumpfrom;
        ReturnPass();
        screen = last ? last : n;
    }
    if (screen < 1)
        screen = 1;
    DisplayScreen(hWnd, screen);
}

void top(HWND hWnd)
{
    if (!CloseWithCheck())
        return;
    screen = 1;
    DisplayScreen(hWnd, screen);
}

void index(HWND hWnd)
{
    if (!CloseWithCheck())
        return;
    // An empty dialog template over the client area; the Index procedure
    // creates every control itself.
    RECT rc;
    GetClientRect(hWnd, &rc);
    LONG base = GetDialogBaseUnits();
    int bx = LOWORD(base) ? LOWORD(base) : 1, by = HIWORD(base) ? HIWORD(base) : 1;
    std::vector<WORD> t(sizeof(DLGTEMPLATE) / sizeof(WORD) + 16, 0);
    DLGTEMPLATE *dt = (DLGTEMPLATE *)t.data();
    dt->style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SYSMODAL;
    dt->dwExtendedStyle = 0;
    dt->cdit = 0;
    dt->x = 0;
    dt->y = 0;
    dt->cx = (short)((rc.right - rc.left) * 4 / bx);
    dt->cy = (short)((rc.bottom - rc.top) * 8 / by);
    WORD *p = t.data() + sizeof(DLGTEMPLATE) / sizeof(WORD);
    *p++ = 0;  // no menu
    *p++ = 0;  // the default dialog class
    const char *caption = "Index";
    for (const char *c = caption; *c; c++)
        *p++ = (WORD)*c;
    *p++ = 0;
    DialogBoxIndirectParamA(hInst, dt, hWnd, IndexProc, 0);
    InvalidateRect(hWnd, 0, TRUE);
    // The dialog may have chosen pass 1 of a group or a pass past the
    // others' bookkeeping: bring the passes back into step.
    SyncGroupPasses();
    if (screen < 1)
        screen = 1;
    DisplayScreen(hWnd, screen);
}
