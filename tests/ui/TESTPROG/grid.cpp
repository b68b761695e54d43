// The grid editor as a user drives it: keys posted to the real edit line
// (so they pass through the GRIDTAP hook), clicks at cell centres computed
// from the layout rules, the value store and the hook record as oracles.
#include "screenops.h"
#include "uitest.h"

#include "array.h"
#include "display.h"
#include "femsgs.h"
#include "globals.h"
#include "gridlayout.h"
#include "gridscreens.h"
#include "ronescr.h"
#include "storage.h"
#include "testprog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string.h>
#include <string>
#include <vector>

namespace {

HWND Grid() { return hDlgSCREEN; }

// A screen opened with the hook record of what came before it cleared.
HWND Open(int s)
{
    ui::CloseScreen();
    ClearHookLog();
    return ui::OpenScreen(s);
}

std::string Cell(int s, int c, int r)
{
    char b[256];
    GetArrayField(s, c, 1, r, b);
    return b;
}

std::string Single(int s, int c)
{
    char b[256];
    GetField(s, c, 1, b);
    return b;
}

// Shift and Ctrl are held in the keyboard state too, where the grid reads
// them.
void Key(int vk)
{
    if (vk == VK_SHIFT || vk == VK_CONTROL)
        ui::HoldKey(vk, true);
    PostMessageA(GridEditLine(), WM_KEYDOWN, vk, 1);
    ui::Pump(1);
}

void KeyUp(int vk)
{
    if (vk == VK_SHIFT || vk == VK_CONTROL)
        ui::HoldKey(vk, false);
    PostMessageA(GridEditLine(), WM_KEYUP, vk, 0xC0000001);
    ui::Pump(1);
}

void Type(const char *text)
{
    for (const char *p = text; *p; p++) {
        PostMessageA(GridEditLine(), WM_CHAR, (unsigned char)*p, 1);
        ui::Pump(1);
    }
}

POINT Centre(int c, int r)
{
    GRect g = xytorect(c, r);
    POINT p = {(g.left + g.right) / 2, (g.top + g.bottom) / 2};
    return p;
}

void Mouse(UINT msg, POINT p, WPARAM keys = 0)
{
    PostMessageA(Grid(), msg, keys, MAKELPARAM(p.x, p.y));
    ui::Pump(1);
}

void Click(int c, int r, WPARAM keys = 0)
{
    POINT p = Centre(c, r);
    Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON | keys);
    Mouse(WM_LBUTTONUP, p, keys);
}

std::string ClassOf(HWND h)
{
    char b[64] = "";
    GetClassNameA(h, b, sizeof b);
    std::string s(b);
    std::transform(s.begin(), s.end(), s.begin(), ::tolower);
    return s;
}

std::string Selected(HWND combo)
{
    LRESULT i = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (i == CB_ERR)
        return "<none>";
    char b[256] = "";
    SendMessageA(combo, CB_GETLBTEXT, i, (LPARAM)b);
    return b;
}

bool Checked() { return SendMessageA(GridEditLine(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

struct Pos {
    int c, r;
};
Pos Cur() { return {GridCurCol(), GridCurRow()}; }
Pos Corner() { return {GridCornerCol(), GridCornerRow()}; }
bool operator==(Pos a, Pos b) { return a.c == b.c && a.r == b.r; }
std::ostream &operator<<(std::ostream &o, Pos p) { return o << "(" << p.c << "," << p.r << ")"; }

// Keys pressed in turn, each with where it leaves the current cell and the
// selection's corner ({0, 0}: not looked at).
struct KeyStep {
    int vk;
    Pos cur = {0, 0}, corner = {0, 0};
};
void Keys(std::initializer_list<KeyStep> steps)
{
    int n = 0;
    for (const KeyStep &k : steps) {
        n++;
        Key(k.vk);
        if (k.cur.c) {
            EXPECT_EQ(k.cur, Cur()) << "step " << n << ", key " << k.vk;
        }
        if (k.corner.c) {
            EXPECT_EQ(k.corner, Corner()) << "step " << n << ", key " << k.vk;
        }
    }
}

// The grid's focus moved to field c, row r, as a check does.
void GoTo(int c, int r)
{
    PostMessageA(Grid(), WM_GOTOFIELD, c, r);
    ui::Pump();
}

int Count(const std::vector<std::string> &lines, const std::string &l)
{
    return (int)std::count(lines.begin(), lines.end(), l);
}

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Start();
        ASSERT_TRUE(hWndMain != 0);
        if (hDlgSCREEN)
            SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
        ui::Pump();
        Readfile("TESTPROG.DF");
        for (int s = 8; s <= 11; s++)
            SI[s].insrowok = 0;
        ui::TakeBoxes();
    }
    void TearDown() override
    {
        onWarning_Screen = nullptr;
        onCheckScreen = nullptr;
        ui::OnDialog(nullptr);
        if (hDlgSCREEN)
            SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
        ui::Pump();
        failedcheck = 0;
    }
};

}  // namespace

