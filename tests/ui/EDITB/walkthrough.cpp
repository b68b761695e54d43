// EDITB on its own sample, the way an engineer uses it: the defaults (the
// sample runoff results as inflow) run to a deck; the sample input fed by
// the hydrograph program opens and runs to its deck; choosing the runoff
// results instead on screen 1 refills the pollutants and the deck follows;
// the deck written first imports back and runs to itself.
#include "ebfixture.h"
#include "screenops.h"

#include "editb_res.h"
#include "globals.h"
#include "menus.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

void Shot(const char *name)
{
    ui::MainWindowShot(name);
}

std::string RunDeck(const std::string &base)
{
    DeleteFileA((base + ".run").c_str());
    ui::Command(IDM_RUN);
    ui::Pump(10);
    return ui::ReadFile(base + ".run");
}

std::string Base() { std::string n = inputfilename; return n.substr(0, n.find('.')); }

TEST(EditbWalkthrough, SampleRunsInBothModesAndImportsBack)
{
    ASSERT_TRUE(ui::CopySample("EDITB"));
    DeleteFileA("standins.log");
    ui::TakeBoxes();
    ASSERT_TRUE(ui::StartMaximized());
    ASSERT_EQ(1, screen);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    HWND combo = ui::Control(hDlgSCREEN, 1, 2);
    EXPECT_EQ((std::vector<std::string>{"EDITA001.int", "STORM.hp"}), ui::ListItems(combo, true));
    EXPECT_EQ("EDITA001.int", ui::Text(combo));
    Shot("editb_walk_screen1");

    // The defaults: the sample runoff results, two pollutants by their
    // places in the file, no element transferred.
    const std::string start = Base();
    std::string iface = RunDeck(start);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ(0u, iface.find("QL 1 8 0\r\nQM 7 1 2 3 10 11 12 13\r\n@   8   'EDITA001.int'\r\n$TRANSPORT\r\n"
                             "A1 'Transport of the sample runoff results'\r\nA1 ''\r\n"
                             "B1 48 0 0 0 0 1 2 4 910514 0 1\r\n"))
        << iface;
    EXPECT_NE(std::string::npos, iface.find("\r\nF1 1 ' ' ' ' 0 0.000000 1.000000 "));
    EXPECT_NE(std::string::npos, iface.find("\r\nF1 2 ' ' ' ' 0 0.000000 1.000000 "));
    EXPECT_EQ(iface.size() - 13, iface.rfind("$ENDPROGRAM\r\n"));
    EXPECT_EQ(start + "\r\n", ui::ReadFile("qexec.TEM"));

    // The sample input fed by the hydrograph program.
    ui::OpenThroughDialog("EDITB001.INP");
    ui::TakeBoxes();
    ASSERT_EQ("EDITB001.INP", std::string(inputfilename));
    std::string floma = RunDeck("EDITB001");
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ(0u, floma.find("QL 1 8 9\r\nQM 7 1 2 3 10 11 12 13\r\n@   9   'EDITB001.int'\r\n$TRANSPORT\r\n"))
        << floma;
    EXPECT_NE(std::string::npos, floma.find("\r\nB1 48 2 0 0 1 1 2 4 910514 0 1\r\n"));
    EXPECT_NE(std::string::npos, floma.find("\r\nB3 1 0 0 0\r\n"));
    EXPECT_NE(std::string::npos, floma.find("\r\nF1 0 'SS' 'mg/l' 0 0.000000 1.000000 "));
    EXPECT_NE(std::string::npos, floma.find("\r\nH1 40\r\nI1 10 20\r\nI2 2 100 200\r\n"));
    EXPECT_NE(std::string::npos, floma.find("\r\nR1 10.00  0.00 50.0 10.0 0.00 50.0 10.0\r\n$ENDPROGRAM\r\n"));
    ui::OpenScreen(4);
    Shot("editb_walk_floma_pollutants");

    // Screen 1: the runoff results instead; screen 2 then asks for the
    // number of constituents, which the hydrograph program gave before.
    HWND dlg = ui::OpenScreen(1);
    ui::PickItem(dlg, ui::Control(dlg, 1, 2), "EDITA001.int");
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    Shot("editb_walk_switched");
    EXPECT_EQ(0, SI[4].display);
    dlg = ui::OpenScreen(2);
    ASSERT_TRUE(IsWindowEnabled(ui::Control(dlg, 2, 7)));
    ui::TypeInto(ui::Control(dlg, 2, 7), "2");
    ui::CloseScreen();
    EXPECT_EQ(1, SI[4].display);
    std::string switched = RunDeck("EDITB001");
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ(0u, switched.find("QL 1 8 9\r\nQM 7 1 2 3 10 11 12 13\r\n@   8   'EDITA001.int'\r\n"
                                "@   9   'EDITB001.int'\r\n$TRANSPORT\r\n"))
        << switched;
    EXPECT_NE(std::string::npos, switched.find("\r\nB3 0 0 0 0\r\n"));
    EXPECT_NE(std::string::npos, switched.find("\r\nF1 1 ' ' ' ' 0 0.000000 1.000000 "));
    EXPECT_NE(std::string::npos, switched.find("\r\nF1 2 ' ' ' ' 0 0.000000 1.000000 "));
    EXPECT_NE(std::string::npos, switched.find("\r\nH1 40\r\nI2 2 100 200\r\n"));
    EXPECT_EQ(std::string::npos, switched.find("\r\nI1 ")) << "nothing of the hydrograph program's files";
    EXPECT_EQ(std::string::npos, switched.find("\r\nR1 "));

    // The deck of the defaults imported: a new input that runs to it again.
    ASSERT_TRUE(ui::WriteFile("editb_sample.dat", iface));
    std::vector<ui::Box> boxes = eb::Import("editb_sample.dat");
    EXPECT_EQ("[Import] Are you sure you want to exit the current input file?\n", ui::BoxTexts(boxes));
    Shot("editb_walk_imported");
    ASSERT_NE(start, Base());
    EXPECT_EQ(iface, RunDeck(Base()));
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
}

}  // namespace
