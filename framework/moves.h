// Navigation through the numbered screens: Next, Back, Top and the Index
// command, and the passes of repeated screen groups.
#ifndef MOVES_H
#define MOVES_H

#include "wintypes.h"

// The active group, whose later pass the user has entered with Next or
// chosen in the Index: its first and last screen; both 0 when none.  A group
// is active only while its pass is above 1.
extern int jumpto;
extern int jumpfrom;

// The commands; hWnd is the main window, the parent of the next screen.
void next(HWND hWnd);
void back(HWND hWnd);
void top(HWND hWnd);
void index(HWND hWnd);

// Makes pass k (at least 1) the current pass of the group whose last screen
// is last: its jumpcnt, curinst on every screen of the group, the group's
// jumpmax copied to all of them, and the active group (this one when k is
// above 1; none when k is 1 and this group was the active one).  Regrays
// the group's displayed screens for pass k when regray is not 0.
void SetGroupPass(int last, int k, int regray);

// Brings jumpcnt, jumpto/jumpfrom and curinst back into step after a pass
// was chosen elsewhere (the error handler moves curinst to a failing pass):
// every group's pass is the curinst of its last screen.
void SyncGroupPasses();

// After New, Open, Import and the batch run's read: every group back at its
// first pass, no group active.
void ResetGroupPasses();

// The last screen of the group that screen s belongs to, 0 when none.
int GroupOfScreen(int s);

#endif
