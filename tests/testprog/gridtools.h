// The test program offers row insertion and deletion on its grid screens,
// which no real program does, so that they are built and tested.
#ifndef GRIDTOOLS_H
#define GRIDTOOLS_H

// Sets insrowok on every grid screen; MainWinInit calls it.
void GridToolsInit();

#endif
