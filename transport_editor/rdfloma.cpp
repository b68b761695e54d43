// window-free: readers of the hydrograph program's files (the pollutant list,
// the deck lines of .HP1, .HP3 and .HP4, and its saved input).
#include "rdfloma.h"

#include "deck.h"
#include "ronescr.h"
#include "storage.h"
#include "strutil.h"

#include <stdio.h>
#include <string.h>

// Derives companion names from a run's saved-input name, reads those files into memory and takes
// integers, card lines and pollutant words from them. The companion readers go through
// FlomaReadText, which hands the bytes to FlomaSplit, and the parsers work on the resulting
// FlomaText alone. Whether an unterminated last line counts depends on the reader: FlomaLine
// offers it, while the pollutant list and .HP3 use only the terminated lines. FlomaColumn stands
// apart and gets its values from the saved input through ReadOneScreen.
std::string FlomaCompanion(const char *fname, const char *ext)
{
    return PathWithoutExtension(fname ? fname : "") + (ext ? ext : "");
}

// --- Text files ------------------------------------------------------------------

FlomaText FlomaSplit(const char *data, size_t size)
{
    FlomaText t;
    std::string line;
    for (size_t i = 0; i < size; i++) {
        char c = data[i];
        // What was gathered before this byte is kept and becomes the unterminated last line.
        if (c == '\x1a')
            break;
        if (c == '\n') {
            // One carriage return is dropped at most, and only directly before the line feed;
            // others stay in the text.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            t.lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // A text that ends with a line feed leaves nothing here, so no empty extra line is reported.
    if (!line.empty()) {
        t.last = line;
        t.hasLast = true;
    }
    return t;
}

int FlomaReadText(const char *path, FlomaText *text)
{
    *text = FlomaText();
    if (!path || !*path)
        return FLOMA_CANNOT_OPEN;
    // Binary mode leaves carriage returns and 0x1A to FlomaSplit, so the C runtime does not
    // translate them first.
    FILE *f = fopen(path, "rb");
    if (!f)
        return FLOMA_CANNOT_OPEN;
    std::string bytes;
    char buf[8192];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, f)) > 0) {
        // Tested before the append, so a file of exactly the limit is still read. On this return
        // the caller's text is the empty one set at the start.
        if ((long)(bytes.size() + got) > FLOMA_MAX_TEXT) {
            fclose(f);
            return FLOMA_TOO_LARGE;
        }
        bytes.append(buf, got);
    }
    fclose(f);
    *text = FlomaSplit(bytes.data(), bytes.size());
    return FLOMA_OK;
}

bool FlomaLine(const FlomaText &text, int n, std::string *line)
{
    if (n < 1)
        return false;
    if ((size_t)n <= text.lines.size()) {
        *line = text.lines[n - 1];
        return true;
    }
    // With two terminated lines and an unterminated one, n = 3 gives the latter.
    if (text.hasLast && (size_t)n == text.lines.size() + 1) {
        *line = text.last;
        return true;
    }
    return false;
}

long FlomaFirstInteger(const FlomaText &text)
{
    std::string line;
    return FlomaLine(text, 1, &line) ? DeckInteger(line.c_str()) : 0;
}

// --- The pollutant list --------------------------------------------------------------

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

// The next blank-separated word from *p; false (and "") when there is none,
// and *cut when it had more than FLOMA_WORD characters (the entry holds the
// first FLOMA_WORD).
bool NextWord(const char **p, char out[9], bool *cut)
{
    const char *s = *p;
    while (*s && IsBlank(*s))
        s++;
    const char *b = s;
    while (*s && !IsBlank(*s))
        s++;
    size_t n = (size_t)(s - b);
    // The scan has already passed the whole word, so its tail is not taken for the next one:
    // "Phosphorus mg/l" gives "Phosphor", then "mg/l".
    if (n > FLOMA_WORD) {
        *cut = true;
        n = FLOMA_WORD;
    }
    memcpy(out, b, n);
    out[n] = '\0';
    *p = s;
    return s != b;
}

}  // namespace

