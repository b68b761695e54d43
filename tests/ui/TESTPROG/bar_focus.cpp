// The keyboard focus around the button bar: a user clicks a bar button with
// the mouse (real input, so the button takes the focus as it would) and
// then types on; the keys must reach the field that had the focus, never
// the button.
#include "uitest.h"
#include "screenops.h"

#include "array.h"
#include "fe.h"
#include "femsgs.h"
#include "feids.h"
#include "menus.h"
#include "testprog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct HelpCall {
    UINT command;
    ULONG_PTR data;
};
std::vector<HelpCall> helpcalls;
void RecordHelp(HWND, const char *, UINT command, ULONG_PTR data) { helpcalls.push_back({command, data}); }

void ClickBar(int id)
{
    HWND b = GetDlgItem(hWndMain, id);
    ASSERT_TRUE(b) << id;
    ui::ClickOn(b);
}

int StandinLines(const std::string &name)
{
    std::string log = ui::ReadFile("standins.log");
    int n = 0;
    for (size_t p = log.find(name + "|"); p != std::string::npos; p = log.find(name + "|", p + 1))
        if (p == 0 || log[p - 1] == '\n')
            n++;
    return n;
}

class BarFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Start();
        ASSERT_TRUE(hWndMain != 0);
        SetForegroundWindow(hWndMain);
        fe_helprecorder = RecordHelp;
        helpcalls.clear();
        ui::NewInput();
        DeleteFileA("standins.log");
    }
    void TearDown() override
    {
        fe_helprecorder = nullptr;
        ui::OnDialog(nullptr);
    }
};

// The bar commands that leave screen 1 open, in the same window (Calc,
// Help, Restore) or closed and opened again (Run, Top, Back at the first
// screen, the Index cancelled).
const int kSameScreen[] = {IDM_CALCBUT, IDM_HELPBUT, IDM_RESTORE, IDM_RUNBUT, IDM_TOPBUT, IDM_BACKBUT, IDM_INDEXBUT};

TEST_F(BarFocus, TypingGoesOnInTheFormField)
{
    for (int id : kSameScreen) {
        SCOPED_TRACE(id);
        HWND dlg = ui::OpenScreen(1);
        ui::ClickOn(ui::Control(dlg, 1, 4));
        ASSERT_EQ(ui::Control(dlg, 1, 4), GetFocus());
        ClickBar(id);
        ui::TakeBoxes();
        ASSERT_EQ(1, screen);
        HWND name = ui::Control(hDlgSCREEN, 1, 4);
        EXPECT_EQ(name, GetFocus());
        SetWindowTextA(name, "");
        ui::TypeKeys("ab c");
        EXPECT_EQ("ab c", ui::Text(name));
    }
    EXPECT_EQ(1u, helpcalls.size());
}

// Run from the bar that reopens the screen on a field in error leaves the
// keys on that field, not on the one that had them before.
TEST_F(BarFocus, RunLeavesTheKeysOnTheFieldInError)
{
    HWND dlg = ui::OpenScreen(1);
    SetWindowTextA(ui::Control(dlg, 1, 1), "500");
    ui::ClickOn(ui::Control(dlg, 1, 4));
    ASSERT_EQ(ui::Control(dlg, 1, 4), GetFocus());
    // Not corrected when the screen closes; then Run's own check reports it.
    ui::AnswerBoxes({IDNO, IDOK});
    ClickBar(IDM_RUNBUT);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(2u, boxes.size()) << ui::BoxTexts(boxes);
    EXPECT_EQ("Error", boxes[1].caption);
    ASSERT_EQ(1, screen);
    ASSERT_NE(dlg, hDlgSCREEN);
    EXPECT_EQ(ui::Control(hDlgSCREEN, 1, 1), GetFocus());
}

// Space after a program started from the bar reaches the field, not the
// button: the check box toggles and nothing starts again.
TEST_F(BarFocus, SpaceDoesNotPressTheButtonAgain)
{
    HWND dlg = ui::OpenScreen(1);
    HWND check = ui::Control(dlg, 1, 7);
    ui::ClickOn(check);
    ASSERT_EQ(check, GetFocus());
    LRESULT was = SendMessageA(check, BM_GETCHECK, 0, 0);
    ClickBar(IDM_CALCBUT);
    ui::StandinLog("CALC|");
    EXPECT_EQ(check, GetFocus());
    ui::Screenshot(hWndMain, "bar_focus_after_calc");
    ui::TypeKeys(" ");
    EXPECT_NE(was, SendMessageA(check, BM_GETCHECK, 0, 0));
    Sleep(300);
    EXPECT_EQ(1, StandinLines("CALC"));
}

// On a grid the keys go back to the edit line of the cell that was
// current, also when Run has closed the grid and opened it again.
TEST_F(BarFocus, TypingGoesOnInTheGridCell)
{
    for (int id : {IDM_CALCBUT, IDM_HELPBUT, IDM_RESTORE, IDM_RUNBUT}) {
        SCOPED_TRACE(id);
        HWND grid = ui::OpenScreen(8);
        PostMessageA(grid, WM_GOTOFIELD, 2, 3);
        ui::Pump();
        ASSERT_EQ(GridEditLine(), GetFocus());
        ClickBar(id);
        ui::TakeBoxes();
        ASSERT_EQ(8, screen);
        EXPECT_EQ(2, GridCurCol());
        EXPECT_EQ(3, GridCurRow());
        EXPECT_EQ(GridEditLine(), GetFocus());
        SendMessageA(GridEditLine(), EM_SETSEL, 0, -1);
        ui::TypeKeys("42");
        EXPECT_EQ("42", ui::Stored(8, 2, 3));
    }
}

// A press slid off the button before the release runs nothing, and the
// button keeps no focus: typing goes on in the field (or reaches the main
// window when no screen is open), and Space presses nothing.
TEST_F(BarFocus, PressSlidOffTheButtonLeavesNoButtonFocused)
{
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "screen 1" : "no screen");
        HWND field = 0;
        if (open) {
            HWND dlg = ui::OpenScreen(1);
            field = ui::Control(dlg, 1, 4);
            ui::ClickOn(field);
            ASSERT_EQ(field, GetFocus());
        } else {
            ui::CloseScreen();
        }
        HWND calc = GetDlgItem(hWndMain, IDM_CALCBUT);
        RECT r;
        GetWindowRect(calc, &r);
        SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ui::Pump(1);
        INPUT in = {};
        in.type = INPUT_MOUSE;
        in.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        SendInput(1, &in, sizeof in);
        ui::Pump(4);
        SetCursorPos(r.left - 200, r.bottom + 200);
        ui::Pump(2);
        in.mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(1, &in, sizeof in);
        ui::Pump(4);
        EXPECT_EQ(open ? field : hWndMain, GetFocus());
        if (open) {
            SetWindowTextA(field, "");
            ui::TypeKeys("ab c");
            EXPECT_EQ("ab c", ui::Text(field));
        } else {
            ui::TypeKeys(" ");
        }
        Sleep(300);
        EXPECT_EQ(0, StandinLines("CALC"));
    }
}

// With no screen open the keys go to the main window, not to the button.
TEST_F(BarFocus, NoScreenLeavesNoButtonFocused)
{
    ui::OpenScreen(11);
    ClickBar(IDM_NEXTBUT);
    ui::TakeBoxes();
    ASSERT_EQ(0, screen);
    EXPECT_EQ(hWndMain, GetFocus());
}

}  // namespace
