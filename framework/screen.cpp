// The form screen: one input screen as a modeless dialog.
#include "screen.h"

#include "display.h"
#include "femsgs.h"
#include "globals.h"
#include "hooks.h"
#include "menus.h"
#include "storage.h"

#include <stdio.h>
#include <string.h>

#include <string>

HFONT hfont = 0;
int lblineheight = 16;

namespace {

const int kMaxSelected = 99;  // selected items taken from a multi-selection list

// The open screen's table entry (entry 0, no fields, for a screen number
// outside the table).
ScreenInfo &Cur() { return SI[screen >= 0 && screen < MAXSCREENS ? screen : 0]; }
int Kind(int c) { return Cur().CI[c].controltype; }
int Fields()
{
    int n = Cur().ncontrols;
    return n < 0 ? 0 : n < MAXCONTROLS ? n : MAXCONTROLS - 1;
}
HWND Control(HWND dlg, int c) { return GetDlgItem(dlg, GetControlID(screen, c)); }

// A group box takes no keys: the focus for it goes to its checked radio
// button, else to its first enabled one, else to the next control.
HWND GroupFocus(HWND dlg, HWND group)
{
    RECT box, r;
    GetWindowRect(group, &box);
    HWND first = 0;
    for (HWND h = GetWindow(dlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        GetWindowRect(h, &r);
        bool inside = r.left >= box.left && r.right <= box.right && r.top >= box.top && r.bottom <= box.bottom;
        if (h == group || !inside || GetDlgCtrlID(h) / 1000 != KIND_RADIO || !IsWindowEnabled(h))
            continue;
        if (SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
            return h;
        if (!first)
            first = h;
    }
    return first ? first : GetNextDlgTabItem(dlg, group, FALSE);
}

// Below the button bar, over the rest of the main window's client area.
void PlaceScreen(HWND dlg)
{
    HWND parent = GetParent(dlg);
    if (!parent)
        parent = hWndMain;
    RECT rc = {0, 0, 0, 0};
    GetClientRect(parent, &rc);
    int y = 14 * HIWORD(GetDialogBaseUnits()) / 8;
    SetWindowPos(dlg, 0, 0, y, rc.right - rc.left, (rc.bottom - rc.top) - y,
                 SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

// The text of item i of a list box, cut to what a value may hold.
void ListItem(HWND h, int i, char *out)
{
    out[0] = 0;
    LRESULT len = SendMessageA(h, LB_GETTEXTLEN, i, 0);
    if (len == LB_ERR || len < 0)
        return;
    std::string t((size_t)len + 1, '\0');
    SendMessageA(h, LB_GETTEXT, i, (LPARAM)&t[0]);
    snprintf(out, MAXVALUE + 1, "%s", t.c_str());
}

// The selected items of a multi-selection list, in list order (at most 99).
int SelectedItems(HWND h, int *items)
{
    LRESULT n = SendMessageA(h, LB_GETSELITEMS, kMaxSelected, (LPARAM)items);
    return n == LB_ERR || n < 0 ? 0 : (int)n;
}

void FillList(HWND dlg, int c, bool empty)
{
    HWND h = Control(dlg, c);
    if (!h)
        return;
    MEMHANDLE list = Cur().CI[c].combolist;
    switch (Kind(c)) {
    case KIND_OWNERLIST:
        if (empty)
            SendMessageA(h, LB_RESETCONTENT, 0, 0);
        loadlistboxlist(list, h);
        break;
    case KIND_MULTILIST:
        if (empty)
            SendMessageA(h, LB_RESETCONTENT, 0, 0);
        loadcombolist(list, h);
        break;
    case KIND_DROPLIST:
    case KIND_UNITS:
        if (empty)
            SendMessageA(h, CB_RESETCONTENT, 0, 0);
        loadcombolist(list, h);
        break;
    default:
        break;
    }
}

// Shows the stored value of field c (for a multi-selection list its rows;
// `countrows` first takes the screen's row count from the store).  Gives
// the value shown: for a list of rows, the last row.
std::string ShowStored(HWND dlg, int c, bool countrows)
{
    int s = screen, k = Cur().curinst;
    char value[MAXVALUE + 1] = "";
    if (Kind(c) == KIND_MULTILIST) {
        if (countrows)
            Cur().nrows = (short)Getnrows(s, c, k);
        int rows = Cur().nrows < Cur().maxrows ? Cur().nrows : Cur().maxrows;
        for (int r = 1; r <= rows; r++) {
            GetArrayField(s, c, k, r, listboxstr);
            DisplayValue(dlg, s, c, k, listboxstr);
            snprintf(value, sizeof value, "%s", listboxstr);
        }
        return value;
    }
    GetField(s, c, k, value);
    DisplayValue(dlg, s, c, k, value);
    if ((Kind(c) == KIND_DROPLIST || Kind(c) == KIND_UNITS) && value[0]) {
        // A text the list cannot show exactly stays the field's value
        // until something is chosen: opening and closing changes nothing.
        char shown[MAXVALUE + 1];
        GetControlValue(dlg, s, c, k, shown);
        if (strcmp(shown, value) != 0)
            KeepListValue(dlg, c, value);
    }
    return value;
}

void InitScreen(HWND dlg)
{
    ForgetListValues(dlg);
    BeforeInitScreen(dlg, screen);
    if (hfont)
        DeleteObject(hfont);
    hfont = CreateFontA(16, 8, 0, 0, 700, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_MODERN | FIXED_PITCH, 0);
    lblineheight = 16;
    PlaceScreen(dlg);
    for (int c = 1; c <= Fields(); c++)
        FillList(dlg, c, false);
    for (int c = 1; c <= Fields(); c++) {
        int limit = Cur().CI[c].length;
        if (limit < 0)
            limit = 0;
        if (limit > MAXVALUE)
            limit = MAXVALUE;
        if (Kind(c) == KIND_EDIT)
            SendMessageA(Control(dlg, c), EM_LIMITTEXT, limit, 0);
        else if (Kind(c) == KIND_DROPLIST)
            SendMessageA(Control(dlg, c), CB_LIMITTEXT, limit, 0);
        ShowStored(dlg, c, true);
        if (Cur().CI[c].grayed == 1)
            GrayField(dlg, screen, c);
        else
            UnGrayField(dlg, screen, c);
    }
    InitializeScreen(dlg, screen);
}

// Restore: the stored values again, field by field, throwing away what was
// typed since the screen opened.
void Restore(HWND dlg)
{
    for (int c = 1; c <= Fields(); c++) {
        FillList(dlg, c, true);
        ForgetListValue(dlg, c);
        InitializeScreen(dlg, screen);
        std::string shown = ShowStored(dlg, c, false);
        char value[MAXVALUE + 1];
        snprintf(value, sizeof value, "%s", shown.c_str());
        Gray_Display(dlg, screen, c, Cur().curinst, value);
    }
}

// Checks radio button c within its group: the run of radio buttons after a
// group box.  Without a group box in front only c itself is checked.
void CheckRadio(HWND dlg, int c)
{
    int j = c - 1;
    while (j >= 1 && Kind(j) == KIND_RADIO)
        j--;
    if (j >= 1 && Kind(j) == KIND_GROUPBOX) {
        int last = c;
        while (last + 1 <= Fields() && Kind(last + 1) == KIND_RADIO)
            last++;
        CheckRadioButton(dlg, GetControlID(screen, j + 1), GetControlID(screen, last), GetControlID(screen, c));
    } else {
        CheckDlgButton(dlg, GetControlID(screen, c), BST_CHECKED);
    }
}

void GrayDisplayField(HWND dlg, int c)
{
    char value[MAXVALUE + 1];
    GetControlValue(dlg, screen, c, Cur().curinst, value);
    Gray_Display(dlg, screen, c, Cur().curinst, value);
}

// A screen that closes while an edit field has the focus leaves that field
// as Tab would: its rules run before the screen is checked and stored (a
// count typed and followed by Alt+N or a menu command still takes effect).
void LeaveFocusedField(HWND dlg)
{
    HWND focus = GetFocus();
    if (!focus || GetParent(focus) != dlg)
        return;
    int id = GetDlgCtrlID(focus), c = id % 1000;
    if (id / 1000 == KIND_EDIT && IsScreenField(screen, c) && Kind(c) == KIND_EDIT)
        GrayDisplayField(dlg, c);
}

BOOL FieldCommand(HWND dlg, int kind, int c, int code, HWND ctl)
{
    int s = screen;
    curr_control = 100L * s + (kind == KIND_UNITS ? c - 1 : c);
    switch (kind) {
    case KIND_EDIT:
        if (code == EN_CHANGE) {
            if (SendMessageA(ctl, EM_GETMODIFY, 0, 0)) {
                char value[MAXVALUE + 1];
                GetControlValue(dlg, s, c, SI[s].curinst, value);
                CheckChar(dlg, s, c, value);
                SendMessageA(ctl, EM_SETMODIFY, FALSE, 0);
            }
            return TRUE;
        }
        if (code == EN_KILLFOCUS) {
            GrayDisplayField(dlg, c);
            return TRUE;
        }
        return code == EN_SETFOCUS;
    case KIND_OWNERLIST:
    case KIND_DROPLIST:
    case KIND_UNITS:
        if (code != LBN_SELCHANGE)  // CBN_SELCHANGE has the same value
            return FALSE;
        ForgetListValue(dlg, c);
        GrayDisplayField(dlg, c);
        return TRUE;
    case KIND_CHECKBOX:
        CheckDlgButton(dlg, GetControlID(s, c), IsDlgButtonChecked(dlg, GetControlID(s, c)) ? BST_UNCHECKED : BST_CHECKED);
        GrayDisplayField(dlg, c);
        return TRUE;
    case KIND_RADIO:
        if (code != BN_CLICKED)
            return FALSE;
        CheckRadio(dlg, c);
        GrayDisplayField(dlg, c);
        return TRUE;
    case KIND_MULTILIST: {
        if (code != LBN_SELCHANGE)
            return FALSE;
        int items[kMaxSelected];
        int n = SelectedItems(ctl, items);
        for (int i = 0; i < n; i++) {
            ListItem(ctl, items[i], listboxstr);
            Gray_Display(dlg, s, c, SI[s].curinst, listboxstr);
        }
        if (n < SI[s].maxrows) {
            char empty[1] = "";
            SetArrayField(s, c, SI[s].curinst, n + 1, empty);
        }
        return TRUE;
    }
    case KIND_HINT:
        Display_Hints(dlg, s, c, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

// Every field into instance curinst; a multi-selection list as its rows.
void StoreScreen(HWND dlg)
{
    int s = screen, k = Cur().curinst;
    for (int c = 1; c <= Fields(); c++) {
        HWND h = Control(dlg, c);
        ControlInfo &ci = Cur().CI[c];
        if (Kind(c) == KIND_MULTILIST) {
            int items[kMaxSelected];
            int n = h ? SelectedItems(h, items) : 0;
            if (n > Cur().maxrows)
                n = Cur().maxrows;
            for (int i = 0; i < n; i++) {
                char row[MAXVALUE + 1];
                ListItem(h, items[i], row);
                SetArrayField(s, c, k, i + 1, row);
            }
            Cur().nrows = (short)n;
            if (n < Cur().maxrows) {
                char empty[1] = "";
                SetArrayField(s, c, k, n + 1, empty);
            }
            continue;
        }
        char value[MAXVALUE + 1];
        GetControlValue(dlg, s, c, k, value);
        SetField(s, c, k, value);
        if (Kind(c) == KIND_DROPLIST && h) {
            // Items the application put into the control survive the screen.
            Freelist(&ci.combolist);
            int count = (int)SendMessageA(h, CB_GETCOUNT, 0, 0);
            for (int i = 0; i < count; i++) {
                LRESULT len = SendMessageA(h, CB_GETLBTEXTLEN, i, 0);
                if (len == CB_ERR || len < 0)
                    continue;
                std::string t((size_t)len + 1, '\0');
                SendMessageA(h, CB_GETLBTEXT, i, (LPARAM)&t[0]);
                addtolist(&ci.combolist, t.c_str(), ci.length);
            }
        }
    }
}

void CloseScreen(HWND dlg)
{
    StoreScreen(dlg);
    ForgetListValues(0);
    if (hfont) {
        DeleteObject(hfont);
        hfont = 0;
    }
    DestroyWindow(dlg);
    hDlgSCREEN = 0;
}

void PaintPassCounter(HWND dlg)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dlg, &ps);
    const ScreenInfo &si = Cur();
    if (si.jumpmax > 1) {
        char text[200];
        const char *of = MemText(si.ofstring);
        if (of[0])
            snprintf(text, sizeof text, "%.120s %d of %d", of, si.curinst, si.jumpmax);
        else
            snprintf(text, sizeof text, "%d of %d", si.curinst, si.jumpmax);
        HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(dlg, WM_GETFONT, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        RECT rc;
        GetClientRect(dlg, &rc);
        rc.top = 4;
        rc.right -= 6;
        DrawTextA(dc, text, -1, &rc, DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old);
    }
    EndPaint(dlg, &ps);
}

}  // namespace

void PutText(HWND, const DRAWITEMSTRUCT *d)
{
    if (!d)
        return;
    HDC dc = d->hDC;
    RECT item = d->rcItem;
    if (d->itemID == (UINT)-1) {
        DrawFocusRect(dc, &item);
        return;
    }
    if (d->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        int saved = SaveDC(dc);
        if (d->itemState & ODS_SELECTED) {
            RECT inner = item;
            InflateRect(&inner, -1, -1);
            FillRect(dc, &inner, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            FillRect(dc, &item, GetSysColorBrush(COLOR_WINDOW));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        }
        SetBkMode(dc, TRANSPARENT);
        if (hfont)
            SelectObject(dc, hfont);
        const char *text = MemText((MEMHANDLE)d->itemData);
        DrawTextA(dc, text, -1, &item, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
        RestoreDC(dc, saved);
    }
    if (d->itemAction & ODA_FOCUS)
        DrawFocusRect(dc, &item);
}

INT_PTR CALLBACK SCREENMsgProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        InitScreen(dlg);
        return TRUE;

    case WM_COMMAND: {
        int id = LOWORD(wParam), code = HIWORD(wParam);
        if (id == IDM_RESTORE) {
            Restore(dlg);
            return TRUE;
        }
        if (id == IDC_SCREENNEXT) {
            HWND next = GetDlgItem(hWndMain, IDM_NEXTBUT);
            if (next) {
                PostMessageA(next, WM_LBUTTONDOWN, MK_LBUTTON, 0);
                PostMessageA(next, WM_LBUTTONUP, 0, 0);
            }
            return TRUE;
        }
        if (id <= 1000)
            return FALSE;
        // Only a field's own id: one of the screen's fields, of that kind.
        int kind = id / 1000, c = id % 1000;
        if (!IsScreenField(screen, c) || Kind(c) != kind)
            return FALSE;
        return FieldCommand(dlg, kind, c, code, (HWND)lParam);
    }

    case WM_CLOSE:
        LeaveFocusedField(dlg);
        if (wParam == 0) {
            int control = 0, row = 0;
            CheckScreen(dlg, screen, 1, &control, &row);
            if (failedcheck != 0)
                return TRUE;  // an error to correct: the screen stays open
        }
        CloseScreen(dlg);
        return TRUE;

    case WM_PAINT:
        if (Cur().jumpmax > 1) {
            PaintPassCounter(dlg);
            return TRUE;
        }
        return FALSE;

    case WM_SIZE:
        PlaceScreen(dlg);
        InvalidateRect(dlg, 0, TRUE);
        PostMessageA(dlg, WM_NCACTIVATE, TRUE, 0);
        return TRUE;

    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT *mis = (MEASUREITEMSTRUCT *)lParam;
        if (mis)
            mis->itemHeight = lblineheight > 0 ? lblineheight : 16;
        return TRUE;
    }

    case WM_DRAWITEM:
        PutText(dlg, (const DRAWITEMSTRUCT *)lParam);
        return TRUE;

    case WM_GOTOFIELD: {
        int c = (int)wParam;
        if (IsScreenField(screen, c)) {
            HWND h = Control(dlg, c);
            if (h && Kind(c) == KIND_GROUPBOX)
                h = GroupFocus(dlg, h);
            if (h)
                SetFocus(h);
            if (lParam)
                MessageBeep(0);
            else if (Kind(c) == KIND_EDIT && h)
                SendMessageA(h, EM_SETSEL, 0, 1024);
        }
        return TRUE;
    }

    case WM_HELPREQUEST:
        return TRUE;

    case WM_DESTROY:
        // Also when the main window goes without closing the screen first.
        if (hDlgSCREEN == dlg)
            hDlgSCREEN = 0;
        return FALSE;
    }
    return FALSE;
}
