// The batch run in a folder without met data files: the check of the met
// file goes to the error log, never to a box; the batch run opens no screen,
// so screen 1's notice of the program folder's met files is not given.
#include "uitest.h"

#include "globals.h"

#include <gtest/gtest.h>

#include <string>

TEST(EditaBatch, NoMetFilesGivesNoBox)
{
    ASSERT_TRUE(ui::WriteFile("NOMET.INP", ui::ReadFile("EDITA.DF")));
    remove("errlog.log");

    ui::Start("/r NOMET.INP");
    for (int i = 0; i < 200 && hWndMain; i++)
        ui::Pump(2);
    EXPECT_EQ(hWndMain, (HWND)0);
    EXPECT_TRUE(ui::TakeBoxes().empty());
    EXPECT_EQ("*** NOMET.INP ***\r\nERROR opening MET data files, No data found.\r\n", ui::ReadFile("errlog.log"));
    EXPECT_EQ(ui::ReadFile("NOMET.RUN"), "");
}
