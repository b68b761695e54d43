// window-free: the screen definition file read into the screen table.
//
// Lines: "s 0 type fields rows jump passes [title]" for a screen and
// "s c kind type length min max [label]" for a field.  A line that names a
// screen outside 1..33 or a field outside 1..58, or whose numbers are not
// numbers, is skipped whole; a title or label is kept to 143 characters;
// a line with fewer numbers ends where it ends and never takes the next
// line's numbers.
//
// A file that ends in the middle of a screen (a screen line or field line
// cut short, or a screen whose fields do not all have their lines), or that
// defines no screen at all, is reported as damaged once it has been read.
#include "init.h"

#include "file.h"
#include "globals.h"
#include "message.h"
#include "storage.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>

#include <string>

namespace {

const int kMaxText = 143;  // longest title or label

// The rest of the current line is read and dropped.
void SkipLine(int fh)
{
    char buf[FE_BUFSIZE + 1];
    while (!eoln) {
        if (bread(fh, buf, FE_BUFSIZE, "^\n") < 0)
            break;
    }
}

// The rest of an over-long token is read and dropped.
void SkipToken(int fh)
{
    char buf[FE_BUFSIZE + 1];
    while (bcut && bread(fh, buf, FE_BUFSIZE, 0) >= 0) {
    }
}

enum Got { kEnded, kNumber, kNoNumber };

// One number of the line, read with fmt ("%d" or "%lf"): kEnded when the
// line (or file) ended before it; kNoNumber for a token that is no number,
// or an over-long one, which leaves the entry as it was.
template <class T>
Got ReadNumber(int fh, const char *fmt, T *v)
{
    if (eoln)
        return kEnded;
    T x = 0;
    int r = bscanf(fh, fmt, &x);
    if (bcut) {
        SkipToken(fh);
        return kNoNumber;
    }
    if (r < 0 || (r == 0 && eoln))
        return kEnded;
    if (!bassigned)
        return kNoNumber;
    *v = x;
    return kNumber;
}

Got ReadInt(int fh, int *v) { return ReadNumber(fh, "%d", v); }
Got ReadReal(int fh, double *v) { return ReadNumber(fh, "%lf", v); }

short Short(int v) { return (short)(v < SHRT_MIN ? SHRT_MIN : v > SHRT_MAX ? SHRT_MAX : v); }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The text after the last number, when the line has one: kept to 143
// characters, the rest of the line dropped.
bool ReadText(int fh, std::string *text)
{
    if (eoln)
        return false;
    char buf[FE_BUFSIZE + 1] = "";
    bscanf(fh, "%[^\n]", buf);
    bool cut = bcut;
    if (cut)
        SkipLine(fh);
    *text = buf;
    if (text->size() > (size_t)kMaxText)
        text->resize(kMaxText);
    return true;
}

// Lines read whole, and lines cut short: [s][0] the screen line, [s][c]
// the line of field c.
bool whole[MAXSCREENS][MAXCONTROLS];
bool cut[MAXSCREENS][MAXCONTROLS];
bool anycut[MAXSCREENS];

bool definitionswhole;  // the last read found the file, whole

// Returns true when the line held all its numbers.
bool ScreenLine(int fh, int s)
{
    ScreenInfo &si = SI[s];
    if (s > numofscreens)
        numofscreens = s;
    int v[5] = {si.screentype, si.ncontrols, si.nrows, si.jump, si.jumpmax};
    bool all = true;
    for (int i = 0; i < 5 && all; i++)
        all = ReadInt(fh, &v[i]) != kEnded;
    si.screentype = Short(v[0]);
    si.ncontrols = (short)Clamp(v[1], 0, MAXCONTROLS - 1);
    si.maxcontrols = si.ncontrols;
    si.nrows = Short(v[2] < 0 ? 0 : v[2]);
    si.maxrows = si.nrows;
    si.jump = (short)(v[3] >= 1 && v[3] < MAXSCREENS ? v[3] : 0);
    si.jumpmax = Short(v[4]);
    // A screen defined again loses the flags of its earlier definition.
    for (int c = 0; c < MAXCONTROLS; c++) {
        MemFree(si.CI[c].rowsgrayed);
        si.CI[c].rowsgrayed = 0;
    }
    if (si.screentype == 0)
        for (int c = 1; c <= si.ncontrols; c++)
            si.CI[c].rowsgrayed = MemAlloc(((unsigned)si.maxrows + 1) * sizeof(short));
    std::string title;
    if (ReadText(fh, &title)) {
        MemFree(si.screentitle);
        si.screentitle = MemAllocText(title.c_str());
    }
    return all;
}

bool FieldLine(int fh, int s, int c)
{
    ControlInfo &ci = SI[s].CI[c];
    int iv[3] = {ci.controltype, ci.fieldtype, ci.length};
    double rv[2] = {ci.min, ci.max};
    bool more = true;
    for (int i = 0; i < 3 && more; i++)
        more = ReadInt(fh, &iv[i]) != kEnded;
    for (int i = 0; i < 2 && more; i++)
        more = ReadReal(fh, &rv[i]) != kEnded;
    ci.controltype = Short(iv[0]);
    ci.fieldtype = Short(iv[1]);
    ci.length = (short)Clamp(iv[2], 0, MAXVALUE);
    ci.min = rv[0];
    ci.max = rv[1];
    Freelist(&ci.list);
    std::string label;
    if (ReadText(fh, &label)) {
        for (size_t at = label.find("\\n"); at != std::string::npos; at = label.find("\\n", at))
            label.replace(at, 2, "\n");
        MemFree(ci.label);
        ci.label = MemAllocText(label.c_str());
    }
    return more;
}

// The first screen that the file does not hold whole, as a message; ""
// when every screen is whole.
std::string Incomplete()
{
    for (int s = 1; s < MAXSCREENS; s++) {
        if (anycut[s])
            for (int c = 0; c < MAXCONTROLS; c++)
                if (cut[s][c])
                    return c == 0 ? "the line of screen " + std::to_string(s) + " is cut short"
                                  : "the line of field " + std::to_string(c) + " of screen " + std::to_string(s) +
                                        " is cut short";
        if (!whole[s][0])
            continue;
        for (int c = 1; c <= SI[s].ncontrols; c++)
            if (!whole[s][c])
                return "screen " + std::to_string(s) + " ends before the line of its field " + std::to_string(c);
    }
    return std::string();
}

}  // namespace

