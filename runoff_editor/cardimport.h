// What the deck importers of the runoff and transport editors share: the
// value store as an import fills it (instance 1, bounded at run time by the
// screens' fields, rows and lengths), and the walk through a deck's cards
// (the next card with its code, the cards that continue a group, the first
// failure and its message).
//
// Window-free.
#ifndef CARDIMPORT_H
#define CARDIMPORT_H

#include <stddef.h>

#include <functional>
#include <string>
#include <vector>

#include "cardread.h"

// --- The store --------------------------------------------------------------------

bool ImportHasField(int s, int c);
int ImportMaxRows(int s);                           // the rows screen s holds
bool ImportFits(int s, int c, const std::string &v); // field (s, c) holds v whole
void ImportPut(int s, int c, const std::string &v);  // nothing outside the screens
std::string ImportGet(int s, int c);
// A grid cell or list row; the row count rises to take in the row.
void ImportPutCell(int s, int c, int r, const std::string &v);
std::string ImportCell(int s, int c, int r);
// Empties the rows of a grid up to its row count (a grid that is the
// deck's alone: the defaults' rows go).
void ImportClearGrid(int s);

// A number as field (s, c) of the store takes it: the text as the deck
// wrote it; when that is longer than the field holds, the fewest digits that
// keep its single precision value (as many as fit when even those do not:
// the value rounded, never cut).
std::string ImportNumberText(int s, int c, const std::string &text);

// --- The cards ----------------------------------------------------------------------

// A key whose card code the formula does not give.
struct ImportKeyCode {
    const char *key;
    int code;
};

class CardImport {
protected:
    CardImport(CardReader &deck, std::vector<ImportKeyCode> special) : deck_(deck), special_(std::move(special)) {}

    // The card code of a key: the importer's own codes, else the formula.
    int Code(const std::string &key) const;
    // The next card (line, key, fields and code); false at the end.
    bool Next();
    // The next card when `accept` takes it into the current group;
    // otherwise the read position goes back before it, so that the main
    // loop reads it again.
    bool Continue(const std::function<bool(const std::string &key)> &accept);
    // The first failure stays.
    void Fail(int result, const std::string &message);
    void Unexpected() { Fail(Code(key_), "Unexpected " + key_ + " data group"); }
    // The current A1 card and the next, which must be A1 too ("Second A1
    // line missing"): field (s, c) becomes their texts joined.
    void Titles(int s, int c);

    // The current card's fields into the store: as text, or as a number.
    void Text(int s, int c, int f) { ImportPut(s, c, deck_.get_ch_item(f)); }
    void Number(int s, int c, int f) { ImportPut(s, c, ImportNumberText(s, c, deck_.get_real_item(f))); }
    void TextCell(int s, int c, int r, int f) { ImportPutCell(s, c, r, deck_.get_ch_item(f)); }
    void NumberCell(int s, int c, int r, int f)
    {
        ImportPutCell(s, c, r, ImportNumberText(s, c, deck_.get_real_item(f)));
    }

    CardReader &deck_;
    std::string line_, key_;
    int code_ = 0;
    int result_ = 0;
    std::string message_;

private:
    std::vector<ImportKeyCode> special_;
};

// Results shared by the importers besides 0 (imported) and the card code of
// the card that failed.
#define IMPORT_NOMEMORY (-999)  // "Not enough memory"
#define IMPORT_ORDER (-1)       // "Data cards in wrong order"
#define IMPORT_NOB1 (-2)        // "B1 line missing"
#define IMPORT_NODECK (-4)      // the deck cannot be read

// What the importers' callers show after a deck that ends before
// "$ENDPROGRAM" was imported: a deck cut short imports what it holds, and
// is never taken as whole without a word.
#define IMPORT_NOEND_TEXT "The deck ends before $ENDPROGRAM; it may be incomplete."

// Runs an import of the deck fname read with `rules`: IMPORT_NODECK ("Deck
// <name> cannot be read") when it cannot be read, IMPORT_NOMEMORY ("Not
// enough memory") when memory runs out, else what `import` gives.
int ImportDeckFile(const char *fname, const std::vector<CardRatioRule> &rules, std::string &errmsg,
                   const std::function<int(CardReader &deck)> &import);
// Runs `import`, giving IMPORT_NOMEMORY when memory runs out.
int ImportGuarded(std::string &errmsg, const std::function<int()> &import);

#endif
