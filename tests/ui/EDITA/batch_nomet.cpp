// The batch run in a folder without met data files: the notice of screen 1
// and the check of the met file go to the error log, never to a box.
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
    std::string log = ui::ReadFile("errlog.log");
    EXPECT_NE(log.find("\r\nNo MET data files found\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("*** NOMET.INP ***\r\nERROR opening MET data files, No data found.\r\n"),
              std::string::npos) << log;
    EXPECT_EQ(ui::ReadFile("NOMET.RUN"), "");
}
