// The Index dialog through the Index command: screens 4 to 6 of the test
// program form a group of three passes; a count of 0 on screen 4 takes
// screen 5 out of that pass.  Oracles: the dialog's controls and where they
// lie, the screen and passes that the command opens, the hook record.
#include "screenops.h"
#include "uitest.h"

#include "display.h"
#include "globals.h"
#include "index.h"
#include "menus.h"
#include "moves.h"
#include "storage.h"
#include "testprog.h"
#include "dialog_shot.h"

#include <gtest/gtest.h>

#include <stdio.h>

#include <functional>
#include <string>

namespace {

// Runs the Index command; `inside` works the open dialog and must end it.
void Index(std::function<void(HWND)> inside)
{
    ui::OnDialog([inside](HWND dlg) {
        inside(dlg);
        if (IsWindowVisible(dlg))
            PostMessageA(dlg, WM_COMMAND, IDC_INDEXCANCEL, 0);
    });
    ui::Command(IDM_INDEX);
    ui::OnDialog(nullptr);
}

RECT Place(HWND dlg, int id)
{
    RECT r = {0, 0, 0, 0};
    HWND h = GetDlgItem(dlg, id);
    if (!h)
        return r;
    GetWindowRect(h, &r);
    MapWindowPoints(0, dlg, (POINT *)&r, 2);
    return r;
}

bool Shown(HWND dlg, int id)
{
    HWND h = GetDlgItem(dlg, id);
    return h && IsWindowVisible(h);
}

void Press(HWND dlg, int id)
{
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dlg, id));
}

// A key as the dialog's own loop would see it.
void DialogKey(HWND dlg, HWND target, int vk)
{
    MSG m = {target, WM_KEYDOWN, (WPARAM)vk, 1, 0, {0, 0}};
    IsDialogMessageA(dlg, &m);
}

void TypePass(HWND dlg, int last, const char *text)
{
    SetDlgItemTextA(dlg, IDC_INDEXPASS(last), text);  // EN_CHANGE, as typing gives
}

int LineHeight(HWND dlg)
{
    HDC dc = GetDC(dlg);
    HFONT f = (HFONT)SendMessageA(dlg, WM_GETFONT, 0, 0);
    HGDIOBJ old = SelectObject(dc, f ? (HGDIOBJ)f : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(dlg, dc);
    return tm.tmHeight + tm.tmExternalLeading;
}

class IndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Start();
        ASSERT_TRUE(hWndMain != 0);
        ui::NewInput();  // the defaults, every group at pass 1
        // Four passes stored; pass 3 has a count of 0, which hides screen 5.
        for (int k = 1; k <= 4; k++) {
            char five[] = "5", f[] = "F", two[] = "2";
            SetField(5, 1, k, five);
            SetField(6, 1, k, f);
            SetField(4, 2, k, two);
        }
        char zero[] = "0";
        SetField(4, 2, 3, zero);
        expand = 0;
    }
    void TearDown() override
    {
        ui::OnDialog(nullptr);
        expand = 0;
        for (int s = 1; s <= numofscreens; s++)
            SI[s].display = 1;
    }
};

TEST_F(IndexTest, ButtonsIndentedByTheGroupWithAPassEdit)
{
    ui::OpenScreen(3);
    std::string caption;
    RECT b[12], edit = {0, 0, 0, 0};
    std::string labels[12], passtext, expandtext;
    Index([&](HWND dlg) {
        caption = ui::Text(dlg);
        for (int i = 1; i <= 11; i++) {
            labels[i] = ui::Text(dlg, IDC_INDEXSCREEN(i));
            b[i] = Place(dlg, IDC_INDEXSCREEN(i));
        }
        edit = Place(dlg, IDC_INDEXPASS(6));
        passtext = ui::Text(dlg, IDC_INDEXPASS(6));
        expandtext = ui::Text(dlg, IDC_INDEXEXPAND);
        EXPECT_EQ(nullptr, GetDlgItem(dlg, IDC_INDEXPASS(5)));
        EXPECT_EQ("Cancel", ui::Text(dlg, IDC_INDEXCANCEL));
        DialogShot(dlg, "index_group");
    });
    EXPECT_EQ("Index", caption);
    for (int i = 1; i <= 11; i++) {
        EXPECT_EQ("Screen " + std::to_string(i), labels[i]);
        EXPECT_EQ((i >= 4 && i <= 6) ? 100 : 10, b[i].left) << i;
        EXPECT_EQ(80, b[i].right - b[i].left);
        EXPECT_EQ(25, b[i].bottom - b[i].top);
        if (i > 1) {
            EXPECT_EQ(30, b[i].top - b[i - 1].top) << i;
        }
    }
    // One column left of the group, halfway between its first and last rows.
    EXPECT_EQ(10, edit.left);
    EXPECT_EQ(24, edit.right - edit.left);
    EXPECT_EQ((b[4].top + b[6].top) / 2, edit.top);
    EXPECT_EQ("1", passtext);
    EXPECT_EQ("Expand", expandtext);
    // Cancel reopens the screen that was open.
    EXPECT_EQ(3, screen);
    EXPECT_TRUE(hDlgSCREEN != 0);
}

