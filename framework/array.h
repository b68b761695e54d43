// The grid editor: the window of a grid screen (screentype 0), a spreadsheet
// whose columns are the screen's fields and whose rows are the grid rows of
// the current instance, with one edit line above it for the current cell.
#ifndef ARRAY_H
#define ARRAY_H

#include "wintypes.h"

#define IDC_EDITLINE 102   // the edit line: edit, check box or drop-down list
#define IDC_UNITS 104      // the units choice beside it
#define IDC_GRIDHINTS 105  // asks Display_Hints (no such control is shown)

#ifdef _WIN32
// Window procedure of the grid class "A" + module name.
LRESULT CALLBACK ArrayEditProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// State of the open grid, for the window tests and the commands that reach it.
int GridCurCol();
int GridCurRow();
int GridCornerCol();
int GridCornerRow();
HWND GridEditLine();     // the control with id 102, 0 when no grid is open
HWND GridUnitsControl(); // the control with id 104, or 0
int GridHookInstalled(); // 1 when the key-forwarding library is in use
#endif

#endif
