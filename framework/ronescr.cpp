// window-free: the saved input file: writer, reader, partial reader and the
// one-screen reader of other programs' saved input.
//
// The readers stay in step with damaged files: a header that names a screen
// outside 1..33 (or is no header) ends the read; field counts above 58 are
// read but only fields 1..58 stored; rows above the screen's capacity are
// read but not stored; a value line longer than 255 characters is cut and
// its rest dropped; the end of the file ends the read.  No count read from
// a file is looped or allocated on beyond what the bytes left can hold.
// Readfile reports a damaged file (one that ends inside a screen's values,
// holds something else where a screen's header belongs, holds a screen
// out of order, misses a screen or ends before the last one, or declares
// more fields, rows or instances than the screen holds) once, when it is
// read.
#include "ronescr.h"

#include "file.h"
#include "globals.h"
#include "message.h"
#include "wintypes.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

const int kMaxInst = 32767;

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// One value line (at most 255 characters; the rest of a longer line is
// dropped); false at the end of the file.
bool ReadValue(int fh, char *line)
{
    if (bread(fh, line, MAXVALUE, "^\n") < 0)
        return false;
    if (bcut) {
        char rest[FE_BUFSIZE + 1];
        while (!eoln && bread(fh, rest, FE_BUFSIZE, "^\n") >= 0) {
        }
    }
    return true;
}

// A block header "s n m"; false at the end or when it is no header.
bool ReadHeader(int fh, int *s, int *n, int *m)
{
    int r = bscanf(fh, "%d %d %d", s, n, m);
    return r > 0 && bassigned == 3 && !bcut;
}

bool ReadCount(int fh, int *r)
{
    *r = 0;
    bscanf(fh, "%d", r);
    return bassigned == 1 && !bcut;
}

// True when nothing but blanks and line ends is left in the file.
bool RestIsBlank(int fh)
{
    char tok[FE_BUFSIZE + 1];
    int r;
    while ((r = bread(fh, tok, FE_BUFSIZE, 0)) >= 0)
        if (tok[0])
            return false;
    return true;
}

// The first damage found in a file, "" while none.
struct Damage {
    std::string what;
    void Note(const std::string &w)
    {
        if (what.empty())
            what = w;
    }
    void Report(const char *filename) const
    {
        if (!what.empty())
            FeDamagedFile(("The file " + std::string(filename) + " is damaged: " + what + ".").c_str());
    }
};

std::string Screen(int s) { return "screen " + std::to_string(s); }

// A block of m instances of `perinst` value lines each: more lines than
// the bytes left can hold (each but the file's last takes its line feed)
// means the block cannot be whole.
bool Fits(int fh, long long m, long long perinst)
{
    long long room = (long long)bleft(fh) + 1;
    if (m <= 0 || perinst <= 0)
        return true;
    return perinst <= room && m <= room / perinst;
}

// One value line: the text as stored and the line end (a value holds no
// line feed: every value was read as one line).
int PutLine(int fh, const char *val)
{
    int a = bwrite(fh, val);
    int b = bwrite(fh, "\n");
    return a < 0 || b < 0 ? -1 : a + b;
}

bool HasRowCount(int s) { return SI[s].screentype == 0 || SI[s].maxrows > 0; }

bool IsList(int s, int c) { return SI[s].screentype != 0 && c < MAXCONTROLS && SI[s].CI[c].controltype == 7; }

// The value lines of one instance of a block of n fields of screen s with
// the row count rc: `rows` lines (rc, at least 1) for every field of a grid
// and every list field, one for every other field.
long long LinesPerInstance(int s, long long n, long long rc)
{
    long long rows = rc > 0 ? rc : 1;
    if (n <= 0)
        return 0;
    if (SI[s].screentype == 0)
        return n * rows;
    long long lists = 0;
    for (int c = 1; c <= n && c < MAXCONTROLS; c++)
        lists += IsList(s, c);
    return n + lists * (rows - 1);
}

