// The helpers the programs' hooks share, on the test program's screen 1:
// the folder's files listed into a choice list, list controls filled again
// from their fields, and the stored rows of a multi-select list shown as
// its selection.
#include "forms_fixture.h"
#include "screenops.h"

#include "hookhelpers.h"

#include <algorithm>

using namespace forms;

namespace {

using Lines = std::vector<std::string>;

TEST_F(FormTest, MatchingFilesAreAddedToAChoiceList)
{
    // Field (1,6) holds 20 characters and starts with its three choices.
    for (const char *f : {"ONE.lst", "two.LST", "REFUSED.lst", "ABCDEFGHIJKLMNOP.lst", "ABCDEFGHIJKLMNOPQ.lst"})
        ASSERT_TRUE(ui::WriteFile(f, "x")) << f;
    // The working folder keeps folders from earlier runs.
    RemoveDirectoryA("FOLDER.lst");
    ASSERT_TRUE(CreateDirectoryA("FOLDER.lst", 0));
    int n = ListMatchingFiles(1, 6, "*.lst", [](const char *name) { return lstrcmpiA(name, "REFUSED.lst") != 0; });
    // Not the folder, the refused name or the name one character too long.
    EXPECT_EQ(3, n);
    Lines all = ui::Choices(1, 6);
    ASSERT_EQ(6u, all.size()) << ::testing::PrintToString(all);
    EXPECT_EQ((Lines{"Horton", "Green-Ampt", "50"}), Lines(all.begin(), all.begin() + 3));
    Lines added(all.begin() + 3, all.end());
    std::sort(added.begin(), added.end());
    EXPECT_EQ((Lines{"ABCDEFGHIJKLMNOP.lst", "ONE.lst", "two.LST"}), added);
    EXPECT_EQ(0, ListMatchingFiles(1, 6, "*.none", [](const char *) { return true; }));
    RemoveDirectoryA("FOLDER.lst");
}

TEST_F(FormTest, ListControlsAreRefilledAndShowTheStoredRows)
{
    HWND dlg = ui::OpenScreen(1);
    ASSERT_TRUE(dlg);
    Freelist(&SI[1].CI[6].combolist);
    addtolist(&SI[1].CI[6].combolist, "Philip", SI[1].CI[6].length);
    EXPECT_EQ(ui::Control(dlg, 1, 6), RefillListControl(dlg, 1, 6));
    EXPECT_EQ((Lines{"Philip"}), ui::ListItems(ui::Control(dlg, 1, 6), true));
    // Emptied alone, then filled again.
    EXPECT_EQ(ui::Control(dlg, 1, 12), RefillListControl(dlg, 1, 12, false));
    EXPECT_TRUE(ui::ListItems(ui::Control(dlg, 1, 12), false).empty());
    RefillListControl(dlg, 1, 12);
    EXPECT_EQ((Lines{"North", "South", "East", "West", "Center"}), ui::ListItems(ui::Control(dlg, 1, 12), false));
    EXPECT_TRUE(ui::ListItems(ui::Control(dlg, 1, 12), false, true).empty());
    // Three rows held, one no longer a choice; the row past them is not shown.
    StoreRow(1, 12, 1, "West");
    StoreRow(1, 12, 2, "Gone");
    StoreRow(1, 12, 3, "South");
    StoreRow(1, 12, 4, "North");
    SI[1].nrows = 3;
    ShowStoredRows(dlg, 1, 12, 1);
    EXPECT_EQ((Lines{"South", "West"}), ui::ListItems(ui::Control(dlg, 1, 12), false, true));
    // Without a window there is no control.
    EXPECT_EQ(nullptr, RefillListControl(0, 1, 6));
    EXPECT_EQ(nullptr, FieldControl(dlg, 1, 40));
}

}  // namespace
