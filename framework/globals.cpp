// window-free: the framework's shared globals and the screen table.
#include "globals.h"
#include "storage.h"

// Holds the storage behind the framework's shared state: the screen table, program texts, file
// paths, run flags and window handles, which other code reads and sets directly.
ScreenInfo SI[MAXSCREENS];
arrdefaults ad;
int changed = 0;
int numofscreens = 0;

char programtitle[80];
char programname[16];
char runtext[80];
char inputfilename[FE_PATHMAX];
char Command_Line[FE_PATHMAX];
char inifilename[FE_PATHMAX];
char szarHelpFile[FE_PATHMAX];
char listboxstr[256];

int screen = 0;
int failedcheck = 0;
int batchrun = 0;
long curr_control = 0;

HWND hWndMain = 0;
HWND hDlgSCREEN = 0;
HINSTANCE hInst = 0;
