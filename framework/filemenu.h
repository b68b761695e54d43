// The File commands: New, Open, Save, Save As and Delete, the open dialog
// with the description preview (also the applications' import), and the
// output viewer setup.
#ifndef FILEMENU_H
#define FILEMENU_H

#include "wintypes.h"
#include "globals.h"

extern int closed;                     // the save prompt closed the open screen
extern int filterindex;                // mode of the description dialog
extern char fileselection[FE_PATHMAX]; // "%s*.inp" with programname
extern char delfilename[FE_PATHMAX];   // the file chosen for deletion
extern char displayexe[FE_PATHMAX];    // the output viewer program

// The save prompt: 0 only when the user cancelled (or a save asked for failed).
int AreYouSure(HWND hWnd, const char *title);
// The next free input file name into fname (FE_PATHMAX bytes): 0 found, 1 none free.
int getnextINPfile(char *fname);
void newguts(HWND hWnd);
void menunew(HWND hWnd);
void menuopen(HWND hWnd);
void descmenuopen(HWND hWnd, int filterind);
// 1 when the input was written, 0 when not (a failed check or write).
int menusave(HWND hWnd);
int menusave_as(HWND hWnd);
void menudel(HWND hWnd);
void menusetup(HWND hWnd);

#ifdef _WIN32
UINT_PTR CALLBACK FileOpenHookProc(HWND hdlg, UINT msg, WPARAM wParam, LPARAM lParam);
#endif

// Splits a path into its directory and its file name.  The directory ends
// before the last backslash, slash or colon; a root keeps its backslash
// ("C:\x.inp" gives "C:\"), a drive alone its colon ("C:x.inp" gives "C:").
// Both outputs hold FE_PATHMAX bytes; 0 when a part would not fit.
int FeSplitPath(const char *path, char *dir, char *title);

// Writes every screen to filename: Savefile's result (0 written, -1 failed,
// -2 a read-only file of that name; the old file then stays as it was).
int FeSaveInput(const char *filename);

// The folder every file dialog starts in: the current one, where the input
// files and every other file list are looked up (not the one the dialog
// remembers from an earlier run); 0 when it cannot be had.
const char *FeDialogFolder();

// Shows the program's title with the input file name: "%s (%s)".
void FeSetTitle();

#endif
