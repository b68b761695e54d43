// Start-up, the main window and the message loop.
#ifndef FE_H
#define FE_H

#include "wintypes.h"
#include "globals.h"

// Everything WinMain does before its message loop: identity from the string
// table, the window classes, the main window (which reads the screen
// definitions and the defaults and posts Top).  FALSE when start-up failed.
BOOL FeStart(HINSTANCE hInstance, HINSTANCE hPrevInstance, const char *lpszCmdLine, int nCmdShow);

// One message through the loop's order: the "FE" accelerators, the open form
// screen's dialog navigation, then translate and dispatch.
void FeProcessMessage(MSG *msg);

// GetMessage until WM_QUIT, each message through FeProcessMessage; the exit code.
int FeMessageLoop();

#endif