TEST_F(IndexTest, EscapeAndEnterDoNotOpenScreensOneOrTwo)
{
    ui::OpenScreen(3);
    bool openafterenter = false;
    Index([&](HWND dlg) {
        HWND edit = GetDlgItem(dlg, IDC_INDEXPASS(6));
        SetFocus(edit);
        DialogKey(dlg, edit, VK_RETURN);
        openafterenter = IsWindowVisible(dlg) != 0;
        DialogKey(dlg, edit, VK_ESCAPE);
    });
    EXPECT_TRUE(openafterenter);
    EXPECT_EQ(3, screen);
    EXPECT_EQ(1, SI[6].curinst);

    // A screen button: that screen opens.
    Index([](HWND dlg) { Press(dlg, IDC_INDEXSCREEN(2)); });
    EXPECT_EQ(2, screen);
    Index([](HWND dlg) { Press(dlg, IDC_INDEXSCREEN(1)); });
    EXPECT_EQ(1, screen);
}

TEST_F(IndexTest, APassTypedShowsItsScreensAndOpensWithTheButton)
{
    ui::OpenScreen(3);
    bool five_before = false, five_in3 = false, five_in2 = false;
    Index([&](HWND dlg) {
        five_before = IsWindowEnabled(GetDlgItem(dlg, IDC_INDEXSCREEN(5))) != 0;
        ClearHookLog();
        TypePass(dlg, 6, "3");
        five_in3 = IsWindowEnabled(GetDlgItem(dlg, IDC_INDEXSCREEN(5))) != 0;
        TypePass(dlg, 6, "2");
        five_in2 = IsWindowEnabled(GetDlgItem(dlg, IDC_INDEXSCREEN(5))) != 0;
        TypePass(dlg, 6, "3");
        Press(dlg, IDC_INDEXSCREEN(4));
    });
    EXPECT_TRUE(five_before);
    EXPECT_FALSE(five_in3);
    EXPECT_TRUE(five_in2);
    // The regraying ran with no window for pass 3 of the group's screens.
    std::vector<std::string> g = HookLines("Gray_Display(4,2,3,");
    ASSERT_FALSE(g.empty());
    EXPECT_EQ("Gray_Display(4,2,3,0)", g[0]);
    EXPECT_EQ(4, screen);
    for (int s = 4; s <= 6; s++)
        EXPECT_EQ(3, SI[s].curinst) << s;
    EXPECT_EQ(3, SI[6].jumpcnt);
    EXPECT_EQ(4, jumpto);
    EXPECT_EQ(6, jumpfrom);
    EXPECT_EQ(3, curinstcnt);

    // A pass beyond the stored ones, or not a number, is ignored.
    for (const char *bad : {"9", "x", "0"}) {
        Index([&](HWND dlg) {
            TypePass(dlg, 6, bad);
            Press(dlg, IDC_INDEXSCREEN(5));
        });
        EXPECT_EQ(5, screen) << bad;
        EXPECT_EQ(3, SI[5].curinst) << bad;
    }
}

TEST_F(IndexTest, NestedGroupsIndentByTheirDepth)
{
    // Screens 3 to 8 as an outer group around 4 to 6.
    SI[8].jump = 3;
    SI[8].jumpmax = 2;
    ui::OpenScreen(1);
    RECT b[12], inner = {0, 0, 0, 0}, outer = {0, 0, 0, 0};
    Index([&](HWND dlg) {
        for (int i = 1; i <= 11; i++)
            b[i] = Place(dlg, IDC_INDEXSCREEN(i));
        inner = Place(dlg, IDC_INDEXPASS(6));
        outer = Place(dlg, IDC_INDEXPASS(8));
        DialogShot(dlg, "index_nested");
    });
    SI[8].jump = 0;
    SI[8].jumpmax = 1;
    for (int i = 1; i <= 11; i++) {
        int want = (i >= 4 && i <= 6) ? 190 : (i == 3 || i == 7 || i == 8) ? 100 : 10;
        EXPECT_EQ(want, b[i].left) << i;
    }
    EXPECT_EQ(100, inner.left);
    EXPECT_EQ((b[4].top + b[6].top) / 2, inner.top);
    EXPECT_EQ(10, outer.left);
    EXPECT_EQ((b[3].top + b[8].top) / 2, outer.top);
}

