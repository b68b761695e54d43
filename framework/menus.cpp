// The main window's commands, Run and the batch run, help, the menu item
// states and the start of other programs.
#include "menus.h"

#include "barfocus.h"
#include "deck.h"
#include "display.h"
#include "femsgs.h"
#include "fe.h"
#include "file.h"
#include "filemenu.h"
#include "globals.h"
#include "hooks.h"
#include "init.h"
#include "message.h"
#include "moves.h"
#include "ronescr.h"
#include "storage.h"
#include "strutil.h"
#include "validate.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

int bHelpFlag;
UINT_PTR hHelpMenu;
FeHelpRecorder fe_helprecorder;

BOOL FeWinHelp(HWND hWnd, const char *file, UINT command, ULONG_PTR data)
{
    if (fe_helprecorder) {
        fe_helprecorder(hWnd, file, command, data);
        return TRUE;
    }
    // Nothing is ever asked of the help program while no box may be shown.
    if (batchrun)
        return TRUE;
    return WinHelpA(hWnd, file, command, data);
}

UINT FeWinExec(const char *cmdline, UINT show)
{
    if (!batchrun)
        return WinExec(cmdline, show);
    // WinExec waits until the started program is idle (or has ended); the
    // batch run, which ends next, needs it started and nothing more.
    std::string cmd = cmdline ? cmdline : "";
    std::vector<char> buf(cmd.begin(), cmd.end());
    buf.push_back(0);
    STARTUPINFOA si;
    memset(&si, 0, sizeof si);
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = (WORD)show;
    PROCESS_INFORMATION pi;
    if (!CreateProcessA(0, buf.data(), 0, 0, FALSE, 0, 0, 0, &si, &pi)) {
        DWORD e = GetLastError();
        return e < 32 ? (UINT)e : ERROR_BAD_FORMAT;
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 33;
}

void StartEngine(const char *inputname)
{
    std::string error;
    if (!DeckWriteRunTemplate(DeckBaseName(inputname), &error)) {
        error += " The engine was not started.";
        FrameworkBox(hWndMain, error.c_str(), "Error", MB_OK | MB_ICONSTOP);
        return;
    }
    if (FeWinExec(DECK_ENGINE, SW_SHOWMINNOACTIVE) <= 31)
        FrameworkBox(hWndMain, "The engine " DECK_ENGINE " could not be started.", "Error", MB_OK | MB_ICONSTOP);
}

UINT_PTR SmartWinExec(const char *cmdline, UINT show)
{
    // A running copy is found by its main window class: its module name, the
    // first word of the command line without folder or ".EXE".
    std::string word = CommandModule(cmdline);
    HWND h = word.empty() ? 0 : FindWindowA(word.c_str(), 0);
    if (h) {
        ShowWindow(h, SW_SHOWMINNOACTIVE);
        ShowWindow(h, show);
        return (UINT_PTR)h;
    }
    return WinExec(cmdline ? cmdline : "", show);
}

// ---------------------------------------------------------------------------
// The batch run's boxes.  A message box is a dialog of the system's own; once its
// WM_INITDIALOG has run its text stands in the static 0xFFFF.  Ending it there
// keeps it from ever being shown.

static HHOOK batchhook;
static HHOOK batchcbt;
static const char kLogged[] = "fe.batchlogged";

// A message box: a dialog of the system's own (Wine gives it the instance
// 0, Windows user32's) with its text in the static 0xFFFF.
static int IsMessageBox(HWND h)
{
    char cls[16] = "";
    GetClassNameA(h, cls, sizeof cls);
    HINSTANCE owner = (HINSTANCE)GetWindowLongPtrA(h, GWLP_HINSTANCE);
    return !strcmp(cls, "#32770") && (owner == 0 || owner == GetModuleHandleA("user32.dll")) &&
           GetDlgItem(h, 0xFFFF) != 0;
}

// The box's text to the error log, once.
static void LogBox(HWND h)
{
    if (GetPropA(h, kLogged))
        return;
    char text[1024] = "";
    GetDlgItemTextA(h, 0xFFFF, text, sizeof text);
    SetPropA(h, kLogged, (HANDLE)1);
    ErrLog(text);
}

// Once the box has its text (its WM_INITDIALOG has run) it is ended with its
// first answer, as the framework's own boxes give it, out of sight.
static LRESULT CALLBACK BatchBoxProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && lParam) {
        CWPRETSTRUCT *c = (CWPRETSTRUCT *)lParam;
        if (c->message == WM_INITDIALOG && IsMessageBox(c->hwnd)) {
            LogBox(c->hwnd);
            static const int order[] = {IDOK, IDYES, IDRETRY, IDABORT, IDIGNORE, IDNO, IDCANCEL};
            int id = IDOK;
            for (int o : order)
                if (GetDlgItem(c->hwnd, o)) {
                    id = o;
                    break;
                }
            SetWindowPos(c->hwnd, 0, -32000, -32000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            EndDialog(c->hwnd, id);
        }
    }
    return CallNextHookEx(batchhook, code, wParam, lParam);
}

