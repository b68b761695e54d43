// Row arithmetic ("ARITH") and row insertion and deletion ("INSDEL") on the
// open grid screen's current instance: the grid calls these when a column
// header or a row number is pressed, and itself adjusts nrows afterwards.
#ifndef ARITH_H
#define ARITH_H

#include "feids.h"  // the dialogs' control ids
#include "wintypes.h"

// Fixed help contexts of the two dialogs.
#define HELP_ARITH 19000
#define HELP_INSDEL 20000

// Runs "ARITH" for column `col` of screen `s`, instance `inst`; `rowbound`
// is the grid's nrows.  1 when the arithmetic was applied, 0 when cancelled.
int do_arith(HWND hWnd, const char *label, int rowbound, int s, int col, int inst);

// Runs "INSDEL" for row `row` (0 = the corner above the row numbers).
// 0 nothing done, 1 a row was inserted after `row`, 2 `row` was deleted.
int do_insdel(HWND hWnd, const char *rowtext, int ncols, int nrows, int s, int row, int inst, int maxrows);

#ifdef _WIN32
INT_PTR CALLBACK ARITHMsgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK INSDELMsgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
