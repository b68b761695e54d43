// The batch run of a saved input whose start date is wrong: the message goes
// to the error log, no box is shown, no deck is written and the program ends.
#include "uitest.h"

#include "globals.h"

#include <gtest/gtest.h>

#include <string>

TEST(EditaBatch, BadStartDateGoesToTheErrorLog)
{
    for (const char *ext : {".MET", ".MT1", ".MT2", ".MT3", ".MT4"})
        ASSERT_TRUE(ui::CopyTestData(std::string("edita/METGOOD") + ext, std::string("STORM") + ext));
    std::string df = ui::ReadFile("EDITA.DF");
    size_t at = df.find("05/14/91");
    ASSERT_NE(at, std::string::npos);
    df.replace(at, 8, "02/30/91");
    ASSERT_TRUE(ui::WriteFile("BAD.INP", df));
    remove("errlog.log");
    remove("standins.log");

    ui::Start("/r BAD.INP");
    for (int i = 0; i < 200 && hWndMain; i++)
        ui::Pump(2);
    EXPECT_EQ(hWndMain, (HWND)0) << "the batch run ends by itself";
    EXPECT_TRUE(ui::TakeBoxes().empty());
    EXPECT_EQ(ui::ReadFile("errlog.log"),
              "*** BAD.INP ***\r\nDate storm starts is invalid, must be mm/dd/yy.\r\n");
    EXPECT_EQ(ui::ReadFile("BAD.RUN"), "");
    EXPECT_EQ(ui::ReadFile("standins.log"), "");
}
