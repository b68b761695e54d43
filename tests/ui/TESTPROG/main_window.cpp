// The main window: title, button bar and its layout, menu states, the
// commands that reach the application, Calc, and help.
#include "uitest.h"

#include "display.h"
#include "femsgs.h"
#include "fe.h"
#include "hooks_nav.h"
#include "menus.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One help call in a form the tests can compare. For HELP_KEY the keyword is joined to the file
// name and data is 0.
struct HelpCall {
    std::string file;
    UINT command;
    ULONG_PTR data;
};
std::vector<HelpCall> helpcalls;

// Installed as fe_helprecorder, it appends each call to helpcalls in order. A null file name is
// kept as an empty string.
void Record(HWND, const char *file, UINT command, ULONG_PTR data)
{
    HelpCall c;
    c.file = file ? file : "";
    c.command = command;
    // With HELP_KEY, data is a pointer to the keyword; its address means nothing to a test, so the
    // text is copied instead, as in "TESTPROG.hlp|keys".
    c.data = command == HELP_KEY ? 0 : data;
    if (command == HELP_KEY)
        c.file += std::string("|") + (const char *)data;
    helpcalls.push_back(c);
}

// Horizontal dialog units to pixels, rounded down after multiplying: with a base width of 8, 24
// units are 48 pixels. With a base of 7, one unit gives 1 pixel but two give 3, so sums are best
// made in units before converting.
int XPix(int units) { return units * LOWORD(GetDialogBaseUnits()) / 4; }

// Left edge of a button in the main window's client coordinates, which the bar layout is measured
// in; GetWindowRect reports screen coordinates. A button with this id must exist.
int ButtonX(int id)
{
    HWND b = GetDlgItem(hWndMain, id);
    RECT r;
    GetWindowRect(b, &r);
    POINT p = {r.left, r.top};
    ScreenToClient(hWndMain, &p);
    return p.x;
}

// Every test gets the running main window and an empty helpcalls list, so the indexes into that
// list count only the test's own help calls.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Start();
        ASSERT_TRUE(hWndMain != 0);
        fe_helprecorder = Record;
        helpcalls.clear();
    }
};

TEST_F(MainWindow, TitleAndFirstScreen)
{
    EXPECT_EQ("Framework Test (TEST001.INP)", ui::Text(hWndMain));
    EXPECT_EQ(1, screen);
    EXPECT_TRUE(hDlgSCREEN != 0);
    EXPECT_TRUE(IsZoomed(hWndMain));
    EXPECT_EQ("TESTPROG.hlp", std::string(szarHelpFile));
}

