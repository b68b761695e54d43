// Day numbers and the date checks of the runoff editor, on any text.
#include <gtest/gtest.h>

#include "editarules.h"

TEST(EditaDates, DayNumbers)
{
    struct Case {
        const char *text;
        long day;
    } cases[] = {
        {"03/01/91", 91060},
        {"03/01/92", 92061},
        {"02/29/91", 91060},  // not validated: the same as 03/01/91
        {"12/31/00", 366},    // year 00 is a leap year
        {"01/01/10", 10001},
        {"12/31/09", 9365},
        {" 5/14/91", 91134},
        // Months outside 1..12 stay within the table.
        {"00/05/91", 91005},
        {"01/05/91", 91005},
        {"13/01/91", 91366},  // all twelve months
        {"99/01/91", 91366},
        {"-5/01/91", 91001},
        // Half-typed and other texts.
        {"", 0},
        {"1", 0},
        {"12", 335},
        {"12/3", 338},
        {"ab/cd/ef", 0},
        {"12/31/999999", 99365},
    };
    for (const Case &c : cases)
        EXPECT_EQ(datetojul(c.text), c.day) << c.text;
}

TEST(EditaDates, PiecesOfAnyText)
{
    int mm, dd, yy;
    DatePieces("1", &mm, &dd, &yy);
    EXPECT_EQ(mm, 1);
    EXPECT_EQ(dd, 0);
    EXPECT_EQ(yy, 0);
    DatePieces(" 7/ 4/ 9", &mm, &dd, &yy);
    EXPECT_EQ(mm, 7);
    EXPECT_EQ(dd, 4);
    EXPECT_EQ(yy, 9);
    DatePieces(nullptr, &mm, &dd, &yy);
    EXPECT_EQ(mm + dd + yy, 0);
}

TEST(EditaDates, StartAndEndDates)
{
    struct Case {
        const char *text;
        bool start, end;
    } cases[] = {
        {"02/29/91", true, true},    // February has 29 days in every year
        {"02/30/90", false, true},   // an ending date takes any day 1-31
        {"1/05/90", false, false},   // no "/" at character 3
        {"12/31/99", true, true},
        {"13/01/90", false, false},
        {"00/10/90", false, false},
        {"04/31/90", false, true},
        {"04/00/90", false, false},
        {"04/10-90", false, false},
        {"04/10", false, false},
        {"", false, false},
        {"ab/cd/ef", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(StartDateValid(c.text), c.start) << c.text;
        EXPECT_EQ(EndDateValid(c.text), c.end) << c.text;
    }
}
