// The Index dialog: every screen as a button beside its title, indented by
// the nesting of repeated groups, with a pass edit per group; Expand lists
// the fields' labels.  A screen button sets `screen` (after applying the
// passes typed) and ends the dialog; the Index command then opens `screen`.
#ifndef INDEX_H
#define INDEX_H

#include "wintypes.h"

// Control ids.  The screen buttons do not use the ids 1..33 of their screen
// numbers, since 1 and 2 are IDOK and IDCANCEL: Enter and Escape would press
// "Screen 1" and "Screen 2".
#define IDC_INDEXCANCEL 101
#define IDC_INDEXEXPAND 103
#define IDC_INDEXSCREEN(i) (200 + (i))  // button of screen i
#define IDC_INDEXPASS(i) (1000 + (i))   // pass edit of the group whose last screen is i

extern int expand;      // 1 while field labels are listed; kept between dialogs
extern int curinstcnt;  // the pass last applied by a pass edit

#ifdef _WIN32
// The dialog procedure of the Index command's in-memory template; its
// result is 1 when a screen was chosen or the dialog closed, 0 on Cancel.
INT_PTR CALLBACK IndexProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
void showscreen(HWND hWnd);
void setindscr(HWND hWnd);
#endif

int empty(const char *buf);  // 1 when buf is empty or holds only blanks

#endif
