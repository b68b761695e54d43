// Opening screens, and one field's value between the store and its control.
#include "display.h"

#include "globals.h"
#include "hooks.h"
#include "screen.h"
#include "validate.h"

#include <stdio.h>
#include <string.h>

#include <string>

namespace {

// The drop-down and units lists of the open form screen that show another
// text than the one stored (a prefix match, or no match at all): the stored
// text stays their value until something else is selected in them.
struct KeptList {
    HWND dlg = 0;
    bool kept[MAXCONTROLS] = {};
    std::string text[MAXCONTROLS];
} g_kept;

int Kind(int s, int c) { return SI[s].CI[c].controltype; }

// A value's most characters as a control may hold it: 0..255.
int ValueLimit(int s, int c)
{
    int len = SI[s].CI[c].length;
    if (len < 0)
        return 0;
    return len > MAXVALUE ? MAXVALUE : len;
}

void CopyCut(char *out, const std::string &text, int limit)
{
    size_t n = text.size();
    if (n > (size_t)limit)
        n = limit;
    memcpy(out, text.data(), n);
    out[n] = 0;
}

std::string ComboItem(HWND h, int i)
{
    LRESULT len = SendMessageA(h, CB_GETLBTEXTLEN, i, 0);
    if (len == CB_ERR || len < 0)
        return "";
    std::string t((size_t)len + 1, '\0');
    SendMessageA(h, CB_GETLBTEXT, i, (LPARAM)&t[0]);
    t.resize(strlen(t.c_str()));
    return t;
}

bool StartsWithNoCase(const std::string &item, const char *value)
{
    size_t n = strlen(value);
    if (item.size() < n)
        return false;
    return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, item.data(), (int)n, value, (int)n) == CSTR_EQUAL;
}

// Drop-down selection by text: the exact text first, then (for a text that
// is not empty) the first item that begins with it, case ignored.
int FindComboItem(HWND h, const char *value)
{
    int count = (int)SendMessageA(h, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++)
        if (ComboItem(h, i) == value)
            return i;
    if (!value[0])
        return -1;
    for (int i = 0; i < count; i++)
        if (StartsWithNoCase(ComboItem(h, i), value))
            return i;
    return -1;
}

bool IsTrueFlag(const char *v)
{
    return (v[0] == 'T' || v[0] == 't' || v[0] == 'Y' || v[0] == 'y') && v[1] == 0;
}

void EnableField(HWND hWnd, int s, int c, BOOL enable)
{
    HWND h = GetDlgItem(hWnd, GetControlID(s, c));
    if (h)
        EnableWindow(h, enable);
    HWND label = GetDlgItem(hWnd, c);
    if (label)
        EnableWindow(label, enable);
}

// Screens that the last graying pass skipped (their display was 0): their
// flags may be stale until they have a pass of their own.
bool graypending[MAXSCREENS];

int LastScreen() { return numofscreens < MAXSCREENS ? numofscreens : MAXSCREENS - 1; }

// The graying pass of one screen: Gray_Display with no window for every
// field not grayed when it is reached, with the value of instance `from`.
void GrayScreen(int s, int from)
{
    for (int c = 1; c <= SI[s].ncontrols && c < MAXCONTROLS; c++) {
        if (SI[s].CI[c].grayed != 0)
            continue;
        char value[MAXVALUE + 1];
        GetField(s, c, from, value);
        Gray_Display(0, s, c, SI[s].curinst, value);
    }
}

}  // namespace

void KeepListValue(HWND hWndDlg, int control, const char *value)
{
    if (control < 1 || control >= MAXCONTROLS)
        return;
    if (g_kept.dlg != hWndDlg)
        ForgetListValues(hWndDlg);
    g_kept.kept[control] = true;
    g_kept.text[control] = value ? value : "";
}

void ForgetListValue(HWND hWndDlg, int control)
{
    if (g_kept.dlg == hWndDlg && control >= 1 && control < MAXCONTROLS)
        g_kept.kept[control] = false;
}

void ForgetListValues(HWND hWndDlg)
{
    g_kept.dlg = hWndDlg;
    for (int c = 0; c < MAXCONTROLS; c++) {
        g_kept.kept[c] = false;
        g_kept.text[c].clear();
    }
}

int GetControlID(int screen, int control)
{
    if (!IsTableField(screen, control))
        return 0;
    return 1000 * SI[screen].CI[control].controltype + control;
}

int GetRangeID(int screen, int control) { return 100 * screen + control; }

void DisplayScreen(HWND hWnd, int scr)
{
    // A screen the definitions do not hold has nothing to show.
    if (scr <= 0 || scr >= MAXSCREENS || scr > numofscreens)
        return;
    // Every screen is a child of the main window, whichever window the
    // caller passed on (a hook's own, perhaps the screen just closed).
    if (hWndMain)
        hWnd = hWndMain;
    // The screens that came back into the sequence since the last graying
    // pass get their pass before one is shown: the screen closed before
    // this one has stored its values, so the rules read current ones.
    GrayReturnedScreens();
    HWND w = 0;
    if (SI[scr].screentype != 0) {
        char name[16];
        snprintf(name, sizeof name, "#%d", scr);
        w = CreateDialogParamA(hInst, name, hWnd, SCREENMsgProc, 0);
    } else {
        std::string cls = std::string("A") + programname;
        RECT client = {0, 0, 0, 0}, frame = {0, 0, 0, 0};
        GetClientRect(hWnd, &client);
        GetWindowRect(hWnd, &frame);
        int x = client.left + frame.left + (IsZoomed(hWnd) ? 0 : GetSystemMetrics(SM_CXFRAME));
        int height = (client.bottom - client.top) - (3 * GetSystemMetrics(SM_CYMENU)) / 2;
        w = CreateWindowA(cls.c_str(), "", WS_CHILD | WS_VISIBLE | WS_CAPTION, x, 0, client.right - client.left,
                          height, hWnd, 0, hInst, 0);
        if (w)
            ShowWindow(w, SW_SHOWNORMAL);
    }
    hDlgSCREEN = w;
}

