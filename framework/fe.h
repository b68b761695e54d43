// Start-up, the main window and the message loop.
#ifndef FE_H
#define FE_H

#include "wintypes.h"
#include "globals.h"

// Everything WinMain does before its message loop: identity from the string
// table, the window classes, the main window (which reads the screen
// definitions and the defaults and posts Top).  0 when the program runs;
// otherwise the exit code: -1 when the window classes cannot be registered,
// 12 when the main window cannot be created.
int FeStart(HINSTANCE hInstance, HINSTANCE hPrevInstance, const char *lpszCmdLine, int nCmdShow);

// One message through the loop's order: the "FE" accelerators, the open form
// screen's dialog navigation, then translate and dispatch.
void FeProcessMessage(MSG *msg);

// GetMessage until WM_QUIT, each message through FeProcessMessage; the exit code.
int FeMessageLoop();

#ifdef _WIN32
extern char szarAppName[20];   // the main window class: programname
extern HACCEL hAccTable;       // "FE"
extern HICON hMIcon;           // "MAINICON" when the resources hold one
extern int totbutwidth;        // width of the button bar in dialog units
extern HWND hhelpbut, hnextbut, hbackbut, htopbut, hindexbut, hrunbut, hrestorebut;
extern HWND hbut1, hbut2, hbut3, hbut4, hcalcbut;

void Init();
int nCwRegisterClasses();
void CwUnRegisterClasses();
LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MainHookProc(int nCode, WPARAM wParam, LPARAM lParam);
void CwCreateClientControls(HWND hWnd);
void CwMoveClientControls(HWND hWnd);
// Centres hWnd, keeping its size, on the main window's client area; nTop
// pixels lower when not 0.
void CwCenter(HWND hWnd, int nTop);
// Removes the F1 message filter (exit and the batch run).
void FeRemoveFilter();
#endif

#endif
