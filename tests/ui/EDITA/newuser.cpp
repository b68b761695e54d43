// EDITA as a new user tries it, on the sample that ships with it: New and
// Run name both rain gages, the grids hold a whole drainage system, a bad
// character in a number is reported and never reaches the deck, the grid's
// keys, focus, labels and choices, the import, and a screen that comes back
// into the sequence.
#include "uitest.h"
#include "screenops.h"

#include "array.h"
#include "display.h"
#include "femsgs.h"
#include "globals.h"
#include "gridlayout.h"
#include "menus.h"
#include "edita_res.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The deck's lines that begin with the card key.
std::vector<std::string> Cards(const std::string &deck, const std::string &key)
{
    std::vector<std::string> out;
    size_t p = 0;
    while (p < deck.size()) {
        size_t e = deck.find("\r\n", p);
        std::string line = deck.substr(p, e == std::string::npos ? std::string::npos : e - p);
        if (line.compare(0, key.size() + 1, key + " ") == 0)
            out.push_back(line);
        if (e == std::string::npos)
            break;
        p = e + 2;
    }
    return out;
}

void Type(HWND edit, const char *text)
{
    for (const char *p = text; *p; p++) {
        PostMessageA(edit, WM_CHAR, (unsigned char)*p, 1);
        ui::Pump(1);
    }
}

std::string Text(HWND h) { return ui::Text(h); }

std::string Cell(int s, int c, int r)
{
    char b[256] = "";
    GetArrayField(s, c, 1, r, b);
    return b;
}

struct Pos {
    int c, r;
};
bool operator==(Pos a, Pos b) { return a.c == b.c && a.r == b.r; }
std::ostream &operator<<(std::ostream &o, Pos p) { return o << "(" << p.c << "," << p.r << ")"; }
Pos Cur() { return {GridCurCol(), GridCurRow()}; }
Pos Corner() { return {GridCornerCol(), GridCornerRow()}; }

void GoTo(int c, int r)
{
    PostMessageA(hDlgSCREEN, WM_GOTOFIELD, c, r);
    ui::Pump();
}

POINT Centre(int c, int r)
{
    GRect g = xytorect(c, r);
    POINT p = {(g.left + g.right) / 2, (g.top + g.bottom) / 2};
    return p;
}

// A click as the mouse gives it: Shift and Ctrl in the message as the
// keyboard holds them.
void Click(int c, int r)
{
    POINT p = Centre(c, r);
    WPARAM keys = (GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0) | (GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0);
    PostMessageA(hDlgSCREEN, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(p.x, p.y));
    ui::Pump(1);
    PostMessageA(hDlgSCREEN, WM_LBUTTONUP, keys, MAKELPARAM(p.x, p.y));
    ui::Pump();
}

int DarkPixels(int left, int top, int right, int bottom)
{
    HDC dc = GetDC(hDlgSCREEN);
    int n = 0;
    for (int y = top; y < bottom; y++)
        for (int x = left; x < right; x++) {
            COLORREF c = GetPixel(dc, x, y);
            if (GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100)
                n++;
        }
    ReleaseDC(hDlgSCREEN, dc);
    return n;
}

void Repaint()
{
    RedrawWindow(hWndMain, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ui::Pump();
}

std::vector<std::string> Choices(HWND combo)
{
    std::vector<std::string> v;
    int n = (int)SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        char t[256] = "";
        SendMessageA(combo, CB_GETLBTEXT, i, (LPARAM)t);
        v.push_back(t);
    }
    return v;
}

// A drop-down list as wide as its widest choice needs, in the line and in
// its list.
void ExpectChoicesWhole(HWND combo, const std::string &what)
{
    COMBOBOXINFO ci = {};
    ci.cbSize = sizeof ci;
    ASSERT_TRUE(GetComboBoxInfo(combo, &ci));
    HDC dc = GetDC(hDlgSCREEN);
    int widest = 0;
    for (const std::string &t : Choices(combo)) {
        SIZE sz;
        GetTextExtentPoint32A(dc, t.c_str(), (int)t.size(), &sz);
        widest = std::max(widest, (int)sz.cx);
    }
    ReleaseDC(hDlgSCREEN, dc);
    RECT lr;
    GetClientRect(ci.hwndList, &lr);
    EXPECT_GE(ci.rcItem.right - ci.rcItem.left, widest + 2) << "choices of " << what;
    EXPECT_GE(lr.right - lr.left - GetSystemMetrics(SM_CXVSCROLL), widest + 2) << "list of " << what;
}

