// The test program's hooks as the window tests see them: a record of every
// hook call, and behaviour a test may plug in for a while.
#ifndef TESTPROG_H
#define TESTPROG_H

#include "wintypes.h"

#include <functional>
#include <string>
#include <vector>

// One line per hook call, e.g. "Gray_Display(1,7,1,T)" (screen, field,
// instance, value), "CheckChar(1,2,12)", "BeforeInitScreen(1)",
// "InitializeScreen(1)", "CheckScreen(1,1)" (screen, yesno),
// "CheckField(1,3,1,01/15/93)", "Display_Hints(1,13,0)",
// "Warning_Screen(8,2,1,3)", "MainWinInit()".  hookwindows holds the
// window of each line (0 for calls without a window).
extern std::vector<std::string> hooklog;
extern std::vector<HWND> hookwindows;
void ClearHookLog();
// The lines that begin with `prefix` (e.g. "Gray_Display(1,").
std::vector<std::string> HookLines(const std::string &prefix);

// Plugged-in behaviour, run after the default (empty: the default alone).
extern std::function<void(HWND, int, int, int, char *)> onGray_Display;
extern std::function<void(HWND, int)> onInitializeScreen;
// Replaces the default CheckScreen (RangeCheckScreen) when set.
extern std::function<int(HWND, int, int, int *, int *)> onCheckScreen;
// Run after the import hook's record (what an editor's import may do, such
// as starting a new input that opens a screen).
extern std::function<void(int, char *)> onImportFile;

// The choice lists of the form screens 1 to 3 (MainWinInit builds them).
void FillTestLists();

#endif