TEST_F(MainWindow, ButtonBarIdsLabelsAndPlaces)
{
    struct {
        int id;
        const char *label;
        int x;
    } fixed[] = {{504, "Help", 0},    {501, "&Next", 24}, {502, "&Back", 48},     {503, "&Top", 72},
                 {500, "&Index", 96}, {506, "&Run", 120}, {2360, "Re&store", 144}};
    // Laid out at the unshifted places first.
    RECT rc;
    // Kept for the gap calculation further down, so the window must not change size in between.
    GetClientRect(hWndMain, &rc);
    for (auto &b : fixed) {
        HWND h = GetDlgItem(hWndMain, b.id);
        ASSERT_TRUE(h != 0) << b.id;
        EXPECT_EQ(b.label, ui::Text(h));
    }
    // Strings 40 and 41 give two buttons; 42 and 43 are absent.
    EXPECT_EQ("Tables", ui::Text(hWndMain, 3000));
    EXPECT_EQ("Graphs", ui::Text(hWndMain, 3010));
    EXPECT_TRUE(GetDlgItem(hWndMain, 3020) == 0);
    EXPECT_TRUE(GetDlgItem(hWndMain, 3030) == 0);
    EXPECT_EQ("&Calc", ui::Text(hWndMain, 505));
    // Restore ends at 144 + 30 = 174 units and Calc adds 24, which makes 198; the two optional
    // buttons must push the total beyond that.
    EXPECT_GT(totbutwidth, 198);

    // Widths: fixed buttons 24 units (Restore 30), optional 4 units + label.
    RECT r;
    GetWindowRect(GetDlgItem(hWndMain, 504), &r);
    EXPECT_EQ(XPix(24), r.right - r.left);
    GetWindowRect(GetDlgItem(hWndMain, 2360), &r);
    EXPECT_EQ(XPix(30), r.right - r.left);
    GetWindowRect(GetDlgItem(hWndMain, 505), &r);
    EXPECT_EQ(XPix(24), r.right - r.left);
    // The height is 14 vertical dialog units, each an eighth of the base height: a base of 16
    // gives 28 pixels.
    EXPECT_EQ(HIWORD(GetDialogBaseUnits()) * 14 / 8, r.bottom - r.top);

    // Maximised and wider than the bar: the spare width in three gaps.
    int w = rc.right - rc.left;
    // The gaps come after Help, after Index and after Restore, so a button's shift is 0 to 3 gaps
    // depending on its group. The division drops a remainder of up to 2 pixels.
    int gap = (w - XPix(totbutwidth)) / 3;
    ASSERT_GT(gap, 0);
    EXPECT_EQ(0, ButtonX(504));
    EXPECT_EQ(XPix(24) + gap, ButtonX(501));
    EXPECT_EQ(XPix(96) + gap, ButtonX(500));
    EXPECT_EQ(XPix(120) + 2 * gap, ButtonX(506));
    EXPECT_EQ(XPix(174) + 3 * gap, ButtonX(3000));
    // Calc takes the last 24 units of the bar, after the optional buttons, and has no gap of its
    // own before it.
    EXPECT_EQ(XPix(totbutwidth - 24) + 3 * gap, ButtonX(505));

    // The optional buttons: 4 units wider than their labels in the system
    // font, each starting where the one before ends in whole units.
    HDC dc = GetDC(hWndMain);
    // The labels must be measured in the font the widths are based on; a fresh device context may
    // hold another. The old font goes back before the context is released.
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SIZE tables, graphs;
    GetTextExtentPoint32A(dc, "Tables", 6, &tables);
    GetTextExtentPoint32A(dc, "Graphs", 6, &graphs);
    SelectObject(dc, old);
    ReleaseDC(hWndMain, dc);
    int base = LOWORD(GetDialogBaseUnits());
    GetWindowRect(GetDlgItem(hWndMain, 3000), &r);
    EXPECT_EQ(XPix(4) + tables.cx, r.right - r.left);
    GetWindowRect(GetDlgItem(hWndMain, 3010), &r);
    EXPECT_EQ(XPix(4) + graphs.cx, r.right - r.left);
    // Pixels are turned back into units, rounded down. With a base of 8 and a Tables label of 48
    // pixels, the label is 24 units and Graphs starts at 174 + 24 + 4 = 202.
    int x2 = 174 + tables.cx * 4 / base + 4;
    EXPECT_EQ(XPix(x2) + 3 * gap, ButtonX(3010));
    // Going on from there, a Graphs label of 52 pixels is 26 units, and the bar is 202 + 26 + 4 +
    // 24 = 256 units wide.
    EXPECT_EQ(x2 + graphs.cx * 4 / base + 4 + 24, totbutwidth);
}

