// PLOTA started in a folder without interface files: it says so, and goes
// on with an empty list.
#include "plota_ui.h"

#include "menus.h"

TEST(PlotaNoFile, StartingWithoutInterfaceFiles)
{
    ui::Start();
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()), "[Error] No Runoff interface file found\n");
    ASSERT_TRUE(hDlgSCREEN);
    EXPECT_TRUE(plota::Items(plota::Ctl(hDlgSCREEN, 1, 2)).empty());
    // Nothing chosen, nothing to draw: the check names the file.
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_NEXTBUT);
    EXPECT_EQ(ui::BoxTexts(ui::TakeBoxes()),
              "[Error] You must select an interface file.\nDo you want to correct the error?\n");
    EXPECT_EQ(screen, 1);
    failedcheck = 0;
}
