// Start-up, the main window, its button bar, the F1 message filter, the
// message loop and the exit sequence.
#include "fe.h"

#include "array.h"
#include "barfocus.h"
#include "display.h"
#include "femsgs.h"
#include "filedialog.h"
#include "filemenu.h"
#include "hooks.h"
#include "init.h"
#include "menus.h"
#include "moves.h"
#include "storage.h"
#include "validate.h"

#include <stdio.h>
#include <string.h>

// Brings the program up, runs its main window and takes it down again. FeStart reads the names
// from the string table, registers the main and grid window classes and creates the window;
// CreateWindowA itself delivers WM_CREATE, so OnCreate has built the bar and loaded the
// definitions before hWndMain is set. FeMessageLoop then passes messages through FeProcessMessage,
// and WndProc hands commands, menus and the batch run on to their own functions. Closing the
// window leads to OnClose, whose quit message ends the loop.
char szarAppName[20];
HACCEL hAccTable;
HICON hMIcon;
int totbutwidth;
HWND hhelpbut, hnextbut, hbackbut, htopbut, hindexbut, hrunbut, hrestorebut;
HWND hbut1, hbut2, hbut3, hbut4, hcalcbut;

static char szarString[128];
// Handle of the installed message filter, 0 while there is none.
static HHOOK lpfnMainDefProc;
// The control inside the main window that had the keyboard focus when the
// window lost the activation (to a box or dialog), given it back after.
static HWND lastfocus;
static char gridclass[24];

// A button of the bar and the group that decides how far it moves right.
struct BarButton {
    // Points at the global handle variable instead of copying it, so CwMoveClientControls sees its
    // current value.
    HWND *handle;
    int id;
    int x;      // dialog units, unshifted
    int group;
};
// Twelve entries hold the seven fixed buttons, up to four optional ones and Calc.
static BarButton bar[12];
static int nbar;

// Needs hInst, and must run before anything that builds a name from programname, such as the
// window classes and the INI and help file names.
void Init()
{
    LoadStringA(hInst, 14, programtitle, sizeof programtitle);
    LoadStringA(hInst, 15, programname, sizeof programname);
    LoadStringA(hInst, 16, runtext, sizeof runtext);
    snprintf(inputfilename, sizeof inputfilename, "%s.DF", programname);
}