// A grid of a repeated group has one row count, its current pass's: the
// rows that other passes hold beyond it count too, so no pass loses rows.
int GroupGridRows(int s, int nc, int ti)
{
    bool grouped = false;
    for (int e = s; e <= numofscreens && e < MAXSCREENS; e++)
        if (SI[e].jump != 0) {
            grouped = SI[e].jump >= 1 && SI[e].jump <= s;
            break;
        }
    int rows = SI[s].nrows < 0 ? 0 : SI[s].nrows;
    if (!grouped)
        return rows;
    char val[MAXVALUE + 1];
    for (int c = 1; c <= nc; c++)
        for (int k = 1; k <= ti; k++)
            for (int r = SI[s].maxrows; r > rows; r--) {
                GetArrayField(s, c, k, r, val);
                if (!isallblanks(val)) {
                    rows = r;
                    break;
                }
            }
    return rows;
}

}  // namespace

int Savefile(const char *filename)
{
    if (!filename || !*filename)
        return -1;
    // The new file is written beside the old one and replaces it only when
    // it is complete.
    std::string tmp = std::string(filename) + ".~sv";
    int fh = bopen(tmp.c_str(), FE_OF_CREATE);
    if (fh == -1)
        return -1;
    bool ok = true;
    auto w = [&](int r) {
        if (r < 0)
            ok = false;
    };
    char val[MAXVALUE + 1];
    int ns = Clamp(numofscreens, 0, MAXSCREENS - 1);
    for (int s = 1; s <= ns && ok; s++) {
        ScreenInfo &si = SI[s];
        int nc = Clamp(si.ncontrols, 0, MAXCONTROLS - 1);
        int ti = si.totalinst < 0 ? 0 : si.totalinst;
        bool grid = si.screentype == 0;
        short oldnrows = si.nrows;
        int rc = 0;
        w(bprintf(fh, "%d %d ", s, nc));
        if (HasRowCount(s)) {
            if (grid) {
                rc = GroupGridRows(s, nc, ti);
            } else {
                for (int c = 1; c <= nc; c++)
                    if (si.CI[c].controltype == 7 && IsField(s, c))
                        for (int k = 1; k <= ti; k++) {
                            int n = Getnrows(s, c, k);
                            if (n > rc)
                                rc = n;
                        }
                si.nrows = (short)rc;
            }
            w(bprintf(fh, "%d %d ", ti, rc));
        } else {
            w(bprintf(fh, "%d ", ti));
        }
        for (int c = 1; c <= nc && ok; c++) {
            bool rowfield = grid || (si.CI[c].controltype == 7 && rc > 0);
            for (int k = 1; k <= ti && ok; k++) {
                if (!rowfield) {
                    GetField(s, c, k, val);
                    w(PutLine(fh, val));
                } else if (rc == 0) {
                    w(bwrite(fh, "\n"));
                } else {
                    for (int r = 1; r <= rc && ok; r++) {
                        GetArrayField(s, c, k, r, val);
                        w(PutLine(fh, val));
                    }
                }
            }
        }
        si.nrows = oldnrows;
    }
    w(wclose(fh));
    if (!ok) {
        bremove(tmp.c_str());
        return -1;
    }
    switch (breplace(tmp.c_str(), filename)) {
    case FE_REPLACED: return 0;
    case FE_REPLACE_READONLY: return -2;
    default: return -1;
    }
}

namespace {
int ReadSaved(const char *filename, bool report);
}  // namespace

int Readfile(const char *filename) { return ReadSaved(filename, true); }

int ReadfileQuietly(const char *filename) { return ReadSaved(filename, false); }

