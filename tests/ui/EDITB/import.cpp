// Import > Transport file of EDITB through the real dialog: the deck's title
// while it is chosen, the question, a new input on the defaults with the
// deck's values and the graying that follows from them, and every message
// of a deck that cannot be imported, as the box shows it.
#include "screenops.h"

#include "editb_res.h"
#include "globals.h"
#include "menus.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// Import > Transport file with the deck's name typed into the dialog, OK,
// and the question answered; the description the dialog showed.
std::string Import(const std::string &file, UINT answer = IDYES, const char *picture = nullptr)
{
    return ui::ImportThroughDialog(IDM_IMPORT_TRANSPORT, file, answer, picture);
}

const char kQuestion[] = "[Import] Are you sure you want to exit the current input file?\n";
const std::string kHead = "QL 1 8 0\r\nQM 7 1 2 3 10 11 12 13\r\n@   8   'EDITA101.int'\r\n$TRANSPORT\r\n"
                          "A1 'Bad deck'\r\nA1 ''\r\n";
const std::string kB1 = "B1 24 0 0 0 0 1 0 4 900515 0 1\r\n";

class EditbImport : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(ui::CopyTestData("editb/EDITA101.int", "EDITA101.int"));
        ui::StartMaximized();
        ui::TakeBoxes();
    }
};

