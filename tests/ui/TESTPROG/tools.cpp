// The grid tools as a user reaches them: the Edit menu's Copy, Cut, Paste,
// Export and Import on the open grid, the arithmetic dialog from a column
// header and the insert/delete dialog from a row number.  Oracles: the
// clipboard bytes, the files written, the value store and the boxes shown.
#include "screenops.h"
#include "uitest.h"

#include "arith.h"
#include "array.h"
#include "display.h"
#include "femsgs.h"
#include "globals.h"
#include "gridlayout.h"
#include "menus.h"
#include "ronescr.h"
#include "storage.h"
#include "testprog.h"
#include "dialog_shot.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string Cell(int s, int c, int r)
{
    char b[256];
    GetArrayField(s, c, 1, r, b);
    return b;
}

void SetCell(int s, int c, int r, const std::string &v)
{
    std::string b = v;
    SetArrayField(s, c, 1, r, &b[0]);
}

std::string Column(int s, int c, int rows)
{
    std::string out;
    for (int r = 1; r <= rows; r++)
        out += (r > 1 ? "|" : "") + Cell(s, c, r);
    return out;
}

void Mouse(UINT msg, POINT p, WPARAM keys = 0)
{
    PostMessageA(hDlgSCREEN, msg, keys, MAKELPARAM(p.x, p.y));
    ui::Pump(1);
}

void ClickAt(POINT p, WPARAM keys = 0)
{
    Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON | keys);
    Mouse(WM_LBUTTONUP, p, keys);
    ui::Pump();
}

void Click(int c, int r, WPARAM keys = 0)
{
    GRect g = xytorect(c, r);
    ClickAt({(g.left + g.right) / 2, (g.top + g.bottom) / 2}, keys);
}

// The header of column c and the row number of row r (0: the corner).
void ClickHeader(int c)
{
    GRect h = xytorect(c, sVPos);
    ClickAt({(h.left + h.right) / 2, h.top + 4});
}

void ClickRowNumber(int r)
{
    GRect g = xytorect(startcol, r > 0 ? r : sVPos);
    ClickAt({xstart2 - 4, r > 0 ? (g.top + g.bottom) / 2 : g.top + 4});
}

// The clipboard's CF_TEXT bytes up to and with the NUL; "<none>" without text.
std::string ClipboardText(size_t *blocksize = 0)
{
    std::string out = "<none>";
    if (!OpenClipboard(0))
        return "<closed>";
    HANDLE h = GetClipboardData(CF_TEXT);
    if (h) {
        const char *p = (const char *)GlobalLock(h);
        size_t n = GlobalSize(h);
        if (blocksize)
            *blocksize = n;
        out.assign(p, strnlen(p, n));
        GlobalUnlock(h);
    }
    CloseClipboard();
    return out;
}

void SetClipboardBytes(const std::string &bytes)
{
    ASSERT_TRUE(OpenClipboard(0));
    EmptyClipboard();
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    memcpy(GlobalLock(h), bytes.data(), bytes.size());
    GlobalUnlock(h);
    SetClipboardData(CF_TEXT, h);
    CloseClipboard();
}

std::vector<std::string> BoxTexts()
{
    std::vector<std::string> out;
    for (const ui::Box &b : ui::TakeBoxes())
        out.push_back(b.caption + ": " + b.text);
    return out;
}

// Fills in the import or export dialog: the file name and the type (1 tab,
// 2 comma), then OK.
void ChooseFile(const std::string &name, int type)
{
    ui::OnDialog([name, type](HWND dlg) {
        HWND types = GetDlgItem(dlg, cmb1);
        if (types) {
            SendMessageA(types, CB_SETCURSEL, type - 1, 0);
            SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE), (LPARAM)types);
            SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELENDOK), (LPARAM)types);
        }
        SetDlgItemTextA(dlg, edt1, name.c_str());
        SetDlgItemTextA(dlg, cmb13, name.c_str());
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
    });
}

std::string WorkPath(const std::string &name)
{
    return ui::WorkDir() + "\\" + name;
}