TEST_F(GridTest, OpensOnTheFirstAvailableCellWithTheHookInstalled)
{
    HWND g = Open(8);
    ASSERT_TRUE(g != 0);
    EXPECT_EQ("Grid with a frozen column", ui::Text(g));
    EXPECT_EQ(1, GridHookInstalled());
    // Field 1 is grayed: the frozen column; (2,1) is the first available cell.
    EXPECT_EQ((Pos{2, 1}), Cur());
    EXPECT_EQ((Pos{2, 1}), Corner());
    ASSERT_TRUE(GridEditLine() != 0);
    EXPECT_EQ(IDC_EDITLINE, GetDlgCtrlID(GridEditLine()));
    EXPECT_EQ("edit", ClassOf(GridEditLine()));
    EXPECT_EQ("1.5", ui::Text(GridEditLine()));
    EXPECT_EQ(GridEditLine(), GetFocus());
    ASSERT_GE(hooklog.size(), 2u);
    EXPECT_EQ("BeforeInitScreen(8)", hooklog.front());
    auto it = std::find(hooklog.begin(), hooklog.end(), "InitializeScreen(8)");
    ASSERT_TRUE(it != hooklog.end());
    // InitializeScreen is the last hook of the creation; the edit line's
    // focus may give Warning_Screen and Gray_Display of the first cell.
    for (auto j = hooklog.begin(); j != it; j++)
        EXPECT_TRUE(j->rfind("BeforeInitScreen", 0) == 0 || j->rfind("Warning_Screen", 0) == 0 ||
                    j->rfind("Gray_Display", 0) == 0)
            << *j;
    EXPECT_EQ(1, Count(hooklog, "Warning_Screen(8,2,1,1)"));
    EXPECT_EQ(GetParent(g), hWndMain);
    EXPECT_EQ(802, curr_control);
}

TEST_F(GridTest, TabWalksTheAvailableCellsWithoutRewritingChoicesOrChecks)
{
    Open(8);
    struct Step {
        Pos at;
        const char *kind;
        const char *shown;  // edit text, choice selection, or "checked"/"unchecked"
    } steps[] = {
        {{3, 1}, "combobox", "Residential"},
        {{4, 1}, "button", "checked"},
        {{2, 2}, "edit", "2.25"},            // (5,1) is grayed: the next row
        {{3, 2}, "combobox", "Commercial"},
        {{4, 2}, "button", "unchecked"},
        {{3, 3}, "combobox", "<none>"},      // (5,2) and (2,3) are grayed; an empty choice shows none
        {{4, 3}, "button", "checked"},       // "y" shows checked like a form screen
        {{5, 3}, "edit", "3"},
        {{2, 4}, "edit", ""},
        {{3, 4}, "combobox", "Residential"}, // "resi" selects by its beginning
        {{4, 4}, "button", "unchecked"},
    };
    for (const Step &s : steps) {
        Key(VK_TAB);
        ASSERT_EQ(s.at, Cur());
        EXPECT_EQ(s.at, Corner());
        EXPECT_EQ(s.kind, ClassOf(GridEditLine()));
        std::string kind = s.kind;
        if (kind == "edit")
            EXPECT_EQ(s.shown, ui::Text(GridEditLine()));
        else if (kind == "combobox")
            EXPECT_EQ(s.shown, Selected(GridEditLine()));
        else
            EXPECT_EQ(std::string(s.shown) == "checked", Checked()) << s.at;
    }
    // Passing over choice and check box cells stored nothing new.
    EXPECT_EQ("Residential", Cell(8, 3, 1));
    EXPECT_EQ("T", Cell(8, 4, 1));
    EXPECT_EQ("", Cell(8, 3, 3));
    EXPECT_EQ("y", Cell(8, 4, 3));
    EXPECT_EQ("resi", Cell(8, 3, 4));
    EXPECT_EQ("", Cell(8, 4, 4));
    // Each cell left was reported to Gray_Display with its stored value.
    EXPECT_EQ(1, Count(hooklog, "Gray_Display(8,2,1,1.5)"));
    EXPECT_EQ(1, Count(hooklog, "Gray_Display(8,2,1,2.25)"));

    // Shift+TAB goes back; from (2,1) it wraps to the last row.
    Key(VK_SHIFT);
    Key(VK_TAB);
    EXPECT_EQ((Pos{3, 4}), Cur());
    KeyUp(VK_SHIFT);
    GoTo(2, 1);
    Key(VK_SHIFT);
    Key(VK_TAB);
    KeyUp(VK_SHIFT);
    EXPECT_EQ((Pos{5, 6}), Cur());
    // ... and TAB after the last cell wraps to the first row.
    Key(VK_TAB);
    EXPECT_EQ((Pos{2, 1}), Cur());
}

