// The test program's screens 4 to 7: a repeated group of three screens with
// three passes and a screen after it that the group can hide, and an output
// file written on Run.
#include "hooks_nav.h"

#include "filemenu.h"
#include "globals.h"
#include "storage.h"
#include "testprog_res.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int testprog_lastextra;

void NavGray_Display(int s, int control, const char *value)
{
    // Count 0 takes screen 5 out of that pass.
    if (s == 4 && control == 2)
        SI[5].display = (value[0] && atoi(value) == 0) ? 0 : 1;
    // The check box of screen 6 hides screen 7.
    if (s == 6 && control == 1)
        SI[7].display = (value[0] == 'T' || value[0] == 't') ? 0 : 1;
}

void NavExtraMenu(HWND hWnd, WPARAM id)
{
    testprog_lastextra = (int)id;
    // The import as the editors start it: with the window the hook received,
    // the open screen's.
    if (id == IDM_IMPORT_TEST)
        descmenuopen(hWnd, 2);
}

// "<base>.out": per screen its display flag and every instance's values.
void NavCreateInputFile()
{
    char base[FE_PATHMAX];
    snprintf(base, sizeof base, "%s", inputfilename);
    char *slash = strrchr(base, '\\');
    char *name = slash ? slash + 1 : base;
    char *dot = strchr(name, '.');
    if (dot)
        *dot = 0;
    char out[FE_PATHMAX + 8];
    snprintf(out, sizeof out, "%s.out", base);
    FILE *f = fopen(out, "wb");
    if (!f) {
        // A failure of its own, as a program reports it: a box (in the batch
        // run a line of the log).
        MessageBoxA(hWndMain, "Output not written", "Error", MB_OK | MB_ICONSTOP);
        return;
    }
    for (int s = 1; s <= numofscreens && s < MAXSCREENS; s++) {
        fprintf(f, "screen %d display %d\r\n", s, SI[s].display);
        for (int c = 1; c <= SI[s].ncontrols && c < MAXCONTROLS; c++)
            for (int k = 1; k <= SI[s].totalinst && k <= 99; k++) {
                char v[MAXVALUE + 1];
                GetField(s, c, k, v);
                fprintf(f, "%d.%d.%d=%s\r\n", s, c, k, v);
            }
    }
    fclose(f);
    if (!batchrun)
        MessageBoxA(hWndMain, "Output written", "INFORMATION", MB_OK | MB_ICONINFORMATION);
}

char testprog_lastimport[FE_PATHMAX];
int testprog_imports;

// The description of a file: its first line, "" when it cannot be read.
void NavReadDesc(int, char *fname, char *desc)
{
    desc[0] = 0;
    FILE *f = fopen(fname, "rb");
    if (!f)
        return;
    if (!fgets(desc, 256, f))
        desc[0] = 0;
    fclose(f);
    desc[strcspn(desc, "\r\n")] = 0;
}

void NavImportFile(int index, char *fname)
{
    snprintf(testprog_lastimport, sizeof testprog_lastimport, "%d|%s", index, fname);
    testprog_imports++;
}