// The error boxes are system-modal: under Wine they activate before their
// text is set, so the text is taken from the WM_SETTEXT of the box's static.
std::vector<std::string> boxtexts;
HHOOK textspy;
LRESULT CALLBACK TextSpy(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT *m = (const CWPSTRUCT *)lParam;
    if (code == HC_ACTION && m->message == WM_SETTEXT && m->lParam && GetDlgCtrlID(m->hwnd) == 0xFFFF) {
        char buf[1024] = "";
        WideCharToMultiByte(CP_ACP, 0, (const WCHAR *)m->lParam, -1, buf, sizeof buf, 0, 0);
        boxtexts.push_back(buf);
    }
    return CallNextHookEx(textspy, code, wParam, lParam);
}
std::vector<std::string> TakeBoxTexts()
{
    std::vector<std::string> t;
    t.swap(boxtexts);
    return t;
}

struct HelpCall {
    std::string file;
    UINT command;
    ULONG_PTR data;
};
std::vector<HelpCall> helpcalls;
void RecordHelp(HWND, const char *file, UINT command, ULONG_PTR data)
{
    helpcalls.push_back({file ? file : "", command, data});
}

class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Start();
        ASSERT_TRUE(hWndMain != 0);
        if (hDlgSCREEN)
            SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
        ui::Pump();
        Readfile("TESTPROG.DF");
        ui::TakeBoxes();
        ui::AnswerBoxes({});
        if (!textspy)
            textspy = SetWindowsHookExW(WH_CALLWNDPROC, TextSpy, 0, GetCurrentThreadId());
        TakeBoxTexts();
    }
    void TearDown() override
    {
        ui::OnDialog(nullptr);
        fe_helprecorder = nullptr;
        if (hDlgSCREEN)
            SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
        ui::Pump();
    }
};

// Screen 9: Depth (real), its units (kind 9), Date, Flow (grayed), Note (text).
TEST_F(ToolsTest, CopyAndCutPutTheRangeOnTheClipboard)
{
    ASSERT_EQ(1, SI[9].insrowok);  // the test program offers insert and delete
    ui::OpenScreen(9);
    Click(1, 1);
    Click(5, 2, MK_SHIFT);
    ui::Command(IDM_COPY);
    size_t size = 0;
    // The units column takes no part; the grayed Flow column does.
    EXPECT_EQ("1\t01/15/93\t10\ta\n2\t02/01/93\t20\tb\n", ClipboardText(&size));
    EXPECT_GE(size, strlen("1\t01/15/93\t10\ta\n2\t02/01/93\t20\tb\n") + 1);
    EXPECT_EQ("1|2|3|4", Column(9, 1, 4));

    // One cell when there is no selection.
    Click(5, 3);
    ui::Command(IDM_COPY);
    EXPECT_EQ("c\n", ClipboardText());

    // Cut: the same text, then the range is empty.
    Click(3, 1);
    Click(5, 2, MK_SHIFT);
    ui::Command(IDM_CUT);
    EXPECT_EQ("01/15/93\t10\ta\n02/01/93\t20\tb\n", ClipboardText());
    EXPECT_EQ("||3|4", Column(9, 5, 2) + "|" + Cell(9, 1, 3) + "|" + Cell(9, 1, 4));
    EXPECT_EQ("|", Column(9, 3, 2));
    EXPECT_EQ("|", Column(9, 4, 2));
    EXPECT_EQ("ft", Cell(9, 2, 1));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ToolsTest, PasteWithAndWithoutASelection)
{
    ui::OpenScreen(9);
    // Without a selection: the question, then a range from the current cell
    // as far as the grid goes; CR LF line ends from other programs.
    Click(3, 3);
    SetClipboardBytes(std::string("p\tq\r\nr\ts\r\nt\tu\r\n", 16));
    ui::AnswerBoxes({IDOK});
    ui::Command(IDM_PASTE);
    std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Paste: Pasting will paste a rectangular range from the clipboard starting at the current cell "
              "position.  Any data in this rectangle will be overwritten.  Only restore can be used to restore "
              "the original values of when the screen was first displayed.  Are you sure you want to paste?",
              boxes[0]);
    EXPECT_EQ("01/15/93|02/01/93|p|r", Column(9, 3, 4));
    EXPECT_EQ("10|20|q|s", Column(9, 4, 4));

    // Cancelled: nothing changes.
    ui::AnswerBoxes({IDCANCEL});
    SetClipboardBytes(std::string("zz\n", 4));
    ui::Command(IDM_PASTE);
    EXPECT_EQ(1u, BoxTexts().size());
    EXPECT_EQ("01/15/93|02/01/93|p|r", Column(9, 3, 4));

    // With a selection: no question; cells beyond it are dropped.
    Click(1, 1);
    Click(1, 2, MK_SHIFT);
    SetClipboardBytes(std::string("7\t8\n9\t10\n11\n", 13));
    ui::Command(IDM_PASTE);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ("7|9|3|4", Column(9, 1, 4));
    EXPECT_EQ("ft", Cell(9, 2, 1));
    EXPECT_EQ("01/15/93|02/01/93", Column(9, 3, 2));

    // Text without a LF: the one line, into the current cell and on.
    Click(3, 1);
    SetClipboardBytes(std::string("solo\tx", 7));
    ui::AnswerBoxes({IDOK});
    ui::Command(IDM_PASTE);
    EXPECT_EQ(1u, BoxTexts().size());
    EXPECT_EQ("solo", Cell(9, 3, 1));
    EXPECT_EQ("x", Cell(9, 4, 1));
    EXPECT_EQ("a", Cell(9, 5, 1));
}