class NewUser : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(ui::CopySample("EDITA"));
        ui::Start();
        ui::TakeBoxes();
    }
    // Every test starts on a new input, as File New gives it.
    void SetUp() override
    {
        ASSERT_TRUE(hWndMain != 0);
        ui::NewInput();
        ASSERT_EQ(1, screen);
        DeleteFileA("EDITA001.RUN");
    }
    void TearDown() override
    {
        ui::DuringBox(nullptr);
        ui::OnDialog(nullptr);
        ui::HoldKey(VK_SHIFT, false);
    }
};

TEST_F(NewUser, TheSampleNamesBothGagesAndHoldsAWholeSystem)
{
    ui::Command(IDM_RUN);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    std::string deck = ui::ReadFile("EDITA001.RUN");
    std::vector<std::string> h1 = Cards(deck, "H1");
    ASSERT_EQ(2u, h1.size()) << deck;
    EXPECT_EQ(0u, h1[0].find("H1 1 1 10 ")) << h1[0];
    EXPECT_EQ(0u, h1[1].find("H1 2 2 20 ")) << h1[1];
    EXPECT_EQ(2u, Cards(deck, "G1").size()) << deck;

    // Room for more: a third channel, typed into row 3 of screen 11.
    HWND g = ui::OpenScreen(11);
    ASSERT_TRUE(g);
    EXPECT_EQ(100, SI[11].nrows);
    EXPECT_EQ(100, SI[9].nrows);
    EXPECT_EQ(100, SI[20].nrows);
    GoTo(1, 3);
    Type(GridEditLine(), "30");
    GoTo(2, 3);
    Type(GridEditLine(), "20");
    GoTo(3, 3);
    HWND type = GridEditLine();
    SendMessageA(type, CB_SETCURSEL, SendMessageA(type, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "Dummy"), 0);
    SendMessageA(g, WM_COMMAND, MAKEWPARAM(IDC_EDITLINE, CBN_SELCHANGE), (LPARAM)type);
    ui::Pump();
    ui::Command(IDM_RUN);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    std::vector<std::string> g1 = Cards(ui::ReadFile("EDITA001.RUN"), "G1");
    ASSERT_EQ(3u, g1.size());
    EXPECT_EQ("G1 30 20 3 0 0 0 0 0 0 0 0", g1[2]);
}

// Next over a number `field` of screen 1 cannot hold asks to correct it, and
// "Yes" keeps the screen and the focus there; Run, answered "No", shows the
// error and writes no deck.  *boxes: the boxes of Run.
void ExpectRefusedAtNextAndRun(HWND field, std::vector<ui::Box> *boxes)
{
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_NEXT);
    *boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes->size());
    EXPECT_EQ("Invalid real number input\nDo you want to correct the error?", (*boxes)[0].text);
    EXPECT_EQ(1, screen);
    EXPECT_EQ(field, GetFocus());

    ui::AnswerBoxes({IDNO});
    ui::Command(IDM_RUN);
    *boxes = ui::TakeBoxes();
    ASSERT_EQ(2u, boxes->size()) << ui::BoxTexts(*boxes);
    EXPECT_EQ("Invalid real number input", (*boxes)[1].text);
    EXPECT_EQ("", ui::ReadFile("EDITA001.RUN"));
}

