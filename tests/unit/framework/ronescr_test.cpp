// The saved input file: byte-exact writing, reading back, the partial and
// one-screen readers, failed saves, and damaged files that are read in step.
#include "fwtest.h"
#include "globals.h"
#include "init.h"
#include "ronescr.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <stdio.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace {

std::string Lines(std::initializer_list<const char *> xs)
{
    std::string s;
    for (const char *x : xs)
        s += std::string(x) + "\r\n";
    return s;
}

class Saved : public ::testing::Test {
public:
    void SetUp() override
    {
        ResetAllStorage();
        snprintf(inifilename, sizeof inifilename, "%s", fw::Data("defs.INI").c_str());
        initarraydef(0);
        ASSERT_EQ(5, numofscreens);
        dir = fx::TempDir();
    }
    void TearDown() override { ResetAllStorage(); }
    std::string Get(int s, int c, int k) { return FieldText(s, c, k); }
    std::string Row(int s, int c, int k, int r) { return CellText(s, c, k, r); }
    void Set(int s, int c, int k, const char *v)
    {
        char b[256];
        snprintf(b, sizeof b, "%s", v);
        SetField(s, c, k, b);
    }
    void SetRow(int s, int c, int k, int r, const char *v)
    {
        char b[256];
        snprintf(b, sizeof b, "%s", v);
        SetArrayField(s, c, k, r, b);
    }
    // Reads bytes as a saved input file.
    void ReadText(const std::string &bytes)
    {
        std::string p = dir + "in.INP";
        fx::Write(p, bytes);
        Readfile(p.c_str());
    }
    std::string dir;
};

TEST_F(Saved, WritesTheHandWorkedFile)
{
    Set(1, 1, 1, "Run one");
    Set(1, 2, 1, "12.5");
    Set(1, 3, 1, "T");
    const char *col1[] = {"1", "2", "3"};
    for (int r = 1; r <= 3; r++)
        SetRow(2, 1, 1, r, col1[r - 1]);
    SetRow(2, 2, 1, 1, "10.5");
    SetRow(2, 3, 1, 1, "Circular");
    SetRow(2, 3, 1, 2, "Rect");
    SetRow(2, 1, 2, 1, "4");  // last: a first store into a field resets totalinst to 1
    Set(3, 1, 1, "Lead");
    SetRow(3, 2, 1, 1, "Zinc");
    SetRow(3, 2, 1, 2, "Copper");
    SI[3].nrows = 5;  // the row count written is the list's leading rows
    Set(5, 1, 1, "1");
    Set(5, 1, 2, "2");
    Set(5, 1, 3, "3");
    Set(5, 2, 1, "a");
    Set(5, 2, 3, "c");
    std::string out = dir + "out.INP";
    ASSERT_EQ(0, Savefile(out.c_str()));
    EXPECT_EQ(fx::Read(fw::Data("saved.INP")), fx::Read(out));
    EXPECT_EQ(5, SI[3].nrows);  // restored after the write
    EXPECT_FALSE(fx::Exists(out + ".~sv"));
}

TEST_F(Saved, ReadsAndRewritesByteForByte)
{
    Readfile(fw::Data("saved.INP").c_str());
    EXPECT_EQ("Run one", Get(1, 1, 1));
    EXPECT_EQ(2, SI[2].totalinst);
    EXPECT_EQ(4, SI[2].nrows);
    EXPECT_EQ("Rect", Row(2, 3, 1, 2));
    EXPECT_EQ("4", Row(2, 1, 2, 1));
    EXPECT_EQ(2, SI[3].nrows);
    EXPECT_EQ("Copper", Row(3, 2, 1, 2));
    EXPECT_EQ("Lead", Get(3, 1, 1));
    EXPECT_EQ(3, SI[5].totalinst);
    EXPECT_EQ("c", Get(5, 2, 3));
    EXPECT_EQ(0, SI[4].ncontrols);
    std::string out = dir + "again.INP";
    ASSERT_EQ(0, Savefile(out.c_str()));
    EXPECT_EQ(fx::Read(fw::Data("saved.INP")), fx::Read(out));
}