TEST_F(ToolsTest, PasteWithoutTextIsReported)
{
    ui::OpenScreen(9);
    Click(1, 1);
    ASSERT_TRUE(OpenClipboard(0));
    EmptyClipboard();
    UINT fmt = RegisterClipboardFormatA("QUELM.private");
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
    SetClipboardData(fmt, h);
    CloseClipboard();
    ui::AnswerBoxes({IDOK});
    ui::Command(IDM_PASTE);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ("Paste", boxes[0].caption);
    EXPECT_EQ("Error", boxes[1].caption);
    EXPECT_EQ("Clipboard does not contain text format.", TakeBoxTexts().back());
    EXPECT_EQ("1", Cell(9, 1, 1));
}

TEST_F(ToolsTest, AClipboardHeldOpenIsReported)
{
    ui::OpenScreen(9);
    Click(1, 1);
    Click(1, 2, MK_SHIFT);
    SetClipboardBytes(std::string("before\n", 8));
    ASSERT_TRUE(OpenClipboard(hWndMain));  // held by another window
    ui::Command(IDM_COPY);
    ui::Command(IDM_PASTE);
    CloseClipboard();
    std::vector<std::string> texts = TakeBoxTexts();
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ("Can not open Clipboard", texts[0]);
    EXPECT_EQ("Can not open Clipboard", texts[1]);
    EXPECT_EQ("before\n", ClipboardText());
    EXPECT_EQ("1", Cell(9, 1, 1));
}

