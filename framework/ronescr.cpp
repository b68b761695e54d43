// window-free: the saved input file: writer, reader, partial reader and the
// one-screen reader of other programs' saved input.
//
// The readers stay in step with damaged files: a header that names a screen
// outside 1..33 (or is no header) ends the read; field counts above 58 are
// read but only fields 1..58 stored; rows above the screen's capacity are
// read but not stored; a value line longer than 255 characters is cut and
// its rest dropped; the end of the file ends the read.
#include "ronescr.h"

#include "file.h"
#include "globals.h"
#include "wintypes.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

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

bool HasRowCount(int s) { return SI[s].screentype == 0 || SI[s].maxrows > 0; }

bool IsList(int s, int c) { return SI[s].screentype != 0 && c < MAXCONTROLS && SI[s].CI[c].controltype == 7; }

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

bool ReplaceFile(const std::string &from, const char *to)
{
#ifdef _WIN32
    return MoveFileExA(from.c_str(), to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return rename(from.c_str(), to) == 0;
#endif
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
                    w(bprintf(fh, "%s\n", val));
                } else if (rc == 0) {
                    w(bprintf(fh, "\n"));
                } else {
                    for (int r = 1; r <= rc && ok; r++) {
                        GetArrayField(s, c, k, r, val);
                        w(bprintf(fh, "%s\n", val));
                    }
                }
            }
        }
        si.nrows = oldnrows;
    }
    w(wclose(fh));
    if (ok && !ReplaceFile(tmp, filename))
        ok = false;
    if (!ok) {
        remove(tmp.c_str());
        return -1;
    }
    return 0;
}

int Readfile(const char *filename)
{
    FreeDataStorage();
    int fh = bopen(filename, FE_OF_READ);
    if (fh == -1)
        return 0;
    char line[FE_BUFSIZE + 1];
    int s, n, m;
    bool more = true;
    while (more && ReadHeader(fh, &s, &n, &m)) {
        if (s < 1 || s >= MAXSCREENS)
            break;
        ScreenInfo &si = SI[s];
        n = n < 0 ? 0 : n;
        si.ncontrols = (short)(n < MAXCONTROLS ? n : MAXCONTROLS - 1);
        si.curinst = 1;
        si.jumpcnt = 1;
        int rc = 0;
        if (HasRowCount(s)) {
            m = m < 0 ? -(long long)m > kMaxInst ? kMaxInst : -m : m;
            if (!ReadCount(fh, &rc))
                break;
            rc = rc < 0 ? 0 : rc;
            si.nrows = (short)(rc < si.maxrows ? rc : si.maxrows);
        }
        m = Clamp(m, 0, kMaxInst);
        si.totalinst = (short)m;
        for (int c = 1; c <= n && more; c++) {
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
                            if (isallblanks(line))
                                continue;  // blank rows are dropped, the rest move up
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
        // A first store into a field resets the count; the file's stands.
        si.totalinst = (short)m;
    }
    bclose(fh);
    return 0;
}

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
        for (int c = 1; c <= n && more; c++) {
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
