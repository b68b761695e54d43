// The clipboard text and the delimited files, on a small in-memory grid.
#include "delim.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// A grid of cells keyed by (field, row); absent cells read "".
struct Cells {
    std::map<std::pair<int, int>, std::string> v;
    CellReader reader()
    {
        return [this](int f, int r) {
            auto it = v.find({f, r});
            return it == v.end() ? std::string() : it->second;
        };
    }
    CellWriter writer()
    {
        return [this](int f, int r, const std::string &t) { v[{f, r}] = t; };
    }
    std::string at(int f, int r) { return reader()(f, r); }
};

std::vector<XField> Fields(std::initializer_list<int> nums, int fieldtype = 1)
{
    std::vector<XField> out;
    for (int n : nums)
        out.push_back({n, fieldtype});
    return out;
}

TEST(RangeBounds, EndsToTheEndAndSwapped)
{
    struct Case {
        int ff, tf, fr, tr;
        bool keep;
        XRange want;
    } cases[] = {
        {2, -1, 3, -1, false, {2, 5, 3, 10}},
        {4, 2, 7, 3, false, {2, 4, 3, 7}},
        {3, -1, 4, -1, true, {3, -1, 4, -1}},
        {4, 2, 9, -1, true, {2, 4, 9, -1}},
        {1, 9, 1, 40, false, {1, 5, 1, 10}},  // held to the grid
    };
    for (const Case &c : cases) {
        XRange r = rangebounds(c.ff, c.tf, c.fr, c.tr, 5, 10, c.keep);
        EXPECT_EQ(r.fromfield, c.want.fromfield);
        EXPECT_EQ(r.tofield, c.want.tofield);
        EXPECT_EQ(r.fromrow, c.want.fromrow);
        EXPECT_EQ(r.torow, c.want.torow);
    }
    XRange r = resolverange({3, -1, 4, -1}, 5, 10);
    EXPECT_EQ(r.tofield, 5);
    EXPECT_EQ(r.torow, 10);
}

TEST(ClipFormat, TabsBetweenCellsLfAfterRows)
{
    Cells g;
    g.v = {{{1, 1}, "a"}, {{2, 1}, "b"}, {{1, 2}, "c"}, {{2, 2}, "d"}};
    EXPECT_EQ(clipformat(Fields({1, 2}), 1, 2, g.reader()), "a\tb\nc\td\n");
    EXPECT_EQ(clipformat(Fields({2}), 1, 2, g.reader()), "b\nd\n");
    // Empty cells and cells with quotes travel as they are.
    g.v[{1, 1}] = "";
    g.v[{2, 1}] = "say \"x\"";
    EXPECT_EQ(clipformat(Fields({1, 2}), 1, 1, g.reader()), "\tsay \"x\"\n");
}

TEST(ClipParse, LinesAndCells)
{
    struct Case {
        const char *text;
        std::vector<int> fields;
        int lastrow;
        std::map<std::pair<int, int>, std::string> want;
        int rows;
    } cases[] = {
        // Extra cells of a line are dropped; the last field stops at its TAB.
        {"1\t2\t3\t4\n", {1, 2}, 9, {{{1, 1}, "1"}, {{2, 1}, "2"}}, 1},
        // More lines than rows stop at the last row.
        {"a\nb\nc\n", {1}, 2, {{{1, 1}, "a"}, {{1, 2}, "b"}}, 2},
        // A short line leaves the fields it does not reach.
        {"x\n", {1, 2, 3}, 9, {{{1, 1}, "x"}}, 1},
        // An empty cell is stored as empty.
        {"\tz\n", {1, 2}, 9, {{{1, 1}, ""}, {{2, 1}, "z"}}, 1},
        // CR LF from other programs: the CR is no part of the last cell.
        {"1\t2\r\n3\t4\r\n", {1, 2}, 9, {{{1, 1}, "1"}, {{2, 1}, "2"}, {{1, 2}, "3"}, {{2, 2}, "4"}}, 2},
        // Text without any LF pastes its one line.
        {"solo", {1, 2}, 9, {{{1, 1}, "solo"}}, 1},
        {"p\tq", {1, 2}, 9, {{{1, 1}, "p"}, {{2, 1}, "q"}}, 1},
        // A last line without LF after others is pasted too.
        {"1\n2", {1}, 9, {{{1, 1}, "1"}, {{1, 2}, "2"}}, 2},
        {"", {1}, 9, {}, 0},
    };
    for (const Case &c : cases) {
        Cells g;
        std::vector<XField> f;
        for (int n : c.fields)
            f.push_back({n, 1});
        int rows = clipparse(c.text, strlen(c.text) + 1, f, 1, c.lastrow, g.writer());
        EXPECT_EQ(g.v, c.want) << c.text;
        EXPECT_EQ(rows, c.rows) << c.text;
    }
}

TEST(ClipParse, ReadsWithinTheSizeWithoutNul)
{
    // The block holds no NUL: nothing beyond its size is read.
    std::vector<char> block = {'a', '\t', 'b', '\n', 'c', 'd'};
    Cells g;
    clipparse(block.data(), 4, Fields({1, 2}), 3, 9, g.writer());
    EXPECT_EQ(g.at(1, 3), "a");
    EXPECT_EQ(g.at(2, 3), "b");
    EXPECT_EQ(g.v.size(), 2u);
    Cells h;
    clipparse(block.data(), block.size(), Fields({1, 2}), 1, 9, h.writer());
    EXPECT_EQ(h.at(1, 2), "cd");
    // A NUL inside the block ends the text.
    const char withnul[] = "x\n\0y\n";
    Cells k;
    EXPECT_EQ(clipparse(withnul, sizeof withnul, Fields({1}), 1, 9, k.writer()), 1);
}