TEST_F(ToolsTest, ExportThenImportTabAndComma)
{
    ui::OpenScreen(9);
    SetCell(9, 5, 1, "say \"hi\", ok");
    SetCell(9, 1, 2, "1,5");  // invalid text in a real column: stored as it is
    struct Case {
        int type;
        const char *file, *want;
    } cases[] = {
        {1, "grid.tab",
         "1\t01/15/93\t10\tsay \"hi\", ok\r\n1,5\t02/01/93\t20\tb\r\n3\t\t30\tc\r\n4\t\t40\td\r\n"},
        {2, "grid.csv",
         "1,01/15/93,10,\"say \"\"hi\"\", ok\"\r\n\"1,5\",02/01/93,20,\"b\"\r\n3,,30,\"c\"\r\n4,,40,\"d\"\r\n"},
    };
    for (const Case &c : cases) {
        // No selection: the whole grid from its first scrolling column.
        Click(1, 1);
        ChooseFile(WorkPath(c.file), c.type);
        ui::Command(IDM_EXPORT);
        EXPECT_EQ(c.want, ui::ReadFile(WorkPath(c.file))) << c.file;

        // Empty the grid, then import from the first cell.
        for (int f = 1; f <= 5; f++)
            for (int r = 1; r <= 4; r++)
                if (f != 2)
                    SetCell(9, f, r, "");
        ui::OpenScreen(9);
        Click(1, 1);
        ChooseFile(WorkPath(c.file), c.type);
        ui::AnswerBoxes({IDOK});
        ui::Command(IDM_IMPORT);
        std::vector<std::string> boxes = BoxTexts();
        ASSERT_EQ(1u, boxes.size()) << c.file;
        EXPECT_EQ("Import: Importing will paste a rectangular range from the file starting at the current cell "
                  "position.  Any data in this rectangle will be overwritten.  Only restore can be used to "
                  "restore the original values of when the screen was first displayed.  Are you sure you want "
                  "to import?",
                  boxes[0]);
        EXPECT_EQ("1|1,5|3|4", Column(9, 1, 4)) << c.file;
        EXPECT_EQ("01/15/93|02/01/93||", Column(9, 3, 4)) << c.file;
        EXPECT_EQ("10|20|30|40", Column(9, 4, 4)) << c.file;
        EXPECT_EQ("say \"hi\", ok|b|c|d", Column(9, 5, 4)) << c.file;
        EXPECT_EQ("ft", Cell(9, 2, 1));
    }

    // A selection exports only itself, and imports only into itself.
    Click(3, 2);
    Click(4, 3, MK_SHIFT);
    ChooseFile(WorkPath("part.tab"), 1);
    ui::Command(IDM_EXPORT);
    EXPECT_EQ("02/01/93\t20\r\n\t30\r\n", ui::ReadFile(WorkPath("part.tab")));
    Click(1, 3);
    Click(1, 4, MK_SHIFT);
    ChooseFile(WorkPath("part.tab"), 1);
    ui::Command(IDM_IMPORT);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ("1|1,5|02/01/93|", Column(9, 1, 4));
    EXPECT_EQ("01/15/93|02/01/93||", Column(9, 3, 4));
    // From the last cell, without a selection: the last field takes the
    // first cell of the first line; the grid has no row for the second.
    Click(5, 4);
    ChooseFile(WorkPath("part.tab"), 1);
    ui::AnswerBoxes({IDOK});
    ui::Command(IDM_IMPORT);
    EXPECT_EQ(1u, BoxTexts().size());
    EXPECT_EQ("say \"hi\", ok|b|c|02/01/93", Column(9, 5, 4));
}

TEST_F(ToolsTest, FilesThatCannotBeWrittenOrReadAreReported)
{
    ui::OpenScreen(9);
    // A folder that does not exist.
    std::string nowhere = WorkPath("nofolder\\grid.tab");
    Click(1, 1);
    ChooseFile(nowhere, 1);
    ui::Command(IDM_EXPORT);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Error", boxes[0].caption);
    EXPECT_EQ("Can not create file " + nowhere, TakeBoxTexts().back());

    // A file held open by another program without sharing cannot be read.
    std::string held = WorkPath("held.tab");
    ASSERT_TRUE(ui::WriteFile(held, "x\r\n"));
    HANDLE h = CreateFileA(held.c_str(), GENERIC_READ, 0, 0, OPEN_EXISTING, 0, 0);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    Click(1, 1);
    Click(1, 1, MK_SHIFT);
    ChooseFile(held, 1);
    ui::Command(IDM_IMPORT);
    CloseHandle(h);
    boxes = ui::TakeBoxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ("Import", boxes[0].caption);
    EXPECT_EQ("Can not open file " + held, TakeBoxTexts().back());
    EXPECT_EQ("1", Cell(9, 1, 1));
}

