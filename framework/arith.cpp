// The "ARITH" and "INSDEL" dialogs of the grid and what they do to the store.
#include "arith.h"

#include "arithcore.h"
#include "femsgs.h"
#include "globals.h"
#include "menus.h"
#include "storage.h"

#include <stdio.h>
#include <string.h>

#include <string>

// Shared between each function and its dialog procedure.
static char coldesc[128];
static char rowdesc[128];
// Upper row limit of the open dialog: ARITH shows it as the default last row and refuses a range
// that ends beyond it.
static int rowmax;
// The OK branch of ARITHMsgProc fills these, and do_arith reads them once the dialog has returned
// 1.
static int arithstart, arithend;
static int arithop;
static double arithval;
// The column the arithmetic works on, so that OK can try it first.
static int arithscreen, arithcol, arithinst;

namespace {

// Text too long for dest is cut to size - 1 characters and still terminated; a null src gives an
// empty string.
void CopyText(char *dest, size_t size, const char *src)
{
    snprintf(dest, size, "%s", src ? src : "");
}

std::string Cell(int s, int f, int inst, int row)
{
    char buf[MAXVALUE + 1];
    GetArrayField(s, f, inst, row, buf);
    return buf;
}

void StoreCell(int s, int f, int inst, int row, const std::string &text)
{
    // SetArrayField takes a writable char pointer, so it gets a local copy instead of the caller's
    // const text.
    std::string buf = text;
    SetArrayField(s, f, inst, row, &buf[0]);
}

void Refuse(HWND owner, const char *text)
{
    MessageBeep(0);
    MessageBoxA(owner, text, 0, MB_OK | MB_ICONINFORMATION);
}

// A units column keeps one value per instance: rows never shift through it.
bool Shifts(int s, int f)
{
    return SI[s].CI[f].controltype != 9;
}

}  // namespace

int do_arith(HWND hWnd, const char *label, int rowbound, int s, int col, int inst)
{
    CopyText(coldesc, sizeof coldesc, label);
    // The label is flattened to one line for the dialog: "Flow\nrate" becomes "Flow rate", and a
    // "\r\n" pair becomes two spaces.
    for (char *p = coldesc; *p; p++)
        if (*p == '\n' || *p == '\r')
            *p = ' ';
    rowmax = rowbound;
    arithscreen = s;
    arithcol = col;
    arithinst = inst;
    // Only OK ends the dialog with 1. Cancel gives 0 and a dialog that could not be created gives
    // -1, so both leave the store untouched.
    if (DialogBoxA(hInst, "ARITH", hWnd, ARITHMsgProc) != 1)
        return 0;
    // The same call has already run as a trial in the OK branch, with a put that discards its
    // results; this run writes them through StoreCell.
    arithrows(arithstart, arithend, arithop, arithval, [&](int row) { return Cell(s, col, inst, row); },
              [&](int row, const std::string &t) { StoreCell(s, col, inst, row, t); });
    return 1;
}

