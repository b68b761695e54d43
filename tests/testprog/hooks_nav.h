// The test program's navigation screens (4 to 7), called from its hooks.
#ifndef HOOKS_NAV_H
#define HOOKS_NAV_H

#include "wintypes.h"

extern int testprog_lastextra;  // the last id that reached ExtraMenu

void NavGray_Display(int s, int control, const char *value);
void NavExtraMenu(HWND hWnd, WPARAM id);
void NavCreateInputFile();

extern char testprog_lastimport[];  // "<index>|<file>" of the last import
extern int testprog_imports;        // imports so far
void NavReadDesc(int index, char *fname, char *desc);
void NavImportFile(int index, char *fname);

#endif
