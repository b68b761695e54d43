// The grid's exchange of cell ranges with the clipboard (CF_TEXT) and with
// tab- or comma-delimited text files.  A range is (screen s, from field, to
// field, from row, to row, instance), counted from 1; an end bound of -1
// means to the end (ncontrols, nrows).  Values go through GetArrayField and
// SetArrayField only; units columns (kind 9) hold one value per instance and
// take no part in a range.
#ifndef CLIP_H
#define CLIP_H

#include "wintypes.h"

// 0 when the range's text is on the clipboard, 1 after a failure (reported).
int copyclip(HWND hWnd, int s, int fromf, int tof, int fromr, int tor, int inst);
// Empties every cell of the range (the grid calls it after copyclip gave 0).
void cutclip(HWND hWnd, int s, int fromf, int tof, int fromr, int tor, int inst);
// Clipboard text into the grid from the range's first cell; asks first when
// an end bound is -1 (no selection).
void pasteclip(HWND hWnd, int s, int fromf, int tof, int fromr, int tor, int inst);
// The range into a delimited file chosen in the "Export" dialog.
void exportclip(HWND hWnd, int s, int fromf, int tof, int fromr, int tor, int inst);
// A delimited file chosen in the "Import" dialog into the grid; asks first
// when an end bound is -1.
void importclip(HWND hWnd, int s, int fromf, int tof, int fromr, int tor, int inst);

// The file dialog: mode 1 export (save dialog), 2 import (open dialog).  The
// full path into `name` (FE_PATHMAX bytes); the type chosen, 1 tab-delimited
// or 2 comma-delimited, or 0 when cancelled.
int OpenIEFile(HWND hWnd, int mode, char *name);

// The message box "Out of Memory".
void OutofMemory();

#endif
