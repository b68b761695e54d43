// The test program's hooks: the plain defaults.
#include "hooks.h"

#include <stdlib.h>

void MainWinInit() {}
void BeforeInitScreen(HWND, int) {}
void InitializeScreen(HWND, int) {}
void Gray_Display(HWND, int, int, int, char *) {}
int CheckChar(HWND, int, int, char *) { return 0; }
void Display_Hints(HWND, int, int, int) {}
void Warning_Screen(HWND, int, int, int, int) {}
double convert(HWND, int, int, int, char *value) { return atof(value); }
int CheckField(HWND, int, int, int, char *) { return 0; }
int CheckScreen(HWND, int, int, int *, int *) { return 0; }
void ExtraMenu(HWND, WPARAM) {}
void CreateInputFile() {}
void ReadDesc(int, char *, char *desc) { desc[0] = 0; }
void ImportFile(int, char *) {}
