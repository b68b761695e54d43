// Fuzzing the deck card reader and the runoff deck import: any bytes as a
// deck, read from memory, must give cards within bounds with either table
// of default-ratio lines, and an import into EDITA's defaults that ends,
// reports what it refused and stores nothing outside the screens of EDITA's
// definitions, and the deck's description for the open dialog.
#include "cardread.h"
#include "file.h"
#include "globals.h"
#include "init.h"
#include "ronescr.h"
#include "runoffimport.h"
#include "storage.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// The harness's own bookkeeping is not what the fuzzer should learn from,
// nor spend its time on: no coverage in it.
#define NOT_FUZZED __attribute__((no_sanitize("coverage")))

// The screen table and the values as the import finds them: the definitions
// read and the defaults loaded (the editor loads them before each import).
ScreenInfo loaded[MAXSCREENS];

// One node of a value chain as loaded: where it lives, the bytes its block
// held, and the field it belongs to.
struct Node {
    int s, c;
    strlist *node;
    MEMHANDLE next;
    char *data;
    std::vector<char> bytes;
};
std::vector<Node> nodes;

NOT_FUZZED void Load()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    snprintf(inifilename, sizeof inifilename, "%s", FE_TESTDATA "/../../resources/EDITA/EDITA.INI");
    initarraydef(0);
    if (numofscreens != 23 || Readfile(FE_TESTDATA "/../../resources/EDITA/EDITA.DF") != 0)
        __builtin_trap();
    memcpy(loaded, SI, sizeof SI);
    for (int s = 0; s < MAXSCREENS; s++)
        for (int c = 0; c < MAXCONTROLS; c++)
            for (MEMHANDLE h = SI[s].CI[c].list; MemNode(h); h = MemNode(h)->next) {
                strlist *n = MemNode(h);
                char *p = MemLock(n->field);
                nodes.push_back({s, c, n, n->next, p, std::vector<char>(p, p + MemSize(n->field))});
            }
}

// A value of field (s, c) within its field's length.
NOT_FUZZED bool Fits(int s, int c, const char *v, size_t room)
{
    size_t len = strnlen(v, room < MAXVALUE ? room : MAXVALUE);
    return (int)len <= SI[s].CI[c].length;
}

// Nothing outside the screens: no row count past the grid, no value on a
// field the screen does not have (nor on a screen past the last), no value
// longer than its field.  The loaded chains are checked in their blocks.
NOT_FUZZED void CheckStore()
{
    for (int s = 1; s < MAXSCREENS; s++) {
        if (SI[s].nrows < 0 || SI[s].nrows > SI[s].maxrows || SI[s].ncontrols != loaded[s].ncontrols)
            __builtin_trap();
        for (int c = 1; c < MAXCONTROLS; c++) {
            if (!SI[s].CI[c].list || SI[s].CI[c].list == loaded[s].CI[c].list)
                continue;
            if (s > numofscreens || c > SI[s].ncontrols)
                __builtin_trap();
            char v[MAXVALUE + 1];
            GetField(s, c, 1, v);
            if (!Fits(s, c, v, sizeof v))
                __builtin_trap();
        }
    }
    const Node *n = nodes.data(), *end = n + nodes.size();
    for (; n != end; n++)
        if (!Fits(n->s, n->c, n->data, n->bytes.size()))
            __builtin_trap();
}

// Back to the loaded state without allocating: the loaded blocks get their
// bytes again, and whatever the last input added to the store goes.
NOT_FUZZED void Restore()
{
    for (int s = 0; s < MAXSCREENS; s++)
        for (int c = 0; c < MAXCONTROLS; c++) {
            MEMHANDLE &list = SI[s].CI[c].list;
            if (list == loaded[s].CI[c].list)
                continue;
            if (loaded[s].CI[c].list)
                __builtin_trap();  // a loaded chain was lost
            Freelist(&list);
        }
    Node *n = nodes.data(), *end = n + nodes.size();
    for (; n != end; n++) {
        if (n->node->next != n->next) {
            if (n->next)
                __builtin_trap();
            Freelist(&n->node->next);
        }
        memcpy(n->data, n->bytes.data(), n->bytes.size());
    }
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
        // The accessors at the edges of the card: before field 1, the first
        // and the last field, and past the last.
        for (int i : {0, 1, r.num_fields(), r.num_fields() + 1}) {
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

    CardReader deck;
    deck.OpenBuffer((const char *)data, size);
    std::string message;
    bool unended = false;
    int rc = Import_Edita(deck, message, NoFile, &unended);
    if ((rc == 0) != message.empty() || (unended && rc != 0))
        __builtin_trap();
    CheckStore();
    Restore();

    // The same bytes as the open dialog describes a deck: one piece of a
    // line at the most, without its line end or the blanks around it.
    bmemfiles(true);
    bmemput("DECK.RUN", data, size);
    std::string desc = CardDeckDescription("DECK.RUN");
    bmemfiles(false);
    if (desc.size() > 252 || desc.find('\n') != std::string::npos || (!desc.empty() && desc[0] == ' '))
        __builtin_trap();
    return 0;
}
