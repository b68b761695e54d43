// CALBA through its real screens: only the hydrograph and the pollutograph
// of one inlet and one pollutant, the observed values grid with the
// interface file's pollutants and its row checks, with a picture of the
// first screen and of the grid.
#include "../PLOTA/plota_ui.h"

#include "array.h"
#include "menus.h"
#include "plotstate.h"

using plota::Ctl;
using plota::Enabled;
using plota::Items;
using Strings = std::vector<std::string>;

namespace {

// Ends the expected text of each refused check; the last newline is the one BoxTexts puts after
// every box.
const std::string kFix = "\nDo you want to correct the error?\n";

// The program is started once for the suite, so its globals (screen, SI, failedcheck) outlive a
// test; SetUp calls Fresh before each one for that reason.
class CalbaScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const char *f : {"EDITA001.INT", "EDITA002.INT", "EDITA001.inp"})
            ASSERT_TRUE(plota::CopySample("CALBA", f)) << f;
        ui::Start();
    }
    void SetUp() override
    {
        ASSERT_TRUE(hWndMain != 0);
        plota::Fresh("CALBA.DF");
    }
    // The handle returned is that of screen 1 only: once Next has moved on, the window must be
    // read again from hDlgSCREEN.
    static HWND WithFile(const char *name)
    {
        HWND dlg = ui::OpenScreen(1);
        ui::PickItem(dlg, Ctl(dlg, 1, 2), name);
        return dlg;
    }
    // Yes to the correction question keeps the screen with the error open. failedcheck is cleared
    // so that one refused check does not carry over into the next call; an empty result means that
    // no box was shown.
    static std::string Next()
    {
        ui::AnswerBoxes({IDYES});
        ui::Command(IDM_NEXT);
        ui::AnswerBoxes({});
        failedcheck = 0;
        return ui::BoxTexts(ui::TakeBoxes());
    }
    // Fills row r of screen 3 from column 1 on, straight into the stored values and not through
    // the edit line. An empty string leaves its cell blank, and columns past the end of cells keep
    // what they had.
    static void Row(int r, const Strings &cells)
    {
        for (size_t c = 0; c < cells.size(); c++) {
            char v[256];
            snprintf(v, sizeof v, "%s", cells[c].c_str());
            SetArrayField(3, (int)c + 1, 1, r, v);
        }
    }
};

// As in PLOTA, with the observed points' range.
TEST_F(CalbaScreens, EveryCheckHasItsMessage)
{
    ui::ExpectMessageTexts(plota::kRuleMessages, {});
}

TEST_F(CalbaScreens, OnlyTheHydrographAndThePollutographAreOffered)
{
    EXPECT_EQ(ui::Text(hWndMain), "QUELM RUNOFF CALIBRATION (CALBA001.INP)");
    EXPECT_EQ(ui::Text(GetDlgItem(hWndMain, 3000)), "Tables");
    EXPECT_EQ(ui::Text(GetDlgItem(hWndMain, 3020)), "Graphics");
    EXPECT_FALSE(GetDlgItem(hWndMain, 3010));
    EXPECT_EQ(ui::MenuText(GetMenu(hWndMain)), plota::kMenu);
    HWND dlg = WithFile("EDITA001.INT");
    ui::ExpectFormMatchesDefinitions(dlg, 1);
    EXPECT_TRUE(Enabled(dlg, 1, 4));
    EXPECT_TRUE(Enabled(dlg, 1, 5));
    for (int f = 6; f <= 9; f++)
        EXPECT_FALSE(Enabled(dlg, 1, f)) << f;
    EXPECT_EQ(ui::Text(Ctl(dlg, 1, 20)), "10");
    plota::Type(dlg, Ctl(dlg, 1, 1), "Observed flow at inlet 10");
    plota::Choose(dlg, Ctl(dlg, 1, 10), {0});
    plota::Shot("calba_screen1");
    // A file without pollutants: the hydrograph alone.
    ui::PickItem(dlg, Ctl(dlg, 1, 2), "EDITA002.INT");
    EXPECT_TRUE(Enabled(dlg, 1, 4));
    for (int f = 5; f <= 9; f++)
        EXPECT_FALSE(Enabled(dlg, 1, f)) << f;
    // One inlet only.
    plota::Choose(dlg, Ctl(dlg, 1, 10), {0, 1});
    EXPECT_EQ(Next(), "[Error] Only one inlet can be selected with the observed option." + kFix);
    EXPECT_EQ(screen, 1);
}

