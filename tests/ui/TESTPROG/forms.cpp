// Form screens driven as a user works them: the opening, every control
// kind's notifications and values, Restore, closing with and without a
// check, the pass counter and the focus requests.
#include "forms_fixture.h"

#include "femsgs.h"

using namespace forms;

namespace {

using Lines = std::vector<std::string>;

TEST_F(FormTest, OpeningShowsTheStoredValuesInHookOrder)
{
    HWND dlg = ui::OpenScreen(1);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(hDlgSCREEN, dlg);
    // BeforeInitScreen first, InitializeScreen last, no graying in between.
    ASSERT_FALSE(hooklog.empty());
    EXPECT_EQ("BeforeInitScreen(1)", hooklog.front());
    EXPECT_EQ("InitializeScreen(1)", hooklog.back());
    EXPECT_EQ(2u, hooklog.size()) << ::testing::PrintToString(hooklog);
    EXPECT_EQ(dlg, hookwindows.front());

    EXPECT_EQ("10", ui::Text(dlg, 1001));
    EXPECT_EQ("3", ui::Text(dlg, 1002));
    EXPECT_EQ("01/15/93", ui::Text(dlg, 1003));
    EXPECT_EQ("Sample", ui::Text(dlg, 1004));
    EXPECT_EQ("Beta", Shown(dlg, 1, 5));     // owner-drawn, selected after the posted request
    EXPECT_EQ("Horton", Shown(dlg, 1, 6));
    EXPECT_TRUE(Checked(dlg, 1, 7));
    EXPECT_TRUE(Checked(dlg, 1, 9));
    EXPECT_FALSE(Checked(dlg, 1, 10));
    EXPECT_EQ((Lines{"North", "East"}), ui::ListItems(ui::Control(dlg, 1, 12), false, true));
    EXPECT_EQ(2, SI[1].nrows);
    EXPECT_EQ("2.5", ui::Text(dlg, 1014));
    EXPECT_EQ("feet", Shown(dlg, 1, 15));
    // Kinds 5 and 8 show nothing and read "".
    EXPECT_EQ("", Shown(dlg, 1, 8));
    EXPECT_EQ("", Shown(dlg, 1, 13));
    // Text limits of the edit fields are their lengths.
    EXPECT_EQ(10, (int)SendMessageA(ui::Control(dlg, 1, 1), EM_GETLIMITTEXT, 0, 0));
    EXPECT_EQ(5, (int)SendMessageA(ui::Control(dlg, 1, 2), EM_GETLIMITTEXT, 0, 0));

    // Placed below the button bar over the main window's client area.
    RECT client, r;
    GetClientRect(hWndMain, &client);
    GetWindowRect(dlg, &r);
    MapWindowPoints(0, hWndMain, (POINT *)&r, 2);
    int y = 14 * HIWORD(GetDialogBaseUnits()) / 8;
    EXPECT_EQ(0, r.left);
    EXPECT_EQ(y, r.top);
    EXPECT_EQ(client.right, r.right - r.left);
    EXPECT_EQ(client.bottom - y, r.bottom - r.top);
    EXPECT_EQ(hWndMain, GetParent(dlg));
}

TEST_F(FormTest, GrayFlagsDecideTheControlsOnOpening)
{
    SI[1].CI[4].grayed = 1;
    HWND dlg = ui::OpenScreen(1);
    EXPECT_FALSE(IsWindowEnabled(ui::Control(dlg, 1, 4)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, 4)));  // its label
    EXPECT_TRUE(IsWindowEnabled(ui::Control(dlg, 1, 3)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, 3)));

    // Window 0: the flag alone; the control stays as it is.
    GrayField(0, 1, 3);
    EXPECT_EQ(1, SI[1].CI[3].grayed);
    EXPECT_TRUE(IsWindowEnabled(ui::Control(dlg, 1, 3)));
    UnGrayField(0, 1, 4);
    EXPECT_EQ(0, SI[1].CI[4].grayed);
    EXPECT_FALSE(IsWindowEnabled(ui::Control(dlg, 1, 4)));
    // With the window, the control and its label too.
    UnGrayField(dlg, 1, 4);
    EXPECT_TRUE(IsWindowEnabled(ui::Control(dlg, 1, 4)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, 4)));

    // A hook that grays on a change: screen 2's check box grays its rate.
    HWND dlg2 = ui::OpenScreen(2);
    ui::Click(ui::Control(dlg2, 2, 4));
    EXPECT_EQ(1, SI[2].CI[1].grayed);
    EXPECT_FALSE(IsWindowEnabled(ui::Control(dlg2, 2, 1)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg2, 1)));
    ui::Click(ui::Control(dlg2, 2, 4));
    EXPECT_EQ(0, SI[2].CI[1].grayed);
    EXPECT_TRUE(IsWindowEnabled(ui::Control(dlg2, 2, 1)));
}

