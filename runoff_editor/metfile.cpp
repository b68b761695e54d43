// window-free: readers of the meteorological data files and their companions.
#include "metfile.h"

#include "file.h"
#include "lebytes.h"
#include "strutil.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {

// No met file of the meteorological-data program comes near this; a bigger
// file is read only this far.
const long kMaxFileBytes = 64L * 1024 * 1024;

// Reads at most `limit` bytes of the file; false when it cannot be opened.
bool ReadBytes(const std::string &path, long limit, std::string *bytes)
{
    return breadall(path.c_str(), (size_t)limit, bytes);
}

// The saved input format as the buffered text layer reads it: carriage
// returns are ignored, the byte 0x1A ends the file.
std::string TextOf(const std::string &bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (char ch : bytes) {
        if (ch == '\x1a')
            break;
        if (ch != '\r')
            text += ch;
    }
    return text;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f';
}

// A decimal integer as "%d" reads it: leading white space skipped, optional
// sign, digits.  False when there are no digits.  Values beyond 16 bits are
// held at the 16-bit limits (the reader's integers are 16-bit).
bool ScanInt(const std::string &t, size_t *pos, int *value)
{
    size_t p = *pos;
    while (p < t.size() && IsSpace(t[p]))
        p++;
    bool neg = false;
    if (p < t.size() && (t[p] == '-' || t[p] == '+')) {
        neg = t[p] == '-';
        p++;
    }
    size_t start = p;
    long v = 0;
    while (p < t.size() && t[p] >= '0' && t[p] <= '9') {
        if (v < 100000)
            v = v * 10 + (t[p] - '0');
        p++;
    }
    if (p == start)
        return false;
    if (neg)
        v = -v;
    if (v > 32767)
        v = 32767;
    if (v < -32768)
        v = -32768;
    *value = (int)v;
    *pos = p;
    return true;
}

// One value line: at most 255 characters up to the line feed (a longer line
// gives its rest as the next value); the line feed is consumed.
std::string ReadValue(const std::string &t, size_t *pos)
{
    size_t p = *pos;
    size_t start = p;
    while (p < t.size() && t[p] != '\n' && p - start < 255)
        p++;
    std::string v = t.substr(start, p - start);
    if (p < t.size() && t[p] == '\n')
        p++;
    *pos = p;
    return v;
}

}  // namespace

std::string MetBaseName(const std::string &metname) { return PathWithoutExtension(metname.c_str()); }

std::string MetCompanionName(const std::string &metname, const char *ext)
{
    return MetBaseName(metname) + (ext ? ext : "");
}

MetStatus ReadMt1(const std::string &path, MetMt1 *out)
{
    *out = MetMt1();
    std::string b;
    if (!ReadBytes(path, 12, &b))
        return MET_MISSING;
    const unsigned char *p = (const unsigned char *)b.data();
    out->nints = (int)(b.size() / 4);
    for (int i = 0; i < out->nints; i++)
        out->value[i] = LeInt32(p + 4 * i);
    if (out->nints < 3)
        return MET_SHORT;
    return out->gages() < 0 ? MET_BADCOUNT : MET_OK;
}

MetStatus ReadMt3(const std::string &path, MetMt3 *out)
{
    *out = MetMt3();
    std::string b;
    if (!ReadBytes(path, kMaxFileBytes, &b))
        return MET_MISSING;
    const unsigned char *p = (const unsigned char *)b.data();
    size_t nreals = b.size() / 4;
    out->nheader = nreals >= 2 ? 2 : (int)nreals;
    if (out->nheader >= 1)
        out->count = LeFloat32(p);
    if (out->nheader >= 2)
        out->first = LeFloat32(p + 4);
    // The count truncated toward zero; what is not a number counts as 0, and
    // a count beyond what any file holds is held at a bound the file is
    // checked against below.
    double c = out->count;
    if (isnan(c))
        out->n = 0;
    else if (c > 1e9)
        out->n = 1000000000L;
    else if (c < -1e9)
        out->n = -1000000000L;
    else
        out->n = (long)c;
    if (out->nheader < 2)
        return MET_SHORT;
    size_t avail = nreals - 2;
    size_t want = out->n > 0 ? (size_t)out->n : 0;
    size_t take = want < avail ? want : avail;
    out->values.reserve(take);
    for (size_t i = 0; i < take; i++)
        out->values.push_back(LeFloat32(p + 8 + 4 * i));
    return take == want ? MET_OK : MET_SHORT;
}