TEST_F(GridTest, TypingStoresEveryChangeAndFlagsTheBadCharacter)
{
    Open(8);
    ClearHookLog();
    Type("1x");
    EXPECT_EQ("1x", Cell(8, 2, 1));
    DWORD a = 0, b = 0;
    SendMessageA(GridEditLine(), EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
    EXPECT_EQ(1u, a);
    EXPECT_EQ(2u, b);
    EXPECT_EQ(GridEditLine(), GetFocus());
    EXPECT_EQ(1, Count(hooklog, "Gray_Display(8,2,1,1)"));
    EXPECT_EQ(1, Count(hooklog, "Gray_Display(8,2,1,1x)"));
    EXPECT_TRUE(HookLines("CheckChar").empty());

    // RETURN stores and stays.
    Key(VK_RETURN);
    EXPECT_EQ((Pos{2, 1}), Cur());
    EXPECT_EQ("1x", ui::Text(GridEditLine()));
    // A change the edit line reports with code 0 counts when the text was modified.
    SetWindowTextA(GridEditLine(), "42");  // not a modification: nothing stored
    EXPECT_EQ("1x", Cell(8, 2, 1));
    SendMessageA(GridEditLine(), EM_SETMODIFY, TRUE, 0);
    SendMessageA(Grid(), WM_COMMAND, MAKEWPARAM(IDC_EDITLINE, 0), (LPARAM)GridEditLine());
    EXPECT_EQ("42", Cell(8, 2, 1));

    // The whole length of a field is kept, also beyond 127 characters.
    short keep = SI[9].CI[5].length;
    SI[9].CI[5].length = 200;
    Readfile("TESTPROG.DF");  // row arrays made for the longer field
    Open(9);
    GoTo(5, 2);
    std::string longtext;
    for (int i = 0; i < 150; i++)
        longtext += (char)('a' + i % 26);
    Type(longtext.c_str());
    EXPECT_EQ(longtext, Cell(9, 5, 2));
    Type("0123456789012345678901234567890123456789012345678901234567890");
    EXPECT_EQ(200u, Cell(9, 5, 2).size());  // the field's length, no more
    SendMessageA(Grid(), WM_CLOSE, 1, 0);
    SI[9].CI[5].length = keep;
    Readfile("TESTPROG.DF");
}

TEST_F(GridTest, ChoiceAndCheckBoxChangesAreStored)
{
    Open(8);
    // Double-click on a choice whose last entry is selected: the first.
    POINT p = Centre(3, 4);
    Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, p);
    ASSERT_EQ((Pos{3, 4}), Cur());
    EXPECT_EQ("Residential", Selected(GridEditLine()));
    EXPECT_EQ("resi", Cell(8, 3, 4));
    ClearHookLog();
    Mouse(WM_LBUTTONDBLCLK, p, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, p);
    EXPECT_EQ("Commercial", Cell(8, 3, 4));
    EXPECT_EQ(1, Count(hooklog, "Gray_Display(8,3,1,Commercial)"));

    // A selection the user makes in the list.
    SendMessageA(GridEditLine(), CB_SETCURSEL, 1, 0);  // sorted: Commercial, Open, Residential
    SendMessageA(Grid(), WM_COMMAND, MAKEWPARAM(IDC_EDITLINE, CBN_SELCHANGE), (LPARAM)GridEditLine());
    EXPECT_EQ("Open", Cell(8, 3, 4));

    // A check box toggles on a click and stores "T" or "F".
    Click(4, 2);
    ASSERT_EQ((Pos{4, 2}), Cur());
    EXPECT_FALSE(Checked());
    SendMessageA(GridEditLine(), BM_CLICK, 0, 0);
    ui::Pump();
    EXPECT_TRUE(Checked());
    EXPECT_EQ("T", Cell(8, 4, 2));
    // A double-click on a lower-case "t" toggles it off.
    p = Centre(4, 5);
    Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, p);
    EXPECT_TRUE(Checked());
    Mouse(WM_LBUTTONDBLCLK, p, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, p);
    EXPECT_FALSE(Checked());
    EXPECT_EQ("F", Cell(8, 4, 5));
    // A Shift+double-click only moves the corner: no cell toggles.
    p = Centre(4, 3);
    Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON | MK_SHIFT);
    Mouse(WM_LBUTTONUP, p, MK_SHIFT);
    Mouse(WM_LBUTTONDBLCLK, p, MK_LBUTTON | MK_SHIFT);
    Mouse(WM_LBUTTONUP, p, MK_SHIFT);
    EXPECT_EQ((Pos{4, 5}), Cur());
    EXPECT_EQ((Pos{4, 3}), Corner());
    EXPECT_EQ("F", Cell(8, 4, 5));
    EXPECT_EQ("y", Cell(8, 4, 3));
}