TEST_F(IndexTest, EachPassEditRegraysItsOwnGroup)
{
    // The same pass typed into the inner and then the outer group's edit:
    // the outer group is regrayed for it as well, not only the first one.
    SI[8].jump = 3;
    SI[8].jumpmax = 2;
    ui::OpenScreen(1);
    std::vector<std::string> inner, outer;
    Index([&](HWND dlg) {
        ClearHookLog();
        TypePass(dlg, 6, "2");
        inner = HookLines("Gray_Display(7,");
        ClearHookLog();
        TypePass(dlg, 8, "2");
        outer = HookLines("Gray_Display(7,");
    });
    SI[8].jump = 0;
    SI[8].jumpmax = 1;
    EXPECT_TRUE(inner.empty());
    ASSERT_FALSE(outer.empty());
    EXPECT_EQ(0u, outer[0].find("Gray_Display(7,1,2,"));
}

TEST_F(IndexTest, HiddenScreensAreDisabled)
{
    SI[7].display = 0;
    SI[2].display = 0;
    ui::OpenScreen(1);
    bool enabled[12] = {};
    Index([&](HWND dlg) {
        for (int i = 1; i <= 11; i++)
            enabled[i] = IsWindowEnabled(GetDlgItem(dlg, IDC_INDEXSCREEN(i))) != 0;
        DialogShot(dlg, "index_hidden");
    });
    for (int i = 1; i <= 11; i++)
        EXPECT_EQ(i != 2 && i != 7, enabled[i]) << i;
    EXPECT_EQ(1, screen);
}

TEST_F(IndexTest, ExpandListsLabelsAndScrolls)
{
    ui::OpenScreen(3);
    int lh = 0, moved = 0, scrollmax = -1, afterline = -1, contractmax = -1;
    bool firsthidden = false;
    std::string label;
    Index([&](HWND dlg) {
        lh = LineHeight(dlg);
        int before = Place(dlg, IDC_INDEXSCREEN(2)).top;
        Press(dlg, IDC_INDEXEXPAND);
        label = ui::Text(dlg, IDC_INDEXEXPAND);
        moved = Place(dlg, IDC_INDEXSCREEN(2)).top - before;
        int mn = 0;
        GetScrollRange(dlg, SB_VERT, &mn, &scrollmax);
        DialogShot(dlg, "index_expanded");
        SendMessageA(dlg, WM_VSCROLL, SB_LINEDOWN, 0);
        afterline = GetScrollPos(dlg, SB_VERT);
        firsthidden = !Shown(dlg, IDC_INDEXSCREEN(1));
        SendMessageA(dlg, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 30000), 0);
        EXPECT_EQ(scrollmax, GetScrollPos(dlg, SB_VERT));
        EXPECT_TRUE(Shown(dlg, IDC_INDEXSCREEN(11)));
        SendMessageA(dlg, WM_VSCROLL, SB_PAGEUP, 0);
        SendMessageA(dlg, WM_VSCROLL, SB_PAGEUP, 0);
        SendMessageA(dlg, WM_VSCROLL, SB_PAGEUP, 0);
        EXPECT_EQ(0, GetScrollPos(dlg, SB_VERT));
        EXPECT_TRUE(Shown(dlg, IDC_INDEXSCREEN(1)));
    });
    EXPECT_EQ("Contract", label);
    // Screen 1 lists 16 labels: every field but its units choice.
    EXPECT_EQ(16 * lh, moved);
    EXPECT_GT(scrollmax, 0);
    EXPECT_EQ(1, afterline);
    EXPECT_TRUE(firsthidden);
    EXPECT_EQ(1, expand);

    // The state holds for the next Index, which centres the open screen.
    ui::OpenScreen(10);
    bool tenshown = false, oneshown = true;
    int pos = -1;
    Index([&](HWND dlg) {
        label = ui::Text(dlg, IDC_INDEXEXPAND);
        tenshown = Shown(dlg, IDC_INDEXSCREEN(10));
        oneshown = Shown(dlg, IDC_INDEXSCREEN(1));
        pos = GetScrollPos(dlg, SB_VERT);
        Press(dlg, IDC_INDEXEXPAND);
        int mn = 0;
        GetScrollRange(dlg, SB_VERT, &mn, &contractmax);
    });
    EXPECT_EQ("Contract", label);
    EXPECT_TRUE(tenshown);
    EXPECT_FALSE(oneshown);
    EXPECT_GT(pos, 0);
    EXPECT_EQ(0, contractmax);  // everything fits: no range, never below 0
    EXPECT_EQ(0, expand);
}

}  // namespace