MetStatus ReadMt4(const std::string &path, MetMt4 *out)
{
    *out = MetMt4();
    std::string b;
    if (!ReadBytes(path, 96, &b))
        return MET_MISSING;
    const unsigned char *p = (const unsigned char *)b.data();
    out->nvalues = (int)(b.size() / 4);
    for (int i = 0; i < out->nvalues; i++) {
        float v = LeFloat32(p + 4 * i);
        if (i < 12)
            out->evap[i] = v;
        else
            out->c2[i - 12] = v;
    }
    return out->nvalues == 24 ? MET_OK : MET_SHORT;
}

bool MetReadLines(const std::string &path, int count, std::vector<std::string> *lines)
{
    lines->clear();
    std::string b;
    if (!ReadBytes(path, kMaxFileBytes, &b))
        return false;
    std::string t = TextOf(b);
    size_t p = 0;
    while ((int)lines->size() < count && p < t.size()) {
        size_t e = t.find('\n', p);
        if (e == std::string::npos)
            e = t.size();
        std::string line = t.substr(p, e - p);
        if (line.size() > 127)
            line.resize(127);
        lines->push_back(line);
        p = e + 1;
    }
    return true;
}

MetFlags ReadMetFlags(const std::string &path)
{
    MetFlags f;
    std::vector<std::string> lines;
    if (!MetReadLines(path, 7, &lines))
        return f;
    f.opened = true;
    f.nlines = (int)lines.size();
    // A shorter file leaves the last line read in the place of the missing one.
    auto line = [&](int n) -> std::string {
        if (lines.empty())
            return std::string();
        return (int)lines.size() >= n ? lines[n - 1] : lines.back();
    };
    f.line3 = line(3);
    f.line4 = line(4);
    f.line7 = line(7);
    return f;
}

std::string MetScreen::value(int c, int r) const
{
    if (c < 1 || c > (int)cells.size())
        return std::string();
    const std::vector<std::string> &col = cells[c - 1];
    if (r < 1 || r > (int)col.size())
        return std::string();
    return col[r - 1];
}

bool ReadMetScreen(const std::string &path, int screenno, int bufsize, MetScreen *out)
{
    *out = MetScreen();
    if (screenno < 1 || screenno > 6)
        return false;
    if (bufsize < 0)
        bufsize = 0;
    std::string b;
    if (!ReadBytes(path, kMaxFileBytes, &b))
        return false;
    std::string t = TextOf(b);
    size_t p = 0;
    for (;;) {
        int s, n, m;
        if (!ScanInt(t, &p, &s) || !ScanInt(t, &p, &n) || !ScanInt(t, &p, &m))
            return false;
        if (s > screenno || s < 1)
            return false;
        if (n < 0 || n > 58)
            return false;  // a damaged header: no block
        bool grid = s >= 2;
        int r = 1;
        if (grid) {
            if (!ScanInt(t, &p, &r) || r < 0)
                return false;
        }
        // The first value begins right after the blank ending the header.
        if (p < t.size() && (t[p] == ' ' || t[p] == '\t'))
            p++;
        // Every value line but the file's last takes at least its line feed:
        // no more rows are taken than the bytes left can hold (a file cut
        // short still reads its rows in place, the rest empty).
        if (grid && (long)r > (long)(t.size() - p) + 1)
            r = (int)(t.size() - p) + 1;
        int lines = grid ? (r > 0 ? r : 1) : 1;
        bool target = s == screenno;
        if (target) {
            out->found = true;
            out->ncntl = n;
            out->nrow = grid ? r : 0;
            out->cells.resize((size_t)n);
        }
        for (int c = 1; c <= n; c++) {
            for (int row = 1; row <= lines; row++) {
                if (p >= t.size())
                    break;  // the file ends early: the rest reads as empty
                std::string v = ReadValue(t, &p);
                if (target) {
                    if ((int)v.size() > bufsize)
                        v.resize((size_t)bufsize);
                    out->cells[(size_t)c - 1].push_back(v);
                }
            }
        }
        if (target)
            return true;
    }
}

bool ReadMetStations(const std::string &path, std::vector<std::string> *stations)
{
    stations->clear();
    MetScreen sc;
    if (!ReadMetScreen(path, 2, 12, &sc))
        return false;
    for (int r = 1; r <= sc.nrow; r++)
        stations->push_back(sc.value(1, r));
    return true;
}

bool ReadMetRecords(const std::string &path, std::vector<MetRecord> *records)
{
    records->clear();
    MetScreen sc;
    if (!ReadMetScreen(path, 3, 5, &sc))
        return false;
    records->reserve((size_t)sc.nrow);
    for (int r = 1; r <= sc.nrow; r++) {
        MetRecord rec;
        rec.year = sc.value(1, r);
        rec.month = sc.value(2, r);
        rec.day = sc.value(3, r);
        rec.seconds = sc.value(4, r);
        records->push_back(rec);
    }
    return true;
}
