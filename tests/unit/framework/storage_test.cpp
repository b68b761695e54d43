// The value store: instances, rows, cutting, the changed flag, choice lists,
// gray flags, and bounds on every address.
#include "fwtest.h"
#include "globals.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>

namespace {

// Screen 1: a form with fields of length 8; screen 2: a grid of 4 rows.
class Store : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllStorage();
        ClearStorage();
        numofscreens = 2;
        SI[1].screentype = 1;
        SI[1].ncontrols = 3;
        for (int c = 1; c <= 3; c++)
            SI[1].CI[c].length = 8;
        SI[2].screentype = 0;
        SI[2].ncontrols = 2;
        SI[2].nrows = SI[2].maxrows = 4;
        for (int c = 1; c <= 2; c++) {
            SI[2].CI[c].length = 5;
            SI[2].CI[c].rowsgrayed = MemAlloc(5 * sizeof(short));
        }
        changed = 0;
    }
    void TearDown() override { ResetAllStorage(); }

    std::string Get(int s, int c, int inst, int *r = 0)
    {
        char buf[256] = "junk";
        int rr = GetField(s, c, inst, buf);
        if (r)
            *r = rr;
        return buf;
    }
    std::string GetRow(int s, int c, int inst, int row, int *r = 0)
    {
        char buf[256] = "junk";
        int rr = GetArrayField(s, c, inst, row, buf);
        if (r)
            *r = rr;
        return buf;
    }
    void Set(int s, int c, int inst, const char *v)
    {
        char buf[256];
        snprintf(buf, sizeof buf, "%s", v);
        SetField(s, c, inst, buf);
    }
    void SetRow(int s, int c, int inst, int row, const char *v)
    {
        char buf[256];
        snprintf(buf, sizeof buf, "%s", v);
        SetArrayField(s, c, inst, row, buf);
    }
};

TEST_F(Store, MissingValuesReadEmptyWithResultOne)
{
    int r;
    EXPECT_EQ("", Get(1, 1, 1, &r));
    EXPECT_EQ(1, r);
    Set(1, 1, 2, "b");
    EXPECT_EQ("", Get(1, 1, 3, &r));
    EXPECT_EQ(1, r);
    EXPECT_EQ("", Get(1, 1, 1, &r));  // appended as empty
    EXPECT_EQ(0, r);
    Set(1, 1, 1, "a");
    EXPECT_EQ("a", Get(1, 1, 0, &r));  // instance 0 and below mean 1
    EXPECT_EQ("a", Get(1, 1, -5));
    EXPECT_EQ(0, r);
}

TEST_F(Store, StoringAppendsInstancesAndSetsTotalinst)
{
    Set(1, 1, 3, "x");
    EXPECT_EQ(3, CountInst(1));
    EXPECT_EQ("", Get(1, 1, 1));
    EXPECT_EQ("", Get(1, 1, 2));
    EXPECT_EQ("x", Get(1, 1, 3));
    // A first store into another field's empty chain resets the count to 1.
    SI[1].totalinst = 4;
    Set(1, 2, 1, "y");
    EXPECT_EQ(1, CountInst(1));
    EXPECT_EQ(1, IsField(1, 2));
    EXPECT_EQ(0, IsField(1, 3));
}

TEST_F(Store, ChangedOnlyWhenTheTextDiffers)
{
    Set(1, 1, 1, "abc");
    EXPECT_EQ(1, changed);
    changed = 0;
    Set(1, 1, 1, "abc");
    EXPECT_EQ(0, changed);
    Set(1, 2, 1, "");  // "" into a new block compares equal
    EXPECT_EQ(0, changed);
    Set(1, 2, 1, "");
    EXPECT_EQ(0, changed);
    // A cut value that equals the stored one: no change.
    Set(1, 3, 1, "12345678");
    changed = 0;
    Set(1, 3, 1, "123456789");
    EXPECT_EQ(0, changed);
    // Rows compare the uncut value.
    SetRow(2, 1, 1, 1, "abcde");
    changed = 0;
    SetRow(2, 1, 1, 1, "abcdefg");
    EXPECT_EQ(1, changed);
    EXPECT_EQ("abcde", GetRow(2, 1, 1, 1));
}

