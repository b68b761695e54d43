// Fuzzing the screen definition reader: any bytes as the ".INI" file must
// leave a table whose counts, texts and gray flags stay within their bounds.
// The bytes are read from memory, as a memory file of the file layer.
#include "file.h"
#include "globals.h"
#include "init.h"
#include "message.h"
#include "storage.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

namespace {
int Quiet(HWND, const char *, const char *, unsigned) { return 1; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SetFeMessageSink(Quiet);
    bmemfiles(true);
    bmemput("FUZZ.INI", data, size);

    ResetAllStorage();
    snprintf(inifilename, sizeof inifilename, "FUZZ.INI");
    initarraydef(0);

    if (numofscreens < 0 || numofscreens >= MAXSCREENS)
        __builtin_trap();
    for (int s = 0; s < MAXSCREENS; s++) {
        const ScreenInfo &si = SI[s];
        if (si.ncontrols < 0 || si.ncontrols >= MAXCONTROLS || si.maxcontrols != si.ncontrols || si.maxrows < 0 ||
            si.jump < 0 || si.jump >= MAXSCREENS || strlen(MemText(si.screentitle)) > 143)
            __builtin_trap();
        for (int c = 0; c < MAXCONTROLS; c++) {
            const ControlInfo &ci = si.CI[c];
            if (ci.length < 0 || ci.length > MAXVALUE || strlen(MemText(ci.label)) > 143)
                __builtin_trap();
            // Every flag of the grid's columns is there, and no more.
            if (ci.rowsgrayed) {
                if (GrayCell(s, c, si.maxrows) != 0 || GrayCell(s, c, si.maxrows + 1) != 1)
                    __builtin_trap();
            }
        }
        // Storing into every field of the screen stays within the blocks.
        char v[300];
        for (int c = 1; c <= si.ncontrols; c++) {
            memset(v, 'v', 299);
            v[299] = 0;
            SetField(s, c, 2, v);
            if (si.maxrows > 0) {
                memset(v, 'r', 299);
                v[299] = 0;
                SetArrayField(s, c, 1, si.maxrows, v);
            }
        }
    }
    FreeAllStorage();
    bmemfiles(false);
    return 0;
}