int nCwRegisterClasses()
{
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    // The resource is looked up first so that hMIcon stays 0 when it is missing; the class then
    // gets the system icon, and OnClose has nothing to destroy.
    hMIcon = (HICON)FindResourceA(hInst, "MAINICON", (LPCSTR)RT_GROUP_ICON) ? LoadIconA(hInst, "MAINICON") : 0;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = hInst;
    wc.hIcon = hMIcon ? hMIcon : LoadIconA(0, (LPCSTR)IDI_APPLICATION);
    wc.hCursor = LoadCursorA(0, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszMenuName = szarAppName;
    wc.lpszClassName = szarAppName;
    if (!RegisterClassA(&wc))
        return -1;

    // The prefix keeps the two class names apart: a programname of DEMO gives DEMO for the main
    // window and ADEMO for the grid.
    snprintf(gridclass, sizeof gridclass, "A%s", programname);
    memset(&wc, 0, sizeof wc);
    // Without CS_DBLCLKS the grid windows would receive no double-click messages.
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = ArrayEditProc;
    wc.hInstance = hInst;
    wc.hIcon = LoadIconA(0, (LPCSTR)IDI_APPLICATION);
    wc.hCursor = LoadCursorA(0, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = gridclass;
    if (!RegisterClassA(&wc))
        return -1;
    return 0;
}

// Runs after the message loop, because a class cannot be unregistered while a window of it exists.
void CwUnRegisterClasses()
{
    UnregisterClassA(szarAppName, hInst);
    snprintf(gridclass, sizeof gridclass, "A%s", programname);
    UnregisterClassA(gridclass, hInst);
}

// Dialog units of the system font to pixels.
static int XPix(int units) { return units * LOWORD(GetDialogBaseUnits()) / 4; }
// A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
// height, with fractions cut off. With a base of 8 by 16, 24 units across make 48 pixels and 14
// units down make 28.
static int YPix(int units) { return units * HIWORD(GetDialogBaseUnits()) / 8; }

static HWND MakeButton(HWND hWnd, const char *label, int id, int x, int width, int group, HWND *handle)
{
    HWND h = CreateWindowA("button", label, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, XPix(x), 0,
                           XPix(width), YPix(14), hWnd, (HMENU)(INT_PTR)id, hInst, 0);
    BarButtonMade(h);
    *handle = h;
    if (nbar < (int)(sizeof bar / sizeof bar[0])) {
        bar[nbar].handle = handle;
        bar[nbar].id = id;
        bar[nbar].x = x;
        bar[nbar].group = group;
        nbar++;
    }
    return h;
}

void CwCreateClientControls(HWND hWnd)
{
    nbar = 0;
    MakeButton(hWnd, "Help", IDM_HELPBUT, 0, 24, 0, &hhelpbut);
    MakeButton(hWnd, "&Next", IDM_NEXTBUT, 24, 24, 1, &hnextbut);
    MakeButton(hWnd, "&Back", IDM_BACKBUT, 48, 24, 1, &hbackbut);
    MakeButton(hWnd, "&Top", IDM_TOPBUT, 72, 24, 1, &htopbut);
    MakeButton(hWnd, "&Index", IDM_INDEXBUT, 96, 24, 1, &hindexbut);
    MakeButton(hWnd, "&Run", IDM_RUNBUT, 120, 24, 2, &hrunbut);
    MakeButton(hWnd, "Re&store", IDM_RESTORE, 144, 30, 2, &hrestorebut);

    // Optional buttons: strings 40 to 43, as wide as their labels.
    HWND *opt[4] = {&hbut1, &hbut2, &hbut3, &hbut4};
    int x = 174;
    int base = LOWORD(GetDialogBaseUnits());
    HDC hdc = GetDC(hWnd);
    HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    for (int i = 0; i < 4; i++) {
        char label[80];
        *opt[i] = 0;
        if (LoadStringA(hInst, 40 + i, label, sizeof label) <= 0)
            continue;
        SIZE sz = {0, 0};
        GetTextExtentPoint32A(hdc, label, (int)strlen(label), &sz);
        HWND h = CreateWindowA("button", label, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, XPix(x), 0,
                               XPix(4) + sz.cx, YPix(14), hWnd, (HMENU)(INT_PTR)IDM_BARBUTTON(i), hInst, 0);
        BarButtonMade(h);
        *opt[i] = h;
        if (nbar < (int)(sizeof bar / sizeof bar[0])) {
            bar[nbar].handle = opt[i];
            bar[nbar].id = IDM_BARBUTTON(i);
            bar[nbar].x = x;
            bar[nbar].group = 3;
            nbar++;
        }
        x += sz.cx * 4 / base + 4;
    }
    SelectObject(hdc, old);
    ReleaseDC(hWnd, hdc);
    MakeButton(hWnd, "&Calc", IDM_CALCBUT, x, 24, 3, &hcalcbut);
    totbutwidth = x + 24;
}

// Spreads the groups by shifting each button by its group number times one gap, so Help stays at
// the left and buttons of one group stay together.
void CwMoveClientControls(HWND hWnd)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    int w = rc.right - rc.left;
    int barpix = XPix(totbutwidth);
    int barless = barpix - XPix(24);
    int gap;
    // When the whole bar does not fit, Calc is given up and the gap is worked out for the rest. A
    // width of 198 means no optional buttons, which leaves two gaps instead of three. With a base
    // width of 8 the bar is then 396 pixels, or 348 without Calc; a window of 372 gives a gap of
    // 12, Restore ends exactly at 372 and Calc starts beyond the edge at 384.
    if (w >= barpix)
        gap = (w - barpix) / 3;
    else
        gap = (w - barless) / (totbutwidth > 198 ? 3 : 2);
    // A window too narrow even for that keeps the buttons packed from the left instead of
    // overlapping them.
    if (gap < 0)
        gap = 0;
    for (int i = 0; i < nbar; i++) {
        HWND h = *bar[i].handle;
        if (h)
            SetWindowPos(h, 0, XPix(bar[i].x) + bar[i].group * gap, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CwCenter(HWND hWnd, int nTop)
{
    RECT rc, me;
    GetClientRect(hWndMain, &rc);
    POINT p = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    // Screen coordinates are needed because SetWindowPos places a top-level window by them.
    ClientToScreen(hWndMain, &p);
    GetWindowRect(hWnd, &me);
    int w = me.right - me.left, h = me.bottom - me.top;
    SetWindowPos(hWnd, 0, p.x - w / 2, p.y - h / 2 + nTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Dialogs and message boxes run their own message loops, which FeProcessMessage never sees; this
// filter catches F1 there and posts the help request to the parent of the control with the focus.
// Returning 0 lets the dialog handle the key as usual.
LRESULT CALLBACK MainHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == MSGF_DIALOGBOX && lParam) {
        MSG *m = (MSG *)lParam;
        if (m->message == WM_KEYDOWN && m->wParam == VK_F1)
            PostMessageA(GetParent(m->hwnd), WM_HELPREQUEST, 0, 0);
    }
    CallNextHookEx(lpfnMainDefProc, nCode, wParam, lParam);
    return 0;
}

// Clearing the handle makes a second call harmless, as when the batch run has removed the filter
// before OnClose does.
void FeRemoveFilter()
{
    if (lpfnMainDefProc)
        UnhookWindowsHookEx(lpfnMainDefProc);
    lpfnMainDefProc = 0;
}

static void OnCreate(HWND hWnd)
{
    // The batch run's window is never shown: it needs no button bar.
    if (!batchrun)
        CwCreateClientControls(hWnd);
    lpfnMainDefProc = SetWindowsHookExA(WH_MSGFILTER, MainHookProc, 0, GetCurrentThreadId());
    snprintf(inifilename, sizeof inifilename, "%s.INI", programname);
    screen = 0;
    initarraydef(hWnd);
    newguts(0);
    screen = 0;
    MainWinInit();
    char title[FE_PATHMAX + 100];
    snprintf(title, sizeof title, "%s (%s)", programtitle, inputfilename);
    SetWindowTextA(hWnd, title);
    // The batch run opens no screen: what screen 1 would show (and tell) in
    // the program's folder is moot for the input it reads.
    if (!batchrun)
        PostMessageA(hWnd, WM_COMMAND, IDM_TOP, 0);
    failedcheck = 0;
    hAccTable = LoadAcceleratorsA(hInst, "FE");
    GetProfileStringA("TALVERN", "VIEWFILE", "", displayexe, sizeof displayexe);
    changed = 0;
    if (strstr(Command_Line, "/r"))
        PostMessageA(hWnd, WM_BATCHRUN, 0, 0);
}

// The exit sequence.
static void OnClose(HWND hWnd)
{
    // The screen closes before changed is tested, so a change recorded while it closes still
    // brings up the question.
    if (hDlgSCREEN)
        SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    int answer = IDNO;
    if (changed)
        answer = FrameworkBox(hWnd, "Changes have occured since the last save.  Do you wish to save these changes?",
                             "Exit", MB_YESNOCANCEL | MB_ICONHAND);
    // A save that did not write the file goes on like Cancel: nothing is lost.
    if (answer == IDYES && !menusave(hWnd))
        answer = IDCANCEL;
    // Cancel has to bring back the screen closed above, unless it is still open.
    if (answer == IDCANCEL) {
        if (!hDlgSCREEN)
            DisplayScreen(hWndMain, screen);
        return;
    }
    FreeAllStorage();
    FeRemoveFilter();
    FeWinHelp(hWnd, 0, HELP_QUIT, 0);
    // The quit message is only posted here, so the rest of the clean-up finishes before the loop
    // sees it.
    if (hWnd == hWndMain)
        PostQuitMessage(0);
    if (hMIcon)
        DestroyIcon(hMIcon);
    hMIcon = 0;
    DestroyWindow(hWnd);
    hWndMain = 0;
}

LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(hWnd);
        return 0;
    case WM_MOVE:
        if (!IsIconic(hWnd) && hDlgSCREEN)
            SendMessageA(hDlgSCREEN, WM_SIZE, wParam, lParam);
        return 0;
    case WM_SIZE:
        if (!IsIconic(hWnd)) {
            CwMoveClientControls(hWnd);
            if (hDlgSCREEN)
                SendMessageA(hDlgSCREEN, WM_SIZE, wParam, lParam);
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND f = GetFocus();
            lastfocus = f && IsChild(hWnd, f) ? f : 0;
            return 0;
        }
        if (!HIWORD(wParam)) {
            // Back from a box or dialog: the keys go where they went before,
            // or to the open screen, not to the main window.
            HWND f = lastfocus;
            lastfocus = 0;
            if (f && IsWindow(f) && IsChild(hWnd, f) && IsWindowVisible(f) && IsWindowEnabled(f)) {
                SetFocus(f);
                return 0;
            }
            if (hDlgSCREEN && IsWindow(hDlgSCREEN)) {
                SetFocus(hDlgSCREEN);
                return 0;
            }
        }
        return DefWindowProcA(hWnd, message, wParam, lParam);
    case WM_SETFOCUS:
        snprintf(szarHelpFile, sizeof szarHelpFile, "%s.hlp", programname);
        return 0;
    case WM_PARENTNOTIFY:
        // A press that may take the keys from the open screen to a bar button.
        if (LOWORD(wParam) == WM_LBUTTONDOWN)
            BarPressed();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hWnd, &ps);
        RECT rc;
        GetClientRect(hWnd, &rc);
        if (rc.right < 1024)
            rc.right = 1024;
        if (rc.bottom < 1024)
            rc.bottom = 1024;
        FillRect(hdc, &rc, (HBRUSH)GetStockObject(GRAY_BRUSH));
        EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_CLOSE:
        OnClose(hWnd);
        return 0;
    case WM_COMMAND:
        return MenuCommand(hWnd, message, wParam, lParam);
    case WM_INITMENU:
        MenuInit(hWnd, (HMENU)wParam);
        return 0;
    case WM_MENUSELECT:
        MenuSelect(wParam, lParam);
        return 0;
    case WM_ENTERIDLE:
        MenuEnterIdle(hWnd, wParam);
        return 0;
    case WM_HELPREQUEST:
        MenuHelpRequest(hWnd);
        return 0;
    case WM_BATCHRUN:
        BatchRun(hWnd);
        return 0;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

int FeStart(HINSTANCE hInstance, HINSTANCE hPrevInstance, const char *lpszCmdLine, int)
{
    hInst = hInstance;
    Init();
    snprintf(szarAppName, sizeof szarAppName, "%s", programname);
    if (!hPrevInstance && nCwRegisterClasses() == -1) {
        LoadStringA(hInst, 11, szarString, sizeof szarString);
        MessageBoxA(0, szarString, 0, MB_ICONEXCLAMATION | MB_OK);
        return -1;
    }
    snprintf(Command_Line, sizeof Command_Line, "%s", lpszCmdLine ? lpszCmdLine : "");
    batchrun = strstr(Command_Line, "/r") != 0;
    if (batchrun)
        BatchBoxesToLog(TRUE);
    // The batch run works with its main window hidden (it is there to own
    // what the checks and the hooks create, and to carry the batch run's
    // message) and ends without ever showing it.
    DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    if (!batchrun)
        style |= WS_MAXIMIZE | WS_VISIBLE;
    hWndMain = CreateWindowA(szarAppName, programtitle, style, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0, 0, hInst, 0);
    if (!hWndMain) {
        LoadStringA(hInst, 12, szarString, sizeof szarString);
        MessageBoxA(0, szarString, 0, MB_ICONEXCLAMATION | MB_OK);
        return 12;
    }
    if (!batchrun) {
        ShowWindow(hWndMain, SW_SHOWMAXIMIZED);
        UpdateWindow(hWndMain);
    }
    return 0;
}

void FeProcessMessage(MSG *msg)
{
    if (hWndMain && hAccTable && TranslateAcceleratorA(hWndMain, hAccTable, msg))
        return;
    // The range check protects the index into SI. A screen of type 0 is left out, so Tab and the
    // arrow keys reach its window as ordinary key messages.
    if (hDlgSCREEN && screen >= 0 && screen < MAXSCREENS && SI[screen].screentype != 0 &&
        IsDialogMessageA(hDlgSCREEN, msg))
        return;
    TranslateMessage(msg);
    DispatchMessageA(msg);
}

int FeMessageLoop()
{
    MSG msg;
    msg.wParam = 0;
    bool preload = !batchrun;
    for (;;) {
        // The file dialogs' library is loaded once the first screen is up
        // and nothing waits: not before it, and not in the first dialog.
        if (preload && !PeekMessageA(&msg, 0, 0, 0, PM_NOREMOVE)) {
            preload = false;
            FePreloadFileDialogs();
        }
        if (GetMessageA(&msg, 0, 0, 0) <= 0)
            break;
        FeProcessMessage(&msg);
    }
    BatchBoxesToLog(FALSE);
    CwUnRegisterClasses();
    return (int)msg.wParam;
}