TEST_F(Store, LongValuesAreCutInTheCallersBuffer)
{
    char buf[64] = "abcdefghijkl";
    SetField(1, 1, 1, buf);
    EXPECT_STREQ("abcdefgh", buf);
    EXPECT_EQ("abcdefgh", Get(1, 1, 1));
    char row[64] = "1234567";
    SetArrayField(2, 2, 1, 3, row);
    EXPECT_STREQ("12345", row);
    EXPECT_EQ("12345", GetRow(2, 2, 1, 3));
    // A length above 255 still keeps a value to 255 characters.
    SI[1].CI[3].length = 400;
    std::string big(300, 'z');
    char bigbuf[400];
    strcpy(bigbuf, big.c_str());
    SetField(1, 3, 1, bigbuf);
    EXPECT_EQ(255u, strlen(bigbuf));
    EXPECT_EQ(std::string(255, 'z'), Get(1, 3, 1));
}

// A row store cuts the caller's text to the field's length whether or not
// the row lies in the array; only rows 1..maxrows are stored.
TEST_F(Store, RowStoresCutTheCallersTextOutsideTheRowsToo)
{
    struct {
        int row;
        bool stored;
    } cases[] = {{1, true}, {4, true}, {0, false}, {5, false}, {-3, false}, {30000, false}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.row);
        char buf[32] = "abcdefghij";
        SetArrayField(2, 1, 1, c.row, buf);
        EXPECT_STREQ("abcde", buf);
        EXPECT_EQ(c.stored ? "abcde" : "", GetRow(2, 1, 1, c.row));
    }
    char buf[32] = "abcdefghij";
    SetArrayField(34, 1, 1, 1, buf);  // no such field: no length to cut to
    EXPECT_STREQ("abcdefghij", buf);
}

TEST_F(Store, RowsAndSingleValuesShareRowOne)
{
    SetRow(2, 1, 1, 1, "r1");
    SetRow(2, 1, 1, 4, "r4");
    EXPECT_EQ("r1", Get(2, 1, 1));  // a single read of a row array gives row 1
    EXPECT_EQ("r4", GetRow(2, 1, 1, 4));
    EXPECT_EQ("", GetRow(2, 1, 1, 2));
    // A single value read as rows: row 1 is the value, the others are empty.
    SI[1].maxrows = 3;
    Set(1, 1, 1, "single");
    EXPECT_EQ("single", GetRow(1, 1, 1, 1));
    int r;
    EXPECT_EQ("", GetRow(1, 1, 1, 2, &r));
    EXPECT_EQ(1, r);
    char buf[16] = "x";
    SetArrayField(1, 1, 1, 3, buf);  // outside the single block: nothing
    EXPECT_EQ("single", Get(1, 1, 1));
}

TEST_F(Store, GetnrowsCountsLeadingNonBlankRows)
{
    EXPECT_EQ(0, Getnrows(2, 1, 1));
    SetRow(2, 1, 1, 1, "a");
    SetRow(2, 1, 1, 2, "  ");
    SetRow(2, 1, 1, 3, "b");
    EXPECT_EQ(1, Getnrows(2, 1, 1));
    for (int r = 1; r <= 4; r++)
        SetRow(2, 2, 1, r, "v");
    EXPECT_EQ(4, Getnrows(2, 2, 1));  // stops at maxrows
    EXPECT_EQ(0, Getnrows(2, 2, 2));
}

