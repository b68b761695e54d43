// window-free: the deck card reader of the deck importers: cards, fields,
// default-ratio records and the accessors of the current card; the store as
// the importers fill it, their walk through the cards and the deck's title.
#include "cardread.h"

#include "deck.h"
#include "file.h"
#include "globals.h"
#include "storage.h"
#include "textnum.h"

#include <ctype.h>
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>

namespace {

// A carriage return is not a blank here, so a line with CR LF ends has to lose its CR in
// NextCardLine before it is split, or the CR would stick to the last field.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Both ends are included: Range(4, 14) gives the eleven fields 4 to 14.
std::vector<int> Range(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; i++)
        v.push_back(i);
    return v;
}

// The first token of a line: up to its first blank or tab.
std::string FirstToken(const std::string &s)
{
    size_t i = 0;
    while (i < s.size() && !IsBlank(s[i]))
        i++;
    return s.substr(0, i);
}

// Splits what follows the key of line s into fields, at most `limit` of them
// (0: all).  A quoted field ('...') holds the text between its quotes, a
// doubled quote inside standing for one quote; a token ends at a blank or
// tab.  True when the splitting ended at a quote that is never closed (that
// field and all later ones are then missing).
bool Split(const std::string &s, size_t limit, std::vector<std::string> *out)
{
    out->clear();
    // The key is skipped without being stored, so field 1 is the first one after it. This needs a
    // line without leading blanks: with one in front, the key would be taken as empty and then
    // come out as field 1.
    size_t i = 0;
    while (i < s.size() && !IsBlank(s[i]))
        i++;
    const size_t n = s.size();
    while (i < n && (limit == 0 || out->size() < limit)) {
        while (i < n && IsBlank(s[i]))
            i++;
        if (i >= n)
            break;
        std::string field;
        if (s[i] == '\'') {
            size_t j = i + 1;
            bool closed = false;
            while (j < n) {
                if (s[j] == '\'') {
                    // A quote directly followed by another stands for one quote and the field goes
                    // on: 'it''s' gives it's. Two quotes with nothing between them give an empty
                    // field, which still counts as a field and keeps the later ones in place.
                    if (j + 1 < n && s[j + 1] == '\'') {
                        field += '\'';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                field += s[j++];
            }
            if (!closed)
                return true;
            // Splitting goes on right behind the closing quote, and no blank is needed there: 'a'b
            // gives the two fields a and b.
            i = j + 1;
        } else {
            // A quote inside a token that did not start with one is an ordinary character: O'Neil
            // stays one field.
            size_t j = i;
            while (j < n && !IsBlank(s[j]))
                j++;
            field.assign(s, i, j - i);
            i = j;
        }
        out->push_back(field);
    }
    return false;
}

// A stored value as a single precision number (never a cast out of range).
float Single(double value)
{
    // Converting a double beyond the range of float is undefined in C++, so such values become
    // infinities first. A NaN fails both tests and passes through the cast.
    if (value > (double)FLT_MAX)
        return INFINITY;
    if (value < -(double)FLT_MAX)
        return -INFINITY;
    return (float)value;
}

}  // namespace

// Each rule gives the card, the fields that may hold a ratio, the field with the flag that marks
// the line as a default-ratio line, and the cards whose lines may follow it. For J3 the flag is
// field 4 and the ratios are fields 8 to 17; an H2 ratio line also takes in the H3 and H4 lines
// directly after it.
const std::vector<CardRatioRule> CardRunoffRatios = {
    {{"G1", {4, 5, 6, 9, 10, 11}}, 1, {}},
    {{"H1", Range(4, 14)}, 2, {}},
    {{"H2", Range(5, 9)}, 1, {{"H3", Range(1, 10)}, {"H4", Range(1, 5)}}},
    {{"I1", Range(8, 11)}, 1, {}},
    {{"I2", Range(4, 10)}, 1, {}},
    {{"J2", Range(4, 9)}, 2, {}},
    {{"J3", Range(8, 17)}, 4, {}},
    {{"K1", Range(2, 6)}, 1, {}},
    {{"L1", {3}}, 1, {}},
};

// Ten times the first character plus the second: "A1" gives 10 * 65 + 49 = 699. With a digit in
// second place the codes are distinct, as the ten digits just fill the step between two first
// characters. Longer keys count by their first two characters alone, which is why CardImport::Code
// looks in its own table first.
int CardCode(const std::string &key)
{
    std::string k = CardKey(key);
    if (k.empty())
        return 0;
    int code = 10 * (unsigned char)k[0];
    if (k.size() > 1)
        code += (unsigned char)k[1];
    return code;
}

std::string CardKey(const std::string &token)
{
    std::string k = token.substr(0, CARD_KEYMAX);
    // toupper is undefined for a negative char, hence the cast to unsigned char. Keys are upper
    // case from here on, so the keys in the rule tables must be upper case too.
    for (char &c : k)
        c = (char)toupper((unsigned char)c);
    return k;
}

bool CardNumber(const std::string &text, double *value)
{
    size_t i = ScanNumber(text.c_str(), NUMBER_BLANKS, EXPONENT_E, value);
    if (i == 0)
        return false;
    // Blanks may follow the number but nothing else may, so a text with a unit behind its number
    // gives false.
    while (i < text.size() && IsBlank(text[i]))
        i++;
    return i == text.size();
}

std::string CardNumberText(double value)
{
    float f = Single(value);
    char buf[64];
    // Takes the shortest text that reads back as the same float: 1234.567 fails with 5 and 6
    // digits (1234.6, 1234.57) and comes out with 7. Nine digits are enough for every finite
    // float, so the loop ends with an exact text for these.
    for (int digits = 5; digits <= 9; digits++) {
        snprintf(buf, sizeof buf, "%.*g", digits, (double)f);
        if (strtof(buf, 0) == f)
            break;
    }
    return buf;
}

// --- The reader -----------------------------------------------------------------

CardReader::CardReader(const std::vector<CardRatioRule> &rules) : rules_(rules) {}

// A new deck: nothing of the one before (its records, its current card)
// carries over.
void CardReader::Start(const char *data, size_t size)
{
    text_.assign(data, size);
    // As a text file: a byte 0x1A is its end.
    size_t eof = text_.find('\x1a');
    if (eof != std::string::npos)
        text_.erase(eof);
    pos_ = 0;
    key_.clear();
    datafield_.clear();
    records_.clear();
}

bool CardReader::Open(const char *fname)
{
    // The reader is emptied before the file is opened, so a failed open leaves an empty deck and
    // not the previous one.
    Start("", 0);
    FILE *f = fopen(fname, "rb");
    if (!f)
        return false;
    std::string bytes;
    char buf[8192];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, f)) > 0)
        bytes.append(buf, got);
    // The error state must be asked for before fclose. After a read error the result is false,
    // though the bytes read so far are in the reader.
    bool ok = !ferror(f);
    fclose(f);
    Start(bytes.data(), bytes.size());
    return ok;
}