TEST_F(MainWindow, NarrowWindowsShareWhatIsLeft)
{
    // The window must leave the maximised state before it is given widths of its own.
    ShowWindow(hWndMain, SW_RESTORE);
    RECT wr, cr;
    GetWindowRect(hWndMain, &wr);
    GetClientRect(hWndMain, &cr);
    // SetWindowPos takes the outer width while the cases give client widths, so the frame is added
    // to each.
    int frame = (wr.right - wr.left) - (cr.right - cr.left);
    int bar = XPix(totbutwidth), barless = bar - XPix(24);
    // The middle case measures the spare width without Calc, 30 / 3 = 10; the last measures it
    // against the whole bar, 90 / 3 = 30. In the first nothing is spare, and the gap is 0 rather
    // than negative.
    struct {
        int client;
        int gap;
    } cases[] = {
        {barless - 40, 0},                          // narrower than the bar less Calc
        {barless + 30, 10},                         // between: three gaps share the rest
        {bar + 90, 30},                             // wider than the bar
    };
    for (auto &c : cases) {
        SetWindowPos(hWndMain, 0, 0, 0, c.client + frame, 400, SWP_NOZORDER | SWP_NOMOVE);
        ui::Pump();
        GetClientRect(hWndMain, &cr);
        // The expected places hold only if the window really got the width asked for.
        ASSERT_EQ(c.client, cr.right - cr.left);
        EXPECT_EQ(XPix(24) + c.gap, ButtonX(501)) << c.client;
        EXPECT_EQ(XPix(120) + 2 * c.gap, ButtonX(506)) << c.client;
        // In the middle case the three gaps use up the 30 spare pixels, so Calc begins at about
        // the right edge of the client area.
        EXPECT_EQ(XPix(totbutwidth - 24) + 3 * c.gap, ButtonX(505)) << c.client;
    }
    ShowWindow(hWndMain, SW_SHOWMAXIMIZED);
    ui::Pump();
}

TEST_F(MainWindow, ScreenshotWithFormScreen)
{
    ui::Command(IDM_TOP);
    ASSERT_TRUE(hDlgSCREEN != 0);
    // Only the making of the picture is checked, not what it shows.
    std::string path = ui::MainWindowShot("main_window_form", 20);
    EXPECT_FALSE(path.empty());
}

TEST_F(MainWindow, GridItemsGrayedOnAFormScreen)
{
    ui::Command(IDM_TOP);
    // Screen 1 must be a form here, that is, have a screentype other than 0, or the graying below
    // would prove nothing.
    ASSERT_NE(0, SI[screen].screentype);
    HMENU menu = GetMenu(hWndMain);
    ASSERT_TRUE(menu != 0);
    // Windows sends WM_INITMENU just before a menu opens. Sending it directly refreshes the item
    // states without entering a menu loop.
    SendMessageA(hWndMain, WM_INITMENU, (WPARAM)menu, 0);
    for (int id : {IDM_CUT, IDM_COPY, IDM_PASTE, IDM_IMPORT, IDM_EXPORT})
        EXPECT_TRUE(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) << id;
    // With no screen open the grid items are enabled (screen 0 counts as a grid).
    int was = screen;
    // Only the number changes and the dialog stays open, so it must be put back before other
    // commands rely on it.
    screen = 0;
    SendMessageA(hWndMain, WM_INITMENU, (WPARAM)menu, 0);
    // Paste is left out of this list, so its state with no screen open is not checked.
    for (int id : {IDM_CUT, IDM_COPY, IDM_IMPORT, IDM_EXPORT})
        EXPECT_FALSE(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) << id;
    screen = was;
}

TEST_F(MainWindow, EditCommandsReachOnlyAGrid)
{
    ui::Command(IDM_TOP);
    ui::SetClipboardText("kept");
    ui::Command(IDM_COPY);
    EXPECT_EQ("kept", ui::ClipboardText());
    // Screen 8 is a grid: Copy puts its current cell on the clipboard.
    SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    // The form was closed first so that two screen dialogs are not open together; screen is set by
    // hand before DisplayScreen opens the grid.
    screen = 8;
    DisplayScreen(hWndMain, 8);
    ui::Pump();
    ui::Command(IDM_COPY);
    EXPECT_NE("kept", ui::ClipboardText());
    ui::Command(IDM_TOP);
}

TEST_F(MainWindow, RestoreShowsTheStoredValuesAgain)
{
    ui::Command(IDM_TOP);
    std::string stored = ui::Text(hDlgSCREEN, 1004);
    SetDlgItemTextA(hDlgSCREEN, 1004, "typed over");
    // Sent with the button's handle and BN_CLICKED, as a real press of the bar's button would
    // arrive.
    SendMessageA(hWndMain, WM_COMMAND, MAKEWPARAM(IDM_RESTORE, BN_CLICKED), (LPARAM)GetDlgItem(hWndMain, IDM_RESTORE));
    ui::Pump();
    EXPECT_EQ(stored, ui::Text(hDlgSCREEN, 1004));
}