TEST_F(Saved, GridBlockHasOneLinePerFieldInstanceAndRow)
{
    numofscreens = 2;
    SI[2].totalinst = 2;
    std::string out = dir + "grid.INP";
    ASSERT_EQ(0, Savefile(out.c_str()));
    std::string b = fx::Read(out);
    size_t at = b.find("2 3 2 4 ");
    ASSERT_NE(std::string::npos, at);
    std::string block = b.substr(at + 8);
    EXPECT_EQ(24, std::count(block.begin(), block.end(), '\n'));
    EXPECT_EQ(std::string("1 3 1 \r\n\r\n\r\n"), b.substr(0, at));  // a form: 3 numbers, a line a field
}

TEST_F(Saved, ListRowsAreLeadingRowsAndPackOnRead)
{
    numofscreens = 3;
    SetRow(3, 2, 1, 1, "Zinc");
    SetRow(3, 2, 1, 2, " ");
    SetRow(3, 2, 1, 3, "Iron");
    std::string out = dir + "list.INP";
    ASSERT_EQ(0, Savefile(out.c_str()));
    EXPECT_NE(std::string::npos, fx::Read(out).find("3 2 1 1 \r\nZinc\r\n\x1a"));
    // Written with row count 4 by hand: blank rows drop and the rest move up.
    ReadText("3 2 2 4 name\r\n\r\n" + Lines({"x", "", "  ", "y"}) + Lines({"", "p", "", ""}));
    EXPECT_EQ("x", Row(3, 2, 1, 1));
    EXPECT_EQ("y", Row(3, 2, 1, 2));
    EXPECT_EQ("", Row(3, 2, 1, 3));
    EXPECT_EQ("p", Row(3, 2, 2, 1));
    EXPECT_EQ(2, SI[3].nrows);
    EXPECT_EQ("name", Get(3, 1, 1));
    // A row blank as far as the field holds it (12 characters) is blank too.
    ReadText("3 2 1 2 name\r\n" + Lines({"              z", "y"}));
    EXPECT_EQ("y", Row(3, 2, 1, 1));
    EXPECT_EQ(1, SI[3].nrows);
}

TEST_F(Saved, FieldCountOfTheFileReplacesTheDefinitions)
{
    ReadText("1 2 1 " + Lines({"a", "b"}));
    EXPECT_EQ(2, SI[1].ncontrols);
    EXPECT_EQ("b", Get(1, 2, 1));
}

TEST_F(Saved, MissingFileEmptiesTheStore)
{
    Set(1, 1, 1, "old");
    EXPECT_EQ(0, Readfile((dir + "none.INP").c_str()));
    EXPECT_EQ("", Get(1, 1, 1));
    EXPECT_EQ(0, IsField(1, 1));
}