void CardReader::OpenBuffer(const char *data, size_t size) { Start(data, size); }

bool CardReader::NextLine(std::string &line)
{
    if (pos_ >= text_.size())
        return false;
    // The last line needs no line feed at its end, and a line feed at the very end of the deck
    // does not add an empty line.
    size_t nl = text_.find('\n', pos_);
    size_t end = nl == std::string::npos ? text_.size() : nl;
    line.assign(text_, pos_, end - pos_);
    pos_ = nl == std::string::npos ? text_.size() : nl + 1;
    // A line is a text: it ends at a byte 0.
    size_t nul = line.find('\0');
    if (nul != std::string::npos)
        line.erase(nul);
    return true;
}

// The next line that is no comment and not blank, leading and trailing
// blanks removed (keyless: the current key and a blank in front, before the
// blank-line test), a trailing "/" expanded.
bool CardReader::NextCardLine(std::string &line, bool keyless)
{
    for (;;) {
        if (!NextLine(line))
            return false;
        size_t b = 0;
        while (b < line.size() && IsBlank(line[b]))
            b++;
        // Comments are tested before the key is put in front, so they are skipped in a keyless
        // read as well.
        if (b < line.size() && line[b] == '*')
            continue;
        size_t e = line.size();
        while (e > b && (IsBlank(line[e - 1]) || line[e - 1] == '\r' || line[e - 1] == '\n'))
            e--;
        line = line.substr(b, e - b);
        // With the key and a blank in front the line is no longer empty, so a blank line read
        // keyless counts as a card without fields, where a keyed read skips it.
        if (keyless)
            line = key_ + " " + line;
        if (line.empty())
            continue;
        if (line.back() == '/') {
            line.pop_back();
            while (!line.empty() && IsBlank(line.back()))
                line.pop_back();
            if (line.empty())
                continue;
            // The slash stands for zeros in the remaining fields: a card with 3 fields before it
            // gets CARD_SLASHFIELDS - 3 of them, one with enough fields just loses the slash.
            // After a quote that is not closed nothing is added, since the zeros would fall inside
            // the quoted text.
            std::vector<std::string> fields;
            if (!Split(line, 0, &fields))
                for (size_t k = fields.size(); k < CARD_SLASHFIELDS; k++)
                    line += " 0";
        }
        return true;
    }
}

