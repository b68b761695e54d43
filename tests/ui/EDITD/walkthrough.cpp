// EDITD the way a person uses it: the defaults of the sample network, the
// conduit and junction counts raised on screen 2 (the new passes take
// instance 1 of EDITD.DF), Next through every pass of both groups to the end
// of the input, Back across the passes, Save As, New, Open, Run; then the
// batch run of the same saved file must write the same deck, byte for byte.
#include "edfixture.h"

#include "display.h"
#include "menus.h"
#include "screen.h"

namespace {

HWND Ctl(int s, int c) { return GetDlgItem(hDlgSCREEN, GetControlID(s, c)); }

void Pick(int s, int c, const char *text) { ui::PickItem(Ctl(s, c), text); }

// Where Next or Back went: the screen and its pass ("6/2"), or "end".
std::string Where()
{
    if (!hDlgSCREEN)
        return "end";
    std::string w = std::to_string(screen);
    if (SI[screen].jumpmax > 1)
        w += "/" + std::to_string(SI[screen].curinst);
    return w;
}

std::string Go(int command)
{
    ui::Command(command);
    ui::Pump(5);
    return Where();
}

int Count(const std::string &deck, const std::string &key)
{
    int n = 0;
    for (size_t at = deck.find("\r\n" + key); at != std::string::npos; at = deck.find("\r\n" + key, at + 2))
        n++;
    return n;
}

TEST(EditdWalkthrough, GroupsGrowFromTheDefaultsAndRunAsTheBatchRunDoes)
{
    ASSERT_TRUE(ed::CopyInletFiles());
    DeleteFileA("standins.log");
    ui::TakeBoxes();
    ASSERT_TRUE(ui::StartMaximized());
    ASSERT_EQ("1", Where()) << "screen 1 opens at start-up";
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));

    // Screen 2: three conduits instead of two (the field left for the next
    // one), four junctions instead of three (Next straight from the field).
    ASSERT_EQ("2", Go(IDM_NEXTBUT));
    ui::TypeInto(Ctl(2, 1), "3");
    ui::TypeInto(Ctl(2, 2), "4");
    EXPECT_EQ(SI[5].jumpmax, 3);
    EXPECT_EQ(SI[18].jumpmax, 3);

    // The conduits: passes 1 and 2 as the defaults file has them, pass 3
    // new from its first conduit; made a natural channel.
    EXPECT_EQ("3/1", Go(IDM_NEXTBUT));
    EXPECT_EQ(SI[18].jumpmax, 4);
    EXPECT_EQ("1001", ui::Text(Ctl(3, 1)));
    EXPECT_EQ("3/2", Go(IDM_NEXTBUT));
    EXPECT_EQ("1002", ui::Text(Ctl(3, 1)));
    EXPECT_EQ("3/3", Go(IDM_NEXTBUT));
    EXPECT_EQ("1001", ui::Text(Ctl(3, 1)));
    EXPECT_EQ("Circular", ui::Text(Ctl(3, 5)));
    EXPECT_EQ("1.5", ui::Text(Ctl(3, 7)));
    ui::TypeInto(Ctl(3, 1), "1003");
    Pick(3, 5, "HEC-2 format");
    EXPECT_FALSE(IsWindowEnabled(Ctl(3, 7)));
    EXPECT_EQ("4/3", Go(IDM_NEXTBUT));
    EXPECT_EQ("0.035", ui::Text(Ctl(4, 4)));
    ui::MainWindowShot("editd_walk_natural", 5);
    EXPECT_EQ("5/3", Go(IDM_NEXTBUT));
    EXPECT_EQ(SI[5].nrows, 4);
    ui::MainWindowShot("editd_walk_points", 5);

    // The junctions: pass 4 new from the first junction, renumbered.
    EXPECT_EQ("6/1", Go(IDM_NEXTBUT));
    EXPECT_EQ("6/2", Go(IDM_NEXTBUT));
    EXPECT_EQ("6/3", Go(IDM_NEXTBUT));
    EXPECT_EQ(BST_CHECKED, SendMessageA(Ctl(6, 12), BM_GETCHECK, 0, 0)) << "junction 30, the outfall";
    EXPECT_EQ("6/4", Go(IDM_NEXTBUT));
    EXPECT_EQ("10", ui::Text(Ctl(6, 1)));
    EXPECT_EQ("110", ui::Text(Ctl(6, 2)));
    ui::TypeInto(Ctl(6, 1), "40");
    ui::MainWindowShot("editd_walk_junction", 5);

    // The lists, then the end of the input.
    std::vector<std::string> rest;
    for (int i = 0; i < 7; i++) {
        rest.push_back(Go(IDM_NEXTBUT));
        if (rest.back() == "end")
            break;
    }
    EXPECT_EQ((std::vector<std::string>{"19", "20", "21", "22", "23", "end"}), rest);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size()) << ui::BoxTexts(boxes);
    EXPECT_EQ("END OF INPUT", boxes[0].caption);
    EXPECT_EQ(SI[7].curinst, 4) << "junction 40's storage screen";
    char number[256] = "";
    GetField(17, 1, 4, number);
    EXPECT_STREQ(number, "40");

    // Back: the last pass of the junctions, then the one before it.
    EXPECT_EQ("23", Go(IDM_BACKBUT));
    for (int i = 0; i < 4; i++)
        Go(IDM_BACKBUT);
    EXPECT_EQ("6/4", Go(IDM_BACKBUT));
    EXPECT_EQ("6/3", Go(IDM_BACKBUT));
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));

    // Save As, New, Open, Run.
    const std::string base = "walk";
    ui::AnswerFileDialog(base + ".inp");
    ui::Command(IDM_SAVEAS);
    ui::Pump(10);
    ui::OnDialog(nullptr);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes())) << "Save As";
    ASSERT_EQ(base + ".inp", std::string(inputfilename));
    ui::Command(IDM_NEW);
    ui::Pump(10);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes())) << "New right after Save As asks nothing";
    EXPECT_EQ(SI[18].jumpmax, 3) << "the defaults again";
    ui::OpenThroughDialog(base + ".inp");
    ASSERT_EQ(base + ".inp", std::string(inputfilename));
    EXPECT_EQ(SI[5].jumpmax, 3);
    EXPECT_EQ(SI[18].jumpmax, 4);
    EXPECT_EQ("1", Where());
    DeleteFileA((base + ".run").c_str());
    ui::Command(IDM_RUN);
    ui::Pump(10);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes())) << "Run";
    std::string deck = ui::ReadFile(base + ".run");
    ASSERT_FALSE(deck.empty());
    EXPECT_EQ(3, Count(deck, "C1 "));
    EXPECT_NE(std::string::npos, deck.find("\r\nC1 1003 10 20 0.000000 8 "));
    EXPECT_EQ(1, Count(deck, "C3 "));
    EXPECT_EQ(4, Count(deck, "D1 "));
    EXPECT_NE(std::string::npos, deck.find("\r\nD1 40 110.000000 100.000000 0.000000 0.000000\r\n"));
    EXPECT_EQ(base + "\r\n", ui::ReadFile("qexec.TEM"));
    EXPECT_EQ("qexec|\nqexec.TEM|" + base + "\n", ui::StandinLog("qexec.TEM|"));

    // The batch run of the same file, as a program of its own.
    DeleteFileA((base + ".run").c_str());
    DeleteFileA("errlog.log");
    DeleteFileA("standins.log");
    ASSERT_EQ(0, ui::RunProgram("EDITD", "/r" + base + ".inp"));
    EXPECT_EQ(deck, ui::ReadFile(base + ".run")) << "the batch deck differs from the interactive one";
    EXPECT_EQ("", ui::ReadFile("errlog.log"));
    EXPECT_EQ("qexec|\nqexec.TEM|" + base + "\n", ui::StandinLog("qexec.TEM|"));
}

}  // namespace
