// The screen definition file: screen and field lines, titles and labels,
// the path search, and damaged lines that are skipped or clamped while the
// read stays in step.
#include "fwtest.h"
#include "globals.h"
#include "init.h"
#include "message.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <stdio.h>

#include <string>

namespace {

class Definitions : public ::testing::Test {
protected:
    void SetUp() override { fx::TakeMessages(); }
    void TearDown() override { ResetAllStorage(); }
};

TEST_F(Definitions, ScreenAndFieldLines)
{
    fw::LoadDefinitions("3 0 0 4 10 0 1 Grid title\n"
                        "3 2 1 1 8 -1.5 2e3 First\\nSecond\n"
                        "5 0 1 12 0 0 1\n"
                        "9 0 1 1 0 7 3\tTabbed\n"
                        "7 0 1 1 0 0 1 x\n"
                        "12 1 1 0 8 0 0 no screen line\n");
    // Screens 3 and 5 lack lines of their fields: the file is reported.
    auto m = fx::TakeMessages();
    ASSERT_EQ(1u, m.size());
    EXPECT_NE(std::string::npos, m[0].find(" is damaged: screen 3 ends before the line of its field 1."))
        << m[0];
    EXPECT_EQ(9, numofscreens);  // the highest screen line, not field lines
    const ScreenInfo &g = SI[3];
    EXPECT_EQ(0, g.screentype);
    EXPECT_EQ(4, g.ncontrols);
    EXPECT_EQ(10, g.nrows);
    EXPECT_EQ(10, g.maxrows);
    EXPECT_EQ(0, g.jump);
    EXPECT_EQ(1, g.jumpmax);
    EXPECT_STREQ("Grid title", MemText(g.screentitle));
    for (int c = 1; c <= 4; c++)
        EXPECT_EQ(11u * 2, MemSize(g.CI[c].rowsgrayed)) << c;
    EXPECT_EQ(0u, g.CI[5].rowsgrayed);
    const ControlInfo &f = g.CI[2];
    EXPECT_EQ(1, f.controltype);
    EXPECT_EQ(1, f.fieldtype);
    EXPECT_EQ(8, f.length);
    EXPECT_DOUBLE_EQ(-1.5, f.min);
    EXPECT_DOUBLE_EQ(2000, f.max);
    EXPECT_STREQ("First\nSecond", MemText(f.label));
    EXPECT_EQ(0u, f.list);
    EXPECT_EQ(0u, SI[5].screentitle);  // the number ended the line: no title
    EXPECT_EQ(12, SI[5].ncontrols);
    EXPECT_EQ(0u, SI[5].CI[1].rowsgrayed);  // a form screen has no gray flags
    EXPECT_EQ(7, SI[9].jump);
    EXPECT_STREQ("Tabbed", MemText(SI[9].screentitle));
    EXPECT_STREQ("no screen line", MemText(SI[12].CI[1].label));
    // The reset and the layout constants.
    EXPECT_EQ(1, SI[3].display);
    EXPECT_EQ(1, SI[3].arithok);
    EXPECT_EQ(50, ad.xstart);
    EXPECT_EQ(60, ad.ystart);
    EXPECT_EQ(24, ad.xgap);
    EXPECT_EQ(20, ad.ygap);
    EXPECT_EQ(2, ad.ygridoff);
    EXPECT_EQ(2, ad.xgridoff);
    EXPECT_EQ(0, changed);
}

TEST_F(Definitions, LabelLineBreaks)
{
    fw::LoadDefinitions("1 0 1 3 0 0 1 T\n"
                        "1 1 1 0 8 0 0 a\\n\\nb\\\n"
                        "1 2 1 0 8 0 0 \n"
                        "1 3 1 0 8 0 0   lead\r\n");
    EXPECT_STREQ("a\n\nb\\", MemText(SI[1].CI[1].label));
    EXPECT_NE(0u, SI[1].CI[2].label);  // one blank and the line end: an empty text
    EXPECT_STREQ("", MemText(SI[1].CI[2].label));
    EXPECT_STREQ("  lead", MemText(SI[1].CI[3].label));  // blanks after the first belong to it
}

TEST_F(Definitions, TheFixtureFile)
{
    ResetAllStorage();
    snprintf(inifilename, sizeof inifilename, "%s", fw::Data("defs.INI").c_str());
    initarraydef(0);
    EXPECT_EQ(5, numofscreens);
    EXPECT_STREQ("Area\n(acres)", MemText(SI[1].CI[2].label));
    EXPECT_EQ(7, SI[3].CI[2].controltype);
    EXPECT_EQ(5, SI[3].maxrows);
    EXPECT_EQ(5, SI[5].jump);
    EXPECT_EQ(3, SI[5].jumpmax);
    EXPECT_EQ(0u, SI[4].screentitle);
}

TEST_F(Definitions, FoundAlongTALV)
{
    std::string d1 = fx::TempDir(), d2 = fx::TempDir();
    fx::Write(d2 + "FETALV.INI", "2 0 1 0 0 0 1 Found\n");
    std::string list = d1 + ";" + d2;
    fw::SetEnv("TALV", list.c_str());
    ResetAllStorage();
    snprintf(inifilename, sizeof inifilename, "FETALV.INI");
    initarraydef(0);
    fw::SetEnv("TALV", 0);
    EXPECT_TRUE(fx::TakeMessages().empty());
    EXPECT_STREQ("Found", MemText(SI[2].screentitle));
}

TEST_F(Definitions, MissingFile)
{
    ResetAllStorage();
    SI[2].ncontrols = 5;
    numofscreens = 3;
    fw::SetEnv("TALV", 0);
    snprintf(inifilename, sizeof inifilename, "NOSUCH.INI");
    int damaged = FeDamagedFiles();
    initarraydef(0);
    auto m = fx::TakeMessages();
    ASSERT_EQ(1u, m.size());
    EXPECT_EQ("File: NOSUCH.INI not found!", m[0]);
    EXPECT_EQ(0, numofscreens);
    EXPECT_EQ(0, SI[2].ncontrols);
    // A program without its screens writes no output.
    EXPECT_EQ(damaged + 1, FeDamagedFiles());
    EXPECT_FALSE(ScreenDefinitionsWhole());
}

TEST_F(Definitions, DamagedLinesAreSkippedOrClamped)
{
    ResetAllStorage();
    snprintf(inifilename, sizeof inifilename, "%s", fw::Data("damaged.INI").c_str());
    initarraydef(0);
    EXPECT_EQ(4, numofscreens);  // screen 40 rejected; nothing after the 0x1A
    auto m = fx::TakeMessages();  // screen 1 lacks the lines of most of its 58 fields
    ASSERT_EQ(1u, m.size());
    EXPECT_NE(std::string::npos, m[0].find(" is damaged: "));
    EXPECT_EQ(58, SI[1].ncontrols);
    EXPECT_STREQ(" Two blanks", MemText(SI[1].screentitle));
    EXPECT_EQ(0u, SI[0].screentitle);
    EXPECT_EQ(255, SI[1].CI[1].length);
    EXPECT_DOUBLE_EQ(-1, SI[1].CI[1].min);
    EXPECT_EQ(std::string(143, 'L'), MemText(SI[1].CI[1].label));
    EXPECT_EQ(0, SI[1].CI[2].length);
    EXPECT_STREQ("", MemText(SI[1].CI[2].label));
    // A line with too few numbers does not take the next line's.
    EXPECT_EQ(0, SI[2].screentype);
    EXPECT_EQ(2, SI[2].ncontrols);
    EXPECT_EQ(0, SI[2].maxrows);
    EXPECT_STREQ("Col", MemText(SI[2].CI[1].label));
    EXPECT_EQ(2, SI[2].CI[1].fieldtype);
    // Negative rows and a jump outside the table.
    EXPECT_EQ(0, SI[3].maxrows);
    EXPECT_EQ(0, SI[3].jump);
    EXPECT_EQ(2, SI[3].jumpmax);
    EXPECT_EQ(2u, MemSize(SI[3].CI[1].rowsgrayed));
    // Tokens that are no numbers leave their entries as they were.
    EXPECT_EQ(1, SI[3].CI[1].controltype);
    EXPECT_EQ(0, SI[3].CI[1].fieldtype);
    EXPECT_EQ(8, SI[3].CI[1].length);
    EXPECT_DOUBLE_EQ(5, SI[3].CI[1].max);
    EXPECT_STREQ("bad numbers", MemText(SI[3].CI[1].label));
    EXPECT_STREQ("Last", MemText(SI[4].screentitle));
    EXPECT_STREQ("End", MemText(SI[4].CI[1].label));
    EXPECT_EQ(0u, SI[5].screentitle);
}

TEST_F(Definitions, TruncatedAndOddFiles)
{
    const char *files[] = {
        "",
        "\x1a",
        "1",
        "1 0",
        "1 0 1 2",
        "1 1 1 0 8 0",
        "1 0 1 2 0 0 1 no line end",
        "\n\n\n",
        "1 1 1 0 8 0 0 \\n\\n\\n\\n",
    };
    for (const char *f : files) {
        SCOPED_TRACE(f);
        fw::LoadDefinitions(f);
        EXPECT_LE(numofscreens, 1);
        EXPECT_LE(SI[1].ncontrols, 2);
    }
    EXPECT_STREQ("\n\n\n\n", MemText(SI[1].CI[1].label));
}

// A file that ends in the middle of a screen, or defines none, is reported
// once it is read; one whose lines come in any order, but whole, is not.
TEST_F(Definitions, FileEndingInsideAScreenIsReported)
{
    const std::string whole = "1 0 1 2 0 0 1 A\n1 1 1 0 8 0 0 F\n1 2 1 1 8 0 0 G\n2 0 0 1 5 0 1 B\n2 1 1 1 8 0 0 H\n";
    struct Case {
        const char *what;
        std::string text;
        const char *report;
    } cases[] = {
        {"whole", whole, ""},
        {"whole, field lines first", "2 1 1 1 8 0 0 H\n1 2 1 1 8 0 0 G\n1 1 1 0 8 0 0 F\n2 0 0 1 5 0 1 B\n"
                                     "1 0 1 2 0 0 1 A\n", ""},
        {"cut inside a field line", whole.substr(0, 40), "the line of field 2 of screen 1 is cut short"},
        {"cut after a field line", whole.substr(0, 32), "screen 1 ends before the line of its field 2"},
        {"cut inside the next screen line", whole.substr(0, 52), "the line of screen 2 is cut short"},
        {"a screen whose last field has no line", whole.substr(0, 64), "screen 2 ends before the line of its field 1"},
        {"empty", "", "it defines no screen"},
        {"no screen line in it", "\x01\xff random\n0 0 1 2\n", "it defines no screen"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fw::LoadDefinitions(c.text);
        std::vector<std::string> m = fx::TakeMessages();
        EXPECT_EQ(!*c.report, ScreenDefinitionsWhole());
        if (!*c.report) {
            EXPECT_TRUE(m.empty()) << m[0];
            continue;
        }
        ASSERT_EQ(1u, m.size());
        EXPECT_EQ(std::string(" is damaged: ") + c.report + ".", m[0].substr(m[0].find(" is damaged: ")));
        EXPECT_EQ(0u, m[0].find(std::string("The screen definition file ") + inifilename));
    }
}

}  // namespace
