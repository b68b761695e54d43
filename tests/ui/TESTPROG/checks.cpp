// The field and screen checks and their reports: message texts and
// captions, the answers, failedcheck, the repeated groups and the batch
// run's error log.
#include "forms_fixture.h"

using namespace forms;

namespace {

using Lines = std::vector<std::string>;

class CheckTest : public FormTest {};

TEST_F(CheckTest, FieldCheckTable)
{
    struct F {
        int s, c;
        const char *value;
        int id;
    };
    const F cases[] = {
        {1, 1, "50", 0},
        {1, 1, "0", 0},
        {1, 1, "100", 0},
        {1, 1, "100.5", 101},
        {1, 1, "", 0},          // empty converts to 0, inside 0..100
        // A bad real or integer character has its message, whatever the
        // number it begins with.
        {1, 1, "-500x", 1},
        {1, 1, "50x", 1},
        {1, 1, "12de", 1},
        {1, 2, " -5", 2},
        {1, 2, "0", 102},
        {1, 2, "10", 0},
        // A bad date character has no message either: the date check decides.
        {1, 3, "1/1/1993", 103},
        {1, 3, "2/29/93", 0},
        {1, 3, "2/30/93", 103},
        {1, 3, "", 0},
        {1, 4, "any 1 2 text", 0},
        // min 10 > max -5: -5 to 10 without 0
        {1, 14, "-5", 0},
        {1, 14, "2.5", 0},
        {1, 14, "10", 0},
        {1, 14, "0", 114},
        {1, 14, "0.0", 114},
        {1, 14, "", 114},
        {1, 14, "-6", 114},
        {1, 14, "11", 114},
        {2, 2, "99", 202},      // an id without a text is still returned
        {1, 0, "5", 0},         // no such field
        {1, 40, "5", 0},
    };
    for (const F &f : cases) {
        char v[256];
        snprintf(v, sizeof v, "%s", f.value);
        EXPECT_EQ(f.id, RangeCheckField(0, f.s, f.c, 1, v)) << f.s << "." << f.c << " \"" << f.value << "\"";
    }
    EXPECT_TRUE(ui::TakeBoxes().empty());
}

TEST_F(CheckTest, CharacterErrorsOnTheOpenScreen)
{
    // On a real screen: a bad character is reported at its field by its own
    // message; a date character, whose message no program has, does not let
    // the value pass either: the date check decides.
    struct C {
        int c;
        const char *text;
        const char *message;
    };
    const C cases[] = {
        {1, "-500x", "Invalid real number input"},
        {3, "1/1/1993", "Start date must be a date mm/dd/yy"},
        {2, " -5", "Invalid integer number input"},
    };
    for (const C &k : cases) {
        FreshStore();
        HWND dlg = ui::OpenScreen(1);
        SetWindowTextA(ui::Control(dlg, 1, k.c), k.text);
        ui::TakeBoxes();
        ui::AnswerBoxes({IDYES});
        SendMessageA(dlg, WM_CLOSE, 0, 0);
        auto boxes = ui::TakeBoxes();
        ASSERT_EQ(1u, boxes.size()) << k.text;
        EXPECT_EQ(std::string(k.message) + "\nDo you want to correct the error?", boxes[0].text);
        EXPECT_EQ(2, failedcheck);
        EXPECT_TRUE(IsWindow(dlg));
        ui::Pump();
        EXPECT_EQ(ui::Control(dlg, 1, k.c), GetFocus()) << k.text;
        failedcheck = 0;
    }
}

TEST_F(CheckTest, ScreenCheckReportsTheFirstFailure)
{
    Store(2, 1, "50");           // rate 1..10: fails
    Store(2, 2, "99");           // no message text: passes
    int control = -1, row = -1;
    EXPECT_EQ(1, RangeCheckScreen(hWndMain, 2, 0, &control, &row));
    EXPECT_EQ(2, failedcheck);
    EXPECT_EQ(1, control);
    EXPECT_EQ(1, row);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Error", boxes[0].caption);
    EXPECT_EQ("Rate must lie between 1 and 10", boxes[0].text);
    // Stopped at the first failure.
    EXPECT_EQ((Lines{"CheckField(2,1,1,50)"}), HookLines("CheckField("));

    // A field whose message has no text passes; grayed fields are skipped.
    ClearHookLog();
    SI[2].CI[1].grayed = 1;
    EXPECT_EQ(0, RangeCheckScreen(hWndMain, 2, 0, &control, &row));
    EXPECT_EQ(0, failedcheck);
    EXPECT_EQ(0, control);
    EXPECT_TRUE(ui::TakeBoxes().empty());
    EXPECT_EQ((Lines{"CheckField(2,2,1,99)", "CheckField(2,3,1,12/31/99)", "CheckField(2,4,1,F)"}),
              HookLines("CheckField("));

    // A screen out of the sequence is not checked.
    SI[2].CI[1].grayed = 0;
    SI[2].display = 0;
    ClearHookLog();
    EXPECT_EQ(0, RangeCheckScreen(hWndMain, 2, 0, &control, &row));
    EXPECT_TRUE(HookLines("CheckField(").empty());
    EXPECT_TRUE(ui::TakeBoxes().empty());
}

TEST_F(CheckTest, AnswersAndCaptions)
{
    Store(2, 1, "50");
    int control = 0, row = 0;
    ui::AnswerBoxes({IDNO});
    EXPECT_EQ(1, RangeCheckScreen(hWndMain, 2, 1, &control, &row));
    EXPECT_EQ(0, failedcheck);  // accepted
    EXPECT_EQ(0, control);
    EXPECT_EQ(0, row);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Rate must lie between 1 and 10\nDo you want to correct the error?", boxes[0].text);

    ui::AnswerBoxes({IDYES});
    EXPECT_EQ(1, RangeCheckScreen(hWndMain, 2, 1, &control, &row));
    EXPECT_EQ(2, failedcheck);
    EXPECT_EQ(1, control);
    ui::TakeBoxes();

    EXPECT_EQ(2, DisplayResError(hWndMain, 201, -1));
    boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Warning", boxes[0].caption);
    EXPECT_EQ("Rate must lie between 1 and 10", boxes[0].text);
    EXPECT_EQ(1, DisplayResError(hWndMain, 202, 1));  // no such text: nothing shown
    EXPECT_EQ(1, DisplayResError(hWndMain, 0, 1));
    EXPECT_TRUE(ui::TakeBoxes().empty());

    ui::AnswerBoxes({IDYES, IDNO});
    EXPECT_EQ(1, DisplayError(hWndMain, "Question?", 1));
    EXPECT_EQ(0, DisplayError(hWndMain, "Question?", 1));
    EXPECT_EQ(1, DisplayError(hWndMain, "Stop", 0));
    boxes = ui::TakeBoxes();
    ASSERT_EQ(3u, boxes.size());
    EXPECT_EQ("Error", boxes[2].caption);

    // HandleError: id 0 is an error without a message; an id without a
    // text leaves failedcheck at 1.
    control = 3;
    row = 1;
    HandleError(hWndMain, 2, 0, 0, 1, &control, &row);
    EXPECT_EQ(2, failedcheck);
    EXPECT_EQ(3, control);
    HandleError(hWndMain, 2, 202, 0, 1, &control, &row);
    EXPECT_EQ(1, failedcheck);
    EXPECT_EQ(0, control);
    EXPECT_TRUE(ui::TakeBoxes().empty());
    failedcheck = 0;
}

TEST_F(CheckTest, MessagesHoldAtMost200Characters)
{
    // String 299 holds 230 characters: the box and the log get the first 200.
    std::string text = "A message longer than the two hundred characters that a message may hold: ";
    while (text.size() < 200)
        text += std::to_string((text.size() - 74) % 10);
    ASSERT_EQ(200u, text.size());
    ui::AnswerBoxes({IDNO});
    EXPECT_EQ(0, DisplayResError(hWndMain, 299, 1));
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(text + "\nDo you want to correct the error?", boxes[0].text);

    DeleteFileA("errlog.log");
    batchrun = 1;
    snprintf(inputfilename, sizeof inputfilename, "%s", "TEST001.INP");
    ErrLogUnderInput(1);
    EXPECT_EQ(2, DisplayResError(hWndMain, 299, 1));
    batchrun = 0;
    ErrLogUnderInput(0);
    EXPECT_EQ("*** TEST001.INP ***\r\n" + text + "\r\n", ui::ReadFile("errlog.log"));
    EXPECT_TRUE(ui::TakeBoxes().empty());
}

TEST_F(CheckTest, RepeatedGroupInstances)
{
    // Screens 2 and 3 as a repeated group with three instances.
    SI[3].jump = 2;
    SI[3].jumpmax = 3;
    for (int k = 1; k <= 3; k++) {
        Store(2, 1, "5", k);
        Store(2, 2, "1", k);
        Store(2, 3, "", k);
        Store(2, 4, "F", k);
        Store(3, 1, "n", k);
        Store(3, 2, "", k);
        Store(3, 3, "1", k);
    }
    Store(2, 1, "50", 3);  // instance 3 fails
    Store(2, 4, "T", 2);   // instance 2 grays the rate
    int control = 0, row = 0;
    ClearHookLog();
    EXPECT_EQ(1, RangeCheckScreen(hWndMain, 2, 0, &control, &row));
    EXPECT_EQ(2, failedcheck);
    EXPECT_EQ(1, control);
    // The failing instance is shown on every screen of the group.
    EXPECT_EQ(3, SI[2].curinst);
    EXPECT_EQ(3, SI[3].curinst);
    // Before each instance the group is regrayed with it (window 0), and
    // once more afterwards with the instance now shown.
    Lines gray = HookLines("Gray_Display(2,4,");
    EXPECT_EQ((Lines{"Gray_Display(2,4,1,F)", "Gray_Display(2,4,2,T)", "Gray_Display(2,4,3,F)",
                     "Gray_Display(2,4,3,F)"}),
              gray);
    EXPECT_EQ(4u, HookLines("Gray_Display(3,1,").size());
    for (size_t i = 0; i < hooklog.size(); i++) {
        if (hooklog[i].compare(0, 13, "Gray_Display(") == 0) {
            EXPECT_EQ(0, (intptr_t)hookwindows[i]) << hooklog[i];
        }
    }
    // Instance 2 was checked with its rate grayed.
    EXPECT_TRUE(HookLines("CheckField(2,1,2,").empty());
    EXPECT_EQ(1u, HookLines("CheckField(2,1,3,50)").size());
    EXPECT_EQ(0, SI[2].CI[1].grayed);  // as instance 3 wants it
    ui::TakeBoxes();
    failedcheck = 0;
}

TEST_F(CheckTest, OpenScreenChecksItsControlsAndCurrentInstance)
{
    SI[2].totalinst = 2;
    Store(2, 1, "50", 2);  // a bad instance that is not the one shown
    HWND dlg = ui::OpenScreen(2);
    ui::TypeInto(ui::Control(dlg, 2, 1), "0");
    int control = 0, row = 0;
    ClearHookLog();
    ui::AnswerBoxes({IDYES});
    EXPECT_EQ(1, RangeCheckScreen(dlg, 2, 1, &control, &row));
    EXPECT_EQ((Lines{"CheckField(2,1,1,0)"}), HookLines("CheckField("));
    // No regraying of other instances (the dialog's own focus changes gray).
    for (size_t i = 0; i < hooklog.size(); i++) {
        if (hooklog[i].compare(0, 13, "Gray_Display(") == 0) {
            EXPECT_EQ(dlg, hookwindows[i]) << hooklog[i];
        }
    }
    EXPECT_EQ(1, SI[2].curinst);
    ui::Pump();
    EXPECT_EQ(ui::Control(dlg, 2, 1), GetFocus());
    ui::TakeBoxes();
    failedcheck = 0;
}

TEST_F(CheckTest, GridScreensAreCheckedRowByRow)
{
    // Screen 8 of the test program is a grid of 5 columns, the first grayed.
    ASSERT_EQ(0, SI[8].screentype);
    ASSERT_EQ(1, SI[8].CI[1].grayed);
    short rows = SI[8].nrows;
    SI[8].nrows = 3;
    StoreRow(8, 2, 2, "150");  // out of 0..100, but 802 has no text
    int control = 0, row = 0;
    EXPECT_EQ(0, RangeCheckScreen(hWndMain, 8, 0, &control, &row));
    EXPECT_EQ(0, failedcheck);
    EXPECT_TRUE(ui::TakeBoxes().empty());
    EXPECT_TRUE(HookLines("CheckField(8,1,").empty());
    EXPECT_EQ(1u, HookLines("CheckField(8,2,1,150)").size());
    for (int c = 2; c <= 5; c++)
        EXPECT_EQ(3u, HookLines("CheckField(8," + std::to_string(c) + ",1,").size()) << c;
    SI[8].nrows = rows;
}

TEST_F(CheckTest, BatchRunLogsInsteadOfBoxes)
{
    // Before the batch run names its input, under the program's name.
    DeleteFileA("errlog.log");
    batchrun = 1;
    snprintf(inputfilename, sizeof inputfilename, "%s", "TEST001.INP");
    DisplayError(hWndMain, "At start-up", 0);
    EXPECT_EQ("*** TESTPROG ***\r\nAt start-up\r\n", ui::ReadFile("errlog.log"));
    DeleteFileA("errlog.log");
    ErrLogUnderInput(1);
    Store(2, 1, "50");
    int control = 0, row = 0;
    EXPECT_EQ(1, RangeCheckScreen(hWndMain, 2, 1, &control, &row));
    EXPECT_EQ(2, failedcheck);
    EXPECT_EQ(1, control);
    const std::string one = "*** TEST001.INP ***\r\nRate must lie between 1 and 10\r\n";
    EXPECT_EQ(one, ui::ReadFile("errlog.log"));
    // Every message appends; earlier lines stay.
    failedcheck = 0;
    RangeCheckScreen(hWndMain, 2, 0, &control, &row);
    DisplayFirstScreenMsg(hWndMain);
    DisplayError(hWndMain, "Two\nlines", 1);
    EXPECT_EQ(one + one + "*** TEST001.INP ***\r\nFirst Input Screen, Back not allowed!\r\n" +
                  "*** TEST001.INP ***\r\nTwo\r\nlines\r\n",
              ui::ReadFile("errlog.log"));
    EXPECT_TRUE(ui::TakeBoxes().empty());
    batchrun = 0;
    ErrLogUnderInput(0);
    failedcheck = 0;
}

TEST_F(CheckTest, CheckScreenResultIsNotWhatKeepsTheScreenOpen)
{
    // A CheckScreen that fails without reporting does not keep the screen.
    onCheckScreen = [](HWND, int, int, int *, int *) { return 1; };
    HWND dlg = ui::OpenScreen(2);
    SendMessageA(dlg, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(dlg));
    // One that leaves failedcheck set does.
    onCheckScreen = [](HWND, int, int, int *, int *) {
        failedcheck = 2;
        return 0;
    };
    dlg = ui::OpenScreen(2);
    SendMessageA(dlg, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(dlg));
    failedcheck = 0;
    onCheckScreen = nullptr;
}

}  // namespace
