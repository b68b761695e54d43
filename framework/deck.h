// The model input deck: the card-image text file that the engine reads.
//
// Window-free.  Shared by the runoff, transport and dynamic-flow deck
// writers: the ways a stored value becomes a card field, the card line, the
// opening lines (QL, QM, file assignments, block header, two A1 title cards),
// the closing "$ENDPROGRAM", the deck's base name and the run template
// "qexec.TEM".
//
// A deck is built in memory and written only when it is complete: the bytes
// go to a new file beside the deck, which then replaces the deck.  A deck that
// cannot be completed, or written, leaves the previous deck as it was.
#ifndef DECK_H
#define DECK_H

#include <string>

// --- Field ways ---------------------------------------------------------------

// integer: leading blanks skipped, an optional sign, the digits up to the
// first non-digit; 0 when there are none.  Held at the 32-bit range (never
// wrapped to 16 bits).
long DeckInteger(const char *text);
std::string DeckIntegerText(const char *text);        // "%ld" of DeckInteger

// real: the decimal number the text begins with (leading blanks, sign,
// digits, point, exponent), 0 when it begins with none; rounded to single
// precision.
float DeckReal(const char *text);
std::string DeckRealText(const char *text);           // "%f" of DeckReal
std::string DeckRealValue(double value);              // "%f" of (float)value

// raw: the text unchanged; "0" when it is empty or only blanks.
std::string DeckRawText(const char *text);

// quoted: the text without its trailing blanks between single quotes; a
// quote inside is doubled, as the card reader takes it.
std::string DeckQuotedText(const char *text);
// The same for a text kept as it is (trailing blanks and all).
std::string DeckQuote(const std::string &text);

// yymmdd: a "mm/dd/yy" text as yy * 10000 + mm * 100 + dd; each piece
// (characters 1-2, 4-5, 7-8) read as an integer.
long DeckYymmdd(const char *text);
std::string DeckYymmddText(const char *text);         // "%ld"

// flag: set when the text's first character is `set` ('T', or 'F' where a
// card asks for it).
bool DeckFlag(const char *text, char set = 'T');

// code: the code of the first entry whose text equals `text` ignoring case;
// `trim` compares the text without its trailing blanks.  `none` when no entry
// matches.
struct DeckCode {
    const char *text;
    int code;
};
int DeckCodeOf(const char *text, const DeckCode *table, int n, int none, bool trim = false);

// True when the text is empty or holds only blanks.
bool DeckBlank(const char *text);

// Equality ignoring case (ASCII).
bool DeckSameText(const char *a, const char *b);

// --- Card lines ---------------------------------------------------------------

// One card line: its key, then its fields, each after one blank.
class DeckCard {
public:
    explicit DeckCard(const char *key) : line_(key) {}
    DeckCard &Field(const std::string &text);         // " " + text, as given
    DeckCard &Int(long value);                        // " %ld"
    DeckCard &Integer(const char *text) { return Field(DeckIntegerText(text)); }
    DeckCard &Real(const char *text) { return Field(DeckRealText(text)); }
    DeckCard &RealValue(double value) { return Field(DeckRealValue(value)); }
    DeckCard &Raw(const char *text) { return Field(DeckRawText(text)); }
    DeckCard &Quoted(const char *text) { return Field(DeckQuotedText(text)); }
    DeckCard &Yymmdd(const char *text) { return Field(DeckYymmddText(text)); }
    const std::string &Text() const { return line_; }

private:
    std::string line_;
};

// --- The deck -----------------------------------------------------------------

// How the blocks differ in the shared lines.
struct DeckFraming {
    const char *assignSpacing;  // between "@", the unit and the name: " " (runoff) or "   "
    bool endLineEnd;            // "$ENDPROGRAM" followed by a line end
};
extern const DeckFraming DeckRunoff;     // "@ 8 'x'", "$ENDPROGRAM" without a line end
extern const DeckFraming DeckBlockWide;  // "@   8   'x'", "$ENDPROGRAM" and a line end

class Deck {
public:
    explicit Deck(const DeckFraming &framing) : framing_(framing) {}

    void Line(const std::string &text);               // text + CR LF
    void Card(const DeckCard &card) { Line(card.Text()); }
    // File assignment line: "@", the unit, the name quoted.
    void Assign(int unit, const std::string &name);
    // The two A1 title cards from a description: characters 1-80 and 81-160;
    // "A1 ''" for a part that is empty (the text without trailing blanks
    // empty, or no longer than 80 characters for the second).
    void Titles(const char *description);
    // "$ENDPROGRAM", with or without the line end as the framing says.
    void End();

    const std::string &Bytes() const { return bytes_; }

private:
    const DeckFraming &framing_;
    std::string bytes_;
};

// Writes `bytes` to `path` completely or not at all: a new file beside it,
// then put in place of `path`.  On failure `path` is left as it was and
// `error` says why.
bool DeckWriteFile(const std::string &path, const std::string &bytes, std::string *error);

// The base name of a saved input file name: its file-name part (after the
// last "\", "/" or ":") up to the first "."; the whole file-name part when it
// holds none.
std::string DeckBaseName(const char *inputname);

// The run template "qexec.TEM": the base name and a line end.
#define DECK_RUN_TEMPLATE "qexec.TEM"
#define DECK_ENGINE "qexec.EXE"
bool DeckWriteRunTemplate(const std::string &basename, std::string *error);

#endif
