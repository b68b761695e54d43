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
#ifndef CARDREAD_H
#define CARDREAD_H

#include <stddef.h>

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

#endif
