// The keyboard focus and the button bar.  A push button takes the focus when
// it is pressed; after a bar command the keys go back to the field of the
// open screen that had them, so that typing goes on there and Space does
// not press the button again.
#ifndef BARFOCUS_H
#define BARFOCUS_H

#include "wintypes.h"

#ifdef _WIN32
// A mouse button went down over the main window or one of its children
// (WM_PARENTNOTIFY): the field that has the focus now is the one the keys
// go back to if the press was on a bar button.
void BarPressed();

// Every button of the bar is made known here once it exists.
void BarButtonMade(HWND button);

// Around one WM_COMMAND of the main window; `from` is its lParam, the bar
// button for a bar command.  Before it, the focus leaves the button for
// the field that had it; after it, when the command closed and reopened
// the same screen (Run, Top on screen 1...), that field has it again.
struct BarFocusState {
    bool bar = false;
    HWND screenwnd = 0;  // the open screen before the command
    int s = 0, inst = 0, field = 0, row = 0;
    unsigned placed = 0;
};
BarFocusState BarCommandBegin(HWND main, HWND from);
void BarCommandEnd(HWND main, const BarFocusState &before);

// The command has put the focus on a field of its own choosing (Run on
// the field in error): BarCommandEnd leaves it there.
void BarFocusPlaced();
#endif

#endif
