// The screen definition file: reads "<module>.INI" (inifilename) into the
// screen table, once, while the main window is created.
#ifndef INIT_H
#define INIT_H

#include "wintypes.h"

// Resets the table, sets the grid layout constants and reads every screen
// and field line.  A file found neither by its name nor along TALV gives
// the message "File: <name> not found!" owned by hWnd, and an empty table.
void initarraydef(HWND hWnd);

#endif