TEST_F(GridTest, NavigationKeys)
{
    Open(8);
    Keys({{VK_END, {5, 6}}, {VK_HOME, {2, 1}}});
    // UP from row 3 where rows 1 and 2 are grayed in the column keeps row 3.
    GoTo(5, 3);
    Keys({{VK_UP, {5, 3}}, {VK_DOWN, {5, 4}}});
    // Over a grayed cell of the area column; left and right stay in the
    // edit line.
    GoTo(2, 4);
    Keys({{VK_UP, {2, 2}}, {VK_NEXT, {2, std::min(6, 2 + scrrow)}}, {VK_PRIOR, {2, 1}}, {VK_RIGHT, {2, 1}}});

    // One row whose first cell is grayed: TAB from the last cell reaches
    // field 1 of that row after one wrap.
    Open(11);
    EXPECT_EQ((Pos{2, 1}), Cur());
    Keys({{VK_TAB}, {VK_TAB, {1, 1}}});
}

TEST_F(GridTest, SelectionKeysMoveTheCorner)
{
    Open(8);
    // HOME: the first field that is neither grayed nor units.
    Keys({{VK_SHIFT}, {VK_DOWN}, {VK_DOWN, {2, 1}, {2, 3}}, {VK_END, {}, {5, 6}}, {VK_HOME, {}, {2, 1}}});
    KeyUp(VK_SHIFT);
    Keys({{VK_CONTROL}, {VK_TAB}, {VK_TAB, {}, {4, 1}}, {VK_SHIFT}, {VK_TAB, {2, 1}, {3, 1}}});
    KeyUp(VK_SHIFT);
    KeyUp(VK_CONTROL);
    // A plain move drops the selection.
    Keys({{VK_DOWN, {2, 2}, {2, 2}}});
}

TEST_F(GridTest, WarningScreenOnceForEachCellAndTheFocusComesBack)
{
    Open(8);
    int boxes = 0;
    onWarning_Screen = [&](HWND h, int, int, int, int) {
        boxes++;
        MessageBoxA(h, "Check this cell", "WARNING", MB_OK);
    };
    ClearHookLog();
    Key(VK_DOWN);  // onto the edit cell (2,2)
    ui::Pump(5);
    EXPECT_EQ(1, boxes);
    EXPECT_EQ(1, Count(hooklog, "Warning_Screen(8,2,1,2)"));
    EXPECT_EQ(GridEditLine(), GetFocus());
    ui::TakeBoxes();

    // A choice cell asks only when the user activates its list.
    ClearHookLog();
    Key(VK_TAB);
    EXPECT_EQ((Pos{3, 2}), Cur());
    EXPECT_TRUE(HookLines("Warning_Screen").empty());
    SetFocus(GridEditLine());
    ui::Pump();
    EXPECT_EQ(1, Count(hooklog, "Warning_Screen(8,3,1,2)"));
    EXPECT_EQ(2, boxes);
}

TEST_F(GridTest, GotoFieldIsHeldToTheGrid)
{
    Open(10);
    // A cell out of view becomes current without scrolling.
    GoTo(12, 80);
    EXPECT_EQ((Pos{12, 80}), Cur());
    EXPECT_EQ(0, sHPos);
    EXPECT_EQ(0, sVPos);
    EXPECT_EQ("8012", ui::Text(GridEditLine()));
    // Field and row out of range land on the last cell.
    GoTo(99, 500);
    EXPECT_EQ((Pos{12, 80}), Cur());
    // Field 0 only beeps.
    GoTo(0, 3);
    EXPECT_EQ((Pos{12, 80}), Cur());
    // A key brings the current cell into view.
    Key(VK_RETURN);
    Key(VK_UP);
    EXPECT_EQ((Pos{12, 79}), Cur());
    EXPECT_GT(sHPos, 0);
    EXPECT_GT(sVPos, 0);
    EXPECT_TRUE(cellvisible(12, 79));
    Key(VK_HOME);
    EXPECT_EQ((Pos{2, 1}), Cur());  // field 1 is the units column
    EXPECT_EQ(0, sHPos);
    EXPECT_EQ(0, sVPos);
}

TEST_F(GridTest, RepaintAndHintRequestsByTheirNumbers)
{
    HWND g = Open(8);
    ASSERT_TRUE(g != 0);
    UpdateWindow(g);
    RECT r, client;
    EXPECT_FALSE(GetUpdateRect(g, &r, FALSE));
    // 0x46B repaints the whole grid.
    SendMessageA(g, 0x46B, 0, 0);
    ASSERT_TRUE(GetUpdateRect(g, &r, FALSE));
    GetClientRect(g, &client);
    EXPECT_TRUE(EqualRect(&r, &client));
    // Command 105 asks the hints of the current cell; no such control is shown.
    ClearHookLog();
    SendMessageA(g, WM_COMMAND, 105, 0);
    EXPECT_EQ((std::vector<std::string>{"Display_Hints(8,2,1)"}), HookLines("Display_Hints("));
    EXPECT_TRUE(GetDlgItem(g, 105) == 0);
}

