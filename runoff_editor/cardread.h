// The deck card reader of the deck importers (runoff and transport): it gives
// a model input deck one card at a time, with comments, blank lines and
// default-ratio lines taken out, a trailing "/" expanded, the key upper-cased
// and the fields split, each field already corrected by the default values
// or ratios that earlier default-ratio lines gave for its card key.
//
// Window-free.  The deck is read whole into memory (from a file or from a
// buffer); lines, read positions and seeks are served from there.  A line is
// one card whatever its length, and a card keeps all its fields: any deck the
// editors write reads back whole.
//
// The importers differ in which cards can be default-ratio lines: each gives
// the reader its table of rules (CardRunoffRatios for the runoff deck).
//
// Below the reader, what both importers share: the value store as an import
// fills it (instance 1, bounded at run time by the screens' fields, rows and
// lengths), the walk through a deck's cards (the next card with its code,
// the cards that continue a group, the cards every deck holds alike, the
// first failure and its message) and the title line the import dialog shows.
#ifndef CARDREAD_H
#define CARDREAD_H

#include <stddef.h>

#include <functional>
#include <string>
#include <vector>

// Longest card key kept; a longer first token is cut to it.
#define CARD_KEYMAX 39
// A card ending in "/" has every field after its last one up to this one "0".
#define CARD_SLASHFIELDS 50

// The card code of a key: 10 x its first character + its second character
// (0 for a one-character key, 0 for none), the key taken upper-cased:
// "A1" 699, "B1" 709, "G1" 759, "H2" 770.
int CardCode(const std::string &key);

// A key as the reader gives it: upper-cased and cut to CARD_KEYMAX.
std::string CardKey(const std::string &token);

// Reads a decimal number (leading blanks and tabs, sign, digits, point,
// digits, exponent; nothing else, no "inf", "nan" or hexadecimal) at the
// start of text into *value; 0 when it begins with none.  True when the
// whole text, but for trailing blanks, is that number.
bool CardNumber(const std::string &text, double *value);

// A value as a card field: rounded to single precision and printed with the
// fewest significant digits, five to nine, that read back as the same single
// precision number ("%.5g" whenever that suffices).
std::string CardNumberText(double value);

// --- Default-ratio lines ----------------------------------------------------

// A card whose values are stored from a line (or from the lines that follow
// one) instead of being read as a card of the deck.
struct CardRatioFields {
    const char *key;           // the card key, upper case ("H3")
    std::vector<int> fields;   // the value fields stored (numbered from 1)
};

// A card key whose lines are default-ratio lines when their flag field reads
// as the integer -1 (multiply) or -2 (replace).  `followers`: the cards that
// may follow such a line directly, each read as a record of its own key with
// the same flag (the H3 and H4 lines after an H2 line); they are no cards of
// the deck.
struct CardRatioRule {
    CardRatioFields card;
    int flagField;
    std::vector<CardRatioFields> followers;
};

// The runoff deck's default-ratio lines: G1, H1, H2 (with H3, H4), I1, I2,
// J2, J3, K1 and L1.
extern const std::vector<CardRatioRule> CardRunoffRatios;

#define CARD_MULTIPLY (-1)
#define CARD_REPLACE (-2)

// One stored value of a record: the field number on the card and the value
// (always greater than 0).
struct CTRLfield {
    int pos;
    double val;
};

// The record of one card code.
struct ctline {
    int key;                        // the card code
    int type;                       // CARD_MULTIPLY or CARD_REPLACE
    std::vector<CTRLfield> cfield;  // nfield = cfield.size()
};

// --- The reader -------------------------------------------------------------

class CardReader {
public:
    explicit CardReader(const std::vector<CardRatioRule> &rules = CardRunoffRatios);

    // The deck from a file (read whole, as text: a byte 0x1A ends it); false
    // when it cannot be opened or read.  Each deck starts without records
    // and without a current card.
    bool Open(const char *fname);
    // The deck from memory (copied), as Open.
    void OpenBuffer(const char *data, size_t size);

    // The read position, for going back to a card (Seek to a value Tell gave).
    size_t Tell() const { return pos_; }
    void Seek(size_t pos) { pos_ = pos < text_.size() ? pos : text_.size(); }

    // The next card into dataline (the line after expansion) and its key
    // into key, its fields into the field table; 1, or 0 at the end of the
    // deck (then key and dataline are empty).
    int get_a_line(std::string &dataline, std::string &key);