TEST_F(EditbImport, ANewInputWithTheDecksValues)
{
    ASSERT_TRUE(ui::WriteFile("editb1.dat",
                              "* three pollutants, dry-weather flow with two subareas\r\n"
                              "QL 1 8 0\r\nQM 7 1 2 3 10 11 12 13\r\n@   8   'EDITA101.int'\r\n$TRANSPORT\r\n"
                              "  a1   'Imported from a deck'  \r\nA1 ''\r\n"
                              "B1 96 0 0 0 0 1 3 4 950704 0 2\r\nB3 0 0 1 0\r\n"
                              "E1 10 0 0 0 19\r\nE1 20 0 0 0 19\r\nE1 100 10 20 0 1 500 2 0.005 0.013 0 1 0\r\n"
                              "F1 3 ' ' ' ' 0 0 1\r\nF1 2 ' ' ' ' 0 0 1\r\nF1 1 ' ' ' ' 0 0 1\r\n"
                              "N1 2 1 1 1 0 0 0\r\nP1 1 1 1 1\r\nQ1 1 30 1 1 0 0\r\nQ1 2 31 3 1 0 0\r\n"
                              "$ENDPROGRAM\r\n"));
    // No: the input stays as it was.
    std::string name = inputfilename;
    std::string title = ui::Stored(1, 1);
    int before = changed;
    Import("editb1.dat", IDNO);
    EXPECT_EQ(kQuestion, ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ(name, std::string(inputfilename));
    EXPECT_EQ(title, ui::Stored(1, 1));
    EXPECT_EQ(before, changed);

    // Yes: a new input under the next free name with the deck's values, and
    // the screens grayed and counted from them.
    std::string desc = Import("editb1.dat", IDYES, "editb_import_dialog");
    EXPECT_EQ("'Imported from a deck'", desc);
    EXPECT_EQ(kQuestion, ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ("EDITB001.INP", std::string(inputfilename));
    EXPECT_EQ(std::string(programtitle) + " (EDITB001.INP)", ui::Text(hWndMain));
    EXPECT_EQ(1, changed);
    EXPECT_EQ(1, screen);
    EXPECT_EQ("Imported from a deck", ui::Stored(1, 1));
    EXPECT_EQ("EDITA101.int", ui::Stored(1, 2));
    EXPECT_EQ("07/04/95", ui::Stored(1, 6));
    EXPECT_EQ((std::vector<std::string>{"COLI", "BOD", "SS"}),
              (std::vector<std::string>{ui::Stored(4, 1, 1), ui::Stored(4, 1, 2), ui::Stored(4, 1, 3)}));
    EXPECT_EQ(1, SI[4].display);
    EXPECT_EQ(3, SI[4].nrows);
    EXPECT_EQ(0, SI[2].CI[7].grayed);
    EXPECT_EQ(0, SI[5].display);  // no infiltration
    for (int s : {7, 8, 9, 10, 11, 12})
        EXPECT_EQ(1, SI[s].display) << s;
    EXPECT_EQ(2, SI[12].nrows);
    EXPECT_EQ(1, SI[11].nrows);
    EXPECT_EQ("Commercial", ui::Stored(12, 3, 2));
    EXPECT_EQ("", ui::Stored(3, 1, 4)) << "the defaults' elements are gone";
    ui::MainWindowShot("editb_after_import");
    ui::OpenScreen(4);
    ui::MainWindowShot("editb_after_import_pollutants");
    ui::CloseScreen();
}

// The dialog opens with the keys going to the file name: a name typed and
// Enter import the deck.
TEST_F(EditbImport, TheNameTypedAsTheDialogOpensIsImported)
{
    ASSERT_TRUE(ui::WriteFile("editb2.dat", kHead + kB1 + "$ENDPROGRAM\r\n"));
    HWND focus = 0, name = 0;
    ui::OnDialog([&](HWND dlg) {
        focus = GetFocus();
        name = GetDlgItem(dlg, edt1);
        for (char c : std::string("editb2.dat"))
            PostMessageA(focus, WM_CHAR, (WPARAM)(unsigned char)c, 1);
        PostMessageA(focus, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageA(focus, WM_KEYUP, VK_RETURN, 0xC0000001);
        // Should the keys have gone elsewhere, the dialog still closes.
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_IMPORT_TRANSPORT);
    ui::Pump(5);
    ui::OnDialog(nullptr);
    ui::AnswerBoxes({});
    EXPECT_EQ(name, focus) << "the keys do not go to the file name";
    EXPECT_EQ(kQuestion, ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ("Bad deck", ui::Stored(1, 1));
}

// A deck that ends before "$ENDPROGRAM" (cut short on a disk or in a copy)
// imports what it holds and then says so, also after the note of skipped
// user-defined pipes.
TEST_F(EditbImport, ADeckCutShortImportsWhatItHoldsAndSaysSo)
{
    const char kCut[] = "[Import] The deck ends before $ENDPROGRAM; it may be incomplete.\n";
    const std::string e1 = "E1 10 0 0 0 19\r\nE1 20 0 0 0 19\r\n";
    ASSERT_TRUE(ui::WriteFile("editbcut.dat", kHead + kB1 + e1));
    Import("editbcut.dat");
    std::vector<ui::Box> boxes = ui::TakeBoxes();
    EXPECT_EQ(std::string(kQuestion) + kCut, ui::BoxTexts(boxes));
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ("The deck ends before $ENDPROGRAM; it may be incomplete.", boxes[1].text);
    EXPECT_EQ("Bad deck", ui::Stored(1, 1));
    EXPECT_EQ("20", ui::Stored(3, 1, 2));
    EXPECT_EQ(1, screen);
    ASSERT_TRUE(hDlgSCREEN != 0);

    ASSERT_TRUE(ui::WriteFile("editbcutpipe.dat", kHead + kB1 + "C1 0 0\r\nD1 1\r\n" + e1));
    Import("editbcutpipe.dat");
    EXPECT_EQ(std::string(kQuestion) +
                  "[Error] Couldn't import user-defined pipe, Import process was not completed.\n" + kCut,
              ui::BoxTexts(ui::TakeBoxes()));

    // The whole deck: no word.
    ASSERT_TRUE(ui::WriteFile("editbwhole.dat", kHead + kB1 + e1 + "$ENDPROGRAM\r\n"));
    Import("editbwhole.dat");
    EXPECT_EQ(kQuestion, ui::BoxTexts(ui::TakeBoxes()));
}

TEST_F(EditbImport, EveryMessageOfADeckThatCannotBeImported)
{
    const struct {
        std::string deck;
        const char *message;
    } cases[] = {
        {kHead + kB1 + "E1 10 0 0 0 19\r\nC1 0 0\r\n", "Data cards in wrong order"},
        {kHead + "E1 10 0 0 0 19\r\n", "B1 line missing"},
        {"QL 1 8 0\r\n$ANUM\r\n", "Alphanumeric label is not supported"},
        {"QL 1 8 0\r\n@ 8 'EDITA101.int'\r\n$TRANSPORT\r\nA1 'Bad deck'\r\nB1 0 0\r\n", "Second A1 line missing"},
        {"QL 1 8 0\r\n@ 8 'EDITA404.int'\r\n$TRANSPORT\r\n", "Runoff interface file is not found"},
        {"QL 1 8 9\r\n@   9   'RUN7.int'\r\n$TRANSPORT\r\nA1 'Bad deck'\r\n", "Runoff interface file is not found"},
        {"QL 1 0 8\r\nQM 1 20\r\n$RUNOFF\r\nA1 'Bad deck'\r\n", "Not a transport deck ($TRANSPORT line missing)"},
        {kHead + kB1 + "X1 1\r\n", "Unexpected X1 data group"},
        {kHead + kB1 + "C1 0 0\r\nD1 1\r\nE1 10 0 0 0 17\r\n$ENDPROGRAM\r\n", "Couldn't import user-defined pipe"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        ui::ExpectImportError(IDM_IMPORT_TRANSPORT, "bad" + std::to_string(++n) + ".dat", c.deck,
                              std::string(c.message) + ", Import process was not completed.");
    }
    // What came before the error stays: the title of the last deck.
    EXPECT_EQ("Bad deck", ui::Stored(1, 1));
}

}  // namespace