// Every address outside the table reads "" and stores nothing.
TEST_F(Store, OutOfRangeAddressesAreHarmless)
{
    struct Addr {
        int s, c, row;
    } bad[] = {{-1, 1, 1}, {34, 1, 1}, {1000, 1, 1}, {2, -1, 1}, {2, 59, 1},
               {2, 32767, 1}, {2, 1, 0}, {2, 1, 5}, {2, 1, -3}, {2, 1, 30000}};
    for (const Addr &a : bad) {
        SCOPED_TRACE(testing::Message() << a.s << "," << a.c << "," << a.row);
        char v[16] = "value";
        SetArrayField(a.s, a.c, 1, a.row, v);
        int r;
        EXPECT_EQ("", GetRow(a.s, a.c, 1, a.row, &r));
        EXPECT_EQ(1, r);
        EXPECT_EQ(0, Getnrows(a.s, a.c, 1));
        EXPECT_EQ(0, IsCellGrayed(a.s, a.c, a.row + 10000));
        EXPECT_EQ(1, GrayCell(a.s, a.c, 30000));
    }
    char v[16] = "value";
    SetField(34, 1, 1, v);
    SetField(1, 59, 1, v);
    EXPECT_EQ("", Get(34, 1, 1));
    EXPECT_EQ("", Get(1, 59, 1));
    EXPECT_EQ(0, IsField(40, 1));
    EXPECT_EQ(0, CountInst(-1));
    EXPECT_EQ(0, IsField(2, 1));  // nothing was created by the bad row stores
}

// The reads and writes the programs use keep to the table's fields; the
// screen's own fields are those its ncontrols still counts.
TEST_F(Store, ProgramReadsKeepToTheTable)
{
    PutField(1, 2, 1, "abc");
    PutField(1, 3, 1, std::string(300, 'x'));  // cut to the field's length
    PutCell(2, 1, 1, 3, "r3");
    EXPECT_EQ("abc", FieldText(1, 2));
    EXPECT_EQ("xxxxxxxx", FieldText(1, 3));
    EXPECT_EQ("r3", CellText(2, 1, 1, 3));
    EXPECT_EQ("", CellText(2, 1, 1, 5));  // beyond maxrows
    struct Addr {
        int s, c;
    } bad[] = {{0, 1}, {-1, 1}, {34, 1}, {1, 0}, {1, -2}, {1, 59}};
    for (const Addr &a : bad) {
        SCOPED_TRACE(testing::Message() << a.s << "," << a.c);
        PutField(a.s, a.c, 1, "value");
        PutCell(a.s, a.c, 1, 1, "value");
        EXPECT_EQ("", FieldText(a.s, a.c));
        EXPECT_EQ("", CellText(a.s, a.c, 1, 1));
        EXPECT_FALSE(IsTableField(a.s, a.c));
        EXPECT_FALSE(IsScreenField(a.s, a.c));
    }
    EXPECT_EQ(0, IsField(1, 0));

    // A saved input file that gave screen 1 two fields: the third is still
    // in the table, no longer on the screen.
    SI[1].ncontrols = 2;
    EXPECT_TRUE(IsTableField(1, 3));
    EXPECT_FALSE(IsScreenField(1, 3));
    EXPECT_TRUE(IsScreenField(1, 2));
}

TEST_F(Store, RowCountsWithinTheGrid)
{
    EXPECT_EQ(4, MaxRows(2));
    EXPECT_EQ(4, RowsHeld(2));
    struct {
        long n;
        int within;
    } cases[] = {{-5, 0}, {0, 0}, {3, 3}, {4, 4}, {5, 4}, {100000, 4}};
    for (const auto &c : cases) {
        EXPECT_EQ(c.within, RowsWithin(2, c.n)) << c.n;
        EXPECT_EQ(c.within, SetRowCount(2, c.n)) << c.n;
        EXPECT_EQ(c.within, SI[2].nrows) << c.n;
    }
    SI[2].nrows = 9;  // more than the grid holds
    EXPECT_EQ(4, RowsHeld(2));
    SI[2].nrows = -1;
    EXPECT_EQ(0, RowsHeld(2));
    SI[2].maxrows = -3;
    EXPECT_EQ(0, MaxRows(2));
    EXPECT_EQ(0, RowsWithin(2, 2));
    for (int s : {0, 34, -1}) {
        EXPECT_EQ(0, MaxRows(s));
        EXPECT_EQ(0, RowsHeld(s));
        EXPECT_EQ(0, SetRowCount(s, 2));
    }
}