TEST(CommaCell, QuotesTextCellsAndCellsWithCommasOrQuotes)
{
    struct Case {
        const char *text;
        int fieldtype;
        const char *want;
    } cases[] = {
        {"abc", 0, "\"abc\""},
        {"\"x", 0, "\"\"\"x\""},
        {"", 0, "\"\""},
        {"12.5", 1, "12.5"},
        {"", 2, ""},
        {"1,5", 1, "\"1,5\""},      // a numeric cell with a comma is quoted too
        {"2\"", 2, "\"2\"\"\""},
        {"05/01/91", 4, "05/01/91"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(commacell(c.text, c.fieldtype), c.want) << c.text;
}

TEST(DelimFormat, LinesEndInCrLf)
{
    Cells g;
    g.v = {{{1, 1}, "Inlet \"A\""}, {{2, 1}, "3.5"}, {{3, 1}, "1,2"}, {{1, 2}, "B"}, {{2, 2}, ""}, {{3, 2}, "7"}};
    std::vector<XField> f = {{1, 0}, {2, 1}, {3, 2}};
    EXPECT_EQ(delimformat(DELIM_TAB, f, 1, 2, g.reader()), "Inlet \"A\"\t3.5\t1,2\r\nB\t\t7\r\n");
    EXPECT_EQ(delimformat(DELIM_COMMA, f, 1, 2, g.reader()), "\"Inlet \"\"A\"\"\",3.5,\"1,2\"\r\n\"B\",,7\r\n");
}

TEST(DelimParse, CommaLines)
{
    struct Case {
        const char *line;
        std::vector<std::string> want;  // fields 1.. in order; fewer = untouched
    } cases[] = {
        {"1,,3", {"1", "", "3"}},
        {"\"\"\"x\",next", {"\"x", "next"}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"1,2,", {"1", "2", ""}},
        {"", {""}},
        {"\"open", {"open"}},             // no closing quote: the rest of the line
        {"\"ab\"cd,e", {"ab", "cd", "e"}},  // text after a closing quote starts the next field
        {"1,2,3,4,5", {"1", "2", "3"}},   // cells beyond the range are dropped
    };
    for (const Case &c : cases) {
        Cells g;
        delimline(DELIM_COMMA, c.line, Fields({1, 2, 3}), 1, g.writer());
        std::vector<std::string> got;
        for (int f = 1; f <= 3; f++)
            if (g.v.count({f, 1}))
                got.push_back(g.at(f, 1));
        EXPECT_EQ(got, c.want) << c.line;
    }
}

TEST(DelimParse, LinesOfAFile)
{
    EXPECT_EQ(delimlines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(delimlines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(delimlines(""), std::vector<std::string>{});
    // A line of many cells is one row, however long.
    std::string wide;
    for (int i = 0; i < 58; i++)
        wide += std::string(30, 'a' + i % 26) + "\t";
    EXPECT_EQ(delimlines(wide + "\r\n").size(), 1u);
    std::string huge(DELIM_MAXLINE + 5, 'x');
    std::vector<std::string> pieces = delimlines(huge);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1], "xxxxx");
}

TEST(DelimParse, ExportThenImportGivesTheSameCells)
{
    Cells g;
    g.v = {{{1, 1}, "Inlet \"A\", north"}, {{2, 1}, "3.5"}, {{3, 1}, "1,2"},
           {{1, 2}, ""},                   {{2, 2}, ""},    {{3, 2}, ""},
           {{1, 3}, "\""},                 {{2, 3}, "-1"},  {{3, 3}, "x\ty"}};
    std::vector<XField> f = {{1, 0}, {2, 1}, {3, 2}};
    for (int type : {DELIM_TAB, DELIM_COMMA}) {
        if (type == DELIM_TAB)
            g.v[{3, 3}] = "xy";  // a TAB cannot travel in the tab type
        std::string file = delimformat(type, f, 1, 3, g.reader());
        Cells back;
        // Cells that the file must overwrite, including with empty text.
        for (int fl = 1; fl <= 3; fl++)
            for (int r = 1; r <= 3; r++)
                back.v[{fl, r}] = "old";
        EXPECT_EQ(delimparse(type, file, f, 1, 9, back.writer()), 3);
        EXPECT_EQ(back.v, g.v) << file;
    }
}

TEST(DelimParse, RowsStopAtTheLastRow)
{
    Cells g;
    EXPECT_EQ(delimparse(DELIM_TAB, "1\n2\n3\n", Fields({2}), 4, 5, g.writer()), 2);
    EXPECT_EQ(g.at(2, 4), "1");
    EXPECT_EQ(g.at(2, 5), "2");
    // A last line without a line end keeps its last character.
    Cells h;
    delimparse(DELIM_COMMA, "10,20\r\n30,40", Fields({1, 2}), 1, 9, h.writer());
    EXPECT_EQ(h.at(2, 2), "40");
}

TEST(IeFilter, PipesBecomeNuls)
{
    EXPECT_EQ(iefilter(""), std::string("Tab delimited\0*.*\0Comma delimited\0*.*\0\0\0", 40));
    EXPECT_EQ(iefilter("T|*.txt|"), std::string("T\0*.txt\0\0\0", 10));
}

}  // namespace