int CardReader::ReadCard(std::string &dataline, std::string &key, bool keyless)
{
    std::string line;
    for (;;) {
        // A keyless read that meets the end keeps the reader's current key; a keyed one clears it.
        if (!NextCardLine(line, keyless)) {
            dataline.clear();
            key.clear();
            if (!keyless)
                key_.clear();
            return 0;
        }
        // Default-ratio lines are stored and passed over here, so callers do not see them as
        // cards.
        if (!check_default_ratio(line))
            break;
    }
    if (!keyless)
        key_ = CardKey(FirstToken(line));
    key = key_;
    // The ratios go into the split fields, while dataline gets the line as it was read. Values
    // must therefore come from the get_ accessors and not from splitting dataline again.
    read_all_field(line);
    dataline = line;
    return 1;
}

int CardReader::get_a_line(std::string &dataline, std::string &key) { return ReadCard(dataline, key, false); }

int CardReader::get_a_line_nokey(std::string &dataline, std::string &key) { return ReadCard(dataline, key, true); }

void CardReader::read_all_field(const std::string &s)
{
    int code = CardCode(FirstToken(s));
    Split(s, 0, &datafield_);
    // The ratios are applied after the whole line is split, and just to fields the card has: a
    // record does not add a field that is missing.
    for (size_t n = 1; n <= datafield_.size(); n++)
        default_ratio(code, (int)n);
}

int CardReader::read_nth_field(const std::string &s, int iorder, std::string &ret_str)
{
    ret_str.clear();
    if (iorder < 1)
        return 1;
    std::vector<std::string> fields;
    // Splitting stops at the field asked for. A field that is missing, or lost behind a quote that
    // is not closed, gives 1 and an empty text.
    Split(s, (size_t)iorder, &fields);
    if ((int)fields.size() < iorder)
        return 1;
    ret_str = fields[(size_t)iorder - 1];
    return 0;
}

const ctline *CardReader::Record(int code) const
{
    for (const ctline &r : records_)
        if (r.key == code)
            return &r;
    return 0;
}

void CardReader::Store(int code, int type, const std::vector<int> &fields, const std::string &s)
{
    std::vector<CTRLfield> values;
    for (int f : fields) {
        std::string t;
        double v;
        if (read_nth_field(s, f, t) != 0)
            continue;
        CardNumber(t, &v);
        // A zero, negative or infinite ratio is not kept, so that field of later cards stays as
        // the deck has it. With 2.5 in field 4 and 0 in field 5, the record holds field 4 alone.
        if (v > 0 && isfinite(v))
            values.push_back({f, v});
    }
    // A second ratio line for the same card replaces the whole record: a field given earlier but
    // not now loses its ratio.
    for (ctline &r : records_) {
        if (r.key == code) {
            r.type = type;
            r.cfield = values;
            return;
        }
    }
    records_.push_back({code, type, values});
}

int CardReader::check_default_ratio(const std::string &s)
{
    std::string key = CardKey(FirstToken(s));
    for (const CardRatioRule &rule : rules_) {
        if (key != rule.card.key)
            continue;
        std::string flag;
        if (read_nth_field(s, rule.flagField, flag) != 0)
            return 0;
        long type = DeckInteger(flag.c_str());
        // Any other flag, or none, means an ordinary card, which ReadCard then hands to its
        // caller.
        if (type != CARD_MULTIPLY && type != CARD_REPLACE)
            return 0;
        Store(CardCode(key), (int)type, rule.card.fields, s);
        if (!rule.followers.empty())
            h34_default_ratio((int)type, rule.followers);
        return 1;
    }
    return 0;
}

