// Form screens: the modeless dialog of one input screen, built from the
// program's template "#<screen>", filled from the store and stored back
// when it closes.
#ifndef SCREEN_H
#define SCREEN_H

#include "wintypes.h"

#ifdef _WIN32

// A control of a template whose id is this asks for the Next command.
#define IDC_SCREENNEXT 999

// The dialog procedure of every form screen.  WM_CLOSE with wParam 0 checks
// the screen first (CheckScreen) and stays open when failedcheck is not 0
// afterwards; wParam 1 stores without a check.
INT_PTR CALLBACK SCREENMsgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Paints one item of an owner-drawn list: the text whose handle is the
// item's data, in hfont.
void PutText(HWND hWnd, const DRAWITEMSTRUCT *lpdis);

extern HFONT hfont;       // bold fixed-pitch font of owner-drawn items
extern int lblineheight;  // its height, the item height of those lists

#endif

#endif