namespace {

int ReadSaved(const char *filename, bool report)
{
    FreeDataStorage();
    int fh = bopen(filename, FE_OF_READ);
    if (fh == -1)
        return 0;
    char line[FE_BUFSIZE + 1];
    Damage damage;
    int s = 0, n, m;
    int last = 0;  // the last screen whose block was read
    bool more = true;
    while (more) {
        int r = bscanf(fh, "%d %d %d", &s, &n, &m);
        if (r <= 0 || bassigned != 3 || bcut) {
            // The end of the file, or blank lines before it, end the read
            // cleanly; anything else stands where a header belongs.
            if (!(r < 0 || (r == 0 && bassigned == 0 && RestIsBlank(fh))))
                damage.Note(last ? "what follows " + Screen(last) + " is no screen's header"
                                 : "it does not begin with a screen's header");
            break;
        }
        if (s < 1 || s >= MAXSCREENS) {
            damage.Note(Screen(s) + " is no screen of this program");
            break;
        }
        if (s <= last)
            damage.Note(Screen(s) + " comes after " + Screen(last));
        else if (s > last + 1)
            damage.Note(Screen(last + 1) + " is missing");
        ScreenInfo &si = SI[s];
        if (n > si.maxcontrols)
            damage.Note(Screen(s) + " declares " + std::to_string(n) + " fields (it holds at most " +
                        std::to_string(si.maxcontrols) + ")");
        n = n < 0 ? 0 : n;
        si.ncontrols = (short)(n < MAXCONTROLS ? n : MAXCONTROLS - 1);
        si.curinst = 1;
        si.jumpcnt = 1;
        int rc = 0;
        if (HasRowCount(s)) {
            m = m < 0 ? -(long long)m > kMaxInst ? kMaxInst + 1 : -m : m;
            if (!ReadCount(fh, &rc)) {
                damage.Note(Screen(s) + "'s header has no row count");
                break;
            }
            if (rc < 0 || rc > si.maxrows)
                damage.Note(Screen(s) + " declares " + std::to_string(rc) + " rows (it holds at most " +
                            std::to_string(si.maxrows) + ")");
            rc = rc < 0 ? 0 : rc;
            si.nrows = (short)(rc < si.maxrows ? rc : si.maxrows);
        }
        if (m < 0 || m > kMaxInst)
            damage.Note(Screen(s) + " declares " + std::to_string(m) + " instances");
        m = Clamp(m, 0, kMaxInst);
        si.totalinst = (short)m;
        if (!Fits(fh, m, LinesPerInstance(s, n, rc)))
            damage.Note(Screen(s) + " declares more values than the file holds");
        for (int c = 1; c <= n && m > 0 && more; c++) {
            bool store = c < MAXCONTROLS;
            bool list = IsList(s, c);
            if (si.screentype == 0 || list) {
                int lines = rc > 0 ? rc : 1;
                int mostkept = 0;
                for (int k = 1; k <= m && more; k++) {
                    int kept = 0;
                    for (int r = 1; r <= lines; r++) {
                        if (!(more = ReadValue(fh, line)))
                            break;
                        if (list) {
                            // Blank rows, as the field holds them (cut to its
                            // length), are dropped; the rest move up.
                            int len = si.CI[c].length;
                            if (len >= 0 && len < MAXVALUE && (int)strlen(line) > len)
                                line[len] = 0;
                            if (isallblanks(line))
                                continue;
                            kept++;
                            SetArrayField(s, c, k, kept, line);
                        } else if (store) {
                            SetArrayField(s, c, k, r, line);
                        }
                    }
                    if (kept > mostkept)
                        mostkept = kept;
                }
                if (list)
                    si.nrows = (short)(mostkept < si.maxrows ? mostkept : si.maxrows);
            } else {
                for (int k = 1; k <= m && more; k++) {
                    if (!(more = ReadValue(fh, line)))
                        break;
                    if (store)
                        SetField(s, c, k, line);
                }
            }
        }
        if (!more)
            damage.Note("it ends inside the values of " + Screen(s));
        // A first store into a field resets the count; the file's stands.
        si.totalinst = (short)m;
        last = s;
    }
    // Every screen of the program has its block, in order: a file that ends
    // before the last one is cut short (its later screens would read as
    // empty).
    if (last < (numofscreens < MAXSCREENS ? numofscreens : MAXSCREENS - 1))
        damage.Note("it ends before " + Screen(last + 1));
    bclose(fh);
    if (report)
        damage.Report(filename);
    return 0;
}

}  // namespace

