// The pipe files: their kinds by name and their lines in pieces of 80
// characters, which copied one after the other give the file back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../interface/ifixture.h"
#include "pipefile.h"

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
    EXPECT_EQ(PipeKindOf(nullptr), PIPE_NONE);
}

TEST(PipeFiles, PiecesOfEightyCharacters)
{
    std::string eighty(80, 'a'), more(170, 'b');
    struct Case {
        std::string bytes;
        std::vector<std::pair<std::string, bool>> pieces;  // text, line end after it
    } cases[] = {
        {"D1 1\r\nD2 2\n", {{"D1 1", true}, {"D2 2", true}}},
        {eighty + "\r\n", {{eighty, true}}},  // a line of 80 is one piece
        {more + "\r\nE", {{std::string(80, 'b'), false}, {std::string(80, 'b'), false}, {"bbbbbbbbbb", true},
                          {"E", false}}},
        {"\r\n\r\nD8\r\n", {{"", true}, {"", true}, {"D8", true}}},
        {"D1 1\r\n\x1a" "D2 2\r\n", {{"D1 1", true}}},  // 0x1A ends the text
        {"", {}},
    };
    int n = 0;
    for (const Case &c : cases) {
        n++;
        std::vector<PipePiece> got = PipeSplit(c.bytes.data(), c.bytes.size());
        ASSERT_EQ(got.size(), c.pieces.size()) << "case " << n;
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].text, c.pieces[i].first) << "case " << n << " piece " << i;
            EXPECT_EQ(got[i].end, c.pieces[i].second) << "case " << n << " piece " << i;
        }
    }
}

TEST(PipeFiles, ReadFromAFile)
{
    std::string dir = ifx::TempDir();
    std::string path = ifx::Write(dir + "xshap1.pip", "D1 1\r\nD8 0.0 0.0\r\n");
    std::vector<PipePiece> pieces;
    int before = ifx::OpenFiles();
    ASSERT_EQ(PipeReadFile(path.c_str(), &pieces), FLOMA_OK);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].text, "D8 0.0 0.0");
    EXPECT_TRUE(ifx::Closed(path, before));
    EXPECT_EQ(PipeReadFile((dir + "none.pip").c_str(), &pieces), FLOMA_CANNOT_OPEN);
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(PipeReadFile("", &pieces), FLOMA_CANNOT_OPEN);
}