// A message box is never activated (the dialog manager still shows an ended
// dialog once).  Its text may already stand when it is first activated.
static LRESULT CALLBACK BatchCbtProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && IsMessageBox((HWND)wParam)) {
        char text[8] = "";
        if (GetDlgItemTextA((HWND)wParam, 0xFFFF, text, sizeof text) > 0)
            LogBox((HWND)wParam);
        return 1;
    }
    return CallNextHookEx(batchcbt, code, wParam, lParam);
}

void BatchBoxesToLog(BOOL on)
{
    if (on && !batchhook) {
        batchhook = SetWindowsHookExA(WH_CALLWNDPROCRET, BatchBoxProc, 0, GetCurrentThreadId());
        batchcbt = SetWindowsHookExA(WH_CBT, BatchCbtProc, 0, GetCurrentThreadId());
    } else if (!on && batchhook) {
        UnhookWindowsHookEx(batchhook);
        UnhookWindowsHookEx(batchcbt);
        batchhook = 0;
        batchcbt = 0;
    }
}

int BatchFileName(const char *cmdline, char *name)
{
    const char *p = cmdline ? strstr(cmdline, "/r") : 0;
    name[0] = 0;
    if (!p)
        return 0;
    // A quote just before "/r" opens the pair that the name's end closes
    // ("/rMY RUN.INP" quoted whole).
    bool quoted = p > cmdline && p[-1] == '"';
    p += 2;
    while (*p == ' ' || *p == '\t')
        p++;
    size_t n = strlen(p);
    while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\t' || p[n - 1] == '\r' || p[n - 1] == '\n'))
        n--;
    // One pair of surrounding double quotes is no part of the name.
    if (!quoted && n >= 2 && p[0] == '"' && p[n - 1] == '"') {
        p++;
        n -= 2;
    } else if (quoted && n >= 1 && p[n - 1] == '"') {
        n--;
    }
    if (n >= FE_PATHMAX)
        n = 0;  // longer than any path: no file of that name
    memcpy(name, p, n);
    name[n] = 0;
    return 1;
}

// ---------------------------------------------------------------------------
// Run and the batch run.

// Every screen through the application's check, with no screen open.  The
// failing screen, or 0 when all passed.
static int CheckAllScreens(HWND hWnd, int *control, int *row)
{
    GrayReturnedScreens();
    for (int s = 1; s <= numofscreens && s < MAXSCREENS; s++) {
        *control = 0;
        *row = 0;
        if (CheckScreen(hWnd, s, 0, control, row))
            return s;
    }
    return 0;
}

void RunCommand(HWND hWnd)
{
    if (hDlgSCREEN)
        SendMessageA(hDlgSCREEN, WM_CLOSE, 0, 0);
    if (failedcheck) {
        failedcheck = 0;
        return;
    }
    int was = screen;
    int control = 0, row = 0;
    screen = 0;
    int failed = CheckAllScreens(hWnd, &control, &row);
    SyncGroupPasses();
    screen = failed ? failed : was;
    DisplayScreen(hWndMain ? hWndMain : hWnd, screen);
    if (!failed)
        CreateInputFile();
    if (failedcheck && hDlgSCREEN) {
        SendMessageA(hDlgSCREEN, WM_GOTOFIELD, control, SI[screen].screentype == 0 ? row : 0);
        BarFocusPlaced();
    }
    failedcheck = 0;
}

