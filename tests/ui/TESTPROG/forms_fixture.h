// Shared by the form-screen and check tests: the test program's main window,
// a fresh store from the defaults file before each test, the store read and
// set by pass, and the list clicks and keys beyond screenops.h.
#ifndef FORMS_FIXTURE_H
#define FORMS_FIXTURE_H

#include "screenops.h"
#include "uitest.h"

#include "display.h"
#include "globals.h"
#include "ronescr.h"
#include "screen.h"
#include "storage.h"
#include "testprog.h"
#include "validate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace forms {

// The store as the defaults file gives it, every flag of screens 1 to 3 as
// at start-up, no screen open.
inline void FreshStore()
{
    ui::CloseScreen();
    Readfile("TESTPROG.DF");
    for (int s = 1; s <= 3; s++) {
        SI[s].display = 1;
        SI[s].jump = 0;
        SI[s].jumpmax = 1;
        SI[s].curinst = 1;
        for (int c = 1; c < MAXCONTROLS; c++)
            SI[s].CI[c].grayed = 0;
    }
    FillTestLists();
    changed = 0;
    failedcheck = 0;
    batchrun = 0;
    screen = 0;
    onGray_Display = nullptr;
    onInitializeScreen = nullptr;
    onCheckScreen = nullptr;
    ui::TakeBoxes();
    ClearHookLog();
}

inline std::string Stored(int s, int c, int inst = 1)
{
    char v[MAXVALUE + 1];
    GetField(s, c, inst, v);
    return v;
}

inline std::string Row(int s, int c, int row, int inst = 1)
{
    char v[MAXVALUE + 1];
    GetArrayField(s, c, inst, row, v);
    return v;
}

inline void Store(int s, int c, const std::string &text, int inst = 1)
{
    char v[MAXVALUE + 1];
    snprintf(v, sizeof v, "%s", text.c_str());
    SetField(s, c, inst, v);
}

inline void StoreRow(int s, int c, int row, const std::string &text, int inst = 1)
{
    char v[MAXVALUE + 1];
    snprintf(v, sizeof v, "%s", text.c_str());
    SetArrayField(s, c, inst, row, v);
}

inline std::string Shown(HWND dlg, int s, int c)
{
    char v[256];
    GetControlValue(dlg, s, c, SI[s].curinst, v);
    return v;
}

// A mouse click on item i of a list box.
inline void ClickItem(HWND list, int i)
{
    RECT r;
    SendMessageA(list, LB_GETITEMRECT, i, (LPARAM)&r);
    LPARAM at = MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
    ui::Pump();
}

// The down-arrow key on a closed drop-down list: the next item.
inline void KeyDown(HWND combo, UINT vk = VK_DOWN)
{
    SetFocus(combo);
    SendMessageA(combo, WM_KEYDOWN, vk, 1);
    SendMessageA(combo, WM_KEYUP, vk, 0xC0000001);
    ui::Pump();
}

inline bool Checked(HWND dlg, int s, int c) { return SendMessageA(ui::Control(dlg, s, c), BM_GETCHECK, 0, 0) == BST_CHECKED; }

class FormTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::Start(); }
    void SetUp() override { FreshStore(); }
    void TearDown() override { FreshStore(); }
};

}  // namespace forms

#endif
