// The framework's private window messages, one name and one value each, for
// every window that sends or answers them.
#ifndef FEMSGS_H
#define FEMSGS_H

#include "wintypes.h"

#ifdef _WIN32

// To the open screen: the focus to field wParam; on a grid the row is
// LOWORD(lParam), on a form screen lParam not 0 also beeps.  Inside a dialog
// this value is also DM_SETDEFID, which the screens answer themselves.
#define WM_GOTOFIELD (WM_USER + 1)
// To a modal dialog (F1) or the main window (F1 in a menu): show its help.
// Inside a dialog also DM_REPOSITION.
#define WM_HELPREQUEST (WM_USER + 2)
// To the grid: the Edit menu's commands on the selection.
#define WM_GRIDCOPY (WM_USER + 3)
#define WM_GRIDPASTE (WM_USER + 4)
#define WM_GRIDIMPORT (WM_USER + 0x69)
#define WM_GRIDEXPORT (WM_USER + 0x6A)
#define WM_GRIDCUT (WM_USER + 0x6C)
// To the grid: repaint it whole.
#define WM_GRIDREPAINT (WM_USER + 0x6B)
// Posted by the main window to itself at start-up when the command line
// holds "/r".
#define WM_BATCHRUN (WM_USER + 37)

#endif

#endif
