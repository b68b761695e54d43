// Next, Back and Top through the screens of the test program: screens 4 to
// 6 form a group of three passes, a count of 0 on screen 4 takes screen 5 out
// of that pass, and the check box of screen 6 hides screen 7.
#include "screenops.h"
#include "uitest.h"

#include "display.h"
#include "fe.h"
#include "moves.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void ExpectAt(int s, int pass, const char *what)
{
    EXPECT_EQ(s, screen) << what;
    if (s >= 1) {
        EXPECT_EQ(pass, SI[s].curinst) << what;
    }
    EXPECT_TRUE(hDlgSCREEN != 0) << what;
}

class Navigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Start();
        ASSERT_EQ(11, numofscreens);
        // A fresh input each time: the defaults, every group at pass 1.
        ui::NewInput();
        ASSERT_EQ(1, screen);
        // Valid values in every pass of the group.
        for (int k = 1; k <= 3; k++) {
            char v[] = "5";
            SetField(5, 1, k, v);
        }
        ASSERT_EQ(0, jumpto);
    }
};

TEST_F(Navigation, NextAndBackThroughThePassesOfAGroup)
{
    ui::OpenScreen(3);
    const int walk[][2] = {{4, 1}, {5, 1}, {6, 1}, {4, 2}, {5, 2}, {6, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 1}};
    for (auto &w : walk) {
        ui::Command(IDM_NEXTBUT);
        ExpectAt(w[0], w[1], "Next");
        if (w[0] == 5 && w[1] == 2)
            ui::Screenshot(hWndMain, "nav_group_pass2");
    }
    EXPECT_EQ(3, SI[6].jumpcnt);
    EXPECT_EQ(3, SI[4].jumpmax);
    EXPECT_EQ(4, jumpto);
    EXPECT_EQ(6, jumpfrom);
    // Back from the group's first screen in pass 3 returns to pass 2.
    ui::OpenScreen(4);
    ui::Command(IDM_BACKBUT);
    ExpectAt(6, 2, "Back into pass 2");
    ui::Command(IDM_BACK);
    ui::Command(IDM_BACK);
    ExpectAt(4, 2, "Back to the first screen of pass 2");
    ui::Command(IDM_BACKBUT);
    ExpectAt(6, 1, "Back into pass 1");
    EXPECT_EQ(0, jumpto);
    EXPECT_EQ(0, jumpfrom);
    ui::Command(IDM_BACKBUT);
    ui::Command(IDM_BACKBUT);
    ui::Command(IDM_BACKBUT);
    ExpectAt(3, 1, "Back out of the group");
    EXPECT_EQ(1, SI[6].jumpcnt);
    EXPECT_TRUE(ui::TakeBoxes().empty());
}

TEST_F(Navigation, APassThatHidesAScreenSkipsIt)
{
    ui::OpenScreen(6);
    ui::Command(IDM_NEXTBUT);
    ExpectAt(4, 2, "pass 2");
    // Count 0 in pass 2, as typed: screen 5 leaves this pass.
    SetDlgItemTextA(hDlgSCREEN, 1002, "0");
    SendMessageA(hDlgSCREEN, WM_COMMAND, MAKEWPARAM(1002, EN_KILLFOCUS), (LPARAM)GetDlgItem(hDlgSCREEN, 1002));
    EXPECT_EQ(0, SI[5].display);
    ui::Command(IDM_NEXTBUT);
    ExpectAt(6, 2, "screen 5 skipped");
    // Pass 3 has no count: the regraying of the new pass brings screen 5 back.
    ui::Command(IDM_NEXTBUT);
    ExpectAt(4, 3, "pass 3");
    EXPECT_EQ(1, SI[5].display);
    ui::Command(IDM_NEXTBUT);
    ExpectAt(5, 3, "screen 5 again");
    // Back into pass 2 hides it again.
    ui::OpenScreen(4);
    ui::Command(IDM_BACKBUT);
    ExpectAt(6, 2, "back in pass 2");
    EXPECT_EQ(0, SI[5].display);
    ui::Command(IDM_BACKBUT);
    ExpectAt(4, 2, "screen 5 skipped backwards");
}

TEST_F(Navigation, AHiddenScreenIsSkippedAndTopOpensScreen1Anyway)
{
    // The check box of screen 6 hides screen 7.
    ui::OpenScreen(6);
    SendMessageA(hDlgSCREEN, WM_COMMAND, MAKEWPARAM(4001, BN_CLICKED), (LPARAM)GetDlgItem(hDlgSCREEN, 4001));
    EXPECT_EQ(0, SI[7].display);
    SetGroupPass(6, 3, 0);
    ui::Command(IDM_NEXTBUT);
    ExpectAt(8, 1, "screen 7 skipped");
    ui::Command(IDM_BACKBUT);
    ExpectAt(6, 3, "screen 7 skipped backwards");

    SI[1].display = 0;
    ui::OpenScreen(3);
    ui::Command(IDM_TOPBUT);
    ExpectAt(1, 1, "Top opens a hidden screen 1");
    SI[1].display = 1;
}

