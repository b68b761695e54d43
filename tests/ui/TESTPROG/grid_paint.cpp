// The grid's painting, sampled at pixels worked out from the layout rules:
// grid lines, grayed cells, the frozen column's buttons, check marks and
// the inverted selection; screenshots for a person to look at.
#include "screenops.h"
#include "uitest.h"

#include "array.h"
#include "display.h"
#include "femsgs.h"
#include "globals.h"
#include "gridlayout.h"
#include "ronescr.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdio.h>
#include <string>

namespace {

// A screen opened and painted.
HWND Open(int s)
{
    ui::OpenScreen(s);
    UpdateWindow(hDlgSCREEN);
    ui::Pump();
    return hDlgSCREEN;
}

COLORREF Pixel(int x, int y)
{
    HDC dc = GetDC(hDlgSCREEN);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(hDlgSCREEN, dc);
    return c;
}

int DarkPixels(GRect g)
{
    HDC dc = GetDC(hDlgSCREEN);
    int n = 0;
    for (int y = g.top + 1; y < g.bottom - 1; y++)
        for (int x = g.left + 2; x < g.right - 2; x++) {
            COLORREF c = GetPixel(dc, x, y);
            if (GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100)
                n++;
        }
    ReleaseDC(hDlgSCREEN, dc);
    return n;
}

// Pictures of the whole main window and of the grid's client area.
void Shot(const char *name)
{
    ui::Screenshot(hWndMain, name);
    ui::ClientShot(hDlgSCREEN, std::string(name) + "_grid");
}

const COLORREF kGray = RGB(128, 128, 128), kLight = RGB(192, 192, 192);

class GridPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Start();
        ASSERT_TRUE(hWndMain != 0);
        Readfile("TESTPROG.DF");
    }
};

}  // namespace

TEST_F(GridPaint, LinesGrayedCellsButtonsAndChecks)
{
    HWND g = Open(8);
    ASSERT_TRUE(g != 0);
    Shot("grid_frozen");
    COLORREF window = GetSysColor(COLOR_WINDOW);

    // Vertical grid line at the right edge of a column, in the middle of row 2.
    GRect c22 = xytorect(2, 2), c32 = xytorect(3, 2);
    EXPECT_EQ(kGray, Pixel(c22.right, (c22.top + c22.bottom) / 2));
    // Horizontal line under row 1.
    int y1 = 1 * tygap + ystart1 - ad.ygridoff;
    EXPECT_EQ(kGray, Pixel((c32.left + c32.right) / 2, y1));
    // A plain cell: the window background.
    EXPECT_EQ(window, Pixel(c22.left + 4, c22.top + 4));
    // The grayed cell (2,3): a light-gray fill.
    GRect c23 = xytorect(2, 3);
    EXPECT_EQ(kLight, Pixel(c23.left + 4, c23.top + 4));
    // Rows 1 and 2 of the count column are grayed, row 3 is not.
    GRect c51 = xytorect(5, 1), c53 = xytorect(5, 3);
    EXPECT_EQ(kLight, Pixel(c51.left + 4, c51.top + 4));
    EXPECT_EQ(window, Pixel(c53.left + 4, c53.top + 4));
    // The frozen column draws its cells as button faces, with no row numbers.
    GRect f1 = xytorect(1, 1);
    EXPECT_EQ(0, f1.left);
    EXPECT_EQ(kLight, Pixel(f1.left + 4, f1.bottom - 5));
    EXPECT_EQ(kGray, Pixel(f1.right - 1, (f1.top + f1.bottom) / 2));  // shadow
    // Header buttons.
    GRect h2 = xytorect(2, sVPos);
    EXPECT_EQ(kLight, Pixel(h2.left + 4, h2.bottom - 5));
    // Check marks for "T" and "y", none for "F" and "".
    EXPECT_GT(DarkPixels(xytorect(4, 1)), 5);
    EXPECT_GT(DarkPixels(xytorect(4, 3)), 5);
    EXPECT_EQ(0, DarkPixels(xytorect(4, 2)));
    EXPECT_EQ(0, DarkPixels(xytorect(4, 4)));
}