TEST_F(MainWindow, CwCenterPlacesOverTheClientArea)
{
    // At 200 by 100 pixels, its middle lies 100 right of and 50 below its corner, which the checks
    // below add.
    HWND h = CreateWindowA("static", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, hWndMain, 0, 0, 0);
    RECT cr;
    GetClientRect(hWndMain, &cr);
    POINT c = {(cr.left + cr.right) / 2, (cr.top + cr.bottom) / 2};
    ClientToScreen(hWndMain, &c);
    // The second argument moves the window down from the centre: 0 centres it, 40 puts it 40
    // pixels lower.
    for (int top : {0, 40}) {
        CwCenter(h, top);
        RECT r;
        GetWindowRect(h, &r);
        EXPECT_EQ(200, r.right - r.left);
        EXPECT_EQ(c.x, r.left + 100) << top;
        EXPECT_EQ(c.y + top, r.top + 50) << top;
    }
    DestroyWindow(h);
}

TEST_F(MainWindow, UnknownCommandsReachExtraMenu)
{
    // Cleared first, so that a number left by an earlier command cannot pass for this one. A bar
    // button and a plain menu command are both tried.
    testprog_lastextra = 0;
    SendMessageA(hWndMain, WM_COMMAND, MAKEWPARAM(3000, BN_CLICKED), (LPARAM)GetDlgItem(hWndMain, 3000));
    EXPECT_EQ(3000, testprog_lastextra);
    ui::Command(4020);
    EXPECT_EQ(4020, testprog_lastextra);
}

TEST_F(MainWindow, CalcStartsTheCalculator)
{
    // The started program leaves its trace in this log, so an old one must go first.
    DeleteFileA("standins.log");
    ui::Command(IDM_CALCBUT);
    std::string log;
    // The program runs on its own, so the log is polled for up to 200 x 20 ms, about 4 seconds,
    // and the wait ends at the first text.
    for (int i = 0; i < 200 && log.empty(); i++) {
        Sleep(20);
        log = ui::ReadFile("standins.log");
    }
    EXPECT_EQ(0u, log.find("CALC|")) << log;
}

TEST_F(MainWindow, SmartWinExecShowsARunningCopy)
{
    // The class is the module name, whether or not the command names the
    // program with a folder or ".EXE".
    for (const char *cmd : {"TESTPROG base", "TESTPROG.EXE base", "testprog.exe", "C:\\x\\TESTPROG.EXE base"}) {
        // With a copy already running, the result is that copy's window handle, and the window is
        // shown in the state asked for.
        UINT_PTR r = SmartWinExec(cmd, SW_SHOWMAXIMIZED);
        EXPECT_EQ((UINT_PTR)hWndMain, r) << cmd;
        ui::Pump();
        EXPECT_TRUE(IsZoomed(hWndMain)) << cmd;
    }
    UINT_PTR r;
    DeleteFileA("standins.log");
    r = SmartWinExec("POSTA base", SW_SHOW);
    // No such window is found here, so the program is started; as with WinExec, a result above 31
    // means success.
    EXPECT_GT(r, 31u);
    std::string log;
    for (int i = 0; i < 200 && log.empty(); i++) {
        Sleep(20);
        log = ui::ReadFile("standins.log");
    }
    EXPECT_NE(std::string::npos, log.find("POSTA|")) << log;
    EXPECT_NE(std::string::npos, log.find("base")) << log;
}