void initarraydef(HWND hWnd)
{
    ClearStorage();
    ad.xstart = 50;
    ad.ystart = 60;
    ad.xgap = 24;
    ad.ygap = 20;
    ad.ygridoff = 2;
    ad.xgridoff = 2;
    changed = 0;
    numofscreens = 0;

    memset(whole, 0, sizeof whole);
    memset(cut, 0, sizeof cut);
    memset(anycut, 0, sizeof anycut);
    definitionswhole = false;
    int fh = bopenwenv(inifilename, FE_OF_READ, "TALV");
    if (fh == -1) {
        // Counted with the damaged files: a program without its screens
        // writes no output.
        std::string msg = std::string("File: ") + inifilename + " not found!";
        FeMissingFile(hWnd, msg.c_str());
        return;
    }
    for (;;) {
        eoln = 0;  // a new line
        int s = 0, c = -1;
        int r = bscanf(fh, "%d", &s);
        if (r < 0)
            break;
        bool ok = bassigned && !bcut;
        if (bcut)
            SkipToken(fh);
        if (ok)
            ok = ReadInt(fh, &c) == kNumber;
        if (!ok || s < 1 || s >= MAXSCREENS || c < 0 || c >= MAXCONTROLS) {
            SkipLine(fh);
            continue;
        }
        bool all = c == 0 ? ScreenLine(fh, s) : FieldLine(fh, s, c);
        (all ? whole : cut)[s][c] = true;
        anycut[s] = anycut[s] || !all;
        // A field line whose numbers ended it, or any other line end.
        if (!eoln)
            SkipLine(fh);
    }
    bclose(fh);
    std::string damage = Incomplete();
    // An empty file, or one of no screen line at all, defines no program.
    if (damage.empty() && numofscreens == 0)
        damage = "it defines no screen";
    if (!damage.empty())
        FeDamagedFile(("The screen definition file " + std::string(inifilename) + " is damaged: " + damage + ".").c_str());
    definitionswhole = damage.empty();
}

bool ScreenDefinitionsWhole() { return definitionswhole; }
