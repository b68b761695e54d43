// The screen definition file: reads "<module>.INI" (inifilename) into the
// screen table, once, while the main window is created.
#ifndef INIT_H
#define INIT_H

#include "wintypes.h"

// Resets the table, sets the grid layout constants and reads every screen
// and field line.  A file found neither by its name, nor along TALV, nor in
// the program's folder gives the message "File: <name> not found!" owned by
// hWnd, and an empty table; a file cut short or of no screen is reported as
// damaged.  Both count as damaged files (FeDamagedFiles).
void initarraydef(HWND hWnd);

// True when the last initarraydef found its file and read it whole.
bool ScreenDefinitionsWhole();

#endif