TEST_F(GridTest, UnitsColumns)
{
    Open(9);
    EXPECT_EQ((Pos{1, 1}), Cur());
    HWND u = GridUnitsControl();
    ASSERT_TRUE(u != 0);
    EXPECT_EQ(IDC_UNITS, GetDlgCtrlID(u));
    EXPECT_EQ("ft", Selected(u));
    ClearHookLog();
    SendMessageA(u, CB_SETCURSEL, 1, 0);
    SendMessageA(Grid(), WM_COMMAND, MAKEWPARAM(IDC_UNITS, CBN_SELCHANGE), (LPARAM)u);
    EXPECT_EQ("m", Single(9, 2));
    EXPECT_EQ(1, Count(hooklog, "Gray_Display(9,2,1,m)"));
    // Shift let go in the units choice is not held for the grid.
    Key(VK_SHIFT);
    ui::HoldKey(VK_SHIFT, false);
    PostMessageA(u, WM_KEYUP, VK_SHIFT, 0xC0000001);
    ui::Pump();
    Key(VK_TAB);
    EXPECT_EQ((Pos{3, 1}), Cur());
    GoTo(1, 1);
    // TAB passes over the units column and the grayed flow column.
    Key(VK_TAB);
    EXPECT_EQ((Pos{3, 1}), Cur());
    EXPECT_TRUE(GridUnitsControl() == 0);
    Key(VK_TAB);
    EXPECT_EQ((Pos{5, 1}), Cur());
    Key(VK_TAB);
    EXPECT_EQ((Pos{1, 2}), Cur());
    EXPECT_TRUE(GridUnitsControl() != 0);

    // One units control for the whole grid lives as long as the window.
    Open(10);
    u = GridUnitsControl();
    ASSERT_TRUE(u != 0);
    EXPECT_EQ(1, oneunit);
    EXPECT_EQ("cfs", Selected(u));
    Key(VK_TAB);
    Key(VK_DOWN);
    EXPECT_EQ(u, GridUnitsControl());
    SendMessageA(u, CB_SETCURSEL, 1, 0);
    SendMessageA(Grid(), WM_COMMAND, MAKEWPARAM(IDC_UNITS, CBN_SELCHANGE), (LPARAM)u);
    EXPECT_EQ("cms", Single(10, 1));
    // Restore brings back the units, and the control shows them.
    SendMessageA(Grid(), WM_COMMAND, IDM_RESTORE, 0);
    ui::Pump();
    EXPECT_EQ("cfs", Single(10, 1));
    EXPECT_EQ("cfs", Selected(GridUnitsControl()));
}

TEST_F(GridTest, RestoreGoesBackToTheSnapshotWithinItsRows)
{
    SI[9].nrows = 3;
    Open(9);
    Type("77");
    EXPECT_EQ("77", Cell(9, 1, 1));
    SetField(9, 2, 1, (char *)"m");
    // Rows added since the screen opened have no snapshot and keep their values.
    SI[9].nrows = 4;
    SetArrayField(9, 1, 1, 4, (char *)"55");
    SendMessageA(Grid(), WM_COMMAND, IDM_RESTORE, 0);
    ui::Pump();
    EXPECT_EQ("1", Cell(9, 1, 1));
    EXPECT_EQ("ft", Single(9, 2));
    EXPECT_EQ("55", Cell(9, 1, 4));
    EXPECT_EQ("1", ui::Text(GridEditLine()));
}

TEST_F(GridTest, RowCountsAboveTheStoreAreHeldToIt)
{
    SI[11].nrows = 30;  // an application asked for more rows than the screen holds
    Open(11);
    ASSERT_TRUE(Grid() != 0);
    Key(VK_END);
    EXPECT_EQ((Pos{3, 1}), Cur());
    Key(VK_NEXT);
    EXPECT_EQ(1, Cur().r);
    Key(VK_SHIFT);
    Key(VK_DOWN);
    KeyUp(VK_SHIFT);
    EXPECT_EQ(1, Corner().r);
    POINT p = Centre(2, 1);
    p.y += 200;  // below the one row
    Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, p);
    EXPECT_EQ((Pos{2, 1}), Cur());
}

TEST_F(GridTest, ClosingWithACheck)
{
    HWND g = Open(8);
    onCheckScreen = [](HWND, int, int, int *, int *) {
        failedcheck = 2;
        return 1;
    };
    SendMessageA(g, WM_CLOSE, 0, 0);
    ui::Pump();
    EXPECT_EQ(g, hDlgSCREEN);
    EXPECT_TRUE(IsWindow(g));
    EXPECT_EQ(1, Count(hooklog, "CheckScreen(8,1)"));
    failedcheck = 0;
    onCheckScreen = [](HWND, int, int, int *, int *) { return 0; };
    SendMessageA(g, WM_CLOSE, 0, 0);
    ui::Pump();
    EXPECT_FALSE(IsWindow(g));
    EXPECT_TRUE(hDlgSCREEN == 0);
    EXPECT_EQ(0, GridHookInstalled());
}