TEST_F(FormTest, TypingChecksCharactersAndLeavingGrays)
{
    HWND dlg = ui::OpenScreen(1);
    HWND count = ui::Control(dlg, 1, 2);
    ui::TypeInto(count, "");
    ClearHookLog();
    ui::TypeInto(count, "7");
    EXPECT_EQ((Lines{"CheckChar(1,2,7)"}), hooklog);
    EXPECT_EQ(dlg, hookwindows[0]);
    EXPECT_EQ(102, curr_control);
    EXPECT_EQ(0, (int)SendMessageA(count, EM_GETMODIFY, 0, 0));  // the mark is cleared

    // A bad character: the field keeps the focus with that character
    // selected, so the next key replaces it.
    ClearHookLog();
    SendMessageA(count, WM_CHAR, 'x', 1);
    ui::Pump();
    EXPECT_EQ((Lines{"CheckChar(1,2,7x)"}), hooklog);
    EXPECT_EQ("7x", ui::Text(count));  // the text stays as typed
    EXPECT_EQ(count, GetFocus());
    SendMessageA(count, WM_CHAR, '5', 1);
    ui::Pump();
    EXPECT_EQ("75", ui::Text(count));

    // Leaving the field passes its text to Gray_Display.
    ClearHookLog();
    SetFocus(ui::Control(dlg, 1, 4));
    ui::Pump();
    EXPECT_EQ((Lines{"Gray_Display(1,2,1,75)"}), hooklog);
    EXPECT_EQ(dlg, hookwindows[0]);
    // Nothing is stored while the screen is open.
    EXPECT_EQ("3", Stored(1, 2));

    // A value that is set, not typed, is not checked.
    ClearHookLog();
    SetWindowTextA(count, "zz");
    ui::Pump();
    EXPECT_TRUE(HookLines("CheckChar(").empty());
}