// A letter typed last into a number stays in the field, is reported at the
// field, and Run writes no deck.
TEST_F(NewUser, ABadCharacterInANumberIsReportedAndNeverReachesTheDeck)
{
    HWND dlg = hDlgSCREEN;
    HWND wet = GetDlgItem(dlg, 1008);
    ASSERT_TRUE(wet);
    SetFocus(wet);
    SendMessageA(wet, EM_SETSEL, 0, -1);
    Type(wet, "12abc");
    EXPECT_EQ("12c", Text(wet));  // each bad letter selected, the next typed over it
    std::vector<ui::Box> boxes;
    ASSERT_NO_FATAL_FAILURE(ExpectRefusedAtNextAndRun(wet, &boxes));
    EXPECT_EQ("Error", boxes[1].caption);
    EXPECT_EQ(1, screen);

    // In a grid: "wide" typed into a bottom width leaves "de".
    HWND g = ui::OpenScreen(11);
    GoTo(4, 1);
    SendMessageA(GridEditLine(), EM_SETSEL, 0, -1);
    Type(GridEditLine(), "wide");
    EXPECT_EQ("de", Cell(11, 4, 1));
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_NEXT);
    boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Invalid real number input\nDo you want to correct the error?", boxes[0].text);
    EXPECT_EQ(g, hDlgSCREEN);
    EXPECT_EQ((Pos{4, 1}), Cur());
    EXPECT_EQ(GridEditLine(), GetFocus());
}

// So is a number that no single-precision value holds: the deck would carry
// "inf".
TEST_F(NewUser, ANumberBeyondSinglePrecisionIsReportedAndNeverReachesTheDeck)
{
    HWND dlg = hDlgSCREEN;
    HWND step = GetDlgItem(dlg, 1009);  // the transition time step, of no range
    ASSERT_TRUE(step);
    SetFocus(step);
    SendMessageA(step, EM_SETSEL, 0, -1);
    Type(step, "1e308");
    EXPECT_EQ("1e308", Text(step));
    std::vector<ui::Box> boxes;
    ASSERT_NO_FATAL_FAILURE(ExpectRefusedAtNextAndRun(step, &boxes));
}

// Shift let go while a box is up is not held for the next click.
TEST_F(NewUser, ShiftLetGoDuringABoxIsNotHeld)
{
    HWND g = ui::OpenScreen(13);
    ASSERT_TRUE(g);
    SetForegroundWindow(hWndMain);
    ui::Pump();
    if (GetForegroundWindow() != hWndMain)
        GTEST_SKIP() << "the main window cannot take the keyboard here";
    // (A system-modal box activates before its text is set under Wine: the
    // boxes are told by their caption.)
    Click(14, 1);  // COEFF3: an advisory box
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("INFORMATION", boxes[0].caption);
    // Shift+Tab to COEFF2, whose box takes the key-up of Shift, and the
    // Enter that answers it.
    ui::DuringBox([] {
        ui::PressKey(VK_SHIFT, true);
        ui::PressKey(VK_RETURN, false);
        ui::PressKey(VK_RETURN, true);
        return true;
    });
    ui::PressKey(VK_SHIFT, false);
    ui::PressKey(VK_TAB, false);
    ui::PressKey(VK_TAB, true);
    ui::Pump(5);
    ui::DuringBox(nullptr);
    boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("INFORMATION", boxes[0].caption);
    EXPECT_EQ((Pos{13, 1}), Cur());
    ASSERT_FALSE(GetKeyState(VK_SHIFT) < 0);
    // A plain cell of another column: it becomes current, no band is drawn.
    Click(5, 1);
    EXPECT_EQ((Pos{5, 1}), Cur());
    EXPECT_EQ((Pos{5, 1}), Corner());
    EXPECT_EQ(GridEditLine(), GetFocus());
}

// A count typed and followed by Alt+N at once (the field never left by
// Tab) still sets the rows of the grids it counts.
TEST_F(NewUser, ACountTypedThenAltNTakesEffect)
{
    HWND dlg = ui::OpenScreen(12);
    SetForegroundWindow(hWndMain);
    ui::Pump();
    if (GetForegroundWindow() != hWndMain)
        GTEST_SKIP() << "the main window cannot take the keyboard here";
    HWND count = GetDlgItem(dlg, 1001);
    SetFocus(count);
    SendMessageA(count, EM_SETSEL, 0, -1);
    ui::PressKey('5', false);
    ui::PressKey('5', true);
    ui::PressKey(VK_MENU, false);
    ui::PressKey('N', false);
    ui::PressKey('N', true);
    ui::PressKey(VK_MENU, true);
    ui::Pump(5);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    ASSERT_EQ(13, screen);
    EXPECT_EQ(5, SI[13].nrows);
    EXPECT_EQ(5, SI[18].nrows);
}

