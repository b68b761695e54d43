// Import > Runoff file of EDITA through the real dialog: the deck's title
// while it is chosen, the question, a new input on the defaults with the
// deck's values and the graying that follows from them, and every message
// of a deck that cannot be imported, as the box shows it.
#include "uitest.h"
#include "screenops.h"

#include "edita_res.h"
#include "globals.h"
#include "menus.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// Import > Runoff file with the deck's name typed into the dialog, OK, and
// the question answered; the description the dialog showed for the name.
std::string Import(const std::string &file, UINT answer = IDYES, const char *picture = nullptr)
{
    return ui::ImportThroughDialog(IDM_IMPORT_RUNOFF, file, answer, picture);
}

std::string Get(int s, int c)
{
    char b[256] = "";
    GetField(s, c, 1, b);
    return b;
}

std::string Cell(int s, int c, int r)
{
    char b[256] = "";
    GetArrayField(s, c, 1, r, b);
    return b;
}

const char kQuestion[] = "[Import] Are you sure you want to exit the current input file?\n";
const std::string kHead = "QL 1 0 8\r\nQM 7 20 21 30 40 50 60 70\r\n$RUNOFF\r\nA1 'Bad deck'\r\nA1 ''\r\n";
const std::string kB1 = "B1 0 0 2 0 1 0 0 0 1 6 91\r\n";

class EditaImport : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The sample storm beside the input: screen 1, which opens again
        // after every import, lists it without a notice.
        ASSERT_TRUE(ui::CopySample("EDITA"));
        ui::StartMaximized();
        ui::TakeBoxes();
    }
};

