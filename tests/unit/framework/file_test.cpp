// The buffered file layer: the token rules, carriage returns and 0x1A, the
// formatted reader and writer, and the path search.
#include "file.h"
#include "fwtest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

#ifdef _WIN32
const char kSep = '\\';
#else
const char kSep = '/';
#endif

class Files : public ::testing::Test {
protected:
    void SetUp() override { dir = fx::TempDir(); }
    // Opens a file holding bytes for reading.
    int Open(const std::string &bytes)
    {
        std::string p = dir + "in.txt";
        fx::Write(p, bytes);
        int fh = bopen(p.c_str(), FE_OF_READ);
        EXPECT_GT(fh, 0);
        return fh;
    }
    std::string dir;
};

struct ReadStep {
    int len;
    const char *instr;  // 0: blank, tab, line feed
    const char *token;
    int result;
    int eoln;
};

void RunReads(int fh, std::initializer_list<ReadStep> steps)
{
    int i = 0;
    for (const ReadStep &st : steps) {
        char line[300] = "junk";
        int r = bread(fh, line, st.len, st.instr);
        EXPECT_STREQ(st.token, line) << "step " << i;
        EXPECT_EQ(st.result, r) << "step " << i;
        EXPECT_EQ(st.eoln, eoln) << "step " << i;
        i++;
    }
}

TEST_F(Files, BreadTokenRules)
{
    int fh = Open("ab cd\r\n12 34\n x\t\ny\x1Azz\n");
    RunReads(fh, {
                     {255, "^\n", "ab cd", 5, 1},  // the carriage return is dropped
                     {-1, 0, "12", 3, 0},           // ended by a blank: counted
                     {-1, 0, "34", 2, 1},           // ended by the line feed: not counted
                     {-1, 0, "", 1, 0},             // a lone blank
                     {-1, 0, "x", 2, 0},            // ended by a tab
                     {-1, 0, "", 0, 1},             // a lone line feed
                     {-1, 0, "y", 1, 0},            // 0x1A ends the file
                     {-1, 0, "", -1, 0},
                     {-1, "^\n", "", -1, 0},        // and stays ended
                 });
    bclose(fh);
}

TEST_F(Files, BreadSetsAndLengths)
{
    int fh = Open("1234567890\n0012x\nabc");
    RunReads(fh, {
                     {4, "^\n", "1234", 4, 0},    // cut: the rest stays
                     {255, "^\n", "567890", 6, 1},
                     {255, "0123456789", "0012", 5, 0},  // a character not in the set ends it
                     {255, "^\n", "", 0, 1},
                     {255, "^\n", "abc", 3, 0},   // a last line without a line feed
                     {255, "^\n", "", -1, 0},
                 });
    bclose(fh);
}

TEST_F(Files, BreadAcrossTheBufferBoundary)
{
    std::string big(4095, 'a');
    big += "\r\nbb\n";  // the carriage return is the buffer's last byte
    int fh = Open(big + std::string(5000, 'c'));
    char line[300];
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(255, bread(fh, line, 255, "^\n"));
    EXPECT_EQ(15, bread(fh, line, 255, "^\n"));
    EXPECT_EQ(1, eoln);
    EXPECT_EQ(2, bread(fh, line, 255, "^\n"));
    EXPECT_STREQ("bb", line);
    int total = 0, r;
    while ((r = bread(fh, line, 255, "^\n")) > 0)
        total += r;
    EXPECT_EQ(5000, total);
    bclose(fh);
}

TEST_F(Files, BscanfResultsAndEoln)
{
    int fh = Open("3  0\n1 2 3 4 5\n1 2 3 4 5 Title text\n7");
    int a = -9, b = -9;
    EXPECT_EQ(3, bscanf(fh, "%d%d", &a, &b));
    EXPECT_EQ(3, a);
    EXPECT_EQ(0, b);
    int v[5];
    bscanf(fh, "%d%d%d%d%d\n", &v[0], &v[1], &v[2], &v[3], &v[4]);
    EXPECT_EQ(1, eoln);
    EXPECT_EQ(5, v[4]);
    bscanf(fh, "%d%d%d%d%d\n", &v[0], &v[1], &v[2], &v[3], &v[4]);
    EXPECT_EQ(0, eoln);
    char title[257] = "";
    bscanf(fh, "%[^\n]", title);
    EXPECT_STREQ("Title text", title);
    EXPECT_EQ(1, eoln);
    a = -9;
    EXPECT_EQ(1, bscanf(fh, "%d", &a));
    EXPECT_EQ(7, a);
    a = -9;
    EXPECT_EQ(-1, bscanf(fh, "%d", &a));
    EXPECT_EQ(-9, a);
    bclose(fh);
}