// Lists built from other screens hold their choices, each shown whole, from
// the moment the grid opens, and a grid whose current cell is a choice has
// the keys.
TEST_F(NewUser, ChoiceCellsOpenFilledAndTheGridHasTheKeys)
{
    // Water quality on: screens 6 to 9 and 18 come into the sequence.
    HWND dlg = ui::OpenScreen(2);
    SendMessageA(GetDlgItem(dlg, 4002), BM_CLICK, 0, 0);
    ui::Pump();
    ASSERT_EQ(1, SI[9].display);
    // Names as long as their fields hold, unknown to the lists so far.
    char longname[] = "PHOSPHORUS", longuse[] = "COMMERCIAL";
    SetArrayField(7, 1, 1, 1, longname);
    SetArrayField(8, 1, 1, 1, longuse);
    struct Case {
        int s;
        Pos first;
        const char *choice;  // one of the choices the list must hold
    } cases[] = {
        {9, {1, 1}, "PHOSPHORUS"},  // "To constituent": the constituents of screen 7
        {18, {2, 1}, "COMMERCIAL"}, // "Land use": the land uses of screen 8
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.s);
        // Opened by Next, from the screen before.
        ui::OpenScreen(c.s - 1);
        ui::TakeBoxes();
        ui::Command(IDM_NEXT);
        ui::TakeBoxes();
        ASSERT_EQ(c.s, screen);
        HWND g = hDlgSCREEN;
        EXPECT_EQ(c.first, Cur());
        std::vector<std::string> items = Choices(GridEditLine());
        EXPECT_NE(items.end(), std::find(items.begin(), items.end(), c.choice));
        ExpectChoicesWhole(GridEditLine(), "the first cell");
        EXPECT_EQ(g, GetFocus());
        // Tab goes where the keyboard's focus is: the grid moves on.
        PostMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
        ui::Pump();
        EXPECT_EQ((Pos{c.first.c + 1, 1}), Cur());
    }
    // A click on a choice cell gives the grid the focus too.
    ui::OpenScreen(8);
    ASSERT_EQ((Pos{1, 1}), Cur());
    ASSERT_EQ(GridEditLine(), GetFocus());
    Click(2, 1);
    EXPECT_EQ((Pos{2, 1}), Cur());
    EXPECT_EQ(hDlgSCREEN, GetFocus());
}

// Tab off a choice cell takes its dotted focus rectangle along.
TEST_F(NewUser, TheFocusRectangleGoesWithTheCell)
{
    HWND dlg = ui::OpenScreen(2);
    SendMessageA(GetDlgItem(dlg, 4002), BM_CLICK, 0, 0);
    ui::Pump();
    for (int s : {8, 11}) {
        SCOPED_TRACE(s);
        ui::OpenScreen(s);
        Repaint();
        int c = s == 8 ? 2 : 3;  // buildup method; channel type
        GoTo(c, 1);
        UpdateWindow(hDlgSCREEN);
        GRect r = xytorect(c, 1);
        // The rectangle's left edge: dots while the cell is current.
        EXPECT_GT(DarkPixels(r.left + 1, r.top + 1, r.left + 2, r.bottom - 2), 0);
        PostMessageA(GridEditLine(), WM_KEYDOWN, VK_TAB, 1);
        ui::Pump();
        UpdateWindow(hDlgSCREEN);
        ASSERT_EQ((Pos{c + 1, 1}), Cur());
        EXPECT_EQ(0, DarkPixels(r.left + 1, r.top + 1, r.left + 2, r.bottom - 2));
    }
}

