// PLOTA started by a sibling program with an interface base name: the file
// chosen, its inlets listed and its period written, and nothing to save.
#include "plota_ui.h"

#include "plotstate.h"

using plota::Ctl;
using Strings = std::vector<std::string>;

TEST(PlotaStartup, TheCommandLinesBaseNameChoosesTheInterfaceFile)
{
    ASSERT_TRUE(plota::CopySample("PLOTA", "EDITA001.INT"));
    ui::Start("EDITA001");
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
    EXPECT_EQ(changed, 0);
    ASSERT_EQ(screen, 1);
    HWND dlg = hDlgSCREEN;
    ASSERT_TRUE(dlg);
    EXPECT_EQ(ui::Stored(1, 2), "EDITA001.INT");
    EXPECT_EQ(ui::Text(Ctl(dlg, 1, 2)), "EDITA001.INT");
    EXPECT_EQ(plota::Items(Ctl(dlg, 1, 10)), (Strings{"10      ", "20      ", "30      "}));
    EXPECT_EQ(ui::Text(Ctl(dlg, 1, 16)), "05/14/91");
    EXPECT_EQ(ui::Text(Ctl(dlg, 1, 19)), "22");
    for (int f = 4; f <= 9; f++)
        EXPECT_TRUE(plota::Enabled(dlg, 1, f)) << f;

    // The list follows the folder when the screen opens again.
    DeleteFileA("EDITA001.INT");
    dlg = ui::OpenScreen(1);
    EXPECT_TRUE(plota::Items(Ctl(dlg, 1, 2)).empty());
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "");
}
