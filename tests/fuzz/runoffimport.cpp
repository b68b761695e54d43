// Fuzzing the deck card reader and the runoff deck import: any bytes as a
// deck, read from memory, must give cards within bounds with either table
// of default-ratio lines, and an import that ends, reports what it refused
// and stores nothing outside the screens of EDITA's definitions.
#include "cardread.h"
#include "globals.h"
#include "init.h"
#include "ronescr.h"
#include "runoffimport.h"
#include "storage.h"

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
    snprintf(inifilename, sizeof inifilename, "%s", FE_TESTDATA "/../../resources/EDITA/EDITA.INI");
    initarraydef(0);
    if (numofscreens != 23)
        __builtin_trap();
    Readfile(FE_TESTDATA "/../../resources/EDITA/EDITA.DF");
    FreeDataStorage();
    memcpy(loaded, SI, sizeof SI);
}

void Restore()
{
    for (int s = 1; s <= numofscreens; s++)
        for (int c = 1; c < MAXCONTROLS; c++)
            if (SI[s].CI[c].list)
                Freelist(&SI[s].CI[c].list);
    memcpy(SI, loaded, sizeof SI);
    changed = 0;
}

bool NoFile(const std::string &) { return false; }

// Another importer's table: only E1 lines, no followers.
const std::vector<CardRatioRule> kOther = {{{"E1", {6, 7, 8, 9, 10, 12}}, 1, {}}};

void ReadAll(const uint8_t *data, size_t size, const std::vector<CardRatioRule> &rules)
{
    CardReader r(rules);
    r.OpenBuffer((const char *)data, size);
    std::string line, key;
    for (int n = 0;; n++) {
        int got = n % 3 == 2 ? r.get_a_line_nokey(line, key) : r.get_a_line(line, key);
        if (!got)
            break;
        if (key.size() > CARD_KEYMAX || r.num_fields() < 0 || (size_t)r.num_fields() > line.size())
            __builtin_trap();
        for (int i = 0; i <= r.num_fields() + 1; i++) {
            if (r.get_real_item(i).empty())
                __builtin_trap();
            r.get_value(i);
        }
        std::string f;
        CardReader::read_nth_field(line, 1 + n % 7, f);
    }
    for (const ctline &c : r.Records())
        for (const CTRLfield &f : c.cfield)
            if (!(f.val > 0) || f.pos < 1)
                __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Load();
    // The runoff table is read by the import below.
    ReadAll(data, size, kOther);

    Restore();
    CardReader deck;
    deck.OpenBuffer((const char *)data, size);
    std::string message;
    int rc = Import_Edita(deck, message, NoFile);
    if ((rc == 0) != message.empty())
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