TEST_F(Files, BscanfConversions)
{
    int fh = Open("x12 -4.5e2 0x1F 99999999999 word 1.5 Q abc,def\n\n");
    int bad = -9, big = 0, hex = 0;
    double d = 0;
    short sh = 0;
    float f = 0;
    char w[257] = "", c = 0, rest[257] = "";
    bscanf(fh, "%d", &bad);  // no number: nothing assigned
    EXPECT_EQ(-9, bad);
    EXPECT_EQ(0, bassigned);
    bscanf(fh, "%lf%i%hd%s", &d, &hex, &sh, w);
    EXPECT_EQ(4, bassigned);
    EXPECT_DOUBLE_EQ(-450, d);
    EXPECT_EQ(31, hex);
    EXPECT_EQ(32767, sh);  // clamped to the target's range
    EXPECT_STREQ("word", w);
    bscanf(fh, "%f %c", &f, &c);
    EXPECT_FLOAT_EQ(1.5f, f);
    EXPECT_EQ('Q', c);
    bscanf(fh, "%*c%*3s,%[^\n]", rest);  // literal text is skipped, not compared
    EXPECT_STREQ("def", rest);
    EXPECT_EQ(0, bscanf(fh, "%d", &big));  // an empty line: only an empty token
    EXPECT_EQ(1, eoln);
    EXPECT_EQ(-1, bscanf(fh, "%d%d", &big, &big));
    bclose(fh);
}

TEST_F(Files, WriterTurnsLineFeedsAndEndsWith1A)
{
    std::string p = dir + "out.txt";
    int fh = bopen(p.c_str(), FE_OF_CREATE);
    ASSERT_GT(fh, 0);
    EXPECT_EQ(5, bwrite(fh, "abc\n"));
    const char *keep = "x\ny\n";
    EXPECT_EQ(5, bwrite(fh, keep));  // only the first line feed
    EXPECT_STREQ("x\ny\n", keep);
    EXPECT_EQ(15, bprintf(fh, "%d %d %s\n%g|", 3, -12, "val", 1.5));
    bprintf(fh, "%5.2f|%-4s|%c|%ld|%e|%.5g\n", 3.14159, "ab", 'z', 123456789L, 0.5, 123456.0);
    bprintf(fh, "100%%\n");
    EXPECT_EQ(0, wclose(fh));
    EXPECT_EQ(std::string("abc\r\nx\r\ny\n3 -12 val\r\n1.5| 3.14|ab  |z|123456789|5.000000e-01|1.2346e+05\r\n"
                          "100%\r\n\x1A"),
              fx::Read(p));
    // Creating empties an existing file.
    fh = bopen(p.c_str(), FE_OF_CREATE);
    bclose(fh);
    EXPECT_EQ("", fx::Read(p));
}

TEST_F(Files, OpenFailures)
{
    EXPECT_EQ(-1, bopen((dir + "missing.txt").c_str(), FE_OF_READ));
    EXPECT_EQ(-1, bopen((dir + "nodir" + kSep + "x.txt").c_str(), FE_OF_CREATE));
    EXPECT_EQ(-1, bopen("", FE_OF_READ));
    char line[8];
    EXPECT_EQ(-1, bread(-1, line, 4, 0));  // a bad handle reads as the end
    EXPECT_EQ(-1, bwrite(-1, "x"));
    EXPECT_EQ(-1, bprintf(12345, "%d\n", 1));
    EXPECT_EQ(0, bclose(0));
}

// Bytes left bound the counts a reader takes: they fall with every read,
// also across a refill of the buffer, and are 0 at the end mark.
TEST_F(Files, BytesLeft)
{
    std::string big(5000, 'a');
    int fh = Open("12 " + big + "\nxy\x1A" "zzzz");
    EXPECT_EQ(3 + 5001 + 7, bleft(fh));
    char line[300];
    bread(fh, line, -1, 0);
    EXPECT_EQ(5001 + 7, bleft(fh));
    do
        bread(fh, line, 255, "^\n");
    while (!eoln);
    EXPECT_EQ(7, bleft(fh));  // "xy", the end mark and what stands after it
    EXPECT_EQ(2, bread(fh, line, 4, 0));
    EXPECT_EQ(0, bleft(fh));
    bclose(fh);
    EXPECT_EQ(0, bleft(fh));
}

