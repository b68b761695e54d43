// The pipe files: their kinds by name, their lines and the merge of two
// user-supplied shapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../interface/ifixture.h"
#include "pipefile.h"

// The kind comes from the last path component alone, with case ignored: it must begin with xhec2,
// xshap or xtank and end in exactly ".pip". So "xhec.pip" fails for want of the 2, and a directory
// called xtank.dir lends nothing to the x.pip inside it.
TEST(PipeFiles, KindsByName)
{
    struct Case {
        const char *name;
        PipeKind kind;
    } cases[] = {
        {"xhec2a.pip", PIPE_XHEC2}, {"XHEC2.PIP", PIPE_XHEC2}, {"xshap1.pip", PIPE_XSHAP},
        {"XTANK9.Pip", PIPE_XTANK}, {"xhec2a.pipe", PIPE_NONE}, {"xhec.pip", PIPE_NONE},
        {"other.pip", PIPE_NONE},   {"xshap1.txt", PIPE_NONE},  {"C:\\xtank.dir\\x.pip", PIPE_NONE},
        {"C:\\pipes\\xtank1.pip", PIPE_XTANK}, {"", PIPE_NONE},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PipeKindOf(c.name), c.kind) << c.name;
    // A null name is a permitted argument and gives the same answer as an empty one.
    EXPECT_EQ(PipeKindOf(nullptr), PIPE_NONE);
}

// FlomaSplit cuts the bytes and PipeLines turns the result into strings without their line ends.
// CR LF and a bare LF both end a line, and empty lines keep their places in the result.
TEST(PipeFiles, LinesAreTakenWhole)
{
    std::string more(170, 'b');
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"D1 1\r\nD2 2\n", {"D1 1", "D2 2"}},
        {more + "\r\nE", {more, "E"}},  // a long line whole; a last line without its end too
        {"\r\n\r\nD8\r\n", {"", "", "D8"}},
        {"D1 1\r\n\x1a" "D2 2\r\n", {"D1 1"}},  // 0x1A ends the text
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PipeLines(FlomaSplit(c.bytes.data(), c.bytes.size())), c.lines) << c.bytes;
}

TEST(PipeFiles, ReadFromAFile)
{
    std::string dir = fx::TempDir();
    std::string path = fx::Write(dir + "xshap1.pip", "D1 1\r\nD8 0.0 0.0\r\n");
    std::vector<std::string> lines;
    // Taken before the read, so that ifx::Closed can compare afterwards and show a handle that
    // PipeReadFile left open.
    int before = ifx::OpenFiles();
    ASSERT_EQ(PipeReadFile(path.c_str(), &lines), FLOMA_OK);
    EXPECT_EQ(lines, (std::vector<std::string>{"D1 1", "D8 0.0 0.0"}));
    EXPECT_TRUE(ifx::Closed(path, before));
    // The vector still holds the two lines of the good read here, so the check after this call
    // proves that a failed open empties it.
    EXPECT_EQ(PipeReadFile((dir + "none.pip").c_str(), &lines), FLOMA_CANNOT_OPEN);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(PipeReadFile("", &lines), FLOMA_CANNOT_OPEN);
}

// The first seven lines are joined in pairs, the second file giving its values without the key.
// Then come the leading D8 lines of the first file, those of the second, the rest of the first and
// the rest of the second. A D8 line that follows another card, such as "D8 g", belongs to the rest
// and stays where it was.
TEST(PipeFiles, TwoShapesMerged)
{
    typedef std::vector<std::string> Lines;
    // The blanks after 4.0 must go before the join, which gives "D2 4.0 3.0".
    const Lines head1 = {"D1 1", "D2 4.0   ", "D3 5.0", "D4 15.7", "D5 1.25", "D6 0.013", "D7 11"};
    // D7 has no value here, so the joined line stays "D7 11" with nothing added.
    const Lines head2 = {"D1 2", "D2 3.0", "D3 6.0", "D4 12.1", "D5 1.5", "D6 0.015", "D7"};
    const Lines joined = {"D1 1 2", "D2 4.0 3.0", "D3 5.0 6.0", "D4 15.7 12.1", "D5 1.25 1.5", "D6 0.013 0.015",
                          "D7 11"};
    // The first list is taken by value, so the shared heads stay unchanged from case to case.
    auto with = [](Lines l, const Lines &more) {
        l.insert(l.end(), more.begin(), more.end());
        return l;
    };
    const std::string longer = "D8 " + std::string(100, '1');
    struct Case {
        const char *what;
        Lines first, second, merged;
    } cases[] = {
        {"seven lines each, no 8 lines: the seven joined lines alone", head1, head2, joined},
        {"runs of both, each ended by a line, then the rests",
         with(head1, {"D8 a", "D8 b", "D9 c", "E1 d"}), with(head2, {"D8 e", "D9 f"}),
         with(joined, {"D8 a", "D8 b", "D8 e", "D9 c", "E1 d", "D9 f"})},
        {"the first file ends with its run: written once, nothing after it",
         with(head1, {"D8 a", longer}), with(head2, {"D9 f", "D8 g"}),
         with(joined, {"D8 a", longer, "D9 f", "D8 g"})},
        {"no run in the first file, a run at the end of the second",
         with(head1, {"D9 c"}), with(head2, {"D8 e"}), with(joined, {"D8 e", "D9 c"})},
    };
    for (const Case &c : cases) {
        Lines merged;
        ASSERT_TRUE(PipeMergeShapes(c.first, c.second, &merged)) << c.what;
        EXPECT_EQ(merged, c.merged) << c.what;
    }
    // A shape of fewer than seven lines is not whole: nothing is merged.
    Lines merged = {"x"};
    // Six lines in the first shape are refused, and the line already in the output must be gone
    // after the refusal.
    EXPECT_FALSE(PipeMergeShapes(Lines(head1.begin(), head1.end() - 1), head2, &merged));
    EXPECT_TRUE(merged.empty());
    EXPECT_FALSE(PipeMergeShapes(head1, Lines(head2.begin(), head2.begin() + 3), &merged));
}
