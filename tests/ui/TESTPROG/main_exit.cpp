// The exit sequence and its save question: Cancel stays, No leaves without
// saving, Yes saves and leaves; a second start skips class registration.
#include "uitest.h"

#include "fe.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Starts the main window again after an exit, as a second instance would.
void Restart()
{
    if (!hWndMain) {
        ASSERT_EQ(0, FeStart(GetModuleHandleA(0), GetModuleHandleA(0), "", SW_SHOWMAXIMIZED));
        ui::Pump();
    }
    ASSERT_TRUE(hWndMain != 0);
    ASSERT_EQ(1, screen);
    ASSERT_TRUE(hDlgSCREEN != 0);
}

// Exit from the File menu; true when the program left (its quit message came).
bool Exit(WPARAM how = 1)
{
    HWND main = hWndMain;
    SendMessageA(main, WM_CLOSE, how, 0);
    MSG m;
    bool quit = PeekMessageA(&m, 0, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
    ui::Pump();
    return quit && !IsWindow(main) && hWndMain == 0;
}

TEST(Exit, CancelKeepsTheScreenAndTheValues)
{
    ui::Start();
    SetDlgItemTextA(hDlgSCREEN, 1004, "Typed");
    ui::AnswerBoxes({IDCANCEL});
    ui::Command(IDM_EXIT);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Exit", boxes[0].caption);
    EXPECT_EQ("Changes have occured since the last save.  Do you wish to save these changes?", boxes[0].text);
    ASSERT_TRUE(IsWindow(hWndMain));
    EXPECT_EQ(1, screen);
    ASSERT_TRUE(hDlgSCREEN != 0);
    EXPECT_EQ("Typed", ui::Text(hDlgSCREEN, 1004));

    // Yes, but the file cannot be written: the program says so and stays.
    CreateDirectoryA("blocked.inp", 0);
    char keep[FE_PATHMAX];
    snprintf(keep, sizeof keep, "%s", inputfilename);
    snprintf(inputfilename, FE_PATHMAX, "%s", "blocked.inp");
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_EXIT);
    boxes = ui::TakeBoxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ("Exit", boxes[0].caption);
    EXPECT_EQ("SAVE", boxes[1].caption);
    ASSERT_TRUE(IsWindow(hWndMain));
    EXPECT_EQ(1, changed);
    EXPECT_TRUE(hDlgSCREEN != 0);
    snprintf(inputfilename, FE_PATHMAX, "%s", keep);
    RemoveDirectoryA("blocked.inp");
}

TEST(Exit, NoLeavesWithoutSaving)
{
    Restart();
    SetDlgItemTextA(hDlgSCREEN, 1004, "Typed");
    ui::AnswerBoxes({IDNO});
    EXPECT_TRUE(Exit());
    EXPECT_EQ(1u, ui::TakeBoxes().size());
    EXPECT_EQ("", ui::ReadFile("TEST001.INP"));
}

TEST(Exit, YesSavesThenLeaves)
{
    Restart();
    EXPECT_EQ("Framework Test (TEST001.INP)", ui::Text(hWndMain));
    SetDlgItemTextA(hDlgSCREEN, 1004, "Kept");
    ui::AnswerBoxes({IDYES});
    EXPECT_TRUE(Exit(0));  // the system menu's close asks alike
    EXPECT_EQ(1u, ui::TakeBoxes().size());
    EXPECT_NE(std::string::npos, ui::ReadFile("TEST001.INP").find("Kept"));
}

TEST(Exit, NoChangeAsksNothing)
{
    Restart();
    // TEST001.INP exists now: the next free name.
    EXPECT_EQ(std::string("TEST002.INP"), inputfilename);
    EXPECT_TRUE(Exit());
    EXPECT_TRUE(ui::TakeBoxes().empty());
}

}  // namespace
