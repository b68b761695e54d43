// The Index command: the dialog over the main window, a pass chosen there,
// and navigation going on from that pass.
#include "screenops.h"
#include "uitest.h"

#include "display.h"
#include "fe.h"
#include "index.h"
#include "moves.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class IndexCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Start();
        ui::NewInput();
        // Three stored passes of the group.
        for (int k = 1; k <= 3; k++) {
            char v[] = "5", f[] = "F";
            SetField(5, 1, k, v);
            SetField(6, 1, k, f);
        }
        ASSERT_EQ(3, SI[6].totalinst);
    }
};

TEST_F(IndexCommand, APassChosenThereIsWhereNavigationGoesOn)
{
    ui::OpenScreen(2);
    std::string caption;
    LONG style = 0;
    RECT dlgrc = {0, 0, 0, 0};
    ui::OnDialog([&](HWND dlg) {
        caption = ui::Text(dlg);
        style = GetWindowLongA(dlg, GWL_STYLE);
        GetClientRect(dlg, &dlgrc);
        SetDlgItemTextA(dlg, IDC_INDEXPASS(6), "3");
        HWND b = GetDlgItem(dlg, IDC_INDEXSCREEN(5));
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_INDEXSCREEN(5), BN_CLICKED), (LPARAM)b);
    });
    ui::Command(IDM_INDEXBUT);
    ui::OnDialog(nullptr);
    EXPECT_EQ("Index", caption);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_GT(dlgrc.right, 0);
    EXPECT_EQ(5, screen);
    ASSERT_TRUE(hDlgSCREEN != 0);
    for (int g = 4; g <= 6; g++)
        EXPECT_EQ(3, SI[g].curinst) << g;
    EXPECT_EQ(3, SI[6].jumpcnt);
    EXPECT_EQ(4, jumpto);
    EXPECT_EQ(6, jumpfrom);

    // Back from the first screen of pass 3 returns to pass 2.
    ui::Command(IDM_BACKBUT);
    EXPECT_EQ(4, screen);
    ui::Command(IDM_BACKBUT);
    EXPECT_EQ(6, screen);
    EXPECT_EQ(2, SI[6].curinst);
    // Pass 3 was the last: from screen 6 of pass 3, Next leaves the group.
    ui::OpenScreen(4);
    ui::Command(IDM_NEXTBUT);  // pass 2: 4 -> 5
    ui::Command(IDM_NEXTBUT);
    ui::Command(IDM_NEXTBUT);  // 6 of pass 2 -> 4 of pass 3
    EXPECT_EQ(4, screen);
    EXPECT_EQ(3, SI[4].curinst);
    ui::Command(IDM_NEXTBUT);
    ui::Command(IDM_NEXTBUT);
    ui::Command(IDM_NEXTBUT);
    EXPECT_EQ(7, screen);
}

TEST_F(IndexCommand, PassOneChosenThereMakesNoGroupActive)
{
    SetGroupPass(6, 2, 1);
    ASSERT_EQ(4, jumpto);
    ui::OpenScreen(5);
    ui::OnDialog([&](HWND dlg) {
        SetDlgItemTextA(dlg, IDC_INDEXPASS(6), "1");
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_INDEXSCREEN(4), BN_CLICKED),
                     (LPARAM)GetDlgItem(dlg, IDC_INDEXSCREEN(4)));
    });
    ui::Command(IDM_INDEX);
    ui::OnDialog(nullptr);
    EXPECT_EQ(4, screen);
    EXPECT_EQ(1, SI[6].jumpcnt);
    EXPECT_EQ(0, jumpto);
    ui::Command(IDM_BACKBUT);
    EXPECT_EQ(3, screen);
    for (int g = 4; g <= 6; g++)
        EXPECT_EQ(1, SI[g].curinst) << g;
    EXPECT_EQ(1, SI[6].jumpcnt);
}

TEST_F(IndexCommand, CancelReopensTheScreen)
{
    ui::OpenScreen(3);
    ui::Command(IDM_INDEXBUT);  // no handler: the dialog is cancelled
    EXPECT_EQ(3, screen);
    EXPECT_TRUE(hDlgSCREEN != 0);
}

}  // namespace