TEST_F(GridTest, MouseClicksAndDragSelection)
{
    Open(8);
    Click(3, 2);
    EXPECT_EQ((Pos{3, 2}), Cur());
    // A grayed cell takes no click.
    Click(2, 3);
    EXPECT_EQ((Pos{3, 2}), Cur());
    // Drag from (2,4) to (4,5).
    POINT a = Centre(2, 4), b = Centre(4, 5);
    Mouse(WM_LBUTTONDOWN, a, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, Centre(3, 4), MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, b, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, b);
    EXPECT_EQ((Pos{2, 4}), Cur());
    EXPECT_EQ((Pos{4, 5}), Corner());
    // Moving without the button changes nothing.
    Mouse(WM_MOUSEMOVE, Centre(5, 6));
    EXPECT_EQ((Pos{4, 5}), Corner());
    // Shift+click moves the corner only.
    Click(5, 6, MK_SHIFT);
    EXPECT_EQ((Pos{2, 4}), Cur());
    EXPECT_EQ((Pos{5, 6}), Corner());
    // A drag whose capture is taken away ends.
    Click(2, 1);
    Mouse(WM_LBUTTONDOWN, Centre(2, 1), MK_LBUTTON);
    EXPECT_EQ(Grid(), GetCapture());
    SetCapture(hWndMain);
    ReleaseCapture();
    ui::Pump();
    Mouse(WM_MOUSEMOVE, Centre(3, 2), MK_LBUTTON);
    EXPECT_EQ((Pos{2, 1}), Corner());
    // A click above the header lands on the first visible row.
    POINT top = Centre(2, 1);
    top.y = 2;
    Click(3, 1);
    Mouse(WM_LBUTTONDOWN, top, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, top);
    EXPECT_EQ((Pos{2, 1}), Cur());
}

TEST_F(GridTest, HeaderClickOffersRowArithmetic)
{
    Open(8);
    std::string title;
    ui::OnDialog([&](HWND dlg) {
        title = ui::Text(dlg, 112);
        PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    GRect h = xytorect(2, sVPos);
    POINT p = {(h.left + h.right) / 2, h.top + 4};
    Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, p);
    ui::Pump();
    EXPECT_EQ("Area (acres)", title);
    EXPECT_EQ(GridEditLine(), GetFocus());
    // The header of a text column is a click on its first visible row.
    title.clear();
    h = xytorect(3, sVPos);
    p = {(h.left + h.right) / 2, h.top + 4};
    Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, p);
    EXPECT_EQ("", title);
    EXPECT_EQ((Pos{3, 1}), Cur());
}

TEST_F(GridTest, DeletingTheLastRowIsRefused)
{
    SI[11].insrowok = 1;
    Open(11);
    ui::OnDialog([](HWND dlg) { PostMessageA(dlg, WM_COMMAND, IDC_DELETEROW, 0); });
    GRect g = xytorect(1, 1);
    POINT p = {xstart1 - ad.xstart + 10, (g.top + g.bottom) / 2};
    Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, p);
    ui::Pump();
    EXPECT_EQ(1, SI[11].nrows);
    EXPECT_EQ("Only", Cell(11, 1, 1));
    EXPECT_EQ(GridEditLine(), GetFocus());
}

// Deleting row r moves the current row up by one when it is r or below it,
// except that row 1 stays row 1; the edit line shows what is there now.
TEST_F(GridTest, DeletingARowMovesTheCurrentRowUp)
{
    struct Case {
        int current, deleted, row;
        const char *shown;
    } cases[] = {
        {3, 2, 2, "3"},  // below the deleted row
        {2, 2, 1, "1"},  // the deleted row itself
        {1, 1, 1, "2"},  // row 1 stays row 1
        {1, 3, 1, "1"},  // above it: stays
    };
    for (const Case &k : cases) {
        Readfile("TESTPROG.DF");
        SI[9].insrowok = 1;
        Open(9);
        ASSERT_EQ(4, SI[9].nrows);
        PostMessageA(Grid(), WM_GOTOFIELD, 1, k.current);
        ui::Pump();
        ui::OnDialog([](HWND dlg) { PostMessageA(dlg, WM_COMMAND, IDC_DELETEROW, 0); });
        GRect g = xytorect(1, k.deleted);
        POINT p = {xstart1 - ad.xstart + 10, (g.top + g.bottom) / 2};
        Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, p);
        ui::Pump();
        ui::OnDialog(nullptr);
        EXPECT_EQ(3, SI[9].nrows) << k.current << " " << k.deleted;
        EXPECT_EQ((Pos{1, k.row}), Cur()) << k.current << " " << k.deleted;
        EXPECT_EQ(k.shown, ui::Text(GridEditLine())) << k.current << " " << k.deleted;
        EXPECT_EQ(GridEditLine(), GetFocus());
    }
    SI[9].insrowok = 0;
}

