// The main window's commands: the command table, Run, the batch run, help,
// the menu item states and the start of other programs.
#ifndef MENUS_H
#define MENUS_H

#include "wintypes.h"

#include "feids.h"

#ifdef _WIN32

extern int bHelpFlag;         // 1 while help mode is on
extern UINT_PTR hHelpMenu;    // the item id or popup handle last highlighted, 0 none

// WM_COMMAND of the main window.
LRESULT MenuCommand(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// WM_INITMENU: the grid items' states.
void MenuInit(HWND hWnd, HMENU hMenu);

// WM_MENUSELECT, WM_ENTERIDLE and WM_HELPREQUEST of the main window.
void MenuSelect(WPARAM wParam, LPARAM lParam);
void MenuEnterIdle(HWND hWnd, WPARAM wParam);
void MenuHelpRequest(HWND hWnd);

// Run (506, 2250) and the batch run (WM_BATCHRUN).  The batch run ends the
// program with exit code 0 when its output was written (the checks passed,
// the output hook ran and nothing was logged), else 1.
void RunCommand(HWND hWnd);
void BatchRun(HWND hWnd);

// The name that follows "/r" in a command line, without leading and
// trailing blanks and without one pair of surrounding double quotes
// ("/r \"A B.INP\"", or "\"/rA B.INP\"" quoted whole), into name
// (FE_PATHMAX bytes); 0 when there is no "/r".
int BatchFileName(const char *cmdline, char *name);

// While the batch run is on, no box is shown: every message box of the
// program, the framework's and the applications', is written to the error
// log and answered with its default button.  Installed at start-up when the
// command line holds "/r".
void BatchBoxesToLog(BOOL on);

// The end of an editor's Run once its deck is written: the run template
// "qexec.TEM" naming the input's base name, then the engine "qexec.EXE".
// A failure is reported in an "Error" box (the batch run: the error log).
void StartEngine(const char *inputname);

// WinExec; in the batch run the program is started without waiting until
// it is idle.  WinExec's result: above 31 when the program was started.
UINT FeWinExec(const char *cmdline, UINT show);

// Starts a program, or shows the running copy whose window class is the
// first word of cmdline.  The window of that copy, or WinExec's result.
UINT_PTR SmartWinExec(const char *cmdline, UINT show);

// Every help request of the framework goes through here.  When
// fe_helprecorder is set it receives the call instead of WinHelp.
typedef void (*FeHelpRecorder)(HWND hWnd, const char *file, UINT command, ULONG_PTR data);
extern FeHelpRecorder fe_helprecorder;
BOOL FeWinHelp(HWND hWnd, const char *file, UINT command, ULONG_PTR data);

#endif

#endif
