// The test program comes up under Wine and its harness answers boxes.
#include "uitest.h"

#include <gtest/gtest.h>

TEST(Harness, AnswersMessageBoxes)
{
    ui::AnswerBoxes({IDNO});
    int r = MessageBoxA(0, "Question?", "Caption", MB_YESNO);
    EXPECT_EQ(IDNO, r);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Caption", boxes[0].caption);
    EXPECT_EQ("Question?", boxes[0].text);
}

TEST(Harness, C99NumberFormat)
{
    char buf[32];
    snprintf(buf, sizeof buf, "%.5g", 123456.0);
    EXPECT_STREQ("1.2346e+05", buf);
}
