// Fuzzing the saved input reader against fixed screen definitions: any
// bytes read with Readfile must stay within the store; what Savefile then
// writes must read back, whole when the bytes were, and save to the very
// same bytes.  Readpartialfile and ReadOneScreen read the same bytes.  Every
// file is a memory file of the file layer: nothing touches the disk.
#include "file.h"
#include "fuzzdefs.h"
#include "globals.h"
#include "init.h"
#include "message.h"
#include "ronescr.h"
#include "storage.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

namespace {

// A form, a grid of 4 rows, a form with a list of 5 rows, an empty form and
// a repeated form.
const char kDefs[] = "1 0 1 3 0 0 1 General\n"
                     "1 1 1 0 20 0 0 Title\n"
                     "1 2 1 1 10 0 100 Area\n"
                     "1 3 4 0 1 0 0 Metric\n"
                     "2 0 0 3 4 0 1 Channels\n"
                     "2 1 1 2 8 1 999 Number\n"
                     "2 2 1 1 8 0 1e3 Width\n"
                     "2 3 3 0 8 0 0 Shape\n"
                     "3 0 1 2 5 0 1 Pollutants\n"
                     "3 1 1 0 10 0 0 Name\n"
                     "3 2 7 0 12 0 0 Selected\n"
                     "4 0 1 0 0 0 1\n"
                     "5 0 1 2 0 5 3 Pass\n"
                     "5 1 1 2 6 1 50 Count\n"
                     "5 2 1 0 6 0 0 Note\n";

int Quiet(HWND, const char *, const char *, unsigned) { return 1; }

void LoadDefinitions()
{
    LoadDefinitionsOnce(kDefs, sizeof kDefs - 1, [] { return true; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SetFeMessageSink(Quiet);
    bmemfiles(true);
    LoadDefinitions();
    bmemput("IN.INP", data, size);

    int damaged = FeDamagedFiles();
    Readfile("IN.INP");
    bool whole = FeDamagedFiles() == damaged;
    bool small = true;
    for (int s = 0; s < MAXSCREENS; s++) {
        const ScreenInfo &si = SI[s];
        if (si.ncontrols < 0 || si.ncontrols >= MAXCONTROLS || si.totalinst < 0)
            __builtin_trap();
        if (s <= numofscreens && (si.nrows < 0 || si.nrows > si.maxrows))
            __builtin_trap();
        if (whole && si.ncontrols > si.maxcontrols)
            __builtin_trap();
        if (si.totalinst > 64)
            small = false;
        // Values stand only in the fields read, each within its bounds.
        char v[256];
        for (int c = 0; c <= si.ncontrols + 1 && c < MAXCONTROLS && s <= numofscreens + 1; c++) {
            if (whole && (s > numofscreens || c > si.ncontrols || c == 0) && IsField(s, c))
                __builtin_trap();
            for (int k = 1; k <= 3; k++) {
                GetField(s, c, k, v);
                if (strlen(v) > MAXVALUE)
                    __builtin_trap();
            }
        }
    }

    // What was written reads back to the same store (whole when the bytes
    // were): saving again gives the same bytes.  (Skipped for huge instance
    // counts, which only cost time.)
    if (small && Savefile("OUT1.INP") == 0) {
        int before = FeDamagedFiles();
        Readfile("OUT1.INP");
        if (whole && FeDamagedFiles() != before)
            __builtin_trap();
        if (Savefile("OUT2.INP") != 0 || !bmemget("OUT1.INP") || !bmemget("OUT2.INP") ||
            *bmemget("OUT1.INP") != *bmemget("OUT2.INP"))
            __builtin_trap();
    }

    Readpartialfile("IN.INP", 1, 5, 2, 3);
    // One screen of the file as another program's, the screen chosen by the
    // input's last byte.
    const int kinds[] = {1, 1, 0, 0, 1, 1, 0, 0, 0, 0};
    MEMHANDLE h = 0;
    int n = 0, r = 0;
    int one = size ? 1 + data[size - 1] % 6 : 1;
    ReadOneScreen("IN.INP", one, kinds, &h, &n, &r, 12);
    // Its block holds no more slots than the file holds lines.
    if (h && (long long)n * (kinds[one] == 0 && r > 0 ? r : 1) > (long long)size + 1)
        __builtin_trap();
    MemFree(h);
    // What the run allocated goes with it (else libFuzzer suspects a leak
    // and runs the input again to look for one).
    FreeDataStorage();
    bmemfiles(false);
    return 0;
}