TEST_F(GridTest, WorksWithoutTheKeyLibrary)
{
    // The grid loads the library from the program's folder only.
    char exe[MAX_PATH];
    GetModuleFileNameA(0, exe, MAX_PATH);
    std::string path = exe;
    path.erase(path.find_last_of('\\'));
    std::string dll = path + "\\GRIDTAP.DLL";
    std::string away = path + "\\GRIDTAP.AWAY";
    // A copy in the current (input) folder is never used.
    ASSERT_TRUE(CopyFileA(dll.c_str(), "GRIDTAP.DLL", FALSE));
    ASSERT_TRUE(MoveFileA(dll.c_str(), away.c_str()));
    HWND g = Open(8);
    EXPECT_TRUE(g != 0);
    EXPECT_EQ(0, GridHookInstalled());
    Type("4");
    EXPECT_EQ("4", Cell(8, 2, 1));
    Key(VK_TAB);  // not forwarded: the grid stays on its cell
    EXPECT_EQ((Pos{2, 1}), Cur());
    Click(3, 2);
    EXPECT_EQ((Pos{3, 2}), Cur());
    SendMessageA(g, WM_CLOSE, 1, 0);
    ui::Pump();
    ASSERT_TRUE(MoveFileA(away.c_str(), dll.c_str()));
}

TEST_F(GridTest, EditMenuRangesRunFromTheCurrentCellToTheCorner)
{
    Open(8);
    // No selection: the current cell alone.
    ui::Command(IDM_COPY);
    EXPECT_EQ("1.5\n", ui::ClipboardText());
    // (2,1) to (3,2).
    Key(VK_SHIFT);
    Key(VK_DOWN);
    KeyUp(VK_SHIFT);
    Key(VK_CONTROL);
    Key(VK_TAB);
    KeyUp(VK_CONTROL);
    ASSERT_EQ((Pos{3, 2}), Corner());
    ui::Command(IDM_COPY);
    EXPECT_EQ("1.5\tResidential\n2.25\tCommercial\n", ui::ClipboardText());
    // Cut empties the range and the edit line shows it.
    ui::Command(IDM_CUT);
    EXPECT_EQ("", Cell(8, 2, 1));
    EXPECT_EQ("", Cell(8, 3, 2));
    EXPECT_EQ("", ui::Text(GridEditLine()));
    // Paste without a selection asks, then fills from the current cell.
    GoTo(2, 4);
    ASSERT_TRUE(ui::SetClipboardText("9\tOpen\n8\tCommercial\n"));
    ui::AnswerBoxes({IDOK});
    ui::Command(IDM_PASTE);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Paste", boxes[0].caption);
    EXPECT_EQ("9", Cell(8, 2, 4));
    EXPECT_EQ("Open", Cell(8, 3, 4));
    EXPECT_EQ("8", Cell(8, 2, 5));
    EXPECT_EQ("9", ui::Text(GridEditLine()));
    EXPECT_EQ(GridEditLine(), GetFocus());
}

TEST_F(GridTest, InsertingARowBelowMovesTheCurrentRow)
{
    SI[9].nrows = 3;
    SI[9].insrowok = 1;
    Open(9);
    GoTo(1, 3);
    std::string row;
    ui::OnDialog([&](HWND dlg) {
        row = ui::Text(dlg, 205);
        PostMessageA(dlg, WM_COMMAND, IDC_INSERTROW, 0);
    });
    GRect g = xytorect(1, 2);
    POINT p = {xstart1 - ad.xstart + 10, (g.top + g.bottom) / 2};
    Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, p);
    ui::Pump();
    EXPECT_EQ("2", row);
    EXPECT_EQ(4, SI[9].nrows);
    EXPECT_EQ((Pos{1, 4}), Cur());
    EXPECT_EQ("3", Cell(9, 1, 4));  // the rows after row 2 moved down
    EXPECT_EQ("3", ui::Text(GridEditLine()));
    // At the capacity nothing is inserted.
    Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, p);
    ui::Pump();
    EXPECT_EQ(4, SI[9].nrows);
    ui::TakeBoxes();
}

TEST_F(GridTest, PlacedBelowTheButtonBarAcrossTheMainWindow)
{
    HWND g = Open(8);
    RECT main, r;
    GetClientRect(hWndMain, &main);
    GetWindowRect(g, &r);
    POINT tl = {r.left, r.top};
    ScreenToClient(hWndMain, &tl);
    int y = HIWORD(GetDialogBaseUnits()) * 14 / 8;
    EXPECT_EQ(0, tl.x);
    EXPECT_EQ(y, tl.y);
    EXPECT_EQ(main.right, r.right - r.left);
    EXPECT_EQ(main.bottom - y, r.bottom - r.top);
}