TEST_F(MainWindow, HelpCommandsAndContexts)
{
    // A value set by hand, so that the first two calls, from the button and the menu, can be seen
    // to take their context from curr_control.
    curr_control = 402;
    ui::Command(IDM_HELPBUT);
    ui::Command(IDM_HELP);
    ui::Command(IDM_HELPONHELP);
    ui::Command(IDM_EXTHELP);
    ui::Command(IDM_KEYSHELP);
    ui::Command(IDM_HELPINDEX);
    // The count is checked fatally because the lines below index the list; the entries stand in
    // the order of the commands above.
    ASSERT_EQ(6u, helpcalls.size());
    EXPECT_EQ("TESTPROG.hlp", helpcalls[0].file);
    EXPECT_EQ((UINT)HELP_CONTEXT, helpcalls[0].command);
    EXPECT_EQ(402u, helpcalls[0].data);
    EXPECT_EQ(402u, helpcalls[1].data);
    EXPECT_EQ("WINHELP.HLP", helpcalls[2].file);
    EXPECT_EQ((UINT)HELP_INDEX, helpcalls[2].command);
    EXPECT_EQ((UINT)HELP_CONTEXT, helpcalls[3].command);
    EXPECT_EQ(5100u, helpcalls[3].data);
    EXPECT_EQ("TESTPROG.hlp|keys", helpcalls[4].file);
    EXPECT_EQ((UINT)HELP_KEY, helpcalls[4].command);
    EXPECT_EQ("TESTPROG.hlp", helpcalls[5].file);
    EXPECT_EQ((UINT)HELP_INDEX, helpcalls[5].command);
}

TEST_F(MainWindow, HelpModeShowsTheItemsContextInstead)
{
    int was = screen;
    // Help mode lasts for one command: the command shows its help instead of acting, and the flag
    // drops back to 0.
    bHelpFlag = 1;
    ui::Command(IDM_TOP);  // Top, in help mode: help only
    EXPECT_EQ(0, bHelpFlag);
    ASSERT_EQ(1u, helpcalls.size());
    EXPECT_EQ(2200u, helpcalls[0].data);
    EXPECT_EQ(was, screen);
    // Help for help is carried out even in help mode.
    bHelpFlag = 1;
    ui::Command(IDM_HELPONHELP);
    // The list was not cleared in between, so the second call is at index 1.
    ASSERT_EQ(2u, helpcalls.size());
    EXPECT_EQ("WINHELP.HLP", helpcalls[1].file);
}