int FlomaParseList(const FlomaText &text, int *npollut, char (*pollut)[9], char (*cunit)[9], char (*typeunit)[9])
{
    bool beyond = text.lines.size() > FLOMA_MAX_POLLUTANTS;
    int n = beyond ? FLOMA_MAX_POLLUTANTS : (int)text.lines.size();
    // The loop covers the whole table, not just n entries, so nothing from an earlier list remains
    // behind a shorter one.
    for (int k = 0; k < FLOMA_MAX_POLLUTANTS; k++) {
        pollut[k][0] = cunit[k][0] = typeunit[k][0] = '\0';
        if (k >= n)
            continue;
        // A line is a C string: a zero byte in it ends it.
        const char *p = text.lines[k].c_str();
        bool cut = false;
        NextWord(&p, pollut[k], &cut);
        NextWord(&p, cunit[k], &cut);
        NextWord(&p, typeunit[k], &cut);
        // One cut word marks the whole list, but the remaining lines are still parsed.
        beyond = beyond || cut;
    }
    *npollut = n;
    return beyond ? FLOMA_BEYOND : FLOMA_OK;
}

int rdfloma(const char *fname, int *npollut, char (*pollut)[9], char (*cunit)[9], char (*typeunit)[9])
{
    FlomaText text;
    // Too large a file is reported the same way, and the return comes before the caller's tables
    // are touched.
    if (FlomaReadText(FlomaCompanion(fname, ".HP2").c_str(), &text) != FLOMA_OK)
        return FLOMA_CANNOT_OPEN;
    return FlomaParseList(text, npollut, pollut, cunit, typeunit);
}

// --- .HP1 and .HP3 ----------------------------------------------------------------------

FlomaHp1 FlomaParseHp1(const FlomaText &text)
{
    FlomaHp1 hp1;
    hp1.ninput = FlomaFirstInteger(text);
    // The card may be an unterminated last line, because FlomaLine also finds that one.
    hp1.hasCard = FlomaLine(text, 2, &hp1.card);
    return hp1;
}

int FlomaReadHp1(const char *fname, FlomaHp1 *hp1)
{
    *hp1 = FlomaHp1();
    FlomaText text;
    int rc = FlomaReadText(FlomaCompanion(fname, ".HP1").c_str(), &text);
    if (rc == FLOMA_OK)
        *hp1 = FlomaParseHp1(text);
    return rc;
}

int FlomaReadHp3(const char *fname, std::vector<std::string> *lines)
{
    FlomaText text;
    // A failed read leaves the text empty, so the caller's lines are emptied too.
    int rc = FlomaReadText(FlomaCompanion(fname, ".HP3").c_str(), &text);
    *lines = text.lines;
    return rc;
}

// --- The saved input ----------------------------------------------------------------------

bool FlomaColumn(const char *hpname, int screenno, int bufsize, std::vector<std::string> *column)
{
    column->clear();
    if (!hpname || screenno < 1 || screenno >= MAXSCREENS || bufsize < 0)
        return false;
    // A row takes a line of the file at least: no row count can be larger
    // than the file.
    FILE *f = fopen(hpname, "rb");
    if (!f)
        return false;
    long size = fseek(f, 0, SEEK_END) == 0 ? ftell(f) : -1;
    fclose(f);
    if (size < 0)
        return false;

    // Indexed by screen number from 1. As screenno is at least 1, there are two entries or more
    // and scrtype[1] exists.
    std::vector<int> scrtype(screenno + 1, 0);
    scrtype[1] = 1;  // screen 1 is a form; the others are grids
    MEMHANDLE h = 0;
    int ncntl = 0, nrow = 0;
    // A handle can be set even when the call reports failure, so it is released on this path as
    // well.
    if (ReadOneScreen(hpname, screenno, scrtype.data(), &h, &ncntl, &nrow, bufsize) != 0 || !h) {
        if (h)
            MemFree(h);
        return false;
    }
    // A form has a single row, taken when it has at least one field; nrow counts only for grids.
    int rows = screenno == 1 ? (ncntl > 0 ? 1 : 0) : nrow;
    if (ncntl < 1)
        rows = 0;
    if (rows > size)
        rows = (int)size;
    // The extra byte is for the terminator, so even a bufsize of 0 leaves a buffer of one byte.
    std::vector<char> value((size_t)bufsize + 1);
    for (int r = 1; r <= rows; r++) {
        GetCharArray(h, r, bufsize, value.data());
        column->push_back(value.data());
    }
    // The column holds its own string copies by now, so the screen's memory can go.
    MemFree(h);
    return true;
}