void CardReader::h34_default_ratio(int ival, const std::vector<CardRatioFields> &followers)
{
    // Each follower line is read as a line, not as a card: it is not
    // itself tested as a default-ratio line, so no chain of lines nests.
    for (;;) {
        // The position is kept before each line, so that the first line that is no follower can be
        // given back and ReadCard gets it as the next card.
        size_t back = pos_;
        std::string line;
        if (!NextCardLine(line, false))
            return;
        std::string key = CardKey(FirstToken(line));
        const CardRatioFields *f = 0;
        for (const CardRatioFields &c : followers)
            if (key == c.key)
                f = &c;
        if (!f) {
            pos_ = back;
            return;
        }
        Store(CardCode(key), ival, f->fields, line);
    }
}

void CardReader::default_ratio(int ikey, int ind)
{
    if (ind < 1 || (size_t)ind > datafield_.size())
        return;
    const ctline *r = Record(ikey);
    if (!r)
        return;
    for (const CTRLfield &c : r->cfield) {
        if (c.pos != ind)
            continue;
        std::string &field = datafield_[(size_t)ind - 1];
        double v = c.val;
        // Multiplying takes the card's number times the ratio: 4 with a ratio of 2.5 becomes "10".
        // Replacing ignores what the card holds. Either way the field's text is rewritten in
        // single precision.
        if (r->type == CARD_MULTIPLY) {
            double f;
            CardNumber(field, &f);
            v *= f;
        }
        field = CardNumberText(v);
        return;
    }
}

const std::string &CardReader::get_ch_item(int ind) const
{
    static const std::string none;
    // A field outside the card reads as an empty text, so importers can ask for optional fields
    // without counting. The reference to a field holds until the next card is read.
    if (ind < 1 || (size_t)ind > datafield_.size())
        return none;
    return datafield_[(size_t)ind - 1];
}

long CardReader::get_value(int ind) const { return DeckInteger(get_ch_item(ind).c_str()); }

std::string CardReader::get_real_item(int ind) const
{
    const std::string &t = get_ch_item(ind);
    size_t b = 0, e = t.size();
    while (b < e && IsBlank(t[b]))
        b++;
    while (e > b && IsBlank(t[e - 1]))
        e--;
    // A missing or blank number field counts as zero.
    if (b == e)
        return "0";
    std::string text = t.substr(b, e - b);
    // Unquoted fields end at a blank, so one inside the text comes from a quoted field; such a
    // text is rewritten as a plain number. Other texts are given as the deck wrote them.
    if (text.find_first_of(" \t") != std::string::npos) {
        double v;
        CardNumber(text, &v);
        return CardNumberText(v);
    }
    return text;
}

// --- The store as an import fills it ------------------------------------------------

namespace {

int Length(int s, int c)
{
    int len = SI[s].CI[c].length;
    // The length is held between 0 and MAXVALUE, whatever the screen's definition says.
    return len < 0 ? 0 : len > MAXVALUE ? MAXVALUE : len;
}

}  // namespace

bool ImportFits(int s, int c, const std::string &v) { return IsScreenField(s, c) && (int)v.size() <= Length(s, c); }

void ImportPut(int s, int c, const std::string &v)
{
    if (IsScreenField(s, c))
        PutField(s, c, 1, v);
}

std::string ImportGet(int s, int c) { return IsScreenField(s, c) ? FieldText(s, c) : std::string(); }

void ImportPutCell(int s, int c, int r, const std::string &v)
{
    if (!IsScreenField(s, c) || r < 1 || r > MaxRows(s))
        return;
    PutCell(s, c, 1, r, v);
    // The row count is raised but not lowered here, so cells may come in any order of rows.
    // MaxRows has bounded r above.
    if (SI[s].nrows < r)
        SI[s].nrows = (short)r;
}

std::string ImportCell(int s, int c, int r) { return IsScreenField(s, c) ? CellText(s, c, 1, r) : std::string(); }

void ImportClearGrid(int s)
{
    // The row count is taken once, before any cell is written. The columns are walked from 1 up to
    // the first number that is no field of the screen.
    int rows = RowsHeld(s);
    for (int c = 1; IsScreenField(s, c); c++)
        for (int r = 1; r <= rows; r++)
            if (!ImportCell(s, c, r).empty())
                ImportPutCell(s, c, r, "");
}