TEST_F(MainWindow, F1OverMenusGivesPositionContexts)
{
    HMENU menu = GetMenu(hWndMain);
    // F1 over the popups: (position + 1) x 1000; the fifth is help on help.
    struct {
        int pos;
        const char *file;
        UINT command;
        ULONG_PTR data;
    } cases[] = {{0, "TESTPROG.hlp", HELP_CONTEXT, 1000}, {1, "TESTPROG.hlp", HELP_CONTEXT, 2000},
                 {2, "TESTPROG.hlp", HELP_CONTEXT, 3000}, {3, "TESTPROG.hlp", HELP_CONTEXT, 4000},
                 {4, "WINHELP.HLP", HELP_INDEX, 0},       {5, "TESTPROG.hlp", HELP_CONTEXT, 6000}};
    for (auto &c : cases) {
        helpcalls.clear();
        // For a popup the low word is its position, not an id. WM_MENUSELECT has to come first,
        // since the help request carries no item itself and depends on the last selection.
        SendMessageA(hWndMain, WM_MENUSELECT, MAKEWPARAM(c.pos, MF_POPUP), (LPARAM)menu);
        SendMessageA(hWndMain, WM_HELPREQUEST, 0, 0);
        ASSERT_EQ(1u, helpcalls.size()) << c.pos;
        EXPECT_EQ(c.file, helpcalls[0].file) << c.pos;
        EXPECT_EQ(c.command, helpcalls[0].command) << c.pos;
        EXPECT_EQ(c.data, helpcalls[0].data) << c.pos;
    }
    // F1 over an item (Copy): help mode, so that choosing it shows context 1550.
    helpcalls.clear();
    // Without MF_POPUP the low word is the item's own id, here in the popup at position 1.
    SendMessageA(hWndMain, WM_MENUSELECT, MAKEWPARAM(1550, 0), (LPARAM)GetSubMenu(menu, 1));
    SendMessageA(hWndMain, WM_HELPREQUEST, 0, 0);
    EXPECT_EQ(1, bHelpFlag);
    EXPECT_TRUE(helpcalls.empty());
    // Help mode uses up this command: it records context 1550 and ends the mode.
    ui::Command(IDM_COPY);
    ASSERT_EQ(1u, helpcalls.size());
    EXPECT_EQ(1550u, helpcalls[0].data);
    EXPECT_EQ(0, bHelpFlag);
    // Menu closed: nothing.
    helpcalls.clear();
    // Flags of 0xFFFF with no menu handle are how Windows reports a closed menu. The earlier
    // selection must be forgotten, or F1 would still show its help.
    SendMessageA(hWndMain, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    SendMessageA(hWndMain, WM_HELPREQUEST, 0, 0);
    EXPECT_TRUE(helpcalls.empty());
}

// The "FE" accelerators come before the form screen's dialog keys.
TEST_F(MainWindow, AcceleratorsWorkWhileAFormScreenHasTheFocus)
{
    ui::Command(IDM_TOP);
    ASSERT_TRUE(hDlgSCREEN != 0);
    HWND edit = GetDlgItem(hDlgSCREEN, 1001);
    // The focus decides the context: control 1001 of screen 1 makes curr_control 101, which F1
    // must then use.
    SetFocus(edit);
    ui::Pump();
    MSG f1 = {edit, WM_KEYDOWN, VK_F1, 1, 0, {0, 0}};
    // The message is handed over as the program's loop would do it, so accelerators get their turn
    // before the dialog's keys.
    FeProcessMessage(&f1);
    ui::Pump();
    ASSERT_EQ(1u, helpcalls.size());
    EXPECT_EQ((ULONG_PTR)curr_control, helpcalls[0].data);
    EXPECT_EQ(101, curr_control);

    BYTE keys[256];
    GetKeyboardState(keys);
    // Alt must be down both in the key table, where 0x80 is the pressed bit, and in the message,
    // where bit 29 of 0x20000001 says the same.
    keys[VK_MENU] = 0x80;
    SetKeyboardState(keys);
    MSG altn = {edit, WM_SYSKEYDOWN, 'N', 0x20000001, 0, {0, 0}};
    FeProcessMessage(&altn);
    // Released again before pumping, so that later messages are not handled as if Alt were held.
    keys[VK_MENU] = 0;
    SetKeyboardState(keys);
    ui::Pump();
    // From screen 1, Alt+N works as Next.
    EXPECT_EQ(2, screen);
    ui::Command(IDM_TOP);
}

// F1 in a modal dialog reaches that dialog as a help request.
INT_PTR CALLBACK ProbeDlg(HWND h, UINT m, WPARAM w, LPARAM)
{
    if (m == WM_INITDIALOG) {
        CreateWindowA("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 4, 4, 80, 20, h, (HMENU)10, GetModuleHandleA(0), 0);
        return TRUE;
    }
    if (m == WM_HELPREQUEST) {
        // 77 is returned for a help request alone; OK and Cancel give 1, so a dialog closed
        // another way cannot pass the test.
        EndDialog(h, 77);
        return TRUE;
    }
    if (m == WM_COMMAND && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)) {
        EndDialog(h, 1);
        return TRUE;
    }
    return FALSE;
}

TEST_F(MainWindow, F1InAModalDialogIsAHelpRequest)
{
    // A dialog template built in memory: the header and three zero words, for no menu, the
    // standard class and an empty title. It must be aligned to 4 bytes. The item count is 0, so
    // ProbeDlg creates the edit control itself.
    struct alignas(4) {
        DLGTEMPLATE t;
        WORD menu, cls, title;
    } tpl = {};
    tpl.t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
    tpl.t.cx = 100;
    tpl.t.cy = 50;
    // Set before the dialog opens, because the call that opens it returns only after the dialog
    // has ended.
    ui::OnDialog([](HWND dlg) {
        HWND edit = GetDlgItem(dlg, 10);
        SetFocus(edit);
        // The key as the dialog's own loop sees it, at its focused control.
        PostMessageA(edit, WM_KEYDOWN, VK_F1, 0);
    });
    INT_PTR r = DialogBoxIndirectParamA(GetModuleHandleA(0), &tpl.t, hWndMain, ProbeDlg, 0);
    // Removed so that the handler does not act on dialogs of later tests.
    ui::OnDialog(nullptr);
    EXPECT_EQ(77, r);
}

}  // namespace