// Every label line is drawn whole, and every choice of a drop-down list is
// shown whole, in the line and in its list.
TEST_F(NewUser, LabelsAndChoicesAreReadableWhole)
{
    HWND dlg = ui::OpenScreen(2);
    SendMessageA(GetDlgItem(dlg, 4002), BM_CLICK, 0, 0);
    ui::Pump();
    for (int s : {7, 8, 9, 11, 13, 18, 20}) {
        SCOPED_TRACE(s);
        ui::OpenScreen(s);
        for (int c = 1; c <= SI[s].ncontrols; c++) {
            if (SI[s].CI[c].grayed || isunits(c))
                continue;
            GoTo(c, 1);
            Repaint();
            // Nothing of the label stands at the window's left edge.
            EXPECT_EQ(0, DarkPixels(0, 10, 3, tygap + 10)) << "label of field " << c;
            if (ischoice(c))
                ExpectChoicesWhole(GridEditLine(), "field " + std::to_string(c));
        }
    }
    // What a person sees: the longest labels and a list of long choices.
    ui::OpenScreen(20);
    Repaint();
    ui::Screenshot(hWndMain, "newuser_grid20_label");
    ui::OpenScreen(8);
    GoTo(9, 1);
    Repaint();
    ui::Screenshot(hWndMain, "newuser_grid8_label");
    GoTo(2, 1);
    SendMessageA(GridEditLine(), CB_SHOWDROPDOWN, TRUE, 0);
    ui::Pump();
    COMBOBOXINFO ci = {};
    ci.cbSize = sizeof ci;
    GetComboBoxInfo(GridEditLine(), &ci);
    ui::Screenshot(hWndMain, "newuser_grid8_choices");
    ui::Screenshot(ci.hwndList, "newuser_grid8_list");
    SendMessageA(GridEditLine(), CB_SHOWDROPDOWN, FALSE, 0);
    ui::Pump();
}

// Import > Runoff file > OK: the import starts a new input, and its first
// screen opens in the main window, from a form screen and from a grid.
TEST_F(NewUser, ImportOpensTheScreenAgainInTheMainWindow)
{
    ASSERT_TRUE(ui::CopyTestData("edita/deck_single.RUN", "runoff1.dat"));
    ui::OnDialog([](HWND d) {
        SetDlgItemTextA(d, edt1, "runoff1.dat");
        PostMessageA(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    for (int s : {1, 11}) {
        SCOPED_TRACE(s);
        ui::OpenScreen(s);
        ui::AnswerBoxes({IDYES});
        ui::Command(IDM_IMPORT_RUNOFF);
        EXPECT_EQ("[Import] Are you sure you want to exit the current input file?\n", ui::BoxTexts(ui::TakeBoxes()));
        ASSERT_TRUE(hDlgSCREEN != 0);
        EXPECT_EQ(hWndMain, GetParent(hDlgSCREEN));
        EXPECT_TRUE(IsWindowVisible(hDlgSCREEN));
        EXPECT_EQ(1, screen);
    }
    ui::OnDialog(nullptr);
    ui::AnswerBoxes({});
}

// A damaged saved input is reported when it is opened.
TEST_F(NewUser, OpeningADamagedInputSaysSo)
{
    ui::WriteFile("CUT.INP", ui::ReadFile("EDITA.DF").substr(0, 900));
    ui::OnDialog([](HWND d) {
        SetDlgItemTextA(d, cmb13, "CUT.INP");
        PostMessageA(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    ui::Command(IDM_OPEN);  // nothing changed since New: no save question
    ui::OnDialog(nullptr);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size()) << ui::BoxTexts(boxes);
    EXPECT_EQ("Error", boxes[0].caption);
    EXPECT_EQ("The file " + ui::WorkDir() + "\\CUT.INP is damaged: it ends inside the values of screen 9.",
              boxes[0].text);
    EXPECT_EQ(std::string("CUT.INP"), inputfilename);
}

// Water quality switched on after a start without it: screen 6 comes into
// the sequence with its erosion fields grayed, as "Erosion Simulated" is off.
TEST_F(NewUser, AScreenBackInTheSequenceIsGrayedBeforeItShows)
{
    ASSERT_EQ(0, SI[6].display);
    SI[6].CI[7].grayed = SI[6].CI[8].grayed = 0;  // as a fresh start leaves them
    HWND dlg = ui::OpenScreen(2);
    SendMessageA(GetDlgItem(dlg, 4002), BM_CLICK, 0, 0);
    ui::Pump();
    EXPECT_EQ(1, SI[6].display);
    ui::Command(IDM_NEXT);  // screen 3 is out of the sequence (no snowmelt)
    ui::TakeBoxes();
    ASSERT_EQ(6, screen);
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(hDlgSCREEN, 4006));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDlgSCREEN, 1007)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDlgSCREEN, 1008)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hDlgSCREEN, 1010)));
}

}  // namespace
