// What the programs' hooks would otherwise each write again (hookhelpers.h).
#include "hookhelpers.h"

#include <windows.h>

#include <string.h>

#include "display.h"
#include "filemenu.h"
#include "globals.h"
#include "storage.h"
#include "validate.h"

std::vector<std::string> MatchingFiles(const char *pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern, &fd);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (fd.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
            continue;
        names.push_back(fd.cFileName);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return names;
}

int ListMatchingFiles(int s, int c, const char *pattern, const std::function<bool(const char *name)> &keep)
{
    if (!IsTableField(s, c))
        return 0;
    int n = 0;
    for (const std::string &name : MatchingFiles(pattern)) {
        if ((int)name.size() > SI[s].CI[c].length || !keep(name.c_str()))
            continue;
        AddChoice(s, c, name);
        n++;
    }
    return n;
}

HWND FieldControl(HWND hWnd, int s, int c)
{
    return hWnd ? GetDlgItem(hWnd, GetControlID(s, c)) : 0;
}

HWND RefillListControl(HWND hWnd, int s, int c, bool fill)
{
    HWND h = FieldControl(hWnd, s, c);
    if (!h)
        return 0;
    char cls[32] = "";
    GetClassNameA(h, cls, sizeof cls);
    SendMessageA(h, lstrcmpiA(cls, "ComboBox") == 0 ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
    if (fill)
        loadcombolist(SI[s].CI[c].combolist, h);
    return h;
}

void ShowStoredRows(HWND hWnd, int s, int c, int inst)
{
    int rows = RowsHeld(s);
    for (int r = 1; r <= rows; r++) {
        listboxstr[0] = 0;
        GetArrayField(s, c, inst, r, listboxstr);
        DisplayValue(hWnd, s, c, inst, listboxstr);
    }
}

int RuleThenRangeCheck(int ruleid, HWND hWnd, int s, int control, int inst, char *value)
{
    return ruleid >= 0 ? ruleid : RangeCheckField(hWnd, s, control, inst, value);
}

void ImportIntoNewInput(const std::function<int(std::string &message, bool *unended)> &read, const char *failtail,
                        const char *unendedtext)
{
    if (FrameworkBox(0, "Are you sure you want to exit the current input file?", "Import",
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    newguts(0);
    HCURSOR old = SetCursor(LoadCursorA(0, (LPCSTR)IDC_WAIT));
    std::string message;
    bool unended = false;
    int result = read(message, &unended);
    SetCursor(old);
    if (result != 0) {
        std::string text = message + ", " + failtail;
        FrameworkBox(0, text.c_str(), "Error", MB_OK | MB_ICONERROR);
    }
    if (unended)
        FrameworkBox(0, unendedtext, "Import", MB_OK | MB_ICONEXCLAMATION);
}