TEST_F(GridTest, AGridWithNoAvailableCellStartsAtTheFirst)
{
    for (int c = 1; c <= 3; c++)
        SI[11].CI[c].grayed = 1;
    Open(11);
    EXPECT_EQ((Pos{1, 1}), Cur());
    Key(VK_TAB);
    EXPECT_EQ((Pos{1, 1}), Cur());
    for (int c = 1; c <= 3; c++)
        SI[11].CI[c].grayed = 0;
}

TEST_F(GridTest, ExportWithoutASelectionLeavesOutTheFrozenColumn)
{
    Open(8);
    std::string path = ui::WorkDir() + "\\gridexport.txt";
    DeleteFileA(path.c_str());
    ui::OnDialog([path](HWND dlg) {
        SetDlgItemTextA(dlg, 0x480 /* edt1 */, path.c_str());
        SetDlgItemTextA(dlg, 0x47c /* cmb13 */, path.c_str());
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
    });
    ui::Command(IDM_EXPORT);
    ui::Pump();
    std::string text = ui::ReadFile(path);
    ASSERT_NE("", text);
    EXPECT_EQ(0u, text.find("1.5\tResidential\tT\t1\r\n2.25\tCommercial\tF\t2\r\n")) << text;
    EXPECT_EQ(std::string::npos, text.find("Lot A"));
    EXPECT_EQ(GridEditLine(), GetFocus());
}

TEST_F(GridTest, AnOpenDropDownKeepsItsKeys)
{
    Open(8);
    Key(VK_TAB);
    ASSERT_EQ((Pos{3, 1}), Cur());
    HWND combo = GridEditLine();
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ui::Pump();
    ASSERT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    Key(VK_DOWN);
    EXPECT_EQ((Pos{3, 1}), Cur());
    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
    ui::Pump();
    Key(VK_DOWN);
    EXPECT_EQ((Pos{3, 2}), Cur());

    // Shift pressed before the list opened and let go while it was open.
    combo = GridEditLine();
    SetFocus(combo);
    ui::Pump();
    Key(VK_SHIFT);
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ui::Pump();
    KeyUp(VK_SHIFT);
    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
    ui::Pump();
    Key(VK_DOWN);
    EXPECT_EQ((Pos{3, 3}), Cur());  // a move, not a selection
    EXPECT_EQ((Pos{3, 3}), Corner());
}

namespace {
// A key as the keyboard gives it, through the system's input queue.
void Press(WORD vk, bool up)
{
    ui::PressKey(vk, up);
    ui::Pump(2);
}
void Stroke(WORD vk, WORD with = 0)
{
    if (with)
        Press(with, false);
    Press(vk, false);
    Press(vk, true);
    if (with)
        Press(with, true);
}
}  // namespace

// Keys from the keyboard itself reach the grid through the hook, with their
// Shift and Ctrl forms.
TEST_F(GridTest, KeysFromTheKeyboard)
{
    Open(8);
    SetForegroundWindow(hWndMain);
    SetFocus(GridEditLine());
    ui::Pump();
    if (GetForegroundWindow() != hWndMain)
        GTEST_SKIP() << "the main window cannot take the keyboard here";
    Stroke('7');
    EXPECT_EQ("7", Cell(8, 2, 1));
    Stroke(VK_DOWN);
    EXPECT_EQ((Pos{2, 2}), Cur());
    Stroke(VK_TAB, VK_SHIFT);  // back past the frozen column; (5,1) is grayed
    EXPECT_EQ((Pos{4, 1}), Cur());
    EXPECT_EQ((Pos{4, 1}), Corner());
    Stroke(VK_HOME);
    EXPECT_EQ((Pos{2, 1}), Cur());
    Stroke(VK_DOWN, VK_SHIFT);
    EXPECT_EQ((Pos{2, 1}), Cur());
    EXPECT_EQ((Pos{2, 2}), Corner());
    Stroke(VK_TAB, VK_CONTROL);
    EXPECT_EQ((Pos{3, 2}), Corner());
    Stroke(VK_TAB);
    EXPECT_EQ((Pos{3, 1}), Cur());
    EXPECT_EQ((Pos{3, 1}), Corner());
    // The choice line has not the focus: the grid takes the keys itself.
    Stroke(VK_DOWN, VK_SHIFT);
    EXPECT_EQ((Pos{3, 2}), Corner());
    Stroke(VK_TAB);
    EXPECT_EQ((Pos{4, 1}), Cur());
    Stroke(VK_SPACE);  // the check box toggles
    EXPECT_EQ("F", Cell(8, 4, 1));
    Stroke(VK_TAB, VK_SHIFT);
    EXPECT_EQ((Pos{3, 1}), Cur());
    EXPECT_EQ("7", Cell(8, 2, 1));
    EXPECT_EQ("Residential", Cell(8, 3, 1));
}
