// Gives the keyboard focus back from a pressed bar button to the field of
// the open screen that had it.
#include "barfocus.h"

#include "array.h"
#include "display.h"
#include "femsgs.h"
#include "globals.h"
#include "storage.h"

namespace {

HWND pressedfocus;   // the window of the open screen that had the focus at the press
HWND pressedscreen;  // that screen

unsigned placedfocus;  // counts the commands that put the focus on a field themselves

bool IsBarButton(HWND main, HWND h)
{
    if (!h || !main || h == hDlgSCREEN || GetParent(h) != main)
        return false;
    char cls[16] = "";
    GetClassNameA(h, cls, sizeof cls);
    return lstrcmpiA(cls, "Button") == 0;
}

bool InScreen(HWND h) { return hDlgSCREEN && h && (h == hDlgSCREEN || IsChild(hDlgSCREEN, h)); }

bool OpenScreenValid() { return screen >= 1 && screen < MAXSCREENS; }

bool IsGrid() { return OpenScreenValid() && SI[screen].screentype == 0; }

// The field of the open screen that window h belongs to (and the row, on a
// grid); 0 when h is no field's control.
void FieldOf(HWND h, int *field, int *row)
{
    *field = *row = 0;
    if (!OpenScreenValid())
        return;
    if (IsGrid()) {
        *field = GridCurCol();
        *row = GridCurRow();
        return;
    }
    while (h && GetParent(h) != hDlgSCREEN)
        h = GetParent(h);
    int id = h ? GetDlgCtrlID(h) : 0, c = id % 1000;
    if (id > 1000 && IsScreenField(screen, c) && GetControlID(screen, c) == id)
        *field = c;
}

// The keys to the open screen when the field that had them is gone: a
// form's dialog manager picks its field, a grid its edit line.
void FocusScreen()
{
    HWND edit = IsGrid() ? GridEditLine() : 0;
    SetFocus(edit && IsWindowVisible(edit) && IsWindowEnabled(edit) ? edit : hDlgSCREEN);
}

// The keys back from a pressed bar button to the field that had them.
void KeysBack()
{
    HWND f = pressedfocus;
    if (pressedscreen == hDlgSCREEN && f && IsWindow(f) && InScreen(f) && IsWindowVisible(f) && IsWindowEnabled(f))
        SetFocus(f);
    else
        FocusScreen();
    pressedfocus = pressedscreen = 0;
}

WNDPROC buttonproc;  // the button class's own procedure

// A press slid off the button before the release sends no command, yet the
// button has taken the focus: the keys go back all the same.
LRESULT CALLBACK BarButtonProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = CallWindowProcA(buttonproc, h, message, wParam, lParam);
    if (message == WM_LBUTTONUP && GetFocus() == h) {
        HWND main = GetParent(h);
        if (hDlgSCREEN)
            KeysBack();
        else if (main)
            SetFocus(main);
    }
    return result;
}

}  // namespace

void BarButtonMade(HWND button)
{
    if (!button)
        return;
    WNDPROC old = (WNDPROC)GetWindowLongPtrA(button, GWLP_WNDPROC);
    if (old == BarButtonProc)
        return;
    if (!buttonproc)
        buttonproc = old;
    SetWindowLongPtrA(button, GWLP_WNDPROC, (LONG_PTR)BarButtonProc);
}

void BarPressed()
{
    HWND f = GetFocus();
    pressedfocus = InScreen(f) ? f : 0;
    pressedscreen = pressedfocus ? hDlgSCREEN : 0;
}

BarFocusState BarCommandBegin(HWND main, HWND from)
{
    BarFocusState kept;
    if (!IsBarButton(main, from))
        return kept;
    kept.bar = true;
    kept.placed = placedfocus;
    if (hDlgSCREEN && IsBarButton(main, GetFocus()))
        KeysBack();
    pressedfocus = pressedscreen = 0;
    if (InScreen(GetFocus()) && OpenScreenValid()) {
        kept.screenwnd = hDlgSCREEN;
        kept.s = screen;
        kept.inst = SI[screen].curinst;
        FieldOf(GetFocus(), &kept.field, &kept.row);
    }
    return kept;
}

void BarCommandEnd(HWND main, const BarFocusState &kept)
{
    if (!kept.bar)
        return;
    // Another window took the keys (a sibling program shown): they come
    // back with the activation.
    if (GetActiveWindow() != main)
        return;
    if (hDlgSCREEN && kept.screenwnd && hDlgSCREEN != kept.screenwnd && screen == kept.s && OpenScreenValid() &&
        SI[screen].curinst == kept.inst && kept.field && kept.placed == placedfocus)
        SendMessageA(hDlgSCREEN, WM_GOTOFIELD, (WPARAM)kept.field, IsGrid() ? kept.row : 0);
    HWND f = GetFocus();
    if (!f || f == main || IsBarButton(main, f)) {
        if (hDlgSCREEN)
            FocusScreen();
        else if (f && f != main)
            SetFocus(main);
    }
}

void BarFocusPlaced() { placedfocus++; }
