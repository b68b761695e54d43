// The hydrograph program's files: companion names, the pollutant list, the
// deck lines of .HP1 and .HP3, line 1's integer and the saved input's columns.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "ifixture.h"
#include "rdfloma.h"

namespace {

// Each test works in the directory that SetUp stores in dir before the body runs. The three name
// arrays have no initial contents, so they mean nothing until rdfloma has filled them or the test
// has.
class Floma : public ::testing::Test {
protected:
    void SetUp() override { dir = fx::TempDir(); }
    // The name is appended to dir as it stands, so dir must already end in a separator for the
    // file to land inside it.
    std::string Put(const char *name, const std::string &bytes) { return fx::Write(dir + name, bytes); }
    std::string dir;
    int npollut = -1;
    // Nine bytes hold eight characters and the NUL, which is why "SUSPENDED" comes back as
    // "SUSPENDE" below.
    char pollut[FLOMA_MAX_POLLUTANTS][9], cunit[FLOMA_MAX_POLLUTANTS][9], typeunit[FLOMA_MAX_POLLUTANTS][9];
};

TEST_F(Floma, CompanionNames)
{
    EXPECT_EQ(FlomaCompanion("RUN.HP", ".HP1"), "RUN.HP1");
    EXPECT_EQ(FlomaCompanion("RUN.HP", ".HP3"), "RUN.HP3");
    EXPECT_EQ(FlomaCompanion("RUN", ".HP2"), "RUN.HP2");
    // The base name ends at its first dot, not its last: RUN.X.HP gives RUN.HP2. Dots in the
    // directory part do not count, with either kind of slash.
    EXPECT_EQ(FlomaCompanion("RUN.X.HP", ".HP2"), "RUN.HP2");
    EXPECT_EQ(FlomaCompanion("C:\\my.dir\\RUN.HP", ".HP2"), "C:\\my.dir\\RUN.HP2");
    EXPECT_EQ(FlomaCompanion("my.dir/A_LONG_BASE_NAME.hp", ".HP4"), "my.dir/A_LONG_BASE_NAME.HP4");
}

TEST_F(Floma, PollutantListInFileOrder)
{
    // The .HP file can be empty, since the pollutants come from its .HP2 companion and the path
    // only supplies the name.
    std::string hp = Put("RUN.HP", "");
    Put("RUN.HP2", "SS mg/l 0\r\nBOD\tmg/l 1\r\n  COLI  MPN 2 extra\r\n");
    ASSERT_EQ(rdfloma(hp.c_str(), &npollut, pollut, cunit, typeunit), FLOMA_OK);
    ASSERT_EQ(npollut, 3);
    EXPECT_STREQ(pollut[0], "SS");
    EXPECT_STREQ(cunit[1], "mg/l");
    EXPECT_STREQ(pollut[2], "COLI");
    EXPECT_STREQ(cunit[2], "MPN");
    EXPECT_STREQ(typeunit[2], "2");
    EXPECT_STREQ(pollut[3], "");
}

TEST_F(Floma, PollutantListLinesAndLimits)
{
    // One entry more than the reader keeps: the result is FLOMA_BEYOND, with npollut 11 and P11 as
    // the last name.
    std::string twelve;
    for (int k = 1; k <= 12; k++)
        twelve += "P" + std::to_string(k) + " mg/l 0\n";
    // A 0x1A ends the list, so "junk" is not counted. The case with a NUL passes its length of 12,
    // because the string would otherwise stop after "SS".
    struct Case {
        std::string list;
        int rc, npollut;
        const char *first, *last;  // pollut[0] and pollut[npollut - 1]
    } cases[] = {
        {"SS mg/l 0\nBOD mg/l 0", FLOMA_OK, 1, "SS", "SS"},  // the last line has no line end
        {"SS mg/l 0\nBOD mg/l 0\n\x1a" "junk\n", FLOMA_OK, 2, "SS", "BOD"},
        {"SS\n\nBOD mg/l 0\n", FLOMA_OK, 3, "SS", "BOD"},  // a blank line is an entry
        {"", FLOMA_OK, 0, "", ""},
        {twelve, FLOMA_BEYOND, 11, "P1", "P11"},
        {"SUSPENDED mg/l 0\n", FLOMA_BEYOND, 1, "SUSPENDE", "SUSPENDE"},
        {std::string("SS\0X mg/l 0\n", 12), FLOMA_OK, 1, "SS", "SS"},
    };
    for (const Case &c : cases) {
        std::string hp = Put("LIST.hp", "");
        Put("LIST.HP2", c.list);
        // The fill leaves no NUL anywhere and wipes the names of the case before, so the
        // comparisons below depend on what this call writes.
        memset(pollut, 'x', sizeof pollut);
        EXPECT_EQ(rdfloma(hp.c_str(), &npollut, pollut, cunit, typeunit), c.rc) << c.list;
        EXPECT_EQ(npollut, c.npollut) << c.list;
        EXPECT_STREQ(pollut[0], c.first) << c.list;
        if (c.npollut > 0) {
            EXPECT_STREQ(pollut[c.npollut - 1], c.last) << c.list;
        }
        // A full list has no entry after it, and the index would lie outside the array.
        if (c.npollut < FLOMA_MAX_POLLUTANTS) {
            EXPECT_STREQ(pollut[c.npollut], "") << "entries after the list are emptied";
        }
    }
    // No list: nothing changes.
    npollut = 7;
    strcpy(pollut[0], "KEEP");
    EXPECT_EQ(rdfloma((dir + "NONE.hp").c_str(), &npollut, pollut, cunit, typeunit), FLOMA_CANNOT_OPEN);
    EXPECT_EQ(npollut, 7);
    EXPECT_STREQ(pollut[0], "KEEP");
}

TEST_F(Floma, Hp1NinputAndCardLine)
{
    struct Case {
        const char *text;
        long ninput;
        bool hasCard;
        const char *card;
    } cases[] = {
        {"  3\r\nH2 1 2 3\r\n", 3, true, "H2 1 2 3"},
        {"-2 x\nH2 1 2 3", -2, true, "H2 1 2 3"},  // a card line is kept without a line end
        {"x 3\nH2\n", 0, true, "H2"},              // no number on line 1
        {"\n5\n", 0, true, "5"},                   // line 1 only
        {"12", 12, false, ""},
        {"", 0, false, ""},
    };
    for (const Case &c : cases) {
        FlomaHp1 hp1 = FlomaParseHp1(FlomaSplit(c.text, strlen(c.text)));
        EXPECT_EQ(hp1.ninput, c.ninput) << c.text;
        EXPECT_EQ(hp1.hasCard, c.hasCard) << c.text;
        EXPECT_EQ(hp1.card, c.card) << c.text;
    }
    std::string hp = Put("RUN.HP", "");
    std::string card = "H2 'A LONG CARD LINE " + std::string(300, 'x') + "'";
    Put("RUN.HP1", "4\r\n" + card + "\r\n");
    FlomaHp1 hp1;
    ASSERT_EQ(FlomaReadHp1(hp.c_str(), &hp1), FLOMA_OK);
    EXPECT_EQ(hp1.ninput, 4);
    EXPECT_EQ(hp1.card, card) << "lines are never cut";
    EXPECT_EQ(FlomaReadHp1((dir + "NONE.HP").c_str(), &hp1), FLOMA_CANNOT_OPEN);
}

TEST_F(Floma, Hp3LinesToCopy)
{
    std::string hp = Put("RUN.HP", "");
    // The blank line is copied as an empty string, while "Q1 3" is left out because it has no line
    // end.
    Put("RUN.HP3", "Q1 1\r\n\r\nQ1 2\r\nQ1 3");
    std::vector<std::string> lines;
    ASSERT_EQ(FlomaReadHp3(hp.c_str(), &lines), FLOMA_OK);
    EXPECT_EQ(lines, (std::vector<std::string>{"Q1 1", "", "Q1 2"}));
    EXPECT_EQ(FlomaReadHp3((dir + "NONE.HP").c_str(), &lines), FLOMA_CANNOT_OPEN);
    // A failed open empties the three lines read before, whereas rdfloma leaves its outputs alone.
    EXPECT_TRUE(lines.empty());

    // The same file as .HP4 would be read: line 1's integer and the rest.
    FlomaText t = FlomaSplit("2\nJ1 x\nJ2 y", 11);
    EXPECT_EQ(FlomaFirstInteger(t), 2);
    std::string line;
    // Lines count from 1, and here the unended last line can be read too; hasLast reports it.
    // Numbers 0 and 4 fall outside the three lines.
    EXPECT_TRUE(FlomaLine(t, 3, &line));
    EXPECT_EQ(line, "J2 y");
    EXPECT_TRUE(t.hasLast);
    EXPECT_FALSE(FlomaLine(t, 4, &line));
    EXPECT_FALSE(FlomaLine(t, 0, &line));
}

TEST_F(Floma, SavedInputColumnsAndUnitLines)
{
    // Screen 1 a form of four fields (line 3 "T": U.S. units), screen 2 a
    // grid of two columns and three rows.
    std::string hp = Put("STORM.hp",
                         "1 4 1 Storm\r\nx\r\nT\r\nF\r\n2 2 1 3 101\r\n102\r\n103\r\na\r\nb\r\nc\r\n\x1a");
    std::vector<std::string> col;
    ASSERT_TRUE(FlomaColumn(hp.c_str(), 2, 79, &col));
    // The first value, 101, stands on the same line as the grid's header numbers, and the second
    // column (a, b, c) is not returned.
    EXPECT_EQ(col, (std::vector<std::string>{"101", "102", "103"}));
    // The last number limits the characters kept of each value, so 2 turns 101, 102 and 103 all
    // into "10".
    ASSERT_TRUE(FlomaColumn(hp.c_str(), 2, 2, &col));
    EXPECT_EQ(col, (std::vector<std::string>{"10", "10", "10"}));
    EXPECT_FALSE(FlomaColumn(hp.c_str(), 4, 79, &col));
    EXPECT_FALSE(FlomaColumn((dir + "NONE.hp").c_str(), 2, 79, &col));

    FlomaText t;
    ASSERT_EQ(FlomaReadText(hp.c_str(), &t), FLOMA_OK);
    std::string line;
    ASSERT_TRUE(FlomaLine(t, 3, &line));
    EXPECT_EQ(line, "T");
    ASSERT_TRUE(FlomaLine(t, 4, &line));
    EXPECT_EQ(line, "F");
}

}  // namespace
