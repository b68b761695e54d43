// The plain defaults of the fourteen hooks, for a program that has nothing
// of its own to add to a hook: its hook calls the default with its own
// arguments.
#ifndef HOOKS_DEFAULT_H
#define HOOKS_DEFAULT_H

#include "wintypes.h"

// RangeCheckScreen with the same arguments, and its result.
int DefaultCheckScreen(HWND hWnd, int s, int yesno, int *control, int *row);
// RangeCheckField with the same arguments, and its result.
int DefaultCheckField(HWND hWnd, int s, int control, int inst, char *value);
// The plain decimal number the text begins with; 0 when it begins with none.
double DefaultConvert(HWND hWnd, int s, int control, int inst, char *value);
// CharValidate with the same arguments, and its result.
int DefaultCheckChar(HWND hWnd, int s, int control, char *value);
// Sets desc to "".
void DefaultReadDesc(int index, char *fname, char *desc);

// The other nine defaults do nothing: a program defines them as empty
// functions.

#endif
