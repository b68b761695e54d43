// The test program's grid screens (8 and up): their choice lists, grayed
// columns and cells, and behaviour a grid test may plug in.
#ifndef GRIDSCREENS_H
#define GRIDSCREENS_H

#include "wintypes.h"

#include <functional>

// Choice lists and graying of the grid screens; MainWinInit calls it.
void GridScreensInit();

// Run after the Warning_Screen record when set (a test may show a box here).
extern std::function<void(HWND, int, int, int, int)> onWarning_Screen;

#endif
