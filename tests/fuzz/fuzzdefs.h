// The screen table of a fuzz target, read once from definition-file text
// in the in-memory files and put back as it was before every run, so that
// each run starts from the same definitions without reading them again.
// Header only.
#ifndef FUZZDEFS_H
#define FUZZDEFS_H

#include "file.h"
#include "globals.h"
#include "init.h"
#include "message.h"
#include "storage.h"

#include <stdio.h>
#include <string.h>

// The definitions `defs` (as "DEFS.INI"), whole and satisfying `sound`:
// anything else ends the target, as a fault of the target.
inline void LoadDefinitionsOnce(const char *defs, size_t size, bool (*sound)())
{
    static ScreenInfo defined[MAXSCREENS];
    static int definedscreens;
    static bool loaded;
    if (loaded) {
        FreeDataStorage();
        memcpy(SI, defined, sizeof SI);
        numofscreens = definedscreens;
        return;
    }
    loaded = true;
    bmemput("DEFS.INI", defs, size);
    snprintf(inifilename, sizeof inifilename, "DEFS.INI");
    int damaged = FeDamagedFiles();
    initarraydef(0);
    if (FeDamagedFiles() != damaged || !sound())
        __builtin_trap();
    memcpy(defined, SI, sizeof SI);
    definedscreens = numofscreens;
}

#endif