INT_PTR CALLBACK ARITHMsgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        SendDlgItemMessageA(hDlg, IDC_ARITHVALUE, EM_LIMITTEXT, 15, 0);
        SendDlgItemMessageA(hDlg, IDC_ARITHFROM, EM_LIMITTEXT, 3, 0);
        SendDlgItemMessageA(hDlg, IDC_ARITHTO, EM_LIMITTEXT, 3, 0);
        SetDlgItemTextA(hDlg, IDC_ARITHFROM, "1");
        char buf[32];
        snprintf(buf, sizeof buf, "%d", rowmax);
        SetDlgItemTextA(hDlg, IDC_ARITHTO, buf);
        SetDlgItemTextA(hDlg, IDC_ARITHCOLUMN, coldesc);
        CheckRadioButton(hDlg, IDC_ARITHADD, IDC_ARITHDIVIDE, IDC_ARITHMULTIPLY);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: {
            // GetDlgItemInt gives 0 for blank or unreadable text, so an empty "from" field fails
            // the test for a start below 1.
            arithstart = (int)GetDlgItemInt(hDlg, IDC_ARITHFROM, 0, FALSE);
            arithend = (int)GetDlgItemInt(hDlg, IDC_ARITHTO, 0, FALSE);
            char buf[256];
            GetDlgItemTextA(hDlg, IDC_ARITHVALUE, buf, sizeof buf);
            arithval = leadingnumber(buf);
            arithop = ARITH_MULTIPLY;
            // The button ids run without a gap from 108 to 111, so the offset from IDC_ARITHADD
            // picks the operation: multiply, id 110, gives ARITH_ADD + 2. The ARITH_ codes must
            // keep the order of the buttons.
            for (int id = IDC_ARITHADD; id <= IDC_ARITHDIVIDE; id++)
                if (IsDlgButtonChecked(hDlg, id) == BST_CHECKED)
                    arithop = id - IDC_ARITHADD + ARITH_ADD;
            if (arithstart < 1 || arithend > rowmax) {
                Refuse(hDlg, "Range is invalid!");
                // Returning without EndDialog keeps the dialog open, so the user can correct the
                // entry.
                return TRUE;
            }
            // Tried first on copies: a failing operation changes no cell.
            int rc = arithrows(arithstart, arithend, arithop, arithval,
                               [](int row) { return Cell(arithscreen, arithcol, arithinst, row); },
                               [](int, const std::string &) {});
            if (rc == ARITH_DIVZERO) {
                Refuse(hDlg, "Cannot divide by zero!");
                return TRUE;
            }
            if (rc == ARITH_NOTFINITE) {
                Refuse(hDlg, "The result is too large!");
                return TRUE;
            }
            EndDialog(hDlg, 1);
            return TRUE;
        }
        case IDCANCEL:
            EndDialog(hDlg, 0);
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        // Closing the window takes the same path as the Cancel button, so the dialog ends with 0.
        PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    case WM_HELPREQUEST:
        FeWinHelp(hDlg, szarHelpFile, HELP_CONTEXT, HELP_ARITH);
        return TRUE;
    }
    return FALSE;
}

int do_insdel(HWND hWnd, const char *rowtext, int ncols, int nrows, int s, int row, int inst, int maxrows)
{
    // The screen number is checked before the dialog opens because it indexes SI below.
    if (s < 1 || s >= MAXSCREENS)
        return 0;
    CopyText(rowdesc, sizeof rowdesc, rowtext);
    rowmax = maxrows;
    // The result tells which button was pressed: 1 inserts, 2 deletes; cancel (0) and a failed
    // dialog (-1) change nothing.
    INT_PTR r = DialogBoxA(hInst, "INSDEL", hWnd, INSDELMsgProc);
    if (r != 1 && r != 2)
        return 0;
    if (ncols > MAXCONTROLS - 1)
        ncols = MAXCONTROLS - 1;
    // Both row counts are held to the screen's own maximum, whatever the caller passed: with a
    // maximum of 50, an nrows of 60 is worked on as 50.
    if (nrows > SI[s].maxrows)
        nrows = SI[s].maxrows;
    if (maxrows > SI[s].maxrows)
        maxrows = SI[s].maxrows;
    // These three bind the screen and instance, so rowinsert and rowdelete address cells by field
    // and row alone and learn from shifts which columns stay put.
    auto shifts = [s](int f) { return Shifts(s, f); };
    auto get = [s, inst](int f, int k) { return Cell(s, f, inst, k); };
    auto put = [s, inst](int f, int k, const std::string &t) { StoreCell(s, f, inst, k, t); };
    if (r == 1) {
        if (rowinsert(ncols, nrows, row, maxrows, shifts, get, put))
            return 1;
        Refuse(hWnd, "Maximum number of rows have been reached!");
        return 0;
    }
    // Row 0 is the corner above the row numbers: a row can be inserted after it, but there is
    // nothing there to delete.
    if (row < 1) {
        Refuse(hWnd, "Cannot delete row 0!");
        return 0;
    }
    return rowdelete(ncols, nrows, row, shifts, get, put);
}

INT_PTR CALLBACK INSDELMsgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemTextA(hDlg, IDC_ROWTEXT, rowdesc);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_INSERTROW:
            EndDialog(hDlg, 1);
            return TRUE;
        case IDC_DELETEROW:
            EndDialog(hDlg, 2);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, 0);
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    case WM_HELPREQUEST:
        FeWinHelp(hDlg, szarHelpFile, HELP_CONTEXT, HELP_INSDEL);
        return TRUE;
    }
    return FALSE;
}