TEST_F(GridPaint, SelectionShowsInvertedExceptTheCurrentCell)
{
    HWND g = Open(8);
    ASSERT_TRUE(g != 0);
    COLORREF window = GetSysColor(COLOR_WINDOW);
    COLORREF inverted = RGB(255 - GetRValue(window), 255 - GetGValue(window), 255 - GetBValue(window));
    ui::HoldKey(VK_SHIFT, true);
    for (int vk : {VK_SHIFT, VK_DOWN, VK_DOWN}) {
        PostMessageA(GridEditLine(), WM_KEYDOWN, vk, 1);
        ui::Pump(1);
    }
    ui::HoldKey(VK_SHIFT, false);
    PostMessageA(GridEditLine(), WM_KEYUP, VK_SHIFT, 0xC0000001);
    ui::Pump();
    UpdateWindow(g);
    ui::Pump();
    ASSERT_EQ(2, GridCornerRow() - GridCurRow());
    Shot("grid_selection");
    GRect c21 = xytorect(2, 1), c22 = xytorect(2, 2);
    EXPECT_EQ(window, Pixel(c21.left + 4, c21.top + 4));
    EXPECT_EQ(inverted, Pixel(c22.left + 4, c22.top + 4));
    // A repaint of part of the grid keeps the look.
    RECT part = {c22.left, c22.top, c22.right, c22.bottom};
    InvalidateRect(g, &part, TRUE);
    UpdateWindow(g);
    ui::Pump();
    EXPECT_EQ(inverted, Pixel(c22.left + 4, c22.top + 4));
    EXPECT_EQ(window, Pixel(c21.left + 4, c21.top + 4));
    GRect c23 = xytorect(2, 3);
    EXPECT_EQ(RGB(63, 63, 63), Pixel(c23.left + 4, c23.top + 4));  // grayed fill, inverted
}

TEST_F(GridPaint, LargeGridScrolls)
{
    HWND g = Open(10);
    ASSERT_TRUE(g != 0);
    EXPECT_EQ(1, Hscr);
    EXPECT_EQ(1, Vscr);
    EXPECT_GT(lastcol, 0);
    EXPECT_EQ(3, nlabellines);
    Shot("grid_large");
    // Line and page scrolling move the scroll box at once.
    SendMessageA(g, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(std::min(scrrow, 80 - scrrow), sVPos);
    EXPECT_EQ(sVPos, GetScrollPos(g, SB_VERT));
    SendMessageA(g, WM_VSCROLL, SB_ENDSCROLL, 0);
    SendMessageA(g, WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(1, sHPos);
    EXPECT_EQ(1, GetScrollPos(g, SB_HORZ));
    SendMessageA(g, WM_HSCROLL, SB_ENDSCROLL, 0);
    UpdateWindow(g);
    ui::Pump();
    Shot("grid_large_scrolled");
    // The first visible data column is now field 3, at the left edge.
    GRect c = xytorect(3, sVPos + 1);
    EXPECT_EQ(xstart2 + ad.xgridoff, c.left);
    SendMessageA(g, WM_CLOSE, 1, 0);
    ui::Pump();
}

TEST_F(GridPaint, PassCounterOfARepeatedGrid)
{
    SI[8].jumpmax = 3;
    Open(8);
    RECT rc;
    GetClientRect(hDlgSCREEN, &rc);
    GRect corner = {rc.right - 90, 2, rc.right - 2, 22};
    EXPECT_GT(DarkPixels(corner), 10);
    SI[8].jumpmax = 1;
    InvalidateRect(hDlgSCREEN, 0, TRUE);
    UpdateWindow(hDlgSCREEN);
    ui::Pump();
    EXPECT_EQ(0, DarkPixels(corner));
    SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    ui::Pump();
}

namespace {
RECT ChildRect(HWND h)
{
    RECT r;
    GetWindowRect(h, &r);
    MapWindowPoints(0, hDlgSCREEN, (POINT *)&r, 2);
    return r;
}

int ChoiceWidth(int s, int c)
{
    HDC dc = GetDC(hDlgSCREEN);
    int w = ad.xgap;
    char text[256];
    for (int i = 0; getfromlist(SI[s].CI[c].combolist, i, text) == 0; i++) {
        SIZE sz;
        GetTextExtentPoint32A(dc, text, (int)strlen(text), &sz);
        w = std::max(w, (int)sz.cx);
    }
    ReleaseDC(hDlgSCREEN, dc);
    return w + 4;
}

int DU(int a) { return (a / 2) * 8 / 4; }

// A drop-down list shows its widest choice whole: in the line and in the
// list (in the font the control has, the grid's).
void ShowsEveryChoiceWhole(HWND combo, int s, int c)
{
    COMBOBOXINFO ci = {};
    ci.cbSize = sizeof ci;
    ASSERT_TRUE(GetComboBoxInfo(combo, &ci));
    int widest = ChoiceWidth(s, c) - 4;
    EXPECT_GE(ci.rcItem.right - ci.rcItem.left, widest + 2) << s << "," << c;
    RECT lr;
    GetClientRect(ci.hwndList, &lr);
    EXPECT_GE(lr.right - lr.left - GetSystemMetrics(SM_CXVSCROLL), widest + 2) << s << "," << c;
}
}  // namespace

// The edit line by column kind beside its label, and the units choice
// beside it, where the layout rules put them.
TEST_F(GridPaint, EditLineByColumnKind)
{
    Open(9);
    int a = tmax + xstart2 + 22;
    RECT e = ChildRect(GridEditLine());
    EXPECT_EQ(DU(a), e.left);
    EXPECT_EQ(6, e.top);
    EXPECT_EQ(DU(txgap[1] + 4), e.right - e.left);
    RECT u = ChildRect(GridUnitsControl());
    EXPECT_EQ(e.right + 4, u.left);
    ShowsEveryChoiceWhole(GridUnitsControl(), 9, 2);
    Shot("grid_units");

    Open(8);
    PostMessageA(hDlgSCREEN, WM_GOTOFIELD, 3, 2);
    ui::Pump();
    UpdateWindow(hDlgSCREEN);
    ui::Pump();
    a = tmax + xstart2;  // a frozen column: no offset
    e = ChildRect(GridEditLine());
    EXPECT_EQ(DU(a), e.left);
    ShowsEveryChoiceWhole(GridEditLine(), 8, 3);
    Shot("grid_choice");
    PostMessageA(hDlgSCREEN, WM_GOTOFIELD, 4, 1);
    ui::Pump();
    UpdateWindow(hDlgSCREEN);
    ui::Pump();
    e = ChildRect(GridEditLine());
    EXPECT_EQ(DU(txgap[4] + 4), e.right - e.left);
    // The check box sits on the grid's own background.
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), Pixel(e.right - 3, (e.top + e.bottom) / 2));
    Shot("grid_check");
    SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    ui::Pump();
}

