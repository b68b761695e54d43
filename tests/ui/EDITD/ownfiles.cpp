// EDITD fills a new conduit or junction pass from EDITD.DF beside the
// program when the folder it works in has none (after a Save As into a
// user's folder, say).
#include "edfixture.h"

#include "display.h"
#include "file.h"
#include "menus.h"
#include "screen.h"

namespace {

TEST(EditdOwnFiles, ANewPassTakesTheDefaultsBesideTheProgram)
{
    ASSERT_TRUE(ed::CopyInletFiles());
    ASSERT_TRUE(ui::Start());
    ui::Pump(10);
    ui::TakeBoxes();
    // The test program stands where the tests do; EDITD's files are in bin.
    bsetownfolder(ui::BinDir().c_str());

    std::string dir = ui::WorkDir() + "\\SAVED";
    CreateDirectoryA(dir.c_str(), 0);
    DeleteFileA((dir + "\\mine.inp").c_str());
    ui::AnswerFileDialog(dir + "\\mine.inp");
    ui::Command(IDM_SAVEAS);
    ui::Pump(10);
    ui::OnDialog(nullptr);
    ASSERT_EQ("mine.inp", std::string(inputfilename)) << ui::BoxTexts(ui::TakeBoxes());
    ASSERT_FALSE(ui::Exists("EDITD.DF"));

    // Three conduits instead of two: the third pass is the defaults' first
    // conduit.
    SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    screen = 2;
    DisplayScreen(hWndMain, 2);
    ui::Pump();
    ui::TypeInto(GetDlgItem(hDlgSCREEN, GetControlID(2, 1)), "3");
    SetFocus(GetDlgItem(hDlgSCREEN, GetControlID(2, 2)));  // the field is left
    ui::Pump();
    ASSERT_EQ(SI[3].jumpmax, 3);
    char v[256] = "";
    GetField(3, 1, 3, v);
    EXPECT_STREQ("1001", v);
    GetField(3, 5, 3, v);
    EXPECT_STREQ("Circular", v);
}

}  // namespace