TEST_F(CalbaScreens, TheObservedGrid)
{
    HWND dlg = WithFile("EDITA001.INT");
    // The pollutograph is what brings screen 2, the choice of pollutant, after screen 1.
    ui::Click(Ctl(dlg, 1, 5));
    plota::Choose(dlg, Ctl(dlg, 1, 10), {0});
    plota::Type(dlg, Ctl(dlg, 1, 20), "3");
    EXPECT_EQ(Next(), "");
    ASSERT_EQ(screen, 2);
    dlg = hDlgSCREEN;
    ui::ExpectFormMatchesDefinitions(dlg, 2);
    EXPECT_EQ(Items(Ctl(dlg, 2, 1)), (Strings{"TSS", "LEAD", "FECAL"}));
    plota::Choose(dlg, Ctl(dlg, 2, 1), {0, 1});
    EXPECT_EQ(Next(), "[Error] Only one pollutant can be selected with the observed option." + kFix);
    plota::Choose(dlg, Ctl(dlg, 2, 1), {0});
    EXPECT_EQ(Next(), "");

    // The grid: its rows from field 20, the file's pollutants as columns.
    ASSERT_EQ(screen, 3);
    EXPECT_EQ(SI[3].nrows, 3);
    EXPECT_STREQ(MemText(SI[3].CI[6].label), "Flow\n(ft3/s)");
    EXPECT_STREQ(MemText(SI[3].CI[7].label), "TSS\n(mg/l)");
    EXPECT_STREQ(MemText(SI[3].CI[8].label), "LEAD\n(ug/l)");
    EXPECT_STREQ(MemText(SI[3].CI[9].label), "FECAL\n(MPN/l)");
    // Flow is column 6 and the file has three pollutants, so columns 7 to 9 are open and 10 to 16
    // grayed.
    for (int c = 7; c <= 16; c++)
        EXPECT_EQ(SI[3].CI[c].grayed != 0, c > 9) << c;

    // A first row left blank; a second row without its flow.
    EXPECT_EQ(Next(), "[Error] You must enter a value for this field." + kFix);
    // Pending messages must run before the current cell is read, as the move to the faulty cell
    // may still be queued.
    ui::Pump();
    EXPECT_EQ(GridCurCol(), 1);
    EXPECT_EQ(GridCurRow(), 1);
    // Year, month, day, hour, minute, flow and TSS. LEAD and FECAL stay blank without an error,
    // since only TSS was chosen.
    Row(1, {"91", "5", "14", "11", "0", "4.1", "150"});
    Row(2, {"91", "5", "14", "12", "0", "", "120"});
    EXPECT_EQ(Next(), "[Error] You must enter a value for this field." + kFix);
    ui::Pump();
    // Row 1 has passed; the check stops at column 6 of row 2, so flow is required even for a
    // pollutograph.
    EXPECT_EQ(GridCurCol(), 6);
    EXPECT_EQ(GridCurRow(), 2);
    Row(2, {"91", "5", "14", "12", "0", "11.8", "120"});
    // Row changed the values behind the window, so the grid is repainted for the picture.
    InvalidateRect(hDlgSCREEN, 0, TRUE);
    plota::Shot("calba_grid");
    // The third row blank ends the rows.
    EXPECT_EQ(Next(), "[END OF INPUT] End of QUELM RUNOFF CALIBRATION input screens!\n"
                      "Press Run to execute the input values, if desired.\n");
    // Counts the rows filled in, 2, and not the 3 that field 20 gave the grid.
    EXPECT_EQ(observe_nrows, 2);
}

}  // namespace