    // A continuation line of the current card (a line without a key): the
    // next line that is no comment, with the current key and a blank put in
    // front, then taken as get_a_line takes a line; a blank line reads as the
    // key alone, a card without fields.  key gets the current key.  1, or 0
    // at the end of the deck.
    int get_a_line_nokey(std::string &dataline, std::string &key);

    // Splits the card line s into the field table, applying the records.
    void read_all_field(const std::string &s);

    // Field iorder (from 1) of the line s into ret_str, records not applied;
    // 0 when the field exists, 1 when it does not (ret_str is then "").
    static int read_nth_field(const std::string &s, int iorder, std::string &ret_str);

    // 1 when s is a default-ratio line (its values are then stored, and the
    // lines of its followers read), else 0.
    int check_default_ratio(const std::string &s);

    // After a default-ratio line of flag ival: the follower lines that come
    // directly after it stored as records of their own keys with that flag;
    // the first line that is none of them is read again later as a card.
    void h34_default_ratio(int ival, const std::vector<CardRatioFields> &followers);

    // Applies the record of card code ikey to field ind of the field table.
    void default_ratio(int ikey, int ind);

    // The current card's fields (ind from 1; a field the card does not hold
    // is "").
    // get_ch_item, get_int_item: the field's text.
    const std::string &get_ch_item(int ind) const;
    const std::string &get_int_item(int ind) const { return get_ch_item(ind); }
    // get_value: the integer it begins with (blanks, sign, digits); 0 when
    // none.  Held at the 32-bit range.
    long get_value(int ind) const;
    // get_real_item: the field as a number field takes it: its text without
    // surrounding blanks, as the deck wrote it or as a record computed it;
    // "0" when the card does not hold the field.  A text that still holds a
    // blank (a quoted field) would be two fields when a deck is written from
    // it: it gives the number it begins with instead (0 when none).
    std::string get_real_item(int ind) const;
    // The number of fields of the card last split.
    int num_fields() const { return (int)datafield_.size(); }

    // The key of the card last read.
    const std::string &CurrentKey() const { return key_; }
    // The records stored so far, in the order their keys first came.
    const std::vector<ctline> &Records() const { return records_; }

private:
    void Start(const char *data, size_t size);
    bool NextLine(std::string &line);
    bool NextCardLine(std::string &line, bool keyless);
    int ReadCard(std::string &dataline, std::string &key, bool keyless);
    void Store(int code, int type, const std::vector<int> &fields, const std::string &s);
    const ctline *Record(int code) const;

    std::vector<CardRatioRule> rules_;
    std::string text_;
    size_t pos_ = 0;
    std::string key_;
    std::vector<std::string> datafield_;
    std::vector<ctline> records_;
};

// --- The store as an import fills it ----------------------------------------------

// An import reaches only the fields a screen has now (IsScreenField).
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

// A choice of the store and its code on the deck's cards.
struct ImportCoded {
    int code;
    const char *text;
};
// The text of `code` in a table of choices; `none` when the table has none.
const char *ImportCodeText(long code, const std::vector<ImportCoded> &table, const char *none = 0);

// --- The cards ----------------------------------------------------------------------

// A key whose card code the formula does not give.
struct ImportKeyCode {
    const char *key;
    int code;
};

// Card codes of the keys both importers give a code of their own (the block
// header, "$RUNOFF" or "$TRANSPORT", is CARD_BLOCK).
enum {
    CARD_QL = 1,
    CARD_QM = 2,
    CARD_ASSIGN = 3,
    CARD_ANUM = 4,
    CARD_NOQUOTE = 5,
    CARD_BLOCK = 6,
    CARD_END = 9999,
};

class CardImport {
protected:
    // The special keys are the ones above, with `block` as the block header.
    CardImport(CardReader &deck, const char *block);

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
    // The cards every deck holds alike: "$ANUM" fails (alphanumeric labels
    // are not supported), "$ENDPROGRAM" ends the deck, a key of other than
    // two characters is unexpected, and the two A1 cards are the title
    // (1,1).  True when the current card was one of them.
    bool SharedCard();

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
    bool end_ = false;  // "$ENDPROGRAM" was read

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

// The deck's title as the import dialog shows it: the first line whose
// first two characters are "A1" (either case), from its fourth character
// on, blanks around it removed (its quotes stay); "" when the file cannot be
// read or holds no such line.  The file is read as text (a carriage return
// before a line feed dropped, a lone one kept, 0x1A its end), its lines in
// pieces of 255 characters.
std::string CardDeckDescription(const char *fname);

#endif