int Readpartialfile(const char *filename, int startscr, int endscr, int frominst, int toinst)
{
    int fh = bopen(filename, FE_OF_READ);
    if (fh == -1)
        return 0;
    char line[FE_BUFSIZE + 1];
    int s, n, m;
    bool more = true;
    while (more && ReadHeader(fh, &s, &n, &m)) {
        if (s > endscr || s < 1 || s >= MAXSCREENS)
            break;
        int rc = 0;
        if (HasRowCount(s)) {
            m = m < 0 ? -(long long)m > kMaxInst ? kMaxInst : -m : m;
            if (!ReadCount(fh, &rc))
                break;
            rc = rc < 0 ? 0 : rc;
        }
        m = Clamp(m, 0, kMaxInst);
        bool wanted = s >= startscr;
        for (int c = 1; c <= n && m > 0 && more; c++) {
            bool store = wanted && c < MAXCONTROLS;
            bool rowfield = SI[s].screentype == 0 || IsList(s, c);
            int lines = rowfield ? (rc > 0 ? rc : 1) : 1;
            for (int k = 1; k <= m && more; k++) {
                for (int r = 1; r <= lines; r++) {
                    if (!(more = ReadValue(fh, line)))
                        break;
                    if (!store || k != frominst)
                        continue;
                    if (rowfield)
                        SetArrayField(s, c, toinst, r, line);
                    else
                        SetField(s, c, toinst, line);
                }
            }
        }
    }
    bclose(fh);
    return 0;
}

int ReadOneScreen(const char *filename, int startscr, const int *scrtype, MEMHANDLE *rethand,
                  int *ncntl, int *nrow, int bufsize)
{
    *rethand = 0;
    if (bufsize < 0)
        bufsize = 0;
    int fh = bopen(filename, FE_OF_READ);
    if (fh == -1)
        return 0;
    char line[FE_BUFSIZE + 1];
    int s, n, m;
    bool more = true;
    int result = 0;
    while (more && ReadHeader(fh, &s, &n, &m)) {
        if (s > startscr || s < 1 || s >= MAXSCREENS)
            break;
        n = n < 0 ? 0 : n;
        *ncntl = n;
        bool grid = scrtype[s] == 0;
        int rc = 0;
        if (grid) {
            if (!ReadCount(fh, &rc))
                break;
            rc = rc < 0 ? 0 : rc;
            *nrow = rc;
        }
        MEMHANDLE h = 0;
        if (s == startscr) {
            // A block that declares more values than the file can still
            // hold is no screen the caller can use.
            if (!Fits(fh, 1, grid ? (long long)n * (rc > 0 ? rc : 1) : n))
                break;
            long long slots = grid ? (long long)n * rc : n;
            h = slots <= INT32_MAX ? CreateCharArray((int)slots, bufsize) : 0;
            if (!h) {
                result = -1;
                break;
            }
            *rethand = h;
        }
        int lines = grid ? (rc > 0 ? rc : 1) : 1;
        for (int c = 1; c <= n && more; c++) {
            for (int r = 1; r <= lines; r++) {
                if (!(more = ReadValue(fh, line)))
                    break;
                if (!h || (grid && r > rc))
                    continue;
                long long slot = grid ? (long long)(c - 1) * rc + r : c;
                SetCharArray(h, (int)slot, bufsize, line);
            }
        }
        if (s == startscr)
            break;
    }
    bclose(fh);
    return result;
}
