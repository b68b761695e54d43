// Fuzzing the transport deck import: any bytes as a deck, read from memory
// with the transport reader's default-ratio table, must give an import that
// ends, reports what it refused and stores nothing outside the screens of
// EDITB's definitions.  The interface file a deck names "exists" and offers
// three pollutant names, so that the cards after "$TRANSPORT" are reached.
#include "cardread.h"
#include "editbrules.h"
#include "globals.h"
#include "init.h"
#include "ronescr.h"
#include "storage.h"
#include "transportimport.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

namespace {

// The screen table after the definitions and the defaults were read, without
// the values: each input starts from it.
ScreenInfo loaded[MAXSCREENS];

void Load()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    snprintf(inifilename, sizeof inifilename, "%s", FE_TESTDATA "/../../resources/EDITB/EDITB.INI");
    initarraydef(0);
    if (numofscreens != 17)
        __builtin_trap();
    Readfile(FE_TESTDATA "/../../resources/EDITB/EDITB.DF");
    FreeDataStorage();
    memcpy(loaded, SI, sizeof SI);
}

void Restore()
{
    // Only the values the last input stored (the checks below make sure
    // that none lies outside the screens).
    for (int s = 1; s <= numofscreens; s++) {
        for (int c = 1; c < MAXCONTROLS; c++)
            if (SI[s].CI[c].list)
                Freelist(&SI[s].CI[c].list);
        SI[s].nrows = loaded[s].nrows;
        SI[s].ncontrols = loaded[s].ncontrols;
    }
    changed = 0;
}

bool AnyFile(const std::string &)
{
    memset(pollut, 0, sizeof pollut);
    strcpy(pollut[0], "SS      ");
    strcpy(pollut[1], "BOD     ");
    strcpy(pollut[2], "COLI    ");
    npollut = 3;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Load();
    Restore();
    CardReader deck(CardTransportRatios);
    deck.OpenBuffer((const char *)data, size);
    std::string message;
    bool unended = false;
    int rc = Import_Editb(deck, message, AnyFile, &unended);
    if ((rc == 0) != message.empty())
        __builtin_trap();
    // Only a deck read to its last card ends before "$ENDPROGRAM".
    if (unended && rc != 0 && !(rc == IMPORT_ORDER && message == "Couldn't import user-defined pipe"))
        __builtin_trap();
    // Nothing outside the screens: no row count past the grid, no value on
    // a field the screen does not have (nor on a screen past the last), no
    // value longer than its field.
    for (int s = 1; s < MAXSCREENS; s++) {
        if (SI[s].nrows < 0 || SI[s].nrows > SI[s].maxrows || SI[s].ncontrols != loaded[s].ncontrols)
            __builtin_trap();
        for (int c = 1; c < MAXCONTROLS; c++) {
            if (!SI[s].CI[c].list)
                continue;
            if (s > numofscreens || c > SI[s].ncontrols)
                __builtin_trap();
            char v[MAXVALUE + 1];
            GetField(s, c, 1, v);
            if ((int)strlen(v) > SI[s].CI[c].length)
                __builtin_trap();
        }
    }
    return 0;
}