// Runs "ARITH" from column c's header, filling it in: rows, operation
// (108..111), value; OK, then Cancel if it stayed open.
struct ArithRun {
    std::string from, to, column;
    bool multiplychecked = false;
    bool stayedopen = false;
};
ArithRun Arith(int c, const char *from, const char *to, int op, const char *value)
{
    ArithRun run;
    ui::OnDialog([&](HWND dlg) {
        run.from = ui::Text(dlg, IDC_ARITHFROM);
        run.to = ui::Text(dlg, IDC_ARITHTO);
        run.column = ui::Text(dlg, IDC_ARITHCOLUMN);
        run.multiplychecked = IsDlgButtonChecked(dlg, IDC_ARITHMULTIPLY) == BST_CHECKED;
        SetDlgItemTextA(dlg, IDC_ARITHFROM, from);
        SetDlgItemTextA(dlg, IDC_ARITHTO, to);
        SetDlgItemTextA(dlg, IDC_ARITHVALUE, value);
        CheckRadioButton(dlg, IDC_ARITHADD, IDC_ARITHDIVIDE, op);
        // A refusal shows a box and leaves the dialog open.  (The dialog may
        // not be shown yet: it is shown when its loop first idles.)
        size_t before = boxtexts.size();
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
        run.stayedopen = boxtexts.size() > before;
        if (run.stayedopen)
            PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    ClickHeader(c);
    ui::OnDialog(nullptr);
    return run;
}

TEST_F(ToolsTest, ArithmeticThroughTheDialog)
{
    // Screen 8: Area (real, 8 characters) 1.5, 2.25, 10, "", 0.5, 3;
    // Count (integer) 1 to 6.  Screen 10's columns hold 12 characters.
    struct Case {
        int s, c;
        const char *from, *to;
        int op;
        const char *value;
        const char *box;    // the message, "" for none
        const char *after;  // the column afterwards
    } cases[] = {
        {8, 2, "1", "2", IDC_ARITHMULTIPLY, "2", "", "3|4.5|10||0.5|3"},
        {8, 2, "4", "5", IDC_ARITHADD, "5", "", "1.5|2.25|10|5|5.5|3"},
        {8, 2, "5", "5", IDC_ARITHDIVIDE, "4", "", "1.5|2.25|10||0.125|3"},
        {8, 2, "3", "3", IDC_ARITHSUBTRACT, "12.5", "", "1.5|2.25|-2.5||0.5|3"},
        {8, 5, "3", "6", IDC_ARITHDIVIDE, "2", "", "1|2|1.5|2|2.5|3"},  // an integer column takes 2.5
        {8, 2, "5", "3", IDC_ARITHADD, "1", "", "1.5|2.25|10||0.5|3"},   // from 5 to 3: no row
        {8, 2, "0", "2", IDC_ARITHADD, "1", "Range is invalid!", "1.5|2.25|10||0.5|3"},
        {8, 2, "1", "7", IDC_ARITHADD, "1", "Range is invalid!", "1.5|2.25|10||0.5|3"},
        {8, 2, "1", "6", IDC_ARITHDIVIDE, "0", "Cannot divide by zero!", "1.5|2.25|10||0.5|3"},
        {8, 2, "1", "6", IDC_ARITHDIVIDE, "abc", "Cannot divide by zero!", "1.5|2.25|10||0.5|3"},
        {8, 2, "1", "1", IDC_ARITHMULTIPLY, "1e308", "", "1.5e+308|2.25|10||0.5|3"},
    };
    for (const Case &k : cases) {
        Readfile("TESTPROG.DF");
        ui::OpenScreen(k.s);
        ArithRun run = Arith(k.c, k.from, k.to, k.op, k.value);
        std::vector<ui::Box> boxes = ui::TakeBoxes();
        std::string what = std::string(k.from) + ".." + k.to + " " + k.value;
        if (*k.box) {
            ASSERT_EQ(1u, boxes.size()) << what;
            EXPECT_EQ(k.box, boxes[0].text) << what;
            EXPECT_TRUE(run.stayedopen) << what;
        } else {
            EXPECT_TRUE(boxes.empty()) << what;
            EXPECT_FALSE(run.stayedopen) << what;
        }
        EXPECT_EQ(k.after, Column(k.s, k.c, 6)) << what;
        EXPECT_EQ("1", run.from);
        EXPECT_EQ("6", run.to);
        EXPECT_TRUE(run.multiplychecked);
    }
    // The column label without its line break; a result too large to hold.
    Readfile("TESTPROG.DF");
    SetCell(8, 2, 1, "1e308");
    ui::OpenScreen(8);
    ArithRun big = Arith(2, "1", "2", IDC_ARITHMULTIPLY, "10");
    EXPECT_EQ("Area (acres)", big.column);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("The result is too large!", boxes[0].text);
    EXPECT_EQ("1e308|2.25", Column(8, 2, 2));

    // Seven digits come back with six significant digits; text counts as 0.
    SetCell(10, 3, 1, "1234567");
    SetCell(10, 3, 3, "abc");
    ui::OpenScreen(10);
    Arith(3, "1", "3", IDC_ARITHMULTIPLY, "1");
    EXPECT_EQ("1.23457e+06", Cell(10, 3, 1));
    EXPECT_EQ("0", Cell(10, 3, 3));
}

// A pasted, imported, computed, cut or restored cell is a value like a
// typed one: the rules of every cell that changed run, row by row and
// field by field, with the grid's window, and no changed cell's advisory
// box is asked for (Cut and Restore enter the current cell anew).  Each
// case leaves the Note of row 4 ("d") first: the grid runs that cell's
// rules again whenever its edit line loses the focus.
TEST_F(ToolsTest, ChangedCellsRunTheirRulesInRowOrder)
{
    struct Case {
        const char *what;
        std::function<void()> op;
        std::vector<std::string> rules;
        std::vector<std::string> warnings;
    } cases[] = {
        {"paste",
         [] {
             // Rows 2 and 3 from Depth to Note: 20 and b of row 2, 30 of
             // row 3 stay as they are.
             Click(5, 4);
             Click(1, 2);
             Click(5, 3, MK_SHIFT);
             SetClipboardBytes(std::string("2\t02/01/93\t99\tb\n7\t03/03/93\t30\tz\n") + '\0');
             ClearHookLog();
             ui::Command(IDM_PASTE);
         },
         {"Gray_Display(9,4,1,99)", "Gray_Display(9,1,1,7)", "Gray_Display(9,3,1,03/03/93)",
          "Gray_Display(9,5,1,z)"},
         {}},
        {"import",
         [] {
             ASSERT_TRUE(ui::WriteFile(WorkPath("rows.csv"), "5,,10\r\n2,02/01/93,21\r\n"));
             Click(5, 4);
             Click(1, 1);
             ChooseFile(WorkPath("rows.csv"), 2);
             ui::AnswerBoxes({IDOK});
             ClearHookLog();
             ui::Command(IDM_IMPORT);
         },
         {"Gray_Display(9,1,1,5)", "Gray_Display(9,3,1,)", "Gray_Display(9,4,1,21)"},
         {}},
        {"arithmetic",
         [] {
             Click(5, 4);
             Click(5, 1);
             ClearHookLog();
             Arith(1, "2", "4", IDC_ARITHADD, "1");
         },
         {"Gray_Display(9,1,1,3)", "Gray_Display(9,1,1,4)", "Gray_Display(9,1,1,5)"},
         {}},
        {"cut",
         [] {
             // Depth to Date of rows 1 and 2; the units take no part.
             Click(5, 4);
             Click(1, 1);
             Click(3, 2, MK_SHIFT);
             ClearHookLog();
             ui::Command(IDM_CUT);
         },
         {"Gray_Display(9,1,1,)", "Gray_Display(9,3,1,)", "Gray_Display(9,1,1,)", "Gray_Display(9,3,1,)"},
         {"Warning_Screen(9,1,1,1)"}},
        {"restore",
         [] {
             // Row 2 pasted over and the units changed, then all restored.
             Click(5, 4);
             Click(1, 2);
             SetClipboardBytes(std::string("7\t03/03/93\n") + '\0');
             ui::AnswerBoxes({IDOK});
             ui::Command(IDM_PASTE);
             SetField(9, 2, 1, (char *)"m");
             ClearHookLog();
             ui::Command(IDM_RESTORE);
         },
         {"Gray_Display(9,2,1,ft)", "Gray_Display(9,1,1,2)", "Gray_Display(9,3,1,02/01/93)"},
         {"Warning_Screen(9,1,1,2)"}},
    };
    for (const Case &k : cases) {
        Readfile("TESTPROG.DF");
        ui::OpenScreen(9);
        k.op();
        ui::Pump();
        std::vector<std::string> rules;
        for (const std::string &l : HookLines("Gray_Display("))
            if (l != "Gray_Display(9,5,1,d)")
                rules.push_back(l);
        EXPECT_EQ(k.rules, rules) << k.what;
        EXPECT_EQ(k.warnings, HookLines("Warning_Screen(")) << k.what;
        for (size_t i = 0; i < hooklog.size(); i++)
            EXPECT_TRUE(hooklog[i].compare(0, 13, "Gray_Display(") != 0 || hookwindows[i] == hDlgSCREEN)
                << k.what << " " << hooklog[i];
        ui::TakeBoxes();
    }
}

// Runs "INSDEL" from row r's number and presses `button` (201, 202, 2).
std::string InsDel(int r, int button)
{
    std::string rowtext;
    ui::OnDialog([&](HWND dlg) {
        rowtext = ui::Text(dlg, IDC_ROWTEXT);
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), (LPARAM)GetDlgItem(dlg, button));
    });
    ClickRowNumber(r);
    ui::OnDialog(nullptr);
    return rowtext;
}

