// window-free: the model input deck's field ways, card lines, framing and the
// complete-or-nothing file write, shared by the three deck writers.
#include "deck.h"

#include "file.h"
#include "strutil.h"
#include "textnum.h"

#include <ctype.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <limits>


// Turns stored field texts into card fields, gathers the card lines in memory and puts the
// finished bytes on disk. The parsers DeckInteger and DeckReal feed the text functions, which
// print through Format; DeckCard joins those fields into a line, and Deck appends lines to one
// byte string in the order of the calls, so End has to come last. DeckWriteFile then takes the
// whole string at once. Null text is accepted by the field parsers and read as empty.
const DeckFraming DeckRunoff = {" ", false};
// Deck keeps a reference to its framing, not a copy, so a framing must outlive the decks built
// with it; these two live as long as the program.
const DeckFraming DeckBlockWide = {"   ", true};

static std::string Format(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    char small[64];
    va_list copy;
    // A vsnprintf call uses up its va_list, so the measuring call gets the copy and ap stays fresh
    // for a second call when the text does not fit in small.
    va_copy(copy, ap);
    int n = vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    std::string out;
    if (n < 0) {
        out.clear();
    } else if ((size_t)n < sizeof small) {
        out.assign(small, (size_t)n);
    } else {
        // One byte more than the text, for the NUL that vsnprintf writes; the resize afterwards
        // drops it again.
        out.resize((size_t)n + 1);
        vsnprintf(&out[0], out.size(), fmt, ap);
        out.resize((size_t)n);
    }
    va_end(ap);
    return out;
}

// --- Field ways ---------------------------------------------------------------

long DeckInteger(const char *text) { return TextInteger(text, NUMBER_WHITE); }

std::string DeckIntegerText(const char *text) { return Format("%ld", DeckInteger(text)); }

