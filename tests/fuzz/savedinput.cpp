// Fuzzing the saved input reader against fixed screen definitions: any
// bytes read with Readfile must stay within the store, and what Savefile then
// writes must read back and save to the very same bytes.  Readpartialfile and
// ReadOneScreen read the same bytes.
#include "file.h"
#include "globals.h"
#include "init.h"
#include "ronescr.h"
#include "storage.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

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

std::string TempName(const char *what)
{
    return "/tmp/fe_fuzz_" + std::to_string((long)getpid()) + "_" + what;
}

void Write(const std::string &path, const void *data, size_t size)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return;
    fwrite(data, 1, size, f);
    fclose(f);
}

std::string Read(const std::string &path)
{
    std::string out;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    fclose(f);
    return out;
}

void LoadDefinitions()
{
    static const std::string path = TempName("defs.INI");
    static bool written = false;
    if (!written)
        Write(path, kDefs, sizeof kDefs - 1);
    written = true;
    ResetAllStorage();
    snprintf(inifilename, sizeof inifilename, "%s", path.c_str());
    initarraydef(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string in = TempName("in.INP"), out1 = TempName("out1.INP"), out2 = TempName("out2.INP");
    LoadDefinitions();
    Write(in, data, size);

    Readfile(in.c_str());
    bool small = true;
    for (int s = 0; s < MAXSCREENS; s++) {
        const ScreenInfo &si = SI[s];
        if (si.ncontrols < 0 || si.ncontrols >= MAXCONTROLS || si.totalinst < 0)
            __builtin_trap();
        if (s <= numofscreens && (si.nrows < 0 || si.nrows > si.maxrows))
            __builtin_trap();
        if (si.totalinst > 64)
            small = false;
        char v[256];
        for (int c = 0; c < MAXCONTROLS; c++)
            for (int k = 1; k <= 3; k++) {
                GetField(s, c, k, v);
                if (strlen(v) > MAXVALUE)
                    __builtin_trap();
            }
    }

    // What was written reads back to the same store: saving again gives the
    // same bytes.  (Skipped for huge instance counts, which only cost time.)
    if (small && Savefile(out1.c_str()) == 0) {
        Readfile(out1.c_str());
        if (Savefile(out2.c_str()) != 0 || Read(out1) != Read(out2))
            __builtin_trap();
    }

    Readpartialfile(in.c_str(), 1, 5, 2, 3);
    const int kinds[] = {1, 1, 0, 0, 1, 1, 0, 0, 0, 0};
    for (int s = 1; s <= 5; s++) {
        MEMHANDLE h = 0;
        int n = 0, r = 0;
        ReadOneScreen(in.c_str(), s, kinds, &h, &n, &r, 12);
        MemFree(h);
    }
    ResetAllStorage();
    return 0;
}
