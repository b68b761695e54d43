// EDITA the way a person uses it, start to finish: the defaults with the
// sample storm, Next through every screen to the end of the input, Back,
// Save As, New, Open, Run; then the batch run of the same saved file must
// write the same deck, byte for byte.
#include "uitest.h"
#include "screenops.h"

#include "globals.h"
#include "menus.h"
#include "screen.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

std::string List(const std::vector<int> &v)
{
    std::string s;
    for (int n : v)
        s += (s.empty() ? "" : " ") + std::to_string(n);
    return s;
}

TEST(EditaWalkthrough, NextToTheEndSaveNewOpenRunAndTheBatchRun)
{
    ASSERT_TRUE(ui::CopySample("EDITA"));
    DeleteFileA("standins.log");
    ui::TakeBoxes();
    HWND main = ui::StartMaximized();
    ASSERT_TRUE(main);
    ASSERT_EQ(1, screen);
    ASSERT_TRUE(hDlgSCREEN) << "screen 1 opens at start-up";
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes())) << "start-up on the defaults";

    // Next from screen 1 until the end of the input.
    std::vector<int> visited = {1};
    std::string advisories;
    bool ended = false;
    for (int step = 0; step < 3 * MAXSCREENS && !ended; step++) {
        ui::Command(IDM_NEXTBUT);
        ui::Pump(5);
        for (const ui::Box &b : ui::TakeBoxes()) {
            if (b.caption == "END OF INPUT")
                ended = true;
            else
                advisories += "after screen " + std::to_string(visited.back()) + ": [" + b.caption + "] " +
                              b.text + "\n";
        }
        if (!ended) {
            ASSERT_TRUE(hDlgSCREEN) << "screen " << screen << " did not open";
            visited.push_back(screen);
        }
    }
    ASSERT_TRUE(ended) << "no END OF INPUT after " << List(visited);
    int last = visited.back();
    std::vector<int> shown;
    for (int s = 1; s <= numofscreens && s < MAXSCREENS; s++)
        if (SI[s].display == 1)
            shown.push_back(s);
    EXPECT_EQ(List(shown), List(visited)) << "the screens Next visits are the displayed ones, in order";
    EXPECT_EQ("", advisories);
    printf("visited: %s\n", List(visited).c_str());

    // Back once: the last screen again.
    ui::Command(IDM_BACKBUT);
    ui::Pump(5);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ(last, screen);
    ASSERT_TRUE(hDlgSCREEN);
    RedrawWindow(hWndMain, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ui::Pump(10);
    EXPECT_FALSE(ui::Screenshot(hWndMain, "walk_last").empty());

    // Save As a new name through the real dialog.
    const std::string base = "walk_saved";
    DeleteFileA((base + ".inp").c_str());
    ui::AnswerFileDialog(base + ".inp");
    ui::Command(IDM_SAVEAS);
    ui::Pump(10);
    ui::OnDialog(nullptr);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes())) << "Save As";
    EXPECT_EQ(base + ".inp", std::string(inputfilename));
    std::string saved = ui::ReadFile(base + ".inp");
    ASSERT_FALSE(saved.empty()) << "Save As wrote nothing";

    // File New: the next untitled name, screen 1.
    ui::AnswerBoxes({IDNO});
    ui::Command(IDM_NEW);
    ui::Pump(10);
    ui::AnswerBoxes({});
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes())) << "New right after Save As asks nothing";
    EXPECT_NE(base + ".inp", std::string(inputfilename));
    EXPECT_EQ(1, screen);

    // Open the saved file through the real dialog.
    ui::AnswerFileDialog(base + ".inp");
    ui::Command(IDM_OPEN);
    ui::Pump(10);
    ui::OnDialog(nullptr);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes())) << "Open";
    ASSERT_EQ(base + ".inp", std::string(inputfilename));
    EXPECT_EQ(1, screen);
    EXPECT_EQ(saved, ui::ReadFile(base + ".inp")) << "opening changes nothing on disk";

    // Run: the deck, the run template, the engine.
    DeleteFileA("standins.log");
    DeleteFileA("qexec.TEM");
    DeleteFileA((base + ".RUN").c_str());
    ui::Command(IDM_RUN);
    ui::Pump(10);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes())) << "Run";
    std::string deck = ui::ReadFile(base + ".RUN");
    ASSERT_FALSE(deck.empty()) << base << ".RUN was not written";
    EXPECT_NE(std::string::npos, deck.find("\r\n$RUNOFF\r\n")) << deck.substr(0, 200);
    EXPECT_NE(std::string::npos, deck.find("@ 8 '" + base + ".INT'")) << "the interface file is named for the input";
    EXPECT_EQ(base + "\r\n", ui::ReadFile("qexec.TEM"));
    EXPECT_EQ("qexec|\nqexec.TEM|" + base + "\n", ui::StandinLog("qexec.TEM|"));

    // The batch run of the same file, as a program of its own.
    std::string interactive = deck;
    DeleteFileA((base + ".RUN").c_str());
    DeleteFileA("errlog.log");
    DeleteFileA("standins.log");
    ASSERT_EQ(0, ui::RunProgram("EDITA", "/r" + base + ".inp"));
    EXPECT_EQ(interactive, ui::ReadFile(base + ".RUN")) << "the batch deck differs from the interactive one";
    EXPECT_EQ("", ui::ReadFile("errlog.log"));
    EXPECT_EQ(base + "\r\n", ui::ReadFile("qexec.TEM"));
    EXPECT_EQ("qexec|\nqexec.TEM|" + base + "\n", ui::StandinLog("qexec.TEM|"));
}

}  // namespace