float DeckReal(const char *text)
{
    double d = TextNumber(text, NUMBER_WHITE, EXPONENT_E);
    if (d > (double)std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (d < -(double)std::numeric_limits<float>::max())
        return -std::numeric_limits<float>::infinity();
    return (float)d;
}

std::string DeckRealText(const char *text) { return Format("%f", (double)DeckReal(text)); }

std::string DeckRealValue(double value)
{
    float f;
    if (value > (double)std::numeric_limits<float>::max())
        f = std::numeric_limits<float>::infinity();
    else if (value < -(double)std::numeric_limits<float>::max())
        f = -std::numeric_limits<float>::infinity();
    else
        f = (float)value;
    return Format("%f", (double)f);
}

bool DeckBlank(const char *text)
{
    if (!text)
        return true;
    for (const char *p = text; *p; p++)
        if (*p != ' ')
            return false;
    return true;
}

std::string DeckRawText(const char *text)
{
    // DeckBlank is also true for null, so the text returned below is a real string.
    if (DeckBlank(text))
        return "0";
    return text;
}

std::string DeckQuote(const std::string &text)
{
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    out += '\'';
    return out;
}

std::string DeckQuotedText(const char *text)
{
    std::string s = text ? text : "";
    // When there are only blanks, find_last_not_of gives npos and everything is erased, leaving
    // ''. "O'Neil  " becomes 'O''Neil'.
    size_t end = s.find_last_not_of(' ');
    s.erase(end == std::string::npos ? 0 : end + 1);
    return DeckQuote(s);
}

// One piece of a "mm/dd/yy" text: `len` characters from position `pos` (from 1).
static long DatePiece(const char *text, size_t pos, size_t len)
{
    size_t n = strlen(text);
    // A text too short to reach the piece counts as 0; the check also keeps n - (pos - 1) below
    // from wrapping around.
    if (pos > n)
        return 0;
    std::string piece(text + pos - 1, std::min(len, n - (pos - 1)));
    return DeckInteger(piece.c_str());
}

long DeckYymmdd(const char *text)
{
    if (!text)
        return 0;
    // The pieces sit at fixed columns and the separators are not looked at: "03/15/98" gives 98 *
    // 10000 + 3 * 100 + 15 = 980315.
    long mm = DatePiece(text, 1, 2);
    long dd = DatePiece(text, 4, 2);
    long yy = DatePiece(text, 7, 2);
    return yy * 10000 + mm * 100 + dd;
}

std::string DeckYymmddText(const char *text) { return Format("%ld", DeckYymmdd(text)); }

bool DeckFlag(const char *text, char set) { return text && text[0] == set; }

bool DeckSameText(const char *a, const char *b)
{
    if (!a)
        a = "";
    if (!b)
        b = "";
    for (; *a && *b; a++, b++)
        if (tolower((unsigned char)*a) != tolower((unsigned char)*b))
            return false;
    // At least one text has ended here, so the two are equal only if both stand at their NUL; "ab"
    // does not equal "abc".
    return *a == *b;
}

int DeckCodeOf(const char *text, const DeckCode *table, int n, int none, bool trim)
{
    std::string s = text ? text : "";
    if (trim) {
        size_t end = s.find_last_not_of(' ');
        s.erase(end == std::string::npos ? 0 : end + 1);
    }
    // The first match wins, so the order of the table matters when two entries differ only in
    // case.
    for (int i = 0; i < n; i++)
        if (DeckSameText(s.c_str(), table[i].text))
            return table[i].code;
    return none;
}

// --- Card lines and the deck ----------------------------------------------------

DeckCard &DeckCard::Field(const std::string &text)
{
    line_ += ' ';
    line_ += text;
    return *this;
}

DeckCard &DeckCard::Int(long value) { return Field(Format("%ld", value)); }

void Deck::Line(const std::string &text)
{
    bytes_ += text;
    bytes_ += "\r\n";
}

void Deck::Assign(int unit, const std::string &name)
{
    std::string line = "@";
    line += framing_.assignSpacing;
    line += Format("%d", unit);
    line += framing_.assignSpacing;
    line += DeckQuote(name);
    Line(line);
}

void Deck::Titles(const char *description)
{
    std::string d = description ? description : "";
    // The length up to the last character that is not a blank or line end decides which cards are
    // empty. 100 characters without trailing blanks fill the cards with 80 and 20; exactly 80
    // leave the second as ''. A length above 80 also keeps substr(80, 80) in range, which would
    // throw otherwise.
    size_t end = d.find_last_not_of(" \r\n");
    size_t used = end == std::string::npos ? 0 : end + 1;
    Line("A1 " + (used == 0 ? std::string("''") : DeckQuote(d.substr(0, 80))));
    Line("A1 " + (used <= 80 ? std::string("''") : DeckQuote(d.substr(80, 80))));
}

void Deck::End()
{
    bytes_ += "$ENDPROGRAM";
    if (framing_.endLineEnd)
        bytes_ += "\r\n";
}

// --- Files ----------------------------------------------------------------------

bool DeckWriteFile(const std::string &path, const std::string &bytes, std::string *error)
{
    std::string fresh = path + ".new";
    if (!bwriteall(fresh.c_str(), bytes)) {
        // A failed write may have left part of the new file, so it is removed.
        bremove(fresh.c_str());
        if (error)
            *error = "The file " + path + " cannot be created.";
        return false;
    }
    // The deck's own path is first touched here, after all bytes went to the new file, so a failed
    // write above cannot harm the previous deck.
    int r = breplace(fresh.c_str(), path.c_str());
    if (r != FE_REPLACED) {
        if (error)
            *error = r == FE_REPLACE_READONLY ? "The file " + path + " is read-only and was not replaced."
                                              : "The file " + path + " cannot be written.";
        return false;
    }
    return true;
}

std::string DeckBaseName(const char *inputname) { return FileBaseName(inputname); }

bool DeckWriteRunTemplate(const std::string &basename, std::string *error)
{
    return DeckWriteFile(DECK_RUN_TEMPLATE, basename + "\r\n", error);
}
