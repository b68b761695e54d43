// The fourteen application hooks.  Every program defines all of them;
// hooks_default.h gives the plain defaults that a hook may call.
#ifndef HOOKS_H
#define HOOKS_H

#include "wintypes.h"

void MainWinInit();
void BeforeInitScreen(HWND hWnd, int screen);
void InitializeScreen(HWND hWnd, int screen);
void Gray_Display(HWND hWnd, int screen, int control, int inst, char *value);
int CheckChar(HWND hWnd, int screen, int control, char *value);
void Display_Hints(HWND hWnd, int screen, int control, int row);
void Warning_Screen(HWND hWnd, int screen, int curcol, int curinst, int yrow);
double convert(HWND hWnd, int s, int control, int inst, char *value);
int CheckField(HWND hWnd, int s, int control, int inst, char *value);
int CheckScreen(HWND hWnd, int s, int yesno, int *control, int *row);
void ExtraMenu(HWND hWnd, WPARAM wParam);
void CreateInputFile();
void ReadDesc(int index, char *fname, char *desc);
void ImportFile(int index, char *fname);

#endif