void BatchRun(HWND hWnd)
{
    char name[FE_PATHMAX];
    if (!BatchFileName(Command_Line, name))
        return;
    batchrun = 1;
    BatchBoxesToLog(TRUE);
    HCURSOR old = SetCursor(LoadCursorA(0, (LPCSTR)IDC_WAIT));

    // The file is read by its full name; its directory becomes current and
    // the input is known by its file name, as after File Open.
    char full[FE_PATHMAX], dir[FE_PATHMAX], title[FE_PATHMAX];
    DWORD n = name[0] ? GetFullPathNameA(name, sizeof full, full, 0) : 0;
    if (n == 0 || n >= sizeof full)
        snprintf(full, sizeof full, "%s", name);
    if (FeSplitPath(full, dir, title)) {
        snprintf(inputfilename, sizeof inputfilename, "%s", title);
        if (dir[0])
            SetCurrentDirectoryA(dir);
    } else {
        snprintf(inputfilename, sizeof inputfilename, "%s", name);
    }
    // From here on the log names the input.
    ErrLogUnderInput(1);
    // A name that reads no file is said so (its empty screens would only
    // fail their first check), and nothing more is done.
    bool found = bexists(full);
    if (found && ScreenDefinitionsWhole())
        Readfile(full);
    else if (found)
        ReadfileQuietly(full);  // damaged definitions are reported alone
    else
        ErrLog(("File " + std::string(name) + " not found.").c_str());
    // The same graying pass as File Open, so that the batch run checks the
    // screens and writes the output that Open and Run would.
    ResetGroupPasses();
    Gray_Display_All();
    SetCursor(old);

    screen = 0;
    if (hDlgSCREEN)
        SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    // A damaged screen definition or input file gives no output: its values
    // are not those the user saved.
    bool output = false;
    if (found && failedcheck == 0 && FeDamagedFiles() == 0) {
        int control = 0, row = 0;
        if (!CheckAllScreens(hWnd, &control, &row) && failedcheck == 0) {
            CreateInputFile();
            output = true;
        }
    }
    failedcheck = 0;

    FreeAllStorage();
    FeRemoveFilter();
    FeWinHelp(hWnd, 0, HELP_QUIT, 0);
    // 0 only when the output was written: the hook ran and nothing at all
    // was logged (the hooks log every failure of their own).
    PostQuitMessage(output && ErrLogCount() == 0 ? 0 : 1);
    DestroyWindow(hWnd);
    hWndMain = 0;
}

// ---------------------------------------------------------------------------
// Help.

void MenuSelect(WPARAM wParam, LPARAM lParam)
{
    UINT flags = HIWORD(wParam);
    HMENU menu = (HMENU)lParam;
    if (flags == 0xFFFF && !menu)
        hHelpMenu = 0;
    else if (flags & MF_POPUP)
        hHelpMenu = (UINT_PTR)GetSubMenu(menu, LOWORD(wParam));
    else
        hHelpMenu = LOWORD(wParam);
}

void MenuEnterIdle(HWND hWnd, WPARAM wParam)
{
    if (wParam == MSGF_MENU && (GetKeyState(VK_F1) & 0x8000)) {
        bHelpFlag = 1;
        PostMessageA(hWnd, WM_HELPREQUEST, 0, 0);
    }
}

static void ChooseInHelpMode(HWND hWnd)
{
    bHelpFlag = 1;
    PostMessageA(hWnd, WM_KEYDOWN, VK_RETURN, 0);
}

// Looks for hHelpMenu inside popup (at top-level position i); 1 when found.
static int HelpInPopup(HWND hWnd, HMENU popup, int i, int depth)
{
    int count = GetMenuItemCount(popup);
    for (int k = 0; k < count; k++) {
        HMENU sub = GetSubMenu(popup, k);
        if (sub) {
            if ((UINT_PTR)sub == hHelpMenu) {
                FeWinHelp(hWnd, szarHelpFile, HELP_CONTEXT, (i + 1) * 1000 + (k + 1) * 50);
                return 1;
            }
            if (depth < 8 && HelpInPopup(hWnd, sub, i, depth + 1))
                return 1;
        } else if ((UINT_PTR)GetMenuItemID(popup, k) == hHelpMenu && hHelpMenu) {
            ChooseInHelpMode(hWnd);
            return 1;
        }
    }
    return 0;
}

void MenuHelpRequest(HWND hWnd)
{
    if (!hHelpMenu)
        return;
    HMENU menu = GetMenu(hWnd);
    int count = menu ? GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; i++) {
        HMENU popup = GetSubMenu(menu, i);
        if (!popup) {
            if ((UINT_PTR)GetMenuItemID(menu, i) == hHelpMenu) {
                ChooseInHelpMode(hWnd);
                return;
            }
            continue;
        }
        if ((UINT_PTR)popup == hHelpMenu) {
            int c = (i + 1) * 1000;
            if (c == 5000)
                SendMessageA(hWnd, WM_COMMAND, IDM_HELPONHELP_POPUP, 0);
            else
                FeWinHelp(hWnd, szarHelpFile, HELP_CONTEXT, c);
            return;
        }
        HelpInPopup(hWnd, popup, i, 0);
    }
}

// ---------------------------------------------------------------------------
// Menu item states.