// Memory files serve every open, create, replace and removal of the layer,
// and the disk is not touched while they are on.
TEST_F(Files, MemoryFiles)
{
    std::string onDisk = dir + "disk.txt";
    fx::Write(onDisk, "on disk");
    bmemfiles(true);
    EXPECT_EQ(-1, bopen(onDisk.c_str(), FE_OF_READ));  // only memory files are there
    EXPECT_FALSE(bexists(onDisk.c_str()));
    bmemput("in.txt", "3 4\r\nab\x1A" "cd", 10);
    int fh = bopen("in.txt", FE_OF_READ);
    ASSERT_GT(fh, 0);
    EXPECT_EQ(10, bleft(fh));
    int a = 0, b = 0;
    EXPECT_EQ(3, bscanf(fh, "%d%d", &a, &b));
    EXPECT_EQ(3, a);
    EXPECT_EQ(4, b);
    char line[16];
    EXPECT_EQ(2, bread(fh, line, 10, "^\n"));
    EXPECT_STREQ("ab", line);
    EXPECT_EQ(-1, bread(fh, line, 10, "^\n"));  // the end mark ends it
    bclose(fh);

    fh = bopen("out.txt", FE_OF_CREATE);
    bprintf(fh, "%s\n", "line");
    wclose(fh);
    ASSERT_TRUE(bmemget("out.txt"));
    EXPECT_EQ("line\r\n\x1A", *bmemget("out.txt"));
    EXPECT_EQ(FE_REPLACED, breplace("out.txt", "in.txt"));
    EXPECT_FALSE(bmemget("out.txt"));
    std::string bytes;
    EXPECT_TRUE(breadall("in.txt", 4, &bytes));
    EXPECT_EQ("line", bytes);
    EXPECT_TRUE(bwriteall("raw.bin", std::string("\r\n\0x", 4)));
    EXPECT_EQ(4u, bmemget("raw.bin")->size());
    EXPECT_EQ(0, bremove("raw.bin"));
    EXPECT_FALSE(bexists("raw.bin"));
    EXPECT_EQ(FE_REPLACE_FAILED, breplace("none.txt", "in.txt"));
    bmemfiles(false);
    EXPECT_FALSE(bmemget("in.txt"));
    EXPECT_EQ("on disk", fx::Read(onDisk));
    EXPECT_FALSE(fx::Exists(dir + "out.txt"));
}

