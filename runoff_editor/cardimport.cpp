// window-free: the value store as the deck importers fill it, and their walk
// through the cards.
#include "cardimport.h"

#include "globals.h"
#include "storage.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>

namespace {

// Holds the declared length to 0 .. MAXVALUE, so that it can be cast to size_t and never exceeds
// the value buffers.
int Length(int s, int c)
{
    int len = SI[s].CI[c].length;
    return len < 0 ? 0 : len > MAXVALUE ? MAXVALUE : len;
}

// A value in a buffer the store may cut in: no value is longer than 255.
struct Value {
    char s[MAXVALUE + 1];
    explicit Value(const std::string &v)
    {
        // Longer text is cut, which leaves room for the closing zero.
        size_t n = v.size() < MAXVALUE ? v.size() : MAXVALUE;
        memcpy(s, v.data(), n);
        s[n] = 0;
    }
};

}  // namespace

// The screen number is tested first, since SI[s] may be read only for a valid one.
bool ImportHasField(int s, int c) { return s >= 1 && s < MAXSCREENS && c >= 1 && c <= SI[s].ncontrols && c < MAXCONTROLS; }

int ImportMaxRows(int s) { return s >= 1 && s < MAXSCREENS && SI[s].maxrows > 0 ? SI[s].maxrows : 0; }

bool ImportFits(int s, int c, const std::string &v) { return ImportHasField(s, c) && (int)v.size() <= Length(s, c); }

void ImportPut(int s, int c, const std::string &v)
{
    // A field the screen does not have is skipped without a report; ImportFits tells beforehand.
    if (!ImportHasField(s, c))
        return;
    Value b(v);
    SetField(s, c, 1, b.s);
}

std::string ImportGet(int s, int c)
{
    char b[MAXVALUE + 1] = "";
    if (ImportHasField(s, c))
        GetField(s, c, 1, b);
    return b;
}

void ImportPutCell(int s, int c, int r, const std::string &v)
{
    if (!ImportHasField(s, c) || r < 1 || r > ImportMaxRows(s))
        return;
    Value b(v);
    SetArrayField(s, c, 1, r, b.s);
    // The row count only grows, so rows may be filled in any order.
    if (SI[s].nrows < r)
        SI[s].nrows = (short)r;
}

std::string ImportCell(int s, int c, int r)
{
    char b[MAXVALUE + 1] = "";
    if (ImportHasField(s, c) && r >= 1 && r <= ImportMaxRows(s))
        GetArrayField(s, c, 1, r, b);
    return b;
}

// Empties the cells but keeps the row count.
void ImportClearGrid(int s)
{
    if (s < 1 || s >= MAXSCREENS)
        return;
    int rows = SI[s].nrows < ImportMaxRows(s) ? SI[s].nrows : ImportMaxRows(s);
    for (int c = 1; ImportHasField(s, c); c++)
        for (int r = 1; r <= rows; r++)
            if (!ImportCell(s, c, r).empty())
                ImportPutCell(s, c, r, "");
}

// Shortens a number only as far as the field demands. Text that fits, or is no number, comes back
// unchanged.
std::string ImportNumberText(int s, int c, const std::string &text)
{
    if (!ImportHasField(s, c))
        return text;
    size_t len = (size_t)Length(s, c);
    double v;
    if (text.size() <= len || !CardNumber(text, &v))
        return text;
    std::string exact = CardNumberText(v);
    if (exact.size() <= len)
        return exact;
    // Gives up one digit at a time: for a length of 5, 0.12345679 is still too long with four
    // digits (0.1235) and fits with three (0.123).
    for (int digits = 8; digits >= 1; digits--) {
        char buf[64];
        snprintf(buf, sizeof buf, "%.*g", digits, (double)strtof(exact.c_str(), 0));
        if (strlen(buf) <= len)
            return buf;
    }
    // Not even one digit fits: the caller gets the long text back and must check it.
    return text;
}

// --- The cards ----------------------------------------------------------------------

int CardImport::Code(const std::string &key) const
{
    // The importer's own codes go before the general ones, so they can override them.
    for (const ImportKeyCode &s : special_)
        if (key == s.key)
            return s.code;
    return CardCode(key);
}

bool CardImport::Next()
{
    if (!deck_.get_a_line(line_, key_))
        return false;
    code_ = Code(key_);
    return true;
}

bool CardImport::Continue(const std::function<bool(const std::string &key)> &accept)
{
    // A card that is not accepted is read again by the next Next(), but line_, key_ and code_ keep
    // what was read here. After a failure nothing more is read.
    size_t back = deck_.Tell();
    if (result_ == 0 && Next() && accept(key_))
        return true;
    deck_.Seek(back);
    return false;
}

void CardImport::Fail(int result, const std::string &message)
{
    // The first failure stays; later ones are mostly its consequences.
    if (result_ != 0)
        return;
    result_ = result;
    message_ = message;
}

void CardImport::Titles(int s, int c)
{
    const int CODE_A1 = 699;
    // Taken before Next() moves the deck to the second title card; both titles are joined in one
    // field.
    std::string first = deck_.get_ch_item(1);
    if (!Next() || key_ != "A1") {
        Fail(CODE_A1, "Second A1 line missing");
        return;
    }
    ImportPut(s, c, first + deck_.get_ch_item(1));
}

// Turns running out of memory into a result code; other exceptions pass through.
int ImportGuarded(std::string &errmsg, const std::function<int()> &import)
{
    try {
        return import();
    } catch (const std::bad_alloc &) {
        errmsg = "Not enough memory";
        return IMPORT_NOMEMORY;
    }
}

int ImportDeckFile(const char *fname, const std::vector<CardRatioRule> &rules, std::string &errmsg,
                   const std::function<int(CardReader &deck)> &import)
{
    return ImportGuarded(errmsg, [&] {
        // Made inside the guard, so that its own allocations are covered too. It ends with this
        // call, so import must not keep the reference.
        CardReader deck(rules);
        if (!deck.Open(fname)) {
            errmsg = std::string("Deck ") + fname + " cannot be read";
            return IMPORT_NODECK;
        }
        return import(deck);
    });
}