// A narrow window over the frozen grid: the frozen column stays while the
// others scroll under the bar, and the current cell is brought into view.
TEST_F(GridPaint, FrozenColumnStaysWhileTheOthersScroll)
{
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof wp;
    GetWindowPlacement(hWndMain, &wp);
    ShowWindow(hWndMain, SW_RESTORE);
    SetWindowPos(hWndMain, 0, 0, 0, 330, 400, SWP_NOZORDER);
    ui::Pump();
    HWND g = Open(8);
    ASSERT_TRUE(g != 0);
    EXPECT_EQ(1, Hscr);
    SendMessageA(g, WM_HSCROLL, SB_LINEDOWN, 0);
    SendMessageA(g, WM_HSCROLL, SB_ENDSCROLL, 0);
    UpdateWindow(g);
    ui::Pump();
    EXPECT_EQ(1, sHPos);
    Shot("grid_frozen_scrolled");
    // The frozen column at the left, then field 3 where field 2 was.
    GRect f = xytorect(1 + sHPos, 1), c3 = xytorect(3, 1);
    EXPECT_EQ(0, f.left);
    EXPECT_EQ(xstart2 + ad.xgridoff, c3.left);
    EXPECT_EQ(kLight, Pixel(f.left + 4, f.bottom - 5));
    EXPECT_EQ(kGray, Pixel(c3.right, (c3.top + c3.bottom) / 2));
    // END goes to the last cell and scrolls it into view.
    PostMessageA(GridEditLine(), WM_KEYDOWN, VK_END, 1);
    ui::Pump();
    UpdateWindow(g);
    ui::Pump();
    EXPECT_TRUE(cellvisible(5, 6));
    Shot("grid_frozen_end");
    SendMessageA(g, WM_CLOSE, 1, 0);
    ui::Pump();
    SetWindowPlacement(hWndMain, &wp);
    ShowWindow(hWndMain, SW_MAXIMIZE);
    ui::Pump();
}