std::string ImportNumberText(int s, int c, const std::string &text)
{
    if (!IsScreenField(s, c))
        return text;
    size_t len = (size_t)Length(s, c);
    double v;
    // A text that fits, or that is no number, is returned as it is; callers that must not lose
    // characters have ImportFits to test it.
    if (text.size() <= len || !CardNumber(text, &v))
        return text;
    std::string exact = CardNumberText(v);
    if (exact.size() <= len)
        return exact;
    // Digits are dropped one by one until the text fits: in a field of length 6, 1234.5678 goes
    // through 1234.568 and 1234.57 to 1234.6. Rounding keeps the magnitude, where cutting the text
    // could lose digits before the point or an exponent.
    for (int digits = 8; digits >= 1; digits--) {
        char buf[64];
        snprintf(buf, sizeof buf, "%.*g", digits, (double)strtof(exact.c_str(), 0));
        if (strlen(buf) <= len)
            return buf;
    }
    return text;
}

const char *ImportCodeText(long code, const std::vector<ImportCoded> &table, const char *none)
{
    for (const ImportCoded &c : table)
        if (c.code == code)
            return c.text;
    return none;
}

// --- The cards ----------------------------------------------------------------------

CardImport::CardImport(CardReader &deck, const char *block)
    : deck_(deck), special_{{"QL", CARD_QL},           {"QM", CARD_QM}, {"@", CARD_ASSIGN},    {"$ANUM", CARD_ANUM},
                            {"$NOQUOTE", CARD_NOQUOTE}, {block, CARD_BLOCK}, {"$ENDPROGRAM", CARD_END}}
{
}

// The comparison is exact and the reader's keys are upper case, so the block key given to the
// constructor must be upper case as well. The table keeps just the pointer to it, so that text has
// to outlive this object.
int CardImport::Code(const std::string &key) const
{
    for (const ImportKeyCode &s : special_)
        if (key == s.key)
            return s.code;
    return CardCode(key);
}

bool CardImport::Next()
{
    // At the end of the deck line_ and key_ are empty, but code_ still holds the code of the card
    // before; go by the result and not by code_.
    if (!deck_.get_a_line(line_, key_))
        return false;
    code_ = Code(key_);
    return true;
}

bool CardImport::Continue(const std::function<bool(const std::string &key)> &accept)
{
    size_t back = deck_.Tell();
    // After a failure nothing more is read. A refused card stays in line_, key_ and code_ until
    // the next read. Ratio lines passed on the way to it are read a second time, which stores the
    // same records again.
    if (result_ == 0 && Next() && accept(key_))
        return true;
    deck_.Seek(back);
    return false;
}

void CardImport::Fail(int result, const std::string &message)
{
    // Later failures are often consequences of the first, so the first code and its message stay
    // together. Zero means no failure and cannot be used as a failure's code.
    if (result_ != 0)
        return;
    result_ = result;
    message_ = message;
}

void CardImport::Titles(int s, int c)
{
    const int CODE_A1 = 699;
    // The first title is copied before Next, which replaces the fields of the current card.
    std::string first = deck_.get_ch_item(1);
    if (!Next() || key_ != "A1") {
        Fail(CODE_A1, "Second A1 line missing");
        return;
    }
    // The two texts are joined without a blank between them.
    ImportPut(s, c, first + deck_.get_ch_item(1));
}

// True means the card is dealt with, even if that was a failure; false leaves it to the importer.
// The special codes are tested before the key's length, or $ENDPROGRAM would count as unexpected.
// An importer that accepts "@", $NOQUOTE or its block card has to take it before calling this,
// since those keys are not two characters long.
bool CardImport::SharedCard()
{
    if (code_ == CARD_ANUM)
        Fail(code_, "Alphanumeric label is not supported");
    else if (code_ == CARD_END)
        end_ = true;
    else if (key_.size() != 2)
        Unexpected();
    else if (key_ == "A1")
        Titles(1, 1);
    else
        return false;
    return true;
}

int ImportGuarded(std::string &errmsg, const std::function<int()> &import)
{
    try {
        return import();
    } catch (const std::bad_alloc &) {
        // Other exceptions pass through to the caller.
        errmsg = "Not enough memory";
        return IMPORT_NOMEMORY;
    }
}

