// Row arithmetic and the row shifts of insertion and deletion.
#include "arithcore.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// Reads the longest plain decimal prefix after leading blanks and gives 0 when there is none. An
// exponent without digits is dropped, so "1e+" is 1, and "-.25e1" is -0.25 x 10 = -2.5. Words and
// hex forms that strtod would accept, such as "inf" or "0x10", count as 0 here.
TEST(LeadingNumber, DecimalPrefix)
{
    struct Case {
        const char *text;
        double want;
    } cases[] = {
        {"", 0},       {"abc", 0},      {"  12.5", 12.5}, {"\t-3", -3},  {"7x", 7},
        {".5", 0.5},   {"-.25e1", -2.5}, {"1e", 1},       {"1e+", 1},    {"2E3m", 2000},
        {"+4", 4},     {"-", 0},        {".", 0},         {"inf", 0},    {"nan", 0},
        {"0x10", 0},   {"1.2.3", 1.2},  {"1 2", 1},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(leadingnumber(c.text), c.want) << c.text;
}

TEST(ArithRows, TableOfCases)
{
    // The cell is the left operand and its leading number is all that counts: "3 cfs" + 1 becomes
    // "4" and the unit text is gone. Results carry six significant digits, so even multiplying
    // 1234567 by 1 changes the stored text.
    struct Case {
        const char *cell;
        int op;
        double operand;
        const char *want;
    } cases[] = {
        {"", ARITH_ADD, 5, "5"},
        {"abc", ARITH_MULTIPLY, 2, "0"},
        {"1234567", ARITH_MULTIPLY, 1, "1.23457e+06"},
        {"0.5", ARITH_DIVIDE, 4, "0.125"},
        {"5", ARITH_DIVIDE, 2, "2.5"},
        {"10", ARITH_SUBTRACT, 12.5, "-2.5"},
        {"1e-7", ARITH_MULTIPLY, 1, "1e-07"},
        {"3 cfs", ARITH_ADD, 1, "4"},
    };
    for (const Case &c : cases) {
        std::string cell = c.cell;
        // The callbacks ignore the row number because the range is the single row 1, held in one
        // string.
        int rc = arithrows(1, 1, c.op, c.operand, [&](int) { return cell; },
                           [&](int, const std::string &t) { cell = t; });
        EXPECT_EQ(rc, ARITH_OK) << c.cell;
        EXPECT_EQ(cell, c.want) << c.cell;
    }
}

TEST(ArithRows, FailuresChangeNothing)
{
    std::map<int, std::string> col = {{1, "4"}, {2, "1e308"}, {3, "9"}};
    auto get = [&](int r) { return col[r]; };
    int writes = 0;
    auto put = [&](int r, const std::string &t) { col[r] = t, writes++; };
    EXPECT_EQ(arithrows(1, 3, ARITH_DIVIDE, 0, get, put), ARITH_DIVZERO);
    // Row 1 alone would give 40, but 1e308 x 10 in row 2 overflows. With no write counted, every
    // result must be checked before the first one is stored.
    EXPECT_EQ(arithrows(1, 3, ARITH_MULTIPLY, 10, get, put), ARITH_NOTFINITE);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(col[1], "4");
    // A division by zero is refused even over an empty range.
    EXPECT_EQ(arithrows(5, 3, ARITH_DIVIDE, 0, get, put), ARITH_DIVZERO);
    // A range from 5 to 3 touches no row.
    EXPECT_EQ(arithrows(5, 3, ARITH_ADD, 1, get, put), ARITH_OK);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(arithrows(1, 1, ARITH_ADD, 1, get, put), ARITH_OK);
    EXPECT_EQ(col[1], "5");
}

// Three fields; field 3 stands for a units column, which never shifts.
struct Rows {
    std::map<std::pair<int, int>, std::string> v;
    FieldRowReader get()
    {
        // Testing with count first keeps a read from adding an empty cell to the map. The returned
        // function holds this, so the Rows object must outlive it.
        return [this](int f, int r) { return v.count({f, r}) ? v[{f, r}] : std::string(); };
    }
    FieldRowWriter put()
    {
        return [this](int f, int r, const std::string &t) { v[{f, r}] = t; };
    }
    static bool shifts(int f) { return f != 3; }
    std::string col(int f, int n)
    {
        std::string s;
        for (int r = 1; r <= n; r++)
            s += (r > 1 ? "," : "") + get()(f, r);
        return s;
    }
};

Rows Sample()
{
    Rows g;
    const char *a[] = {"a1", "a2", "a3"}, *b[] = {"b1", "b2", "b3"};
    for (int r = 1; r <= 3; r++) {
        g.v[{1, r}] = a[r - 1];
        g.v[{2, r}] = b[r - 1];
    }
    g.v[{3, 1}] = "cfs";
    return g;
}

TEST(RowShift, InsertAndDelete)
{
    // Insertion after row 1 moves a3 to row 4, then a2 to row 3; copying from the top would
    // overwrite a3 first. Row 2 is not cleared and keeps a2. A return of 1 means inserted, 2
    // deleted, 0 nothing done.
    struct Case {
        bool insert;
        int row;
        int rc;
        const char *col1, *col2;  // five rows after the operation
    } cases[] = {
        {true, 1, 1, "a1,a2,a2,a3,", "b1,b2,b2,b3,"},
        {true, 0, 1, "a1,a1,a2,a3,", "b1,b1,b2,b3,"},  // at the corner: row 1 stays as it was
        {true, 3, 1, "a1,a2,a3,,", "b1,b2,b3,,"},      // after the last row: what the store holds
        {false, 1, 2, "a2,a3,a3,,", "b2,b3,b3,,"},     // the last row's value stays beyond
        {false, 3, 2, "a1,a2,a3,,", "b1,b2,b3,,"},
        {false, 0, 0, "a1,a2,a3,,", "b1,b2,b3,,"},
    };
    for (const Case &c : cases) {
        Rows g = Sample();
        int rc = c.insert ? rowinsert(3, 3, c.row, 5, Rows::shifts, g.get(), g.put())
                          : rowdelete(3, 3, c.row, Rows::shifts, g.get(), g.put());
        EXPECT_EQ(rc, c.rc) << c.insert << c.row;
        EXPECT_EQ(g.col(1, 5), c.col1) << c.insert << c.row;
        EXPECT_EQ(g.col(2, 5), c.col2) << c.insert << c.row;
        // Had field 3 shifted, inserting at row 0 would copy "cfs" into row 2, and deleting row 1
        // would replace it with the empty cell below.
        EXPECT_EQ(g.col(3, 2), "cfs,") << c.insert << c.row;
    }
}

TEST(RowShift, FullGridAndDeleteThenInsert)
{
    Rows g = Sample();
    // Three rows with a limit of three leave no room, so the insertion returns 0 and moves
    // nothing.
    EXPECT_EQ(rowinsert(3, 3, 1, 3, Rows::shifts, g.get(), g.put()), 0);
    EXPECT_EQ(g.col(1, 3), "a1,a2,a3");
    // Deleting the last row, then inserting after the new last row, brings
    // the deleted values back.
    EXPECT_EQ(rowdelete(3, 3, 3, Rows::shifts, g.get(), g.put()), 2);
    EXPECT_EQ(rowinsert(3, 2, 2, 3, Rows::shifts, g.get(), g.put()), 1);
    EXPECT_EQ(g.col(1, 3), "a1,a2,a3");
}

}  // namespace