void MenuInit(HWND, HMENU hMenu)
{
    int grid = screen >= 0 && screen < MAXSCREENS && SI[screen].screentype == 0;
    UINT state = grid ? MF_ENABLED : MF_GRAYED;
    EnableMenuItem(hMenu, IDM_CUT, MF_BYCOMMAND | state);
    EnableMenuItem(hMenu, IDM_COPY, MF_BYCOMMAND | state);
    EnableMenuItem(hMenu, IDM_IMPORT, MF_BYCOMMAND | state);
    EnableMenuItem(hMenu, IDM_EXPORT, MF_BYCOMMAND | state);
    if (OpenClipboard(hWndMain)) {
        int text = IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(CF_OEMTEXT);
        EnableMenuItem(hMenu, IDM_PASTE, MF_BYCOMMAND | ((text && grid) ? MF_ENABLED : MF_GRAYED));
        CloseClipboard();
    }
}

// ---------------------------------------------------------------------------
// The command table.

static void GridCommand(UINT message)
{
    if (hDlgSCREEN && screen >= 0 && screen < MAXSCREENS && SI[screen].screentype == 0)
        SendMessageA(hDlgSCREEN, message, 0, 0);
}

static LRESULT Dispatch(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    if (bHelpFlag) {
        bHelpFlag = 0;
        if (id == IDM_HELPONHELP_POPUP || id == IDM_HELPONHELP || id == IDM_KEYSHELP || id == IDM_HELPINDEX)
            SendMessageA(hWnd, WM_COMMAND, id, 0);
        else
            FeWinHelp(hWnd, szarHelpFile, HELP_CONTEXT, id);
        return 0;
    }
    switch (id) {
    case IDM_INDEXBUT:
    case IDM_INDEX:
        index(hWnd);
        return 0;
    case IDM_NEXTBUT:
    case IDM_NEXT:
        next(hWnd);
        return 0;
    case IDM_BACKBUT:
    case IDM_BACK:
        back(hWnd);
        return 0;
    case IDM_TOPBUT:
    case IDM_TOP:
        top(hWnd);
        return 0;
    case IDM_HELPBUT:
    case IDM_HELP:
        FeWinHelp(hWnd, szarHelpFile, HELP_CONTEXT, (ULONG_PTR)curr_control);
        return 0;
    case IDM_CALCBUT:
    case IDM_CALC:
        WinExec("CALC.EXE", SW_SHOW);
        return 0;
    case IDM_RUNBUT:
    case IDM_RUN:
        RunCommand(hWnd);
        return 0;
    case IDM_NEW:
        menunew(hWnd);
        return 0;
    case IDM_OPEN:
        menuopen(hWnd);
        return 0;
    case IDM_DESCOPEN:
        descmenuopen(hWnd, 1);
        return 0;
    case IDM_SAVE:
        menusave(hWnd);
        return 0;
    case IDM_SAVEAS:
        menusave_as(hWnd);
        return 0;
    case IDM_DELETE:
        menudel(hWnd);
        return 0;
    case IDM_EXIT:
        SendMessageA(hWnd, WM_CLOSE, 1, 0);
        return 0;
    case IDM_CUT:
        GridCommand(WM_GRIDCUT);
        return 0;
    case IDM_COPY:
        GridCommand(WM_GRIDCOPY);
        return 0;
    case IDM_PASTE:
        GridCommand(WM_GRIDPASTE);
        return 0;
    case IDM_IMPORT:
        GridCommand(WM_GRIDIMPORT);
        return 0;
    case IDM_EXPORT:
        GridCommand(WM_GRIDEXPORT);
        return 0;
    case IDM_RESTORE:
        if (hDlgSCREEN)
            SendMessageA(hDlgSCREEN, WM_COMMAND, wParam, lParam);
        return 0;
    case IDM_SETUP:
        menusetup(hWnd);
        return 0;
    case IDM_HELPONHELP_POPUP:
    case IDM_HELPONHELP:
        FeWinHelp(hWnd, "WINHELP.HLP", HELP_INDEX, 0);
        return 0;
    case IDM_EXTHELP:
        FeWinHelp(hWnd, szarHelpFile, HELP_CONTEXT, IDM_EXTHELP);
        return 0;
    case IDM_KEYSHELP:
        FeWinHelp(hWnd, szarHelpFile, HELP_KEY, (ULONG_PTR) "keys");
        return 0;
    case IDM_HELPINDEX:
        FeWinHelp(hWnd, szarHelpFile, HELP_INDEX, 0);
        return 0;
    }
    ExtraMenu(hDlgSCREEN, id);
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

LRESULT MenuCommand(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    BarFocusState before = BarCommandBegin(hWnd, (HWND)lParam);
    LRESULT result = Dispatch(hWnd, message, wParam, lParam);
    BarCommandEnd(hWnd, before);
    return result;
}