TEST_F(Store, ChoicesOfAField)
{
    SetChoices(1, 1, {"one", "a choice longer than the field"});
    AddChoice(1, 1, "three");
    char out[256];
    EXPECT_EQ(0, getfromlist(SI[1].CI[1].combolist, 1, out));
    EXPECT_STREQ("a choice longer than the field", out);
    EXPECT_EQ(2, findinlist(SI[1].CI[1].combolist, "three"));
    SetChoices(1, 1, {"new"});
    EXPECT_EQ(0, findinlist(SI[1].CI[1].combolist, "new"));
    EXPECT_EQ(1, getfromlist(SI[1].CI[1].combolist, 1, out));
    ClearChoices(1, 1);
    EXPECT_EQ(0u, SI[1].CI[1].combolist);
    SetChoices(34, 1, {"x"});  // nothing outside the table
    AddChoice(1, 59, "x");
    ClearChoices(-1, 1);
}

TEST_F(Store, BadHandlesAreHarmless)
{
    const MEMHANDLE bad[] = {0, 12345, 0xFFFFFFFFu};
    for (MEMHANDLE h : bad) {
        EXPECT_STREQ("", MemText(h));
        EXPECT_EQ(nullptr, MemLock(h));
        EXPECT_EQ(nullptr, MemNode(h));
        EXPECT_EQ(0u, MemSize(h));
        char buf[16] = "junk";
        GetCharArray(h, 1, 8, buf);
        EXPECT_STREQ("", buf);
        SetCharArray(h, 1, 8, buf);
        MemFree(h);
        MEMHANDLE list = h;
        char out[256] = "junk";
        EXPECT_EQ(1, getfromlist(h, 0, out));
        EXPECT_EQ(-1, findinlist(h, "a"));
        EXPECT_EQ(0, delfromlist(&list, "a"));
    }
    // A text block is not a node, and a freed block is gone.
    MEMHANDLE t = MemAllocText("abc");
    EXPECT_EQ(nullptr, MemNode(t));
    MemFree(t);
    EXPECT_STREQ("", MemText(t));
    MemFree(t);  // twice: nothing
}

TEST_F(Store, CharArraysKeepTheirSlots)
{
    MEMHANDLE h = CreateCharArray(3, 4);
    ASSERT_NE(0u, h);
    EXPECT_EQ(15u, MemSize(h));
    char a[16] = "abcdefg", out[16];
    SetCharArray(h, 2, 4, a);
    EXPECT_STREQ("abcd", a);
    GetCharArray(h, 2, 4, out);
    EXPECT_STREQ("abcd", out);
    GetCharArray(h, 1, 4, out);
    EXPECT_STREQ("", out);
    char b[16] = "zz";
    SetCharArray(h, 4, 4, b);  // no slot 4
    SetCharArray(h, 0, 4, b);
    GetCharArray(h, 4, 4, out);
    EXPECT_STREQ("", out);
    GetCharArray(h, 3, 4, out);
    EXPECT_STREQ("", out);
    FreeCharArray(h);
    EXPECT_EQ(0u, MemSize(h));
    EXPECT_EQ(0u, CreateCharArray(-1, 4));
    EXPECT_EQ(0u, CreateCharArray(32767, 32767 * 100));  // far too big: none
}

TEST_F(Store, ChoiceLists)
{
    MEMHANDLE list = 0;
    addtolist(&list, "Rect", 8);
    addtolist(&list, "Circular", 8);
    addtolist(&list, "rect", 8);
    addtolist(&list, "Rect", 8);
    addtolist(&list, "Trapezoidal", 4);  // longer than the length: kept whole
    char out[256];
    EXPECT_EQ(0, findinlist(list, "Rect"));  // the first of two equal entries
    EXPECT_EQ(2, findinlist(list, "rect"));  // case counts
    EXPECT_EQ(-1, findinlist(list, "RECT"));
    EXPECT_EQ(0, getfromlist(list, 4, out));
    EXPECT_STREQ("Trapezoidal", out);
    EXPECT_EQ(1, getfromlist(list, -1, out));
    EXPECT_STREQ("", out);
    EXPECT_EQ(1, getfromlist(list, 5, out));
    EXPECT_STREQ("", out);

    MEMHANDLE head = list;
    EXPECT_EQ(0, delfromlist(&list, "Square"));
    EXPECT_EQ(head, list);
    EXPECT_EQ(1, delfromlist(&list, "Rect"));  // the head moves to the second
    EXPECT_NE(head, list);
    getfromlist(list, 0, out);
    EXPECT_STREQ("Circular", out);
    EXPECT_EQ(2, findinlist(list, "Rect"));
    EXPECT_EQ(1, delfromlist(&list, "rect"));  // from the middle
    getfromlist(list, 1, out);
    EXPECT_STREQ("Rect", out);

    // A text longer than any value is kept to 255 characters.
    std::string big(400, 'q');
    addtolist(&list, big.c_str(), 8);
    EXPECT_EQ(0, getfromlist(list, 3, out));
    EXPECT_EQ(std::string(255, 'q'), out);
    Freelist(&list);
    EXPECT_EQ(0u, list);
    EXPECT_EQ(-1, findinlist(list, "Rect"));
}