TEST_F(Navigation, AHiddenLastScreenWithPassesLeftStartsTheNextPass)
{
    SI[6].display = 0;
    ui::OpenScreen(5);
    ui::Command(IDM_NEXTBUT);
    ExpectAt(4, 2, "next pass");
    EXPECT_EQ(2, SI[6].jumpcnt);
    SI[6].display = 1;
}

TEST_F(Navigation, TheEndsOfTheSequence)
{
    ui::OpenScreen(11);
    ui::Command(IDM_NEXTBUT);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("END OF INPUT", boxes[0].caption);
    EXPECT_EQ("End of Framework Test input screens!\nPress Run to execute the input values, if desired.", boxes[0].text);
    EXPECT_EQ(0, screen);
    EXPECT_TRUE(hDlgSCREEN == 0);
    ui::Command(IDM_BACKBUT);
    ExpectAt(11, 1, "Back after the end opens the last screen");
    ui::Command(IDM_NEXTBUT);
    ui::TakeBoxes();
    ui::Command(IDM_NEXTBUT);
    ExpectAt(1, 1, "Next after the end opens the first screen");

    ui::Command(IDM_BACKBUT);
    boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("START OF INPUT", boxes[0].caption);
    EXPECT_EQ("First Input Screen, Back not allowed!", boxes[0].text);
    ExpectAt(1, 1, "Back at the start reopens the screen");
}

TEST_F(Navigation, AFailedCheckKeepsTheScreen)
{
    ui::OpenScreen(5);
    SetDlgItemTextA(hDlgSCREEN, 1001, "99");
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_NEXTBUT);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Value must lie between 1 and 10\nDo you want to correct the error?", boxes[0].text);
    ExpectAt(5, 1, "corrected: nothing moves");
    EXPECT_EQ(0, failedcheck);
    EXPECT_EQ(GetDlgItem(hDlgSCREEN, 1001), GetFocus());
    // No accepts the value and goes on.
    ui::AnswerBoxes({IDNO});
    ui::Command(IDM_NEXTBUT);
    ui::TakeBoxes();
    ExpectAt(6, 1, "accepted");
    char v[300];
    GetField(5, 1, 1, v);
    EXPECT_STREQ("99", v);
}

// A pass chosen elsewhere (the error handler shows the failing pass, the
// Index sets one) keeps the group's bookkeeping in step.
TEST_F(Navigation, APassChosenElsewhereStaysConsistent)
{
    // The error handler moves curinst of the group only.
    for (int g = 4; g <= 6; g++)
        SI[g].curinst = 3;
    ui::OpenScreen(6);
    ui::Command(IDM_NEXTBUT);
    ExpectAt(7, 1, "pass 3 was the last: Next leaves the group");
    EXPECT_EQ(3, SI[6].jumpcnt);
    ui::OpenScreen(4);
    ui::Command(IDM_BACKBUT);
    ExpectAt(6, 2, "Back from pass 3 returns to pass 2");

    // The Index makes a group active at pass 1: Back must not go to pass 0.
    SI[6].jumpcnt = 1;
    for (int g = 4; g <= 6; g++)
        SI[g].curinst = 1;
    jumpto = 4;
    jumpfrom = 6;
    ui::OpenScreen(4);
    ui::Command(IDM_BACKBUT);
    ExpectAt(3, 1, "Back from pass 1 leaves the group");
    EXPECT_EQ(1, SI[6].jumpcnt);
    EXPECT_EQ(0, jumpto);
    for (int g = 4; g <= 6; g++)
        EXPECT_EQ(1, SI[g].curinst);
}

// Run finds a failing value in pass 3 of screen 5: the screen opens in
// that pass, and Next and Back go on from there.
TEST_F(Navigation, RunOpensTheFailingPass)
{
    char bad[] = "99";
    SetField(5, 1, 3, bad);
    char ok[] = "5";
    SetField(5, 1, 2, ok);
    ui::OpenScreen(1);
    ui::Command(IDM_RUNBUT);
    auto boxes = ui::TakeBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ("Error", boxes[0].caption);
    EXPECT_EQ("Value must lie between 1 and 10", boxes[0].text);
    ExpectAt(5, 3, "the failing pass");
    EXPECT_EQ("99", ui::Text(hDlgSCREEN, 1001));
    SetDlgItemTextA(hDlgSCREEN, 1001, "7");
    ui::Command(IDM_NEXTBUT);
    EXPECT_TRUE(ui::TakeBoxes().empty());
    ExpectAt(6, 3, "Next in pass 3");
    ui::Command(IDM_BACKBUT);
    ui::Command(IDM_BACKBUT);
    ExpectAt(4, 3, "Back to the first screen of pass 3");
    ui::Command(IDM_BACKBUT);
    ExpectAt(6, 2, "Back into pass 2");
}

}  // namespace