TEST_F(EditaImport, ANewInputWithTheDecksValues)
{
    ASSERT_TRUE(ui::WriteFile("runoff1.dat",
                              "* two subcatchments, three constituents\r\n"
                              "QL 1 0 8\r\nQM 7 20 21 30 40 50 60 70\r\n$RUNOFF\r\n"
                              "  a1   'Imported from a deck'  \r\nA1 ''\r\n"
                              "B1 0 0 2 0 1 0 10 0 14 5 91\r\n"
                              "B3 300 900 3600 3 60\r\n"
                              "H1 1 1 3 200 2 60 0.005 0.014 0.3 0.05 0.2 3 0.5 0.0008\r\n"
                              "H1 1 2 3 200 2 60 0.005 0.014 0.3 0.05 0.2 3 0.5 0.0008\r\n"
                              "J1 3 1 0 0 5 1.5 2 2.5 0.75 120 270\r\n"
                              "$ENDPROGRAM"));
    // No: the input stays as it was.
    std::string name = inputfilename;
    std::string title = Get(1, 1);
    int before = changed;
    Import("runoff1.dat", IDNO);
    EXPECT_EQ(kQuestion, BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ(name, std::string(inputfilename));
    EXPECT_EQ(title, Get(1, 1));
    EXPECT_EQ(before, changed);

    // Yes: a new input under the next free name with the deck's values, and
    // the screens grayed and counted from them.
    std::string desc = Import("runoff1.dat", IDYES, "edita_import_dialog");
    EXPECT_EQ("'Imported from a deck'", desc);
    EXPECT_EQ(kQuestion, BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ("EDITA001.INP", std::string(inputfilename));
    EXPECT_EQ(std::string(programtitle) + " (EDITA001.INP)", ui::Text(hWndMain));
    EXPECT_EQ(1, changed);
    EXPECT_EQ(1, screen);
    EXPECT_EQ("Imported from a deck", Get(1, 1));
    EXPECT_EQ("05/14/91", Get(1, 5));
    EXPECT_EQ("Days", Get(1, 7));
    EXPECT_EQ("2", Get(12, 1));
    EXPECT_EQ("2", Cell(15, 1, 2));  // column 1 of the subcatchment grids follows screen 13
    EXPECT_EQ(2, SI[13].nrows);
    EXPECT_EQ(2, SI[18].nrows);
    EXPECT_EQ(1, SI[6].display);      // quality on
    EXPECT_EQ(3, SI[7].nrows);        // three constituents
    EXPECT_EQ(1, SI[6].CI[7].grayed);  // no erosion
    EXPECT_EQ(0, SI[6].CI[11].grayed); // a run of 60 days: street sweeping
    ui::MainWindowShot("edita_after_import");
}

TEST_F(EditaImport, EveryMessageOfADeckThatCannotBeImported)
{
    const struct {
        std::string deck;
        const char *message;
    } cases[] = {
        {kHead + kB1 + "H1 1 1 1\r\nG1 1 2 1\r\n", "Data cards in wrong order"},
        {kHead + "J1 1 1 0\r\n", "B1 line missing"},
        {"QL 1 0 8\r\n$ANUM\r\n", "Alphanumeric label is not supported"},
        {"$RUNOFF\r\nA1 'Bad deck'\r\nB1 0 0\r\n", "Second A1 line missing"},
        {kHead + kB1 + "G2 0 1 1 1\r\n", "Invalid G2 line"},
        {kHead + kB1 + "H2 1 2 0 0\r\n", "Invalid H2 line"},
        {kHead + kB1 + "H1 1 1 1\r\nH1 1 2 1\r\nH2 2 5 0 0\r\nH4 1\r\nH3 1\r\n", "Invalid H3 line"},
        {kHead + kB1 + "H4 1\r\n", "Invalid H4 line"},
        {"QL 1 0 8\r\nQM 1 40\r\n$TRANSPORT\r\nA1 'Bad deck'\r\n", "Not a runoff deck ($RUNOFF line missing)"},
        {kHead + kB1 + "X1 1\r\n", "Unexpected X1 data group"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        ui::ExpectImportError(IDM_IMPORT_RUNOFF, "bad" + std::to_string(++n) + ".dat", c.deck,
                              std::string(c.message) + ", Import process is not completed.");
    }
    // What came before the error stays: the title of the last deck.
    EXPECT_EQ("Bad deck", Get(1, 1));
}

// A deck that ends before "$ENDPROGRAM" (cut short on a disk or in a copy)
// imports what it holds and then says so.
TEST_F(EditaImport, ADeckCutShortImportsWhatItHoldsAndSaysSo)
{
    const std::string whole = kHead + kB1 + "H1 1 1 1 200\r\nH1 1 2 1 300\r\nH1 1 3 1 400\r\n$ENDPROGRAM\r\n";
    ASSERT_TRUE(ui::WriteFile("runoffcut.dat", whole.substr(0, whole.find("H1 1 3"))));
    Import("runoffcut.dat");
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    EXPECT_EQ(std::string(kQuestion) + "[Import] The deck ends before $ENDPROGRAM; it may be incomplete.\n",
              BoxTexts(boxes));
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ("The deck ends before $ENDPROGRAM; it may be incomplete.", boxes[1].text);
    EXPECT_EQ("Bad deck", Get(1, 1));
    EXPECT_EQ("2", Get(12, 1));
    EXPECT_EQ("300", Cell(13, 4, 2));
    EXPECT_EQ(1, screen);
    ASSERT_TRUE(hDlgSCREEN != 0);
    EXPECT_EQ(hWndMain, GetParent(hDlgSCREEN));

    // The whole deck: no word.
    ASSERT_TRUE(ui::WriteFile("runoffwhole.dat", whole));
    Import("runoffwhole.dat");
    EXPECT_EQ(kQuestion, BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ("3", Get(12, 1));
}

// A deck with more rows of a kind than the screens hold is refused, and the
// box says which kind; the rows stored are the ones the screens hold.
TEST_F(EditaImport, ADeckBeyondTheScreensIsRefused)
{
    auto cards = [](const char *key, auto field) {
        std::string deck;
        for (int i = 1; i <= 101; i++)
            deck += std::string(key) + " " + field(i) + "\r\n";
        return deck;
    };
    auto fields = [](const char *first, auto field) {
        std::string card = first;
        for (int i = 1; i <= 101; i++)
            card += " " + field(i);
        return card + "\r\n";
    };
    auto number = [](int i) { return std::to_string(i); };
    const struct {
        std::string cards;
        const char *message;
    } cases[] = {
        {cards("G1", [](int i) { return std::to_string(i) + " 0 1"; }), "The deck holds more than 100 channels"},
        {cards("H1", [](int i) { return "1 " + std::to_string(i) + " 1"; }),
         "The deck holds more than 100 subcatchments"},
        {cards("J2", [](int i) { return "'LU" + std::to_string(i) + "' 0 0"; }), "The deck holds more than 100 land uses"},
        {cards("J3", [](int i) { return "'Q" + std::to_string(i) + "' 'mg/l' 0"; }),
         "The deck holds more than 100 constituents"},
        {cards("J4", [](int) { return std::string("1 1 0.5"); }), "The deck holds more than 100 constituent fractions"},
        {fields("M2 101", [](int) { return std::string("910514 910515"); }), "The deck holds more than 100 print periods"},
        {fields("M3", number), "The deck holds more than 100 channels or inlets for printing inflows"},
        {fields("M3", [](int i) { return "-" + std::to_string(i); }),
         "The deck holds more than 100 channels or inlets for printing outflows"},
        {fields("M4 101", number), "The deck holds more than 100 channels for printing depths"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        std::string file = "beyond" + std::to_string(++n) + ".dat";
        ASSERT_TRUE(ui::WriteFile(file, kHead + kB1 + c.cards + "$ENDPROGRAM\r\n"));
        Import(file);
        std::vector<ui::Box> boxes = ui::TakeBoxes();
        ASSERT_EQ(2u, boxes.size()) << BoxTexts(boxes);
        EXPECT_EQ("Error", boxes[1].caption);
        EXPECT_EQ(std::string(c.message) + ", Import process is not completed.", boxes[1].text);
        if (c.cards[0] == 'H') {
            EXPECT_EQ("100", Get(12, 1));
            EXPECT_EQ(100, SI[13].nrows);
            EXPECT_EQ("100", Cell(13, 2, 100));
        }
    }
}

// The folder the Import and Delete dialogs list is read whole where it
// matters: a path longer than its line is shortened in the middle, so the
// line still ends with the folder's own name.
TEST_F(EditaImport, TheDialogsShowTheFolderTheyList)
{
    const std::string folder = "Storm runs of the summer of 1991";
    std::string dir = ui::WorkDir() + "\\" + folder;
    CreateDirectoryA(dir.c_str(), 0);
    ASSERT_TRUE(SetCurrentDirectoryA(dir.c_str()));
    for (int command : {IDM_IMPORT_RUNOFF, IDM_DELETE}) {
        SCOPED_TRACE(command);
        std::string text, shown;
        ui::OnDialog([&](HWND dlg) {
            HWND line = GetDlgItem(dlg, stc1);
            text = ui::Text(line);
            std::vector<char> buf(text.begin(), text.end());
            buf.resize(text.size() + 8, 0);
            RECT r;
            GetClientRect(line, &r);
            HDC dc = GetDC(line);
            HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(line, WM_GETFONT, 0, 0));
            SIZE ext;
            GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &ext);
            LONG style = GetWindowLongA(line, GWL_STYLE);
            if (ext.cx <= r.right) {
                shown = text;
            } else if ((style & SS_ELLIPSISMASK) == SS_PATHELLIPSIS) {
                DrawTextA(dc, buf.data(), -1, &r, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_MODIFYSTRING | DT_CALCRECT);
                shown = buf.data();
            } else {
                // Drawn as it is and cut at the right edge.
                int fit = 0;
                GetTextExtentExPointA(dc, text.c_str(), (int)text.size(), r.right, &fit, 0, &ext);
                shown = text.substr(0, fit);
            }
            SelectObject(dc, old);
            ReleaseDC(line, dc);
            PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
        });
        ui::Command(command);
        ui::Pump(5);
        ui::OnDialog(nullptr);
        ui::TakeBoxes();
        std::string want = folder;
        for (char &ch : want)
            ch = (char)tolower((unsigned char)ch);
        std::string lower = text;
        for (char &ch : lower)
            ch = (char)tolower((unsigned char)ch);
        EXPECT_NE(std::string::npos, lower.find(want)) << text;
        ASSERT_GE(shown.size(), want.size()) << shown;
        std::string end = shown.substr(shown.size() - want.size());
        for (char &ch : end)
            ch = (char)tolower((unsigned char)ch);
        EXPECT_EQ(want, end) << "the line shows \"" << shown << "\" of " << text;
    }
    SetCurrentDirectoryA(ui::WorkDir().c_str());
}

}  // namespace
