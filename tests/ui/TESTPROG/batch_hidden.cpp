// The batch run shows no window: its main window is created hidden, without
// the button bar, and stays hidden until the run has ended by itself with
// its output written; the file dialogs' library is never loaded.
#include "uitest.h"

#include "fe.h"
#include "globals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> shown;  // every window made visible, by class
HHOOK hook;

std::string ClassOf(HWND h)
{
    char name[64] = "";
    GetClassNameA(h, name, sizeof name);
    return name;
}

LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        const CWPSTRUCT *m = (const CWPSTRUCT *)lParam;
        bool show = (m->message == WM_SHOWWINDOW && m->wParam) ||
                    (m->message == WM_WINDOWPOSCHANGING && (((WINDOWPOS *)m->lParam)->flags & SWP_SHOWWINDOW));
        if (show)
            shown.push_back(ClassOf(m->hwnd));
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

TEST(BatchHidden, NoWindowIsEverShown)
{
    ASSERT_TRUE(ui::WriteFile("good.inp", ui::ReadFile("TESTPROG.DF")));
    DeleteFileA("good.out");
    DeleteFileA("errlog.log");
    hook = SetWindowsHookExA(WH_CALLWNDPROC, Watch, 0, GetCurrentThreadId());
    ASSERT_TRUE(hook);

    // Started here, not through ui::Start, which pumps the run to its end.
    ASSERT_EQ(FeStart(GetModuleHandleA(0), 0, "/rgood.inp", SW_SHOWMAXIMIZED), 0);
    HWND main = hWndMain;
    ASSERT_TRUE(main);
    EXPECT_FALSE(IsWindowVisible(main));
    EXPECT_EQ(GetWindow(main, GW_CHILD), (HWND)0) << "no button bar";
    EXPECT_EQ(hnextbut, (HWND)0);
    for (int i = 0; i < 200 && hWndMain; i++) {
        EXPECT_FALSE(hWndMain && IsWindowVisible(hWndMain));
        ui::Pump(1);
    }
    UnhookWindowsHookEx(hook);

    EXPECT_EQ(hWndMain, (HWND)0) << "the batch run ends by itself";
    EXPECT_EQ(shown, std::vector<std::string>{});
    EXPECT_TRUE(ui::TakeBoxes().empty());
    EXPECT_NE(ui::ReadFile("good.out"), "");
    EXPECT_EQ(ui::ReadFile("errlog.log"), "");
    // Nor is the file dialogs' library loaded: no dialog is ever wanted.
    EXPECT_EQ(GetModuleHandleA("comdlg32.dll"), (HMODULE)0);
}

}  // namespace