int ImportDeckFile(const char *fname, const std::vector<CardRatioRule> &rules, std::string &errmsg,
                   const std::function<int(CardReader &deck)> &import)
{
    return ImportGuarded(errmsg, [&] {
        // The reader is made inside the guard, so running out of memory while the file is loaded
        // is reported as well. It is gone when the import returns, so `import` must not keep a
        // reference to it.
        CardReader deck(rules);
        if (!deck.Open(fname)) {
            errmsg = std::string("Deck ") + fname + " cannot be read";
            return IMPORT_NODECK;
        }
        return import(deck);
    });
}

namespace {

// The bytes of a file as a text-mode read gives them: a carriage return
// before a line feed is dropped, any other stays, and a byte 0x1A ends the
// file.  A memory file of that name (the fuzz target's) is read instead of
// the disk.
class TextModeBytes {
public:
    explicit TextModeBytes(const char *fname)
    {
        // The memory file is borrowed: it is not freed here and must stay unchanged while this
        // object reads it.
        mem_ = bmemget(fname);
        if (!mem_ && fname && *fname)
            f_ = fopen(fname, "rb");
    }
    ~TextModeBytes()
    {
        if (f_)
            fclose(f_);
    }
    // A copy would close the same FILE a second time.
    TextModeBytes(const TextModeBytes &) = delete;
    TextModeBytes &operator=(const TextModeBytes &) = delete;

    bool IsOpen() const { return mem_ || f_; }

    // The next byte, or -1 at the end.
    int Next()
    {
        int c = Raw();
        if (c == '\r') {
            int d = Raw();
            if (d == '\n')
                return d;
            // The byte after a lone carriage return has been read already and is held for the next
            // call. So CR CR LF gives a CR and then a line feed, and a 0x1A held this way still
            // ends the file.
            back_ = d;
            held_ = true;
        }
        if (c == 0x1A) {
            ended_ = true;
            return -1;
        }
        return c;
    }

private:
    int Raw()
    {
        if (held_) {
            held_ = false;
            return back_;
        }
        if (ended_)
            return -1;
        int c = -1;
        // The cast keeps a byte 0xFF from looking like the end mark -1.
        if (mem_)
            c = pos_ < mem_->size() ? (unsigned char)(*mem_)[pos_++] : -1;
        else if (f_)
            c = getc(f_);
        if (c < 0)
            ended_ = true;
        return c;
    }

    const std::string *mem_ = 0;
    FILE *f_ = 0;
    size_t pos_ = 0;
    int back_ = -1;
    bool held_ = false;
    bool ended_ = false;
};

}  // namespace

std::string CardDeckDescription(const char *fname)
{
    std::string desc;
    // Read as the text file it is, in the pieces of a 256-byte line buffer:
    // a lone carriage return is a character of its line and counts in its
    // piece.
    TextModeBytes in(fname);
    if (!in.IsOpen())
        return desc;
    char buf[256];
    for (;;) {
        size_t n = 0;
        int c;
        // A piece holds at most 255 bytes. A line of 300 is looked at as two pieces of 255 and 45,
        // and the second is tested for a title as if it were a line of its own.
        while (n < sizeof buf - 1 && (c = in.Next()) >= 0) {
            buf[n++] = (char)c;
            if (c == '\n')
                break;
        }
        if (n == 0)
            break;
        buf[n] = 0;
        std::string line = buf;
        // Just spaces are removed in front: a title line that begins with a tab is not recognized.
        size_t b = line.find_first_not_of(' ');
        size_t e = line.find_last_not_of(" \r\n");
        if (b == std::string::npos || e == std::string::npos || e < b)
            continue;
        line = line.substr(b, e - b + 1);
        if (line.size() >= 2 && toupper((unsigned char)line[0]) == 'A' && line[1] == '1') {
            // The search starts at index 3, so the character right after A1 is skipped whatever it
            // is. "A1 'North basin'" gives 'North basin' with its quotes. The first A1 line
            // decides, and without text it gives an empty description.
            size_t from = line.find_first_not_of(' ', 3);
            desc = line.size() > 3 && from != std::string::npos ? line.substr(from) : "";
            break;
        }
    }
    return desc;
}