TEST_F(Saved, FailedSaveKeepsThePreviousFile)
{
    std::string out = dir + "keep.INP";
    fx::Write(out, "previous");
    // The temporary name is taken by a folder: nothing can be written.
    std::filesystem::create_directory(out + ".~sv");
    EXPECT_EQ(-1, Savefile(out.c_str()));
    EXPECT_EQ("previous", fx::Read(out));
    std::filesystem::remove(out + ".~sv");
    // A folder that does not exist.
    EXPECT_EQ(-1, Savefile((dir + "no" + "/" + "x.INP").c_str()));
    EXPECT_EQ(-1, Savefile(""));
    // A good save replaces the old file whole.
    Set(1, 1, 1, "new");
    EXPECT_EQ(0, Savefile(out.c_str()));
    std::string b = fx::Read(out);
    EXPECT_EQ("1 3 1 new\r\n", b.substr(0, 11));
    EXPECT_EQ('\x1a', b.back());
    // A file the user made read-only stays as it is.
    namespace fs = std::filesystem;
    fs::permissions(out, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Set(1, 1, 1, "newer");
    EXPECT_EQ(-2, Savefile(out.c_str()));
    EXPECT_EQ(b, fx::Read(out));
    EXPECT_FALSE(fx::Exists(out + ".~sv"));
    fs::permissions(out, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(Saved, PartialReadCopiesOneInstance)
{
    Set(5, 1, 1, "keep");
    Readpartialfile(fw::Data("saved.INP").c_str(), 5, 5, 2, 4);
    EXPECT_EQ("keep", Get(5, 1, 1));
    EXPECT_EQ("2", Get(5, 1, 4));
    EXPECT_EQ("", Get(5, 2, 4));
    EXPECT_EQ(0, IsField(1, 1));
    Readpartialfile(fw::Data("saved.INP").c_str(), 2, 3, 1, 2);
    EXPECT_EQ("3", Row(2, 1, 2, 3));
    EXPECT_EQ("Rect", Row(2, 3, 2, 2));
    EXPECT_EQ("Lead", Get(3, 1, 2));
    EXPECT_EQ("Copper", Row(3, 2, 2, 2));
    EXPECT_EQ(5, SI[3].maxrows);
    Readpartialfile((dir + "none.INP").c_str(), 1, 5, 1, 1);  // nothing
    EXPECT_EQ(0, IsField(1, 1));
}

TEST_F(Saved, OneScreenOfAnotherProgram)
{
    const int kinds[] = {1, 1, 1, 0, 1};  // screen 3 is a grid
    MEMHANDLE h = 99;
    int n = -1, r = -1;
    std::string f = fw::Data("other.INP");
    ASSERT_EQ(0, ReadOneScreen(f.c_str(), 3, kinds, &h, &n, &r, 79));
    ASSERT_NE(0u, h);
    EXPECT_EQ(2, n);
    EXPECT_EQ(2, r);
    const char *want[] = {"r1c1", "r2c1", "r1c2", "r2c2"};
    char buf[80];
    for (int i = 1; i <= 4; i++) {
        GetCharArray(h, i, 79, buf);
        EXPECT_STREQ(want[i - 1], buf);
    }
    MemFree(h);
    ASSERT_EQ(0, ReadOneScreen(f.c_str(), 3, kinds, &h, &n, &r, 3));
    GetCharArray(h, 4, 3, buf);
    EXPECT_STREQ("r2c", buf);  // cut to the caller's size
    MemFree(h);
    ASSERT_EQ(0, ReadOneScreen(f.c_str(), 2, kinds, &h, &n, &r, 79));
    GetCharArray(h, 1, 79, buf);
    EXPECT_STREQ("C", buf);
    MemFree(h);
    EXPECT_EQ(0, ReadOneScreen(f.c_str(), 4 + 5, kinds, &h, &n, &r, 79));  // beyond the last
    EXPECT_EQ(0u, h);
    EXPECT_EQ(0, ReadOneScreen((dir + "none").c_str(), 1, kinds, &h, &n, &r, 79));
    EXPECT_EQ(0u, h);
}

TEST_F(Saved, AScreenTheDefinitionsLackStillReadsBackInStep)
{
    // Screen 2 is not defined: it counts as a grid without rows, so its
    // header carries a row count, which the reader must take too.
    fw::LoadDefinitions("1 0 1 1 0 0 1 A\n1 1 1 0 8 0 0 F\n3 0 1 1 0 0 1 C\n3 1 1 0 8 0 0 G\n");
    Set(1, 1, 1, "one");
    Set(3, 1, 1, "three");
    std::string out = dir + "gap.INP";
    ASSERT_EQ(0, Savefile(out.c_str()));
    EXPECT_EQ("1 1 1 one\r\n2 0 1 0 3 1 1 three\r\n\x1a", fx::Read(out));
    Readfile(out.c_str());
    EXPECT_EQ("three", Get(3, 1, 1));
    EXPECT_EQ(1, SI[3].ncontrols);
}

TEST_F(Saved, OneScreenPastAGridWithoutRows)
{
    // A grid block with row count 0 holds one empty line per field.
    std::string f = dir + "zero.INP";
    fx::Write(f, "1 1 1 A\r\n2 2 1 0 \r\n\r\n3 1 1 X\r\n\x1a");
    const int kinds[] = {1, 1, 0, 1};
    MEMHANDLE h = 0;
    int n = 0, r = 0;
    ASSERT_EQ(0, ReadOneScreen(f.c_str(), 3, kinds, &h, &n, &r, 10));
    char buf[16];
    GetCharArray(h, 1, 10, buf);
    EXPECT_STREQ("X", buf);
    MemFree(h);
    ASSERT_EQ(0, ReadOneScreen(f.c_str(), 2, kinds, &h, &n, &r, 10));
    EXPECT_NE(0u, h);  // a block of no slots
    EXPECT_EQ(0, r);
    MemFree(h);
}

// Damaged files: each case is read, then the checks show what was kept and
// the one report of the damage ("" for a file that is whole).
TEST_F(Saved, DamagedFilesAreReadInStepAndReported)
{
    std::string longv(300, 'x');
    // Whole blocks of the five screens, as Savefile writes them.
    const std::string one = "1 3 1 " + Lines({"a", "b", "c"}), two = "2 3 1 0 " + Lines({"", "", ""}),
                      three = "3 2 1 0 " + Lines({"x", ""}), four = "4 0 1 ", five = "5 2 1 " + Lines({"1", "n"});
    struct Case {
        const char *what;
        std::string bytes;
        const char *report;
        std::function<void(Saved *)> check;
    } cases[] = {
        {"screen outside the table ends the read",
         "1 3 1 " + Lines({"a", "b", "c"}) + "40 1 1 " + Lines({"x"}) + "5 2 1 " + Lines({"p", "q"}),
         "screen 40 is no screen of this program",
         [](Saved *t) {
             EXPECT_EQ("c", t->Get(1, 3, 1));
             EXPECT_EQ(0, IsField(5, 1));
         }},
        {"screen 0 and negative screens too", "0 1 1 " + Lines({"x"}) + "1 1 1 " + Lines({"a"}),
         "screen 0 is no screen of this program", [](Saved *) { EXPECT_EQ(0, IsField(1, 1)); }},
        {"rows above the capacity", one + "2 3 1 9 " + Lines({"1", "2", "3", "4", "5", "6", "7", "8", "9"}) +
                                        Lines({"", "", "", "", "", "", "", "", ""}) +
                                        Lines({"c", "", "", "", "", "", "", "", "z"}) + three + four + five,
         "screen 2 declares 9 rows (it holds at most 4)",
         [](Saved *t) {
             EXPECT_EQ(4, SI[2].nrows);
             EXPECT_EQ("4", t->Row(2, 1, 1, 4));
             EXPECT_EQ("c", t->Row(2, 3, 1, 1));
             EXPECT_EQ("b", t->Get(1, 2, 1));
         }},
        {"a huge row count", one + "2 3 1 999999999 " + Lines({"1", "2"}),
         "screen 2 declares 999999999 rows (it holds at most 4)",
         [](Saved *t) {
             EXPECT_EQ(4, SI[2].nrows);
             EXPECT_EQ("2", t->Row(2, 1, 1, 2));
         }},
        {"an over-long line", "1 1 1 " + Lines({"a"}) + two + three + four + "5 2 1 " + longv + "\r\n" + Lines({"q"}), "",
         [](Saved *t) {
             EXPECT_EQ("xxxxxx", t->Get(5, 1, 1));  // cut to the field's length
             EXPECT_EQ("q", t->Get(5, 2, 1));
             EXPECT_EQ("a", t->Get(1, 1, 1));
         }},
        {"a truncated file", one + two + three + four + "5 2 3 " + Lines({"1", "2", "3", "a"}) + "b",
         "it ends inside the values of screen 5",
         [](Saved *t) {
             EXPECT_EQ(3, SI[5].totalinst);
             EXPECT_EQ("3", t->Get(5, 1, 3));
             EXPECT_EQ("b", t->Get(5, 2, 2));
             EXPECT_EQ(1, t->Get(5, 2, 3).empty());
         }},
        {"a header cut short", "5 2", "it does not begin with a screen's header",
         [](Saved *) { EXPECT_EQ(0, IsField(5, 1)); }},
        {"a row count missing", "1 1 1 " + Lines({"a"}) + "2 3 1", "screen 2's header has no row count",
         [](Saved *t) { EXPECT_EQ("a", t->Get(1, 1, 1)); }},
        {"negative counts", "1 1 1 " + Lines({"z"}) + "2 3 -2 -3 " + Lines({"a", "b", "c", "d", "e", "f"}) + three + four + five,
         "screen 2 declares -3 rows (it holds at most 4)",
         [](Saved *t) {
             EXPECT_EQ(2, SI[2].totalinst);
             EXPECT_EQ(0, SI[2].nrows);
             EXPECT_EQ("b", t->Row(2, 1, 2, 1));
             EXPECT_EQ("f", t->Row(2, 3, 2, 1));
             EXPECT_EQ("z", t->Get(1, 1, 1));
         }},
        {"no header at all", "abc def\r\n", "it does not begin with a screen's header",
         [](Saved *) { EXPECT_EQ(0, IsField(1, 1)); }},
        {"an over-long number", std::string(300, '7') + " 1 1 x\r\n", "screen 2147483647 is no screen of this program",
         [](Saved *) { EXPECT_EQ(0, IsField(1, 1)); }},
        {"something else after a block", "1 1 1 " + Lines({"a"}) + "and more\r\n",
         "what follows screen 1 is no screen's header", [](Saved *t) { EXPECT_EQ("a", t->Get(1, 1, 1)); }},
        {"a screen out of order", one + two + three + four + five + "1 1 1 " + Lines({"z"}),
         "screen 1 comes after screen 5", [](Saved *t) { EXPECT_EQ("z", t->Get(1, 1, 1)); }},
        {"blank lines at the end are no damage", one + two + three + four + five + Lines({"", ""}) + "\x1a", "",
         [](Saved *t) { EXPECT_EQ("a", t->Get(1, 1, 1)); }},
        // A file cut between two blocks, or missing one, would read its
        // later screens as empty.
        {"cut between two screens", one + two, "it ends before screen 3",
         [](Saved *t) { EXPECT_EQ("c", t->Get(1, 3, 1)); }},
        {"an empty file", "", "it ends before screen 1", [](Saved *) { EXPECT_EQ(0, IsField(1, 1)); }},
        {"a screen left out", one + three + four + five, "screen 2 is missing",
         [](Saved *t) { EXPECT_EQ("n", t->Get(5, 2, 1)); }},
        // A list's row count raised by hand: its rows take the blocks after
        // it, and the file then ends before its last screens.
        {"a list's row count raised", one + two + "3 2 1 3 " + Lines({"x", ""}) + four + five, "it ends before screen 4",
         [](Saved *) { EXPECT_EQ(0, IsField(5, 1)); }},
        {"many fields: 58 kept, the rest read", [&] {
             std::string many = one + two + three + four + "5 60 1 ";
             for (int i = 1; i <= 60; i++)
                 many += "v" + std::to_string(i) + "\r\n";
             return many + "1 1 1 " + Lines({"after"});
         }(),
         "screen 5 declares 60 fields (it holds at most 2)",
         [](Saved *t) {
             EXPECT_EQ(58, SI[5].ncontrols);
             EXPECT_EQ("v2", t->Get(5, 2, 1));
             EXPECT_EQ("after", t->Get(1, 1, 1));
         }},
    };
    fx::TakeMessages();
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        ReadText(c.bytes);
        c.check(this);
        std::vector<std::string> m = fx::TakeMessages();
        if (!*c.report) {
            EXPECT_TRUE(m.empty()) << m[0];
            continue;
        }
        ASSERT_EQ(1u, m.size());
        EXPECT_EQ("The file " + dir + "in.INP is damaged: " + c.report + ".", m[0]);
    }
    // The hand-worked file and what Savefile writes are whole.
    Readfile(fw::Data("saved.INP").c_str());
    ASSERT_EQ(0, Savefile((dir + "out.INP").c_str()));
    Readfile((dir + "out.INP").c_str());
    EXPECT_TRUE(fx::TakeMessages().empty());
}

// A form whose list field has many rows, as the file's last screen: only
// the list field takes a line per row, so the whole file is no damage.
TEST_F(Saved, AFormWithAListIsWholeAtTheFilesEnd)
{
    fw::LoadDefinitions("1 0 1 1 0 0 1 A\n1 1 1 0 8 0 0 F\n"
                        "2 0 1 6 12 0 1 B\n2 1 1 0 8 0 0 P\n2 2 7 0 8 0 0 L\n2 3 1 0 8 0 0 Q\n"
                        "2 4 1 0 8 0 0 R\n2 5 1 0 8 0 0 S\n2 6 4 0 1 0 0 T\n");
    for (int r = 1; r <= 12; r++)
        SetRow(2, 2, 1, r, std::to_string(r).c_str());
    Set(1, 1, 1, "a");
    Set(2, 1, 1, "p");
    ASSERT_EQ(0, Savefile((dir + "list.INP").c_str()));
    fx::TakeMessages();
    Readfile((dir + "list.INP").c_str());
    EXPECT_TRUE(fx::TakeMessages().empty());
    EXPECT_EQ(12, SI[2].nrows);
    EXPECT_EQ("12", Row(2, 2, 1, 12));
}

}  // namespace