void DisplayValue(HWND hWndDlg, int s, int c, int, char *value)
{
    if (!hWndDlg || !IsScreenField(s, c))
        return;
    const char *v = value ? value : "";
    HWND h = GetDlgItem(hWndDlg, GetControlID(s, c));
    if (!h)
        return;
    switch (Kind(s, c)) {
    case KIND_EDIT:
        SetWindowTextA(h, v);
        break;
    case KIND_OWNERLIST:
        // Takes effect after the current message.
        PostMessageA(h, LB_SETCURSEL, (WPARAM)findinlist(SI[s].CI[c].combolist, v), 0);
        break;
    case KIND_DROPLIST:
    case KIND_UNITS: {
        ForgetListValue(hWndDlg, c);
        int i = FindComboItem(h, v);
        if (i >= 0)
            SendMessageA(h, CB_SETCURSEL, i, 0);
        break;
    }
    case KIND_CHECKBOX:
    case KIND_RADIO:
        SendMessageA(h, BM_SETCHECK, IsTrueFlag(v) ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case KIND_MULTILIST:
        // Adds the item of exactly this text (case ignored) to the selection.
        if (v[0]) {
            LRESULT i = SendMessageA(h, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)v);
            if (i != LB_ERR)
                SendMessageA(h, LB_SETSEL, TRUE, i);
        }
        break;
    default:
        break;
    }
}

void GetControlValue(HWND hWndDlg, int s, int c, int inst, char *value)
{
    if (!value)
        return;
    value[0] = 0;
    if (!IsScreenField(s, c))
        return;
    if (!hWndDlg) {
        GetField(s, c, inst, value);
        return;
    }
    HWND h = GetDlgItem(hWndDlg, GetControlID(s, c));
    if (!h)
        return;
    int limit = ValueLimit(s, c);
    switch (Kind(s, c)) {
    case KIND_EDIT: {
        int n = GetWindowTextLengthA(h);
        std::string t((size_t)(n > 0 ? n : 0) + 1, '\0');
        GetWindowTextA(h, &t[0], (int)t.size());
        t.resize(strlen(t.c_str()));
        CopyCut(value, t, limit);
        break;
    }
    case KIND_OWNERLIST: {
        LRESULT sel = SendMessageA(h, LB_GETCURSEL, 0, 0);
        if (sel >= 0)
            getfromlist(SI[s].CI[c].combolist, (int)sel, value);
        break;
    }
    case KIND_DROPLIST:
    case KIND_UNITS: {
        if (g_kept.dlg == hWndDlg && g_kept.kept[c]) {
            CopyCut(value, g_kept.text[c], limit);
            break;
        }
        LRESULT sel = SendMessageA(h, CB_GETCURSEL, 0, 0);
        if (sel >= 0)
            CopyCut(value, ComboItem(h, (int)sel), limit);
        break;
    }
    case KIND_CHECKBOX:
    case KIND_RADIO:
        strcpy(value, SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED ? "T" : "F");
        break;
    default:
        break;
    }
}

void GrayField(HWND hWnd, int s, int c)
{
    if (!IsTableField(s, c))
        return;
    SI[s].CI[c].grayed = 1;
    if (hWnd)
        EnableField(hWnd, s, c, FALSE);
}

void UnGrayField(HWND hWnd, int s, int c)
{
    if (!IsTableField(s, c))
        return;
    SI[s].CI[c].grayed = 0;
    if (hWnd)
        EnableField(hWnd, s, c, TRUE);
}

void Gray_Display_All()
{
    int last = LastScreen();
    for (int s = 1; s <= last; s++) {
        graypending[s] = SI[s].display != 1;
        if (!graypending[s])
            GrayScreen(s, 1);
    }
    // A later screen's rules may have brought back one the pass had passed.
    GrayReturnedScreens();
}

void GrayPending(int s)
{
    if (s >= 1 && s < MAXSCREENS)
        graypending[s] = true;
}

void GrayReturnedScreens()
{
    int last = LastScreen();
    for (bool again = true; again;) {
        again = false;
        for (int s = 1; s <= last; s++) {
            // The open screen gets its pass when it opens again.
            if (!graypending[s] || SI[s].display != 1 || (s == screen && hDlgSCREEN))
                continue;
            graypending[s] = false;
            GrayScreen(s, SI[s].curinst);
            again = true;
        }
    }
}

void DisplayFirstScreenMsg(HWND hWnd)
{
    FrameworkBox(hWnd, "First Input Screen, Back not allowed!", "START OF INPUT", MB_OK | MB_ICONINFORMATION);
}

void DisplayLastScreenMsg(HWND hWnd)
{
    std::string text = std::string("End of ") + programtitle +
                       " input screens!\nPress Run to execute the input values, if desired.";
    FrameworkBox(hWnd, text.c_str(), "END OF INPUT", MB_OK | MB_ICONINFORMATION);
    screen = 0;
}