TEST_F(Store, FreeDataStorageKeepsDefinitions)
{
    SI[1].CI[1].label = MemAllocText("Label");
    SI[1].screentitle = MemAllocText("Title");
    addtolist(&SI[1].CI[2].combolist, "one", 8);
    Set(1, 1, 1, "v");
    Set(1, 2, 2, "w");
    SetRow(2, 1, 1, 2, "r");
    Set(1, 40, 1, "above ncontrols");
    FreeDataStorage();
    for (int c = 1; c <= 3; c++)
        for (int k = 1; k <= 2; k++) {
            int r;
            EXPECT_EQ("", Get(1, c, k, &r));
            EXPECT_EQ(1, r);
        }
    EXPECT_EQ("", GetRow(2, 1, 1, 2));
    EXPECT_EQ("", Get(1, 40, 1));
    EXPECT_STREQ("Label", MemText(SI[1].CI[1].label));
    EXPECT_STREQ("Title", MemText(SI[1].screentitle));
    EXPECT_EQ(0, findinlist(SI[1].CI[2].combolist, "one"));
    FreeAllStorage();
    EXPECT_EQ(0u, SI[1].CI[1].label);
    EXPECT_EQ(0u, SI[1].screentitle);
    EXPECT_EQ(0u, SI[1].CI[2].combolist);
}

TEST_F(Store, ClearStorageResetsCounters)
{
    SI[3].totalinst = 7;
    SI[3].display = 0;
    SI[3].insrowok = 1;
    SI[3].arithok = 0;
    SI[3].CI[4].grayed = 1;
    SI[3].nrows = 9;
    ClearStorage();
    EXPECT_EQ(1, SI[3].totalinst);
    EXPECT_EQ(1, SI[3].curinst);
    EXPECT_EQ(1, SI[3].jumpcnt);
    EXPECT_EQ(1, SI[3].display);
    EXPECT_EQ(0, SI[3].insrowok);
    EXPECT_EQ(1, SI[3].arithok);
    EXPECT_EQ(0, SI[3].CI[4].grayed);
    EXPECT_EQ(9, SI[3].nrows);  // untouched
}

TEST_F(Store, GrayFlags)
{
    EXPECT_EQ(0, IsCellGrayed(2, 1, 3));
    EXPECT_EQ(0, GrayCell(2, 1, 3));
    EXPECT_EQ(1, IsCellGrayed(2, 1, 3));
    EXPECT_EQ(0, IsCellGrayed(2, 2, 3));
    EXPECT_EQ(0, GrayCell(2, 1, 4));  // the last flag (maxrows + 1 of them)
    EXPECT_EQ(1, GrayCell(2, 1, 5));
    EXPECT_EQ(0, UnGrayCell(2, 1, 3));
    EXPECT_EQ(0, IsCellGrayed(2, 1, 3));
    EXPECT_EQ(1, GrayCell(1, 1, 1));  // a form field has no flags
}

TEST(Strings, IsAllBlanks)
{
    EXPECT_EQ(1, isallblanks(""));
    EXPECT_EQ(1, isallblanks("   "));
    EXPECT_EQ(0, isallblanks(" \t "));
    EXPECT_EQ(0, isallblanks("  a"));
}

}  // namespace
