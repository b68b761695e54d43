// Run: every screen checked with no screen open, the failing one opened at
// its field, the output written when all pass; and the batch run's boxes.
#include "screenops.h"
#include "uitest.h"

#include "validate.h"

#include "display.h"
#include "fe.h"
#include "menus.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test starts on a new input named TEST001.INP with TEST001.out deleted, so output found
// later was written by that test's own Run. If the name differs, the fatal assertion in SetUp
// keeps the test body from running.
class Run : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Start();
        ui::NewInput();
        DeleteFileA("TEST001.out");
        ASSERT_EQ(std::string("TEST001.INP"), inputfilename);
    }
};

TEST_F(Run, AllPassingReopensTheScreenAndWritesTheOutput)
{
    // Screen 4 rather than the first, so that reopening the user's screen can be told from opening
    // screen 1.
    ui::OpenScreen(4);
    ui::Command(IDM_RUNBUT);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("INFORMATION", boxes[0].caption);  // the application's own box
    EXPECT_EQ(4, screen);
    EXPECT_TRUE(hDlgSCREEN != 0);
    std::string out = ui::ReadFile("TEST001.out");
    EXPECT_NE(std::string::npos, out.find("4.1.1=Alpha\r\n")) << out;
    EXPECT_NE(std::string::npos, out.find("screen 7 display 1\r\n")) << out;
    EXPECT_EQ(0, failedcheck);
}

TEST_F(Run, AFailingScreenOpensAtItsFieldAndWritesNothing)
{
    // 99 goes straight into the store while screen 2 is open, so it is Run's check of the other
    // screens that finds it.
    char bad[] = "99";
    SetField(5, 1, 1, bad);
    ui::OpenScreen(2);
    ui::Command(IDM_RUN);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Error", boxes[0].caption);
    EXPECT_EQ("Value must lie between 1 and 10", boxes[0].text);
    EXPECT_EQ(5, screen);
    ASSERT_TRUE(hDlgSCREEN != 0);
    ui::Pump();
    EXPECT_EQ(GetDlgItem(hDlgSCREEN, 1001), GetFocus());
    EXPECT_EQ("", ui::ReadFile("TEST001.out"));
    EXPECT_EQ(0, failedcheck);
}

TEST_F(Run, AnErrorOnTheOpenScreenToCorrectStopsRun)
{
    ui::OpenScreen(5);
    // Typed only, not stored: 0.5 lies below the lower limit of 1, and the Yes answer must leave
    // it in the field.
    SetDlgItemTextA(hDlgSCREEN, 1001, "0.5");
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_RUNBUT);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Value must lie between 1 and 10\nDo you want to correct the error?", boxes[0].text);
    EXPECT_EQ(5, screen);
    EXPECT_EQ("0.5", ui::Text(hDlgSCREEN, 1001));
    EXPECT_EQ("", ui::ReadFile("TEST001.out"));
    EXPECT_EQ(0, failedcheck);
}

TEST_F(Run, AfterTheEndMessageRunOpensNoScreen)
{
    ui::OpenScreen(11);
    // Next on the last screen shows the end message and leaves screen at 0; its box is taken so
    // that it does not linger.
    ui::Command(IDM_NEXTBUT);
    ui::TakeBoxes();
    ASSERT_EQ(0, screen);
    ui::Command(IDM_RUNBUT);
    EXPECT_EQ(0, screen);
    EXPECT_TRUE(hDlgSCREEN == 0);
    // The output is still written although there is no screen to go back to.
    EXPECT_NE("", ui::ReadFile("TEST001.out"));
}

TEST(BatchBoxes, GoToTheErrorLogAndNeverShow)
{
    ui::Start();
    DeleteFileA("errlog.log");
    ui::TakeBoxes();
    // The batch settings are global, so they are undone before the checks, and a failed check
    // cannot leave them on.
    batchrun = 1;
    ErrLogUnderInput(1);
    BatchBoxesToLog(TRUE);
    int ok = MessageBoxA(hWndMain, "An application's message", "INFORMATION", MB_OK | MB_ICONINFORMATION);
    // No answers are queued: OK and Yes must come from the batch handling itself.
    int yes = MessageBoxA(hWndMain, "A question?", 0, MB_YESNO);
    BatchBoxesToLog(FALSE);
    ErrLogUnderInput(0);
    batchrun = 0;
    EXPECT_EQ(IDOK, ok);
    EXPECT_EQ(IDYES, yes);
    EXPECT_TRUE(ui::TakeBoxes().empty());
    // Each message gets its own heading with the input's name; captions are not logged.
    std::string head = std::string("*** ") + inputfilename + " ***\r\n";
    EXPECT_EQ(head + "An application's message\r\n" + head + "A question?\r\n", ui::ReadFile("errlog.log"));
}

}  // namespace
