// What PLOTA and CALBA take from outside texts and give to other programs:
// the description of a selection file, the interface base name of the
// command line, the names listed, the sibling programs' command lines, the
// framing of the graph command file, and the sample data shipped.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "plotcmd.h"
#include "plota_fixture.h"

namespace {

// Checks the text handling of PLOTA and CALBA against fixed tables, then runs the shipped samples
// through the selection rules. The PlotText tests call one function at a time and compare whole
// strings, so spacing, line ends and letter case count. The framing test touches the global state
// and resets it before and after. The sample test uses the fixture instead: it loads a program's
// table, reads a selection, derives and checks its fields, and replays the result.
TEST(PlotText, DescriptionOfASelectionFile)
{
    // The literal after \x1A is split because the hex escape would otherwise take the B as a
    // further digit. The text with a NUL needs its explicit length of 12 to keep the bytes behind
    // it. Both characters end the description, whereas a carriage return without a line feed stays
    // in it.
    struct Case {
        std::string bytes, desc;
    } cases[] = {
        {"1 19 1 2 Flow at inlet 10\r\nEDITA001.INT\r\n", "Flow at inlet 10"},
        {"1 20 1 1 Observed\n", "Observed"},
        {"1 19 1 0 \r\n", ""},
        {"1 19 1 0 ", ""},
        {"1 19 1 0", ""},
        {"", ""},
        {"1 19 1 0 A\x1A" "B\r\n", "A"},
        {std::string("1 19 1 0 A\0B", 12), "A"},
        {"1 19 1 0 x\ry\r\n", "x\ry"},
        // At most 79 characters of the line are read: 70 of the description.
        {"1 19 1 0 " + std::string(100, 'd') + "\r\n", std::string(70, 'd')},
    };
    for (const Case &k : cases)
        EXPECT_EQ(PlotDescription(k.bytes.data(), k.bytes.size()), k.desc) << k.bytes;
    // A file that cannot be found gives an empty description, not an error.
    EXPECT_EQ(PlotReadDescription("no such file.INP"), "");
}

TEST(PlotText, InterfaceBaseNameOfTheCommandLine)
{
    // Leading blanks and tabs are skipped and the next blank ends the name. A first word that
    // begins with a slash gives no base name, even if a file name follows it.
    struct Case {
        const char *cmd, *base;
    } cases[] = {
        {"EDITA001", "EDITA001"}, {"   EDITA001  more", "EDITA001"}, {"\tEDITA002", "EDITA002"},
        {"", ""},                 {"   ", ""},                        {"/rPLOTA001.INP", ""},
        {"/r PLOTA001.INP", ""},
    };
    for (const Case &k : cases)
        EXPECT_EQ(PlotCommandLineBase(k.cmd), k.base) << k.cmd;
}

TEST(PlotText, InterfaceFilesListed)
{
    // The prefix and extension match in either case, and digits are not required. The length is a
    // limit on the whole name: EDITA001.INT has 12 characters, so a limit of 11 leaves it out.
    struct Case {
        const char *name;
        int length;
        bool listed;
    } cases[] = {
        {"EDITA001.INT", 255, true}, {"edita7.int", 255, true}, {"EDITA.int", 255, true},
        {"EDITA001.INTX", 255, false}, {"EDITB001.INT", 255, false}, {"EDITA001.INT", 11, false},
        {"EDITA0012345678.int", 255, true},
    };
    for (const Case &k : cases)
        EXPECT_EQ(PlotIsInterfaceName(k.name, k.length), k.listed) << k.name;
}

TEST(PlotText, SiblingCommandLines)
{
    // The folder is dropped before the name is cut at its first dot, so the dot in my.dir does no
    // harm and EDITA0012345.a.b gives EDITA0012345. A name without a dot counts as no file and
    // leaves two blanks after the program name. An id without a sibling gives an empty command.
    struct Case {
        int id;
        const char *name, *cmd;
    } cases[] = {
        {3000, "EDITA001.INT", "POSTA EDITA001"},   {3010, "EDITA001.INT", "CALBA EDITA001"},
        {3020, "EDITA001.INT", "PLOTA EDITA001"},   {3010, "", "CALBA  "},
        {3010, "EDITA001", "CALBA  "},              {3010, "EDITA0012345.a.b", "CALBA EDITA0012345"},
        {3010, "C:\\my.dir\\EDITA9.INT", "CALBA EDITA9"}, {3003, "EDITA001.INT", ""},
    };
    for (const Case &k : cases)
        EXPECT_EQ(PlotSiblingCommand(k.id, k.name), k.cmd) << k.id << " " << k.name;
}

TEST(PlotText, ListEntryName)
{
    // GetName cuts the text in place at the first tab, so it needs a writable array, not a
    // literal.
    char entry[] = "PLOTA001.INP\tFlow at inlet 10\tmore";
    GetName(entry);
    EXPECT_STREQ(entry, "PLOTA001.INP");
    char plain[] = "PLOTA002.INP";
    GetName(plain);
    EXPECT_STREQ(plain, "PLOTA002.INP");
}

TEST(PlotText, ReplacedLabels)
{
    MEMHANDLE h = replacestr(0, "first");
    ASSERT_NE(h, 0u);
    EXPECT_STREQ(MemText(h), "first");
    // The second text is longer than the first, so the block must grow. Only the returned handle
    // is used from here on.
    MEMHANDLE g = replacestr(h, "a longer second text");
    EXPECT_STREQ(MemText(g), "a longer second text");
    // The size includes the terminating NUL: 20 characters and 1 make 21.
    EXPECT_EQ(MemSize(g), strlen("a longer second text") + 1);
    MemFree(g);
}

// The framing lines of the command file, around the writers' blocks: here
// selections without a graph type, so that no writer adds a line.
TEST(PlotText, CommandFileFraming)
{
    PlotStateReset();
    std::vector<int> replayed;
    auto none = [&](int i) {
        replayed.push_back(i);
        gtype = 0;
    };
    int graphs = -1;
    EXPECT_EQ(PlotCommandText(4, "ignored", none, &graphs), "OPTION MULTIVIEW\r\nTOTVIEW 4\r\n");
    EXPECT_EQ(replayed, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(graphs, 0);
    EXPECT_EQ(PlotCommandText(0, "", none), "OPTION MULTIVIEW\r\nTOTVIEW 0\r\n");

    // Calibrating: without a graph there is nothing to compare with.
    calibrate = 1;
    replayed.clear();
    graphs = -1;
    EXPECT_EQ(PlotCommandText(1, "Observed flow at inlet 10, 100%", none, &graphs),
              "OPTION OBSERVE\r\nTOPTITLE Observed flow at inlet 10, 100%\r\nTOTVIEW 1\r\n");
    EXPECT_EQ(replayed, (std::vector<int>{0}));
    EXPECT_EQ(graphs, 0);
    PlotStateReset();
}

// Only the graphs whose writer wrote a set count: one of a file that cannot
// be read, one of a file that ends inside a step and one of a sound file.
TEST_F(PlotStore, CommandFileCountsTheGraphsDrawn)
{
    WriteInt("EDITA001.INT", kStorm);
    WriteInt("EDITA003.INT", std::string(kStorm) + "cut 600\n");
    const char *files[] = {"EDITA009.INT", "EDITA003.INT", "EDITA001.INT"};
    auto hydrograph = [&](const char *name) {
        intfile = name;
        gtype = 1;
        ninlet = 1;
        inlet_ind[0] = 0;
        bdate = edate = 91134;
        btime = 0;
        etime = 86400;
    };
    int graphs = -1;
    std::string text = PlotCommandText(2, "", [&](int i) { hydrograph(files[i]); }, &graphs);
    EXPECT_EQ(text, "OPTION MULTIVIEW\r\nTOTVIEW 2\r\n");
    EXPECT_EQ(graphs, 0);
    text = PlotCommandText(3, "", [&](int i) { hydrograph(files[i]); }, &graphs);
    EXPECT_EQ(graphs, 1);
    const std::string head = "OPTION MULTIVIEW\r\nTOTVIEW 3\r\nTITLE  (Flow Rate vs. Time)\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);

    // Calibrating, the comparison follows a graph that is there, and only then.
    calibrate = 1;
    observe_nrows = 0;
    text = PlotCommandText(1, "T", [&](int) { hydrograph(files[1]); }, &graphs);
    EXPECT_EQ(graphs, 0);
    EXPECT_EQ(text, "OPTION OBSERVE\r\nTOPTITLE T\r\nTOTVIEW 1\r\n");
    text = PlotCommandText(1, "T", [&](int) { hydrograph(files[2]); }, &graphs);
    EXPECT_EQ(graphs, 1);
    EXPECT_NE(text.find("\r\nTABLE \r\n"), std::string::npos);
}

// The interface files shipped are what their descriptions make, the same in
// both programs' samples; every shipped selection passes its checks.
TEST_F(PlotStore, SampleData)
{
    for (const char *name : {"EDITA001", "EDITA002"}) {
        std::string want = ifx::Int(fx::Read(TreePath(std::string("tests/data/plota/") + name + ".txt")));
        ASSERT_FALSE(want.empty());
        for (const char *prog : {"PLOTA", "CALBA"})
            EXPECT_EQ(fx::Read(TreePath(std::string("resources/") + prog + "/sample/" + name + ".INT")), want)
                << prog << " " << name;
    }
    EXPECT_EQ(fx::Read(TreePath("resources/PLOTA/sample/EDITA001.inp")),
              fx::Read(TreePath("resources/CALBA/sample/EDITA001.inp")));

    struct Sample {
        const char *prog, *file;
        int type;
    } samples[] = {
        {"PLOTA", "PLOTA001.INP", 1}, {"PLOTA", "PLOTA002.INP", 2}, {"PLOTA", "PLOTA003.INP", 3},
        {"PLOTA", "PLOTA004.INP", 4}, {"PLOTA", "PLOTA005.INP", 6}, {"CALBA", "CALBA001.INP", 1},
        {"CALBA", "CALBA002.INP", 2},
    };
    for (const Sample &k : samples) {
        SCOPED_TRACE(k.file);
        Load(k.prog);
        std::filesystem::current_path(TreePath(std::string("resources/") + k.prog + "/sample"));
        Readfile(k.file);
        vintfile = Get(1, 2);
        PlotKeptReset();
        GrayAll();
        for (int s = 1; s <= 2; s++) {
            if (SI[s].display != 1)
                continue;
            for (int c = 1; c <= SI[s].ncontrols; c++)
                if (!Grayed(s, c)) {
                    EXPECT_EQ(Check(s, c), 0) << s << "," << c;
                }
        }
        if (calibrate) {
            EXPECT_EQ(PlotObservedCheck().msg, 0);
            EXPECT_GT(observe_nrows, 5);
        }
        PlotUseKept();
        EXPECT_EQ(gtype, k.type);
        EXPECT_TRUE(fx::TakeMessages().empty());
    }
}

}  // namespace