TEST_F(FormTest, BadCharacterIsSelected)
{
    HWND dlg = ui::OpenScreen(1);
    HWND count = ui::Control(dlg, 1, 2);
    ui::TypeInto(count, "1-");  // a sign after the first character of an integer
    DWORD start = 9, end = 0;
    SendMessageA(count, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(1u, start);
    EXPECT_EQ(2u, end);
    EXPECT_EQ(count, GetFocus());
    // A date field: the third digit in a row.
    HWND date = ui::Control(dlg, 1, 3);
    ui::TypeInto(date, "1/1/199");
    SendMessageA(date, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(6u, start);
    EXPECT_EQ(7u, end);
    EXPECT_EQ(date, GetFocus());
}

TEST_F(FormTest, CheckBoxTogglesOnEveryNotification)
{
    HWND dlg = ui::OpenScreen(1);
    HWND box = ui::Control(dlg, 1, 7);
    ui::Click(box);
    EXPECT_FALSE(Checked(dlg, 1, 7));
    ui::Click(box);
    EXPECT_TRUE(Checked(dlg, 1, 7));
    ui::Click(box);
    EXPECT_EQ((Lines{"Gray_Display(1,7,1,F)", "Gray_Display(1,7,1,T)", "Gray_Display(1,7,1,F)"}),
              HookLines("Gray_Display(1,7,"));
    ui::CloseScreen();
    EXPECT_EQ("F", Stored(1, 7));
}

TEST_F(FormTest, RadioButtonsWithinTheirGroupBox)
{
    HWND dlg = ui::OpenScreen(1);
    ui::Click(ui::Control(dlg, 1, 10));
    EXPECT_FALSE(Checked(dlg, 1, 9));
    EXPECT_TRUE(Checked(dlg, 1, 10));
    EXPECT_FALSE(Checked(dlg, 1, 11));
    ui::Click(ui::Control(dlg, 1, 11));
    EXPECT_FALSE(Checked(dlg, 1, 10));
    EXPECT_TRUE(Checked(dlg, 1, 11));
    // Gray_Display for the clicked button alone.
    EXPECT_EQ((Lines{"Gray_Display(1,10,1,T)"}), HookLines("Gray_Display(1,10,"));
    EXPECT_EQ((Lines{"Gray_Display(1,11,1,T)"}), HookLines("Gray_Display(1,11,"));
    EXPECT_TRUE(HookLines("Gray_Display(1,9,").empty());

    // Without a group box in front, a click checks only that button.
    ui::Click(ui::Control(dlg, 1, 16));
    ui::Click(ui::Control(dlg, 1, 17));
    EXPECT_TRUE(Checked(dlg, 1, 16));
    EXPECT_TRUE(Checked(dlg, 1, 17));
    EXPECT_TRUE(Checked(dlg, 1, 11));  // the framed group is not touched

    ui::CloseScreen();
    EXPECT_EQ("F", Stored(1, 9));
    EXPECT_EQ("F", Stored(1, 10));
    EXPECT_EQ("T", Stored(1, 11));
    EXPECT_EQ("T", Stored(1, 16));
    EXPECT_EQ("T", Stored(1, 17));
}

TEST_F(FormTest, MultiSelectListRows)
{
    StoreRow(1, 12, 1, "");
    StoreRow(1, 12, 2, "");
    StoreRow(1, 12, 4, "West");
    HWND dlg = ui::OpenScreen(1);
    HWND list = ui::Control(dlg, 1, 12);
    EXPECT_TRUE(ui::ListItems(list, false, true).empty());
    ClickItem(list, 0);  // North
    ClickItem(list, 2);  // East
    ClearHookLog();
    ClickItem(list, 3);  // West
    EXPECT_EQ((Lines{"Gray_Display(1,12,1,North)", "Gray_Display(1,12,1,East)", "Gray_Display(1,12,1,West)"}),
              hooklog);
    EXPECT_EQ(112, curr_control);
    // Row n + 1 is emptied at once.
    EXPECT_EQ("", Row(1, 12, 4));

    ui::CloseScreen();
    EXPECT_EQ(3, SI[1].nrows);
    EXPECT_EQ("North", Row(1, 12, 1));
    EXPECT_EQ("East", Row(1, 12, 2));
    EXPECT_EQ("West", Row(1, 12, 3));
    EXPECT_EQ("", Row(1, 12, 4));
    EXPECT_EQ("", Stored(1, 13));
}

TEST_F(FormTest, MultiSelectReselectsByExactTextOnly)
{
    // Case is ignored; a row that is only the beginning of an item is not it.
    StoreRow(1, 12, 1, "south");
    StoreRow(1, 12, 2, "Eas");
    StoreRow(1, 12, 3, "Center");
    HWND dlg = ui::OpenScreen(1);
    EXPECT_EQ(3, SI[1].nrows);
    EXPECT_EQ((Lines{"South", "Center"}), ui::ListItems(ui::Control(dlg, 1, 12), false, true));
    // DisplayValue adds to the selection and never removes.
    snprintf(listboxstr, sizeof listboxstr, "north");
    DisplayValue(dlg, 1, 12, 1, listboxstr);
    EXPECT_EQ((Lines{"North", "South", "Center"}), ui::ListItems(ui::Control(dlg, 1, 12), false, true));
}

TEST_F(FormTest, ListSelectionsGrayAndStore)
{
    HWND dlg = ui::OpenScreen(1);
    ClickItem(ui::Control(dlg, 1, 5), 2);
    EXPECT_EQ((Lines{"Gray_Display(1,5,1,Gamma)"}), HookLines("Gray_Display(1,5,"));
    ClearHookLog();
    KeyDown(ui::Control(dlg, 1, 6));
    EXPECT_EQ((Lines{"Gray_Display(1,6,1,Green-Ampt)"}), HookLines("Gray_Display("));
    ClearHookLog();
    KeyDown(ui::Control(dlg, 1, 15));
    EXPECT_EQ((Lines{"Gray_Display(1,15,1,meters)"}), HookLines("Gray_Display("));
    EXPECT_EQ(114, curr_control);  // a units choice gives the help of its field
    ui::CloseScreen();
    EXPECT_EQ("Gamma", Stored(1, 5));
    EXPECT_EQ("Green-Ampt", Stored(1, 6));
    EXPECT_EQ("meters", Stored(1, 15));
}

TEST_F(FormTest, UnmatchedListValuesSurviveOpeningAndClosing)
{
    Store(1, 6, "5");      // only the beginning of "50"
    Store(1, 15, "m");     // only the beginning of "meters"
    Store(1, 5, "Delta");  // no such choice
    HWND dlg = ui::OpenScreen(1);
    EXPECT_EQ("5", Shown(dlg, 1, 6));
    ui::CloseScreen();
    EXPECT_EQ("5", Stored(1, 6));
    EXPECT_EQ("m", Stored(1, 15));

    // An empty value selects nothing, in a drop-down or a units choice.
    Store(1, 6, "");
    Store(1, 15, "");
    dlg = ui::OpenScreen(1);
    EXPECT_EQ(-1, (int)SendMessageA(ui::Control(dlg, 1, 6), CB_GETCURSEL, 0, 0));
    EXPECT_EQ(-1, (int)SendMessageA(ui::Control(dlg, 1, 15), CB_GETCURSEL, 0, 0));
    ui::CloseScreen();
    EXPECT_EQ("", Stored(1, 6));
    EXPECT_EQ("", Stored(1, 15));

    // The user's choice replaces the kept text.
    Store(1, 6, "5");
    dlg = ui::OpenScreen(1);
    KeyDown(ui::Control(dlg, 1, 6));
    ui::CloseScreen();
    EXPECT_NE("5", Stored(1, 6));
    EXPECT_EQ(0, findinlist(SI[1].CI[6].combolist, Stored(1, 6).c_str()) < 0);

    // So does the application's: DisplayValue keeps the prefix rule.
    dlg = ui::OpenScreen(1);
    char green[] = "green";
    DisplayValue(dlg, 1, 6, 1, green);
    EXPECT_EQ("Green-Ampt", Shown(dlg, 1, 6));
    char none[] = "Philip";
    DisplayValue(dlg, 1, 6, 1, none);  // matches nothing: stays
    EXPECT_EQ("Green-Ampt", Shown(dlg, 1, 6));
    ui::CloseScreen();
    EXPECT_EQ("Green-Ampt", Stored(1, 6));
}

TEST_F(FormTest, ValuesByControlKind)
{
    HWND dlg = ui::OpenScreen(1);
    struct Flag {
        const char *value;
        bool checked;
    };
    const Flag flags[] = {{"T", true}, {"t", true}, {"Y", true}, {"y", true},
                          {"TRUE", false}, {"F", false}, {"", false}, {"yes", false}};
    for (const Flag &f : flags) {
        char v[16];
        snprintf(v, sizeof v, "%s", f.value);
        DisplayValue(dlg, 1, 7, 1, v);
        EXPECT_EQ(f.checked, Checked(dlg, 1, 7)) << f.value;
        EXPECT_EQ(f.checked ? "T" : "F", Shown(dlg, 1, 7)) << f.value;
        DisplayValue(dlg, 1, 10, 1, v);
        EXPECT_EQ(f.checked ? "T" : "F", Shown(dlg, 1, 10)) << f.value;
    }
    // Owner-drawn list: exact text, else no selection.
    char gamma[] = "Gamma", lower[] = "gamma";
    DisplayValue(dlg, 1, 5, 1, gamma);
    ui::Pump();
    EXPECT_EQ("Gamma", Shown(dlg, 1, 5));
    DisplayValue(dlg, 1, 5, 1, lower);
    ui::Pump();
    EXPECT_EQ("", Shown(dlg, 1, 5));
    // An edit field reads at most its length.
    SetWindowTextA(ui::Control(dlg, 1, 2), "123456789");
    EXPECT_EQ("12345", Shown(dlg, 1, 2));
    // Window 0 reads the store, "" for an instance that does not exist.
    char v[256];
    GetControlValue(0, 1, 1, 1, v);
    EXPECT_STREQ("10", v);
    GetControlValue(0, 1, 1, 5, v);
    EXPECT_STREQ("", v);
    // Field numbers outside the screen read "" and show nothing.
    GetControlValue(dlg, 1, 0, 1, v);
    EXPECT_STREQ("", v);
    GetControlValue(dlg, 1, 40, 1, v);
    EXPECT_STREQ("", v);
    DisplayValue(dlg, 1, 58, 1, v);
    DisplayValue(0, 1, 1, 1, gamma);  // no window: nothing
    EXPECT_EQ("10", Stored(1, 1));

    EXPECT_EQ(6009, GetControlID(1, 9));
    EXPECT_EQ(109, GetRangeID(1, 9));
    EXPECT_EQ(9015, GetControlID(1, 15));
    EXPECT_EQ(312, GetRangeID(3, 12));
}

TEST_F(FormTest, HintButtonAsksTheApplication)
{
    HWND dlg = ui::OpenScreen(1);
    ui::Click(ui::Control(dlg, 1, 13));
    EXPECT_EQ((Lines{"Display_Hints(1,13,0)"}), HookLines("Display_Hints("));
    EXPECT_EQ(113, curr_control);
}

TEST_F(FormTest, RestoreShowsTheStoredValuesAgain)
{
    HWND dlg = ui::OpenScreen(1);
    ui::TypeInto(ui::Control(dlg, 1, 1), "77");
    ui::Click(ui::Control(dlg, 1, 7));
    KeyDown(ui::Control(dlg, 1, 6));
    ClickItem(ui::Control(dlg, 1, 12), 1);  // South joins North and East
    ClearHookLog();
    SendMessageA(dlg, WM_COMMAND, IDM_RESTORE, 0);
    ui::Pump();
    EXPECT_EQ("10", ui::Text(dlg, 1001));
    EXPECT_TRUE(Checked(dlg, 1, 7));
    EXPECT_EQ("Horton", Shown(dlg, 1, 6));
    EXPECT_EQ((Lines{"North", "East"}), ui::ListItems(ui::Control(dlg, 1, 12), false, true));
    // Per field: InitializeScreen, then Gray_Display with the value shown.
    Lines expected;
    const char *values[] = {"10", "3", "01/15/93", "Sample", "Beta", "Horton", "T", "", "T",
                            "F", "F", "East", "", "2.5", "feet", "F", "F"};
    for (int c = 1; c <= 17; c++) {
        expected.push_back("InitializeScreen(1)");
        expected.push_back("Gray_Display(1," + std::to_string(c) + ",1," + values[c - 1] + ")");
    }
    EXPECT_EQ(expected, hooklog);
    // Nothing was stored.
    EXPECT_EQ("10", Stored(1, 1));
    // The main window's Restore command reaches the open screen.
    SetWindowTextA(ui::Control(dlg, 1, 1), "55");
    ui::Command(IDM_RESTORE);
    EXPECT_EQ("10", ui::Text(dlg, 1001));
    ui::CloseScreen();
    EXPECT_EQ("10", Stored(1, 1));
    EXPECT_EQ("T", Stored(1, 7));
}

TEST_F(FormTest, ClosingWithoutCheckStoresEverything)
{
    HWND dlg = ui::OpenScreen(1);
    ui::TypeInto(ui::Control(dlg, 1, 1), "500");  // out of range
    ui::TypeInto(ui::Control(dlg, 1, 4), "Changed name");
    ClearHookLog();
    SendMessageA(dlg, WM_CLOSE, 1, 0);
    EXPECT_FALSE(IsWindow(dlg));
    EXPECT_EQ(0, (intptr_t)hDlgSCREEN);
    EXPECT_TRUE(HookLines("CheckScreen(").empty());
    EXPECT_TRUE(ui::TakeBoxes().empty());
    EXPECT_EQ("500", Stored(1, 1));
    EXPECT_EQ("Changed name", Stored(1, 4));
    EXPECT_EQ("", Stored(1, 8));
    EXPECT_EQ("T", Stored(1, 9));
    EXPECT_EQ("Beta", Stored(1, 5));
    EXPECT_EQ(1, changed);
    // The drop-down's choices are taken back from the control.
    EXPECT_EQ(2, findinlist(SI[1].CI[6].combolist, "50"));
}

TEST_F(FormTest, ClosingWithCheckAndCorrecting)
{
    HWND dlg = ui::OpenScreen(1);
    ui::TypeInto(ui::Control(dlg, 1, 1), "500");
    SetFocus(ui::Control(dlg, 1, 4));
    ui::Pump();
    ui::AnswerBoxes({IDYES});
    SendMessageA(dlg, WM_CLOSE, 0, 0);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Depth must lie between 0 and 100\nDo you want to correct the error?", boxes[0].text);
    EXPECT_EQ("Error", boxes[0].caption);  // the system's default caption
    EXPECT_EQ(2, failedcheck);
    EXPECT_TRUE(IsWindow(dlg));
    EXPECT_EQ(dlg, hDlgSCREEN);
    EXPECT_EQ("10", Stored(1, 1));  // nothing stored
    ui::Pump();
    // The failing field has the focus with its whole text selected.
    EXPECT_EQ(ui::Control(dlg, 1, 1), GetFocus());
    DWORD start = 9, end = 0;
    SendMessageA(ui::Control(dlg, 1, 1), EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(0u, start);
    EXPECT_EQ(3u, end);
    failedcheck = 0;

    // No accepts the values: the screen closes and stores them.
    ui::AnswerBoxes({IDNO});
    SendMessageA(dlg, WM_CLOSE, 0, 0);
    EXPECT_EQ(1u, ui::TakeBoxes().size());
    EXPECT_EQ(0, failedcheck);
    EXPECT_FALSE(IsWindow(dlg));
    EXPECT_EQ("500", Stored(1, 1));
}

TEST_F(FormTest, ClosingWithCheckThatPasses)
{
    HWND dlg = ui::OpenScreen(1);
    SendMessageA(dlg, WM_CLOSE, 0, 0);
    EXPECT_TRUE(ui::TakeBoxes().empty());
    EXPECT_EQ(0, failedcheck);
    EXPECT_FALSE(IsWindow(dlg));
    EXPECT_EQ("CheckScreen(1,1)", HookLines("CheckScreen(").at(0));
    // Every field not grayed was checked, with the controls' values.
    EXPECT_EQ(17u, HookLines("CheckField(1,").size());
    EXPECT_EQ("CheckField(1,3,1,01/15/93)", HookLines("CheckField(1,3,").at(0));
}

TEST_F(FormTest, FocusRequests)
{
    HWND dlg = ui::OpenScreen(1);
    SetFocus(ui::Control(dlg, 1, 2));
    PostMessageA(dlg, WM_GOTOFIELD, 4, 0);
    ui::Pump();
    EXPECT_EQ(ui::Control(dlg, 1, 4), GetFocus());
    DWORD start = 9, end = 0;
    SendMessageA(ui::Control(dlg, 1, 4), EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(0u, start);
    EXPECT_EQ(6u, end);  // "Sample"
    // Out of range requests do nothing.
    PostMessageA(dlg, WM_GOTOFIELD, 0, 0);
    PostMessageA(dlg, WM_GOTOFIELD, 99, 0);
    ui::Pump();
    EXPECT_EQ(ui::Control(dlg, 1, 4), GetFocus());
    // The two private messages are answered as handled.
    EXPECT_EQ(TRUE, SCREENMsgProc(dlg, WM_HELPREQUEST, 0, 0));
    // Command ids that are no field are never split into one.
    ClearHookLog();
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(1013, BN_CLICKED), 0);  // kind 1, field 13: no edit
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(8099, BN_CLICKED), 0);  // field 99
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(1000, 0), 0);
    EXPECT_TRUE(HookLines("Display_Hints(").empty());
}

TEST_F(FormTest, CommandIdsOfAnotherKindAreNoFieldIds)
{
    // An id whose thousands digit is not the field's kind names no control
    // of this screen: nothing is toggled, grayed or asked for.
    HWND dlg = ui::OpenScreen(1);
    struct Id {
        int id, code;
    };
    const Id ids[] = {
        {4013, BN_CLICKED},    // "check box" 13: the hint button
        {8001, BN_CLICKED},    // "hint button" 1: the depth edit
        {6007, BN_CLICKED},    // "radio button" 7: the check box
        {7005, LBN_SELCHANGE}, // "multi-select list" 5: the owner-drawn list
        {3012, CBN_SELCHANGE}, // "drop-down" 12: the multi-select list
        {1015, EN_KILLFOCUS},  // "edit" 15: the units choice
    };
    long before = curr_control;
    for (const Id &i : ids) {
        ClearHookLog();
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(i.id, i.code), 0);
        ui::Pump();
        EXPECT_TRUE(hooklog.empty()) << i.id << ": " << ::testing::PrintToString(hooklog);
        EXPECT_EQ(before, curr_control) << i.id;
    }
    EXPECT_TRUE(Checked(dlg, 1, 7));

    // A field's own id with a notification the screen does not handle: the
    // help context follows the field, nothing else happens.
    const Id unhandled[] = {
        {1001, EN_UPDATE},      {2005, LBN_DBLCLK},   {3006, CBN_DROPDOWN},
        {5008, BN_CLICKED},     {6009, BN_DOUBLECLICKED}, {7012, LBN_DBLCLK},
        {9015, CBN_CLOSEUP},
    };
    for (const Id &i : unhandled) {
        ClearHookLog();
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(i.id, i.code), 0);
        ui::Pump();
        EXPECT_TRUE(hooklog.empty()) << i.id << ": " << ::testing::PrintToString(hooklog);
        int c = i.id % 1000;
        EXPECT_EQ(100 + (i.id / 1000 == KIND_UNITS ? c - 1 : c), curr_control) << i.id;
    }
    EXPECT_TRUE(Checked(dlg, 1, 9));
    ui::CloseScreen();
    EXPECT_EQ("T", Stored(1, 7));
    EXPECT_EQ("Beta", Stored(1, 5));
}

