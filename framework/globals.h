// The framework's shared globals, read and set by the framework and by the
// applications' hooks.
#ifndef GLOBALS_H
#define GLOBALS_H

#include "wintypes.h"

// Paths are never cut: every buffer that holds a file name or a command line
// has room for the longest path the platform allows, and more.
#define FE_PATHMAX 1024

extern char programtitle[80];          // string 14
extern char programname[16];           // string 15, module name (at most 8)
extern char runtext[80];               // string 16
extern char inputfilename[FE_PATHMAX]; // saved input file name (no directory)
extern char Command_Line[FE_PATHMAX];  // as received
extern char inifilename[FE_PATHMAX];   // "%s.INI"
extern char szarHelpFile[FE_PATHMAX];  // "%s.hlp"
extern char listboxstr[256];           // row text of a multi-select list

extern int screen;       // the open screen, 0 when none
extern int failedcheck;  // 1 while a check runs, 2 error to correct, 0 passed
extern int batchrun;     // 1 while the "/r" batch run is on: no boxes, errlog.log
extern long curr_control; // help context of the focused field

extern HWND hWndMain;
extern HWND hDlgSCREEN;
extern HINSTANCE hInst;

#endif