TEST_F(ToolsTest, InsertAndDeleteRows)
{
    SI[9].nrows = 3;  // of 4
    ui::OpenScreen(9);
    EXPECT_EQ("1", InsDel(1, IDC_INSERTROW));
    EXPECT_EQ(4, SI[9].nrows);
    EXPECT_EQ("1|2|2|3", Column(9, 1, 4));
    EXPECT_EQ("a|b|b|c", Column(9, 5, 4));
    EXPECT_EQ("ft", Cell(9, 2, 1));  // one value for the instance: not shifted
    EXPECT_TRUE(ui::TakeBoxes().empty());

    // Full: refused, nothing changes.
    InsDel(2, IDC_INSERTROW);
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Maximum number of rows have been reached!", boxes[0].text);
    EXPECT_EQ(4, SI[9].nrows);
    EXPECT_EQ("1|2|2|3", Column(9, 1, 4));

    // Delete row 1: the rest move up, the last value stays beyond.
    EXPECT_EQ("1", InsDel(1, IDC_DELETEROW));
    EXPECT_EQ(3, SI[9].nrows);
    EXPECT_EQ("2|2|3|3", Column(9, 1, 4));
    EXPECT_EQ("ft", Cell(9, 2, 1));

    // The corner: no delete; insert shifts every row down.
    InsDel(0, IDC_DELETEROW);
    boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Cannot delete row 0!", boxes[0].text);
    EXPECT_EQ(3, SI[9].nrows);
    EXPECT_EQ("0", InsDel(0, IDC_INSERTROW));
    EXPECT_EQ(4, SI[9].nrows);
    EXPECT_EQ("2|2|2|3", Column(9, 1, 4));

    // Cancel does nothing.
    InsDel(2, IDCANCEL);
    EXPECT_EQ(4, SI[9].nrows);
    EXPECT_TRUE(ui::TakeBoxes().empty());

    // A grid with a frozen column shows that column's text for the row.
    SI[8].nrows = 5;
    ui::OpenScreen(8);
    EXPECT_EQ("Lot B", InsDel(2, IDCANCEL));
    EXPECT_EQ(5, SI[8].nrows);
}

TEST_F(ToolsTest, DialogsAnswerHelpWithTheirContexts)
{
    helpcalls.clear();
    fe_helprecorder = RecordHelp;
    ui::OpenScreen(8);
    int shots = 0;
    ui::OnDialog([&shots](HWND dlg) {
        DialogShot(dlg, shots++ ? "tools_insdel" : "tools_arith");
        SendMessageA(dlg, WM_HELPREQUEST, 0, 0);
        PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    ClickHeader(2);
    ClickRowNumber(1);
    ASSERT_EQ(2u, helpcalls.size());
    EXPECT_EQ((ULONG_PTR)HELP_ARITH, helpcalls[0].data);
    EXPECT_EQ((ULONG_PTR)HELP_INSDEL, helpcalls[1].data);
    EXPECT_EQ((UINT)HELP_CONTEXT, helpcalls[0].command);
    EXPECT_EQ(std::string(szarHelpFile), helpcalls[1].file);
    EXPECT_EQ(6, SI[8].nrows);
}

}  // namespace