TEST_F(FormTest, OwnerDrawnFocusRectangleFollowsTheFocus)
{
    // A dotted focus rectangle on the ring round an item that no longer has
    // the focus is a leftover: count the ring's pixels that are not the
    // window colour.
    HWND dlg = ui::OpenScreen(1);
    HWND list = ui::Control(dlg, 1, 5);
    auto ring = [&](int item) {
        RECT r;
        SendMessageA(list, LB_GETITEMRECT, item, (LPARAM)&r);
        HDC dc = GetDC(list);
        COLORREF window = GetSysColor(COLOR_WINDOW);
        int n = 0;
        for (int x = r.left; x < r.right; x++)
            if (GetPixel(dc, x, r.top) != window)
                n++;
        ReleaseDC(list, dc);
        return n;
    };
    SetFocus(list);
    ui::Pump();
    EXPECT_GT(ring(1), 0) << "the focused item shows its focus";
    // Repainted while it has the focus, then the focus goes elsewhere.
    RedrawWindow(list, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_GT(ring(1), 0) << "the repainted item still shows its focus";
    SetFocus(ui::Control(dlg, 1, 1));
    ui::Pump();
    EXPECT_EQ(0, ring(1));
    // A click moves the focus to another item of the list.
    ClickItem(list, 2);
    RedrawWindow(list, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    SetFocus(ui::Control(dlg, 1, 1));
    ui::Pump();
    EXPECT_EQ(0, ring(1));
    EXPECT_EQ(0, ring(2));
}

TEST_F(FormTest, PassCounter)
{
    auto inked = [](HWND dlg) {
        // Dark pixels in the top right corner where the counter stands.
        RECT rc;
        GetClientRect(dlg, &rc);
        HDC dc = GetDC(dlg);
        int n = 0;
        for (int x = rc.right - 80; x < rc.right - 6; x++)
            for (int y = 4; y < 18; y++) {
                COLORREF c = GetPixel(dc, x, y);
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200)
                    n++;
            }
        ReleaseDC(dlg, dc);
        return n;
    };
    HWND dlg = ui::OpenScreen(2);
    UpdateWindow(dlg);
    EXPECT_EQ(0, inked(dlg));
    ui::CloseScreen();
    SI[2].jumpmax = 5;
    SI[2].curinst = 2;
    dlg = ui::OpenScreen(2);
    RedrawWindow(dlg, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_GT(inked(dlg), 10);
    ui::Screenshot(hWndMain, "forms_pass_counter");
}

TEST_F(FormTest, LongTextsAreCutToTheirLimits)
{
    HWND dlg = ui::OpenScreen(3);
    std::string longtext(300, 'a');
    SetWindowTextA(ui::Control(dlg, 3, 1), longtext.c_str());
    EXPECT_EQ(255u, Shown(dlg, 3, 1).size());
    // A choice longer than the field: read back at the field's length.
    SendMessageA(ui::Control(dlg, 3, 2), CB_SETCURSEL, 1, 0);
    EXPECT_EQ(std::string(10, 'x'), Shown(dlg, 3, 2));
    ui::CloseScreen();
    EXPECT_EQ(255u, Stored(3, 1).size());
    EXPECT_EQ(std::string(10, 'x'), Stored(3, 2));
}

TEST_F(FormTest, GrayingEveryScreen)
{
    SI[2].display = 0;
    SI[1].CI[3].grayed = 1;
    SI[1].curinst = 1;
    // A field grayed while the loop runs is skipped when its turn comes.
    onGray_Display = [](HWND, int s, int c, int, char *) {
        if (s == 1 && c == 1)
            GrayField(0, 1, 2);
    };
    Gray_Display_All();
    EXPECT_TRUE(HookLines("Gray_Display(2,").empty());
    EXPECT_TRUE(HookLines("Gray_Display(1,2,").empty());
    EXPECT_TRUE(HookLines("Gray_Display(1,3,").empty());
    EXPECT_EQ((Lines{"Gray_Display(1,1,1,10)"}), HookLines("Gray_Display(1,1,"));
    EXPECT_EQ((Lines{"Gray_Display(1,12,1,North)"}), HookLines("Gray_Display(1,12,"));  // a list's first row
    EXPECT_EQ((Lines{"Gray_Display(3,1,1,Some notes)"}), HookLines("Gray_Display(3,1,"));
    for (HWND w : hookwindows)
        EXPECT_EQ(0, (intptr_t)w);
}

TEST_F(FormTest, FirstAndLastScreenMessages)
{
    DisplayFirstScreenMsg(hWndMain);
    screen = 2;
    DisplayLastScreenMsg(hWndMain);
    EXPECT_EQ(0, screen);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ("START OF INPUT", boxes[0].caption);
    EXPECT_EQ("First Input Screen, Back not allowed!", boxes[0].text);
    EXPECT_EQ("END OF INPUT", boxes[1].caption);
    EXPECT_EQ("End of Framework Test input screens!\nPress Run to execute the input values, if desired.",
              boxes[1].text);
}

TEST_F(FormTest, NextRequestFromTheScreen)
{
    HWND dlg = ui::OpenScreen(2);
    ASSERT_TRUE(GetDlgItem(hWndMain, 501)) << "the button bar's Next button";
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(999, BN_CLICKED), (LPARAM)GetDlgItem(dlg, 999));
    ui::Pump(10);
    EXPECT_EQ(3, screen);
    EXPECT_FALSE(IsWindow(dlg));
}

TEST_F(FormTest, OpeningChoosesTheWindowByScreenType)
{
    // A grid screen is a child window of the grid class.
    int grid = 0;
    for (int s = 1; s <= numofscreens && !grid; s++)
        if (SI[s].screentype == 0 && SI[s].ncontrols > 0)
            grid = s;
    ASSERT_NE(0, grid);
    HWND w = ui::OpenScreen(grid);
    ASSERT_TRUE(w);
    char cls[64] = "";
    GetClassNameA(w, cls, sizeof cls);
    EXPECT_STREQ((std::string("A") + programname).c_str(), cls);
    EXPECT_EQ(hWndMain, GetParent(w));
    EXPECT_TRUE(IsWindowVisible(w));
    ui::CloseScreen();

    // Screen numbers that name no screen open nothing.
    for (int s : {0, -1, numofscreens + 1, 40}) {
        hDlgSCREEN = 0;
        DisplayScreen(hWndMain, s);
        EXPECT_EQ(0, (intptr_t)hDlgSCREEN) << s;
    }
}

TEST_F(FormTest, Screenshot)
{
    HWND dlg = ui::OpenScreen(1);
    ClickItem(ui::Control(dlg, 1, 12), 3);
    UpdateWindow(hWndMain);
    RedrawWindow(hWndMain, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    std::string path = ui::Screenshot(hWndMain, "forms_screen1");
    EXPECT_FALSE(path.empty());
    for (int s : {2, 3}) {
        ui::OpenScreen(s);
        RedrawWindow(hWndMain, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_FALSE(ui::Screenshot(hWndMain, "forms_screen" + std::to_string(s)).empty());
    }
}

}  // namespace