// A file the user made read-only is not replaced.
TEST_F(Files, ReplaceLeavesAReadOnlyFile)
{
    namespace fs = std::filesystem;
    std::string from = dir + "new.txt", to = dir + "old.txt";
    fx::Write(to, "old");
    fs::permissions(to, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fx::Write(from, "new");
    EXPECT_TRUE(breadonly(to.c_str()));
    EXPECT_EQ(FE_REPLACE_READONLY, breplace(from.c_str(), to.c_str()));
    EXPECT_EQ("old", fx::Read(to));
    EXPECT_FALSE(fx::Exists(from));
    fs::permissions(to, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(breadonly(to.c_str()));
    fx::Write(from, "new");
    EXPECT_EQ(FE_REPLACED, breplace(from.c_str(), to.c_str()));
    EXPECT_EQ("new", fx::Read(to));
    EXPECT_EQ(FE_REPLACE_FAILED, breplace((dir + "none").c_str(), to.c_str()));
}

TEST(PathSearch, Getpathnum)
{
    std::string first = std::string("a") + kSep + "b";
    std::string second = std::string("c") + kSep;
    std::string list = first + ";" + second;
    struct {
        const char *list;
        int index;
        std::string path;
    } cases[] = {
        {list.c_str(), 1, first + kSep},
        {list.c_str(), 2, second},
        {list.c_str(), 3, ""},
        {list.c_str(), 0, ""},
        {"", 1, std::string(1, kSep)},  // an empty entry: a lone separator
        {"", 2, ""},
        {";x", 1, std::string(1, kSep)},
    };
    for (auto &c : cases) {
        std::string p = "junk";
        EXPECT_EQ((int)c.path.size(), getpathnum(c.list, c.index, p)) << c.list << " " << c.index;
        EXPECT_EQ(c.path, p);
        char buf[64] = "junk";
        EXPECT_EQ((int)c.path.size(), getpathnum(c.list, c.index, buf, sizeof buf));
        EXPECT_EQ(c.path, buf);
    }
    char small[4] = "x";
    EXPECT_EQ(0, getpathnum("abcdef", 1, small, sizeof small));  // never cut
    EXPECT_STREQ("", small);
}

TEST(PathSearch, Getenviron)
{
    std::string v = std::string("d1;d2") + kSep + kSep + ";;";
    fw::SetEnv("FE_TEST_PATH", v.c_str());
    EXPECT_EQ(std::string("d1;d2") + kSep, getenviron("FE_TEST_PATH"));
    fw::SetEnv("FE_TEST_PATH", 0);
    EXPECT_EQ("", getenviron("FE_TEST_PATH"));
}

TEST_F(Files, BopenwenvSearchesTheListInOrder)
{
    std::string d1 = fx::TempDir(), d2 = fx::TempDir(), d3 = fx::TempDir();
    fx::Write(d2 + "FIND.INI", "second");
    fx::Write(d3 + "FIND.INI", "third");
    std::string d1s = d1.substr(0, d1.size() - 1);  // without its separator
    std::string list = d1s + ";" + d2 + ";" + d3;
    fw::SetEnv("FE_TEST_PATH", list.c_str());
    int fh = bopenwenv("FIND.INI", FE_OF_READ, "FE_TEST_PATH");
    ASSERT_GT(fh, 0);
    char line[64];
    bread(fh, line, 63, "^\n");
    EXPECT_STREQ("second", line);
    bclose(fh);
    EXPECT_EQ(-1, bopenwenv("NONE.INI", FE_OF_READ, "FE_TEST_PATH"));
    fw::SetEnv("FE_TEST_PATH", 0);
}

// The program's own files read by their bare names: the current folder
// first, then the list's folders, then the program's folder.  A name with a
// folder of its own is not looked for beside the program, and a file to
// create is taken as it stands.
TEST_F(Files, OwnFilesAreFoundInTheCurrentFolderTheListThenBesideTheProgram)
{
    namespace fs = std::filesystem;
    std::string cur = fx::TempDir(), listed = fx::TempDir(), own = fx::TempDir();
    fs::path was = fs::current_path();
    std::string ownwas = bownfolder();
    fs::current_path(cur);
    bsetownfolder(own.substr(0, own.size() - 1).c_str());  // its separator is added
    fw::SetEnv("FE_TEST_PATH", listed.c_str());
    auto reads = [](const std::string &name) -> std::string {
        int fh = bopenwenv(name.c_str(), FE_OF_READ, "FE_TEST_PATH");
        if (fh < 0)
            return "none";
        char line[64] = "";
        bread(fh, line, 63, "^\n");
        bclose(fh);
        return line;
    };

    EXPECT_EQ("none", reads("OWN.INI"));
    EXPECT_EQ("OWN.INI", bownfile("OWN.INI", "FE_TEST_PATH"));
    fx::Write(own + "OWN.INI", "own");
    EXPECT_EQ("own", reads("OWN.INI"));
    EXPECT_EQ(own + "OWN.INI", bownfile("OWN.INI", "FE_TEST_PATH"));
    fx::Write(listed + "OWN.INI", "listed");
    EXPECT_EQ("listed", reads("OWN.INI"));
    EXPECT_EQ(listed + "OWN.INI", bownfile("OWN.INI", "FE_TEST_PATH"));
    EXPECT_EQ(own + "OWN.INI", bownfile("OWN.INI", 0));  // no list: straight to the program's
    fx::Write(cur + "OWN.INI", "current");
    EXPECT_EQ("current", reads("OWN.INI"));
    EXPECT_EQ("OWN.INI", bownfile("OWN.INI", "FE_TEST_PATH"));

    std::string sub = std::string("sub") + kSep + "OWN.INI";
    fs::create_directories(own + "sub");
    fx::Write(own + sub, "own sub");
    EXPECT_EQ("none", reads(sub));
    EXPECT_EQ(sub, bownfile(sub.c_str(), "FE_TEST_PATH"));

    int fh = bopenwenv("NEW.DF", FE_OF_CREATE, "FE_TEST_PATH");
    ASSERT_GT(fh, 0);
    bwrite(fh, "x");
    wclose(fh);
    EXPECT_TRUE(fx::Exists(cur + "NEW.DF"));
    EXPECT_FALSE(fx::Exists(own + "NEW.DF"));
    EXPECT_FALSE(fx::Exists(listed + "NEW.DF"));

    fw::SetEnv("FE_TEST_PATH", 0);
    bsetownfolder(ownwas.c_str());
    fs::current_path(was);
}

}  // namespace
