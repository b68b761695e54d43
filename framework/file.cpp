// window-free: buffered text files, the token reader and the path search.
#include "file.h"

#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <map>
#include <vector>

#include <sys/stat.h>

#ifdef _WIN32
#include <windows.h>
// Reads and writes text files through small integer handles, each standing for a disk file or, in
// memory mode, for a string in a map. Reading goes from bscanf through bread to NextByte, which
// refills one buffer shared by every handle; so only one file can be read at a time, and opening
// or closing another drops what is buffered. Writing goes from bprintf to bwrite without that
// buffer. The whole-file functions work by name and need no handle, but follow the same switch
// between disk and memory.
#define FE_DIRSEP '\\'
#else
#define FE_DIRSEP '/'
#endif

// The next unread byte of the shared buffer; buftot is the number of bytes in it.
int bufloc = 0;
int buftot = 0;
// 1 when the last token ended at a line feed, which callers need because the result of bread does
// not count that byte.
int eoln = 0;
// 1 when the last bread filled its length before it met a terminator.
int bcut = 0;
// Number of values the last bscanf stored; its return value counts characters instead.
int bassigned = 0;

namespace {

char inbuf[FE_BUFSIZE];
bool ateof = false;  // 0x1A or the physical end was met

// An open file: on disk, or one of the memory files.
struct LayerFile {
    // An open file has exactly one of f and mem set; both 0 marks a free slot.
    FILE *f = 0;
    // Points into memfiles. Adding other names to the map does not move the string, but erasing
    // its entry or clearing the map ends the pointer.
    std::string *mem = 0;
    size_t pos = 0;  // next byte of a memory file
};
std::vector<LayerFile> files(1);  // files[fh]; handle 0 is never given out

bool memon = false;
std::map<std::string, std::string> memfiles;

// Gives 0 for a handle out of range or already closed. The pointer must not be kept across a
// bopen, since a growing vector moves its elements.
LayerFile *FileOf(int fh)
{
    if (fh <= 0 || (size_t)fh >= files.size() || (!files[fh].f && !files[fh].mem))
        return 0;
    return &files[fh];
}

// Up to n bytes of the open file into buf; the bytes read.
size_t ReadSome(LayerFile *o, char *buf, size_t n)
{
    if (o->f)
        return fread(buf, 1, n, o->f);
    // A position past the end counts as the end, which matters when the string was replaced by a
    // shorter one while open. With 10 bytes and a position of 8, at most 2 are read.
    size_t have = o->mem->size() - (o->pos < o->mem->size() ? o->pos : o->mem->size());
    size_t take = n < have ? n : have;
    memcpy(buf, o->mem->data() + o->pos, take);
    o->pos += take;
    return take;
}

// Memory text is appended at the end, whatever the reading position is.
bool WriteSome(LayerFile *o, const char *data, size_t n)
{
    if (o->f)
        return fwrite(data, 1, n, o->f) == n;
    o->mem->append(data, n);
    return true;
}

void ToEnd(LayerFile *o)
{
    if (o && o->f)
        fseek(o->f, 0, SEEK_END);
    else if (o)
        o->pos = o->mem->size();
}

// The next byte of the file, or -1 at its end.
int NextByte(int fh)
{
    // Once the end is met it stays met until bopen or bclose resets it.
    if (ateof)
        return -1;
    if (bufloc >= buftot) {
        LayerFile *o = FileOf(fh);
        buftot = o ? (int)ReadSome(o, inbuf, sizeof inbuf) : 0;
        bufloc = 0;
        if (buftot <= 0) {
            buftot = 0;
            ateof = true;
            return -1;
        }
    }
    // Taken as unsigned so that bytes from 128 up stay positive and cannot be mistaken for the -1
    // of the end.
    unsigned char c = (unsigned char)inbuf[bufloc++];
    if (c == 0x1A) {
        // Nothing after the end mark is read.
        ToEnd(FileOf(fh));
        bufloc = buftot = 0;
        ateof = true;
        return -1;
    }
    return c;
}

// Reuses the lowest free slot before the vector grows; the first file opened gets handle 1.
int Slot(const LayerFile &o)
{
    for (size_t i = 1; i < files.size(); i++)
        if (!files[i].f && !files[i].mem) {
            files[i] = o;
            return (int)i;
        }
    files.push_back(o);
    return (int)files.size() - 1;
}

// strchr also finds the closing zero of the set, so a zero byte is ruled out first.
bool InSet(const char *set, int c) { return c != 0 && strchr(set, c) != 0; }

// Does byte c end a token under the terminator rule of instr?
bool Ends(const char *instr, int c)
{
    // Without a set, a blank, tab or line feed ends the token. With "^,;" a comma or semicolon
    // ends it, and with "0123456789" the first byte that is not a digit does.
    if (!instr)
        return c == ' ' || c == '\t' || c == '\n';
    if (instr[0] == '^')
        return InSet(instr + 1, c);
    return !InSet(instr, c);
}

// Integer conversion as the standard scan does it, clamped to the target's
// range instead of overflowing.
bool ToInteger(const char *tok, int base, long long *v)
{
    char *end;
    errno = 0;
    // strtoll stops at the limits of long long when the text is too large, and Clamp then narrows
    // the value to the target type.
    long long x = strtoll(tok, &end, base);
    // No digits at all: the caller stores nothing.
    if (end == tok)
        return false;
    *v = x;
    return true;
}

long long Clamp(long long v, long long lo, long long hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

// Returns a handle from 1 up, or -1. The shared read state is reset before the name is even looked
// at, so a failed open also drops what was buffered for another file.
int bopen(const char *fname, int ftype)
{
    eoln = 0;
    bufloc = 0;
    buftot = 0;
    bcut = 0;
    ateof = false;
    if (!fname || !*fname)
        return -1;
    LayerFile o;
    if (memon) {
        if (ftype & FE_OF_CREATE) {
            // The index operator adds the name when it is new; clear empties it when it is not, as
            // "wb" does on disk.
            o.mem = &memfiles[fname];
            o.mem->clear();
        } else {
            // find is used here because the index operator would create the missing file.
            auto it = memfiles.find(fname);
            if (it == memfiles.end())
                return -1;
            o.mem = &it->second;
        }
        return Slot(o);
    }
    // Binary mode delivers carriage returns and the end mark unchanged, so bread and NextByte
    // treat them alike on each platform.
    o.f = fopen(fname, (ftype & FE_OF_CREATE) ? "wb" : "rb");
    if (!o.f)
        return -1;
    return Slot(o);
}

// A failed fclose is reported as -1 because buffered output may only reach the disk there. The
// text of a memory file stays in the map, and a handle that is not open gives 0.
int bclose(int fh)
{
    int r = 0;
    LayerFile *o = FileOf(fh);
    if (o) {
        if (o->f)
            r = fclose(o->f) == 0 ? 0 : -1;
        *o = LayerFile();
    }
    bufloc = buftot = 0;
    ateof = false;
    return r;
}

// Raw bytes still to come: those waiting in the buffer plus those not yet fetched. With 100 bytes
// buffered, 30 of them used, and 50 more on disk, the result is 120. Carriage returns count
// although bread drops them.
long bleft(int fh)
{
    LayerFile *o = FileOf(fh);
    if (!o || ateof)
        return 0;
    long buffered = buftot > bufloc ? buftot - bufloc : 0;
    if (o->mem)
        return buffered + (long)(o->mem->size() - (o->pos < o->mem->size() ? o->pos : o->mem->size()));
    long at = ftell(o->f);
    if (at < 0 || fseek(o->f, 0, SEEK_END) != 0)
        return buffered;
    long end = ftell(o->f);
    // The position must go back, or the next refill would start at the end of the file.
    fseek(o->f, at, SEEK_SET);
    return buffered + (end > at ? end - at : 0);
}

// Reads one token and consumes its terminator. The result is the number of characters stored, plus
// 1 when the terminator was not a line feed: "ab cd" followed by a line feed gives 3 and then 2,
// the second time with eoln set. An empty line gives 0. The buffer must hold len + 1 bytes.
int bread(int fh, char *line, int len, const char *instr)
{
    if (len < 0)
        len = 256;
    // A call for zero characters leaves eoln as the last real read set it.
    if (len > 0)
        eoln = 0;
    bcut = 0;
    int n = 0;
    bool ended = false, byterm = false;
    while (n < len) {
        int c = NextByte(fh);
        if (c < 0)
            break;
        // Dropped wherever it stands and not counted against len, so both kinds of line ending
        // read the same.
        if (c == '\r')
            continue;
        if (Ends(instr, c)) {
            ended = true;
            if (c == '\n')
                eoln = 1;
            else
                byterm = true;
            break;
        }
        line[n++] = (char)c;
    }
    line[n] = 0;
    // The rest stays for the next call: "abcd" with a length of 3 gives "abc" with bcut set, and
    // then "d".
    if (!ended && n == len && len > 0)
        bcut = 1;
    // Text that runs into the end of the file is returned first; -1 comes only from a call that
    // stored nothing.
    if (!ended && n == 0 && ateof)
        return -1;
    return n + (byterm ? 1 : 0);
}

namespace {

// Reads one conversion's token; adds its result to *sum with the end-of-file
// rule (-1 counts only when nothing was read before).
void AddResult(int *sum, int r)
{
    if (r == -1)
        *sum += (*sum == 0) ? -1 : 0;
    else
        *sum += r;
}

// Skips n characters of literal text with the default terminators.
void SkipLiteral(int fh, size_t n, int *sum)
{
    if (n == 0)
        return;
    // The literal only supplies a length: the bytes read are not compared with it, and a blank,
    // tab or line feed ends the skip early.
    std::vector<char> tmp(n + 1);
    AddResult(sum, bread(fh, tmp.data(), (int)n, 0));
}

}  // namespace

// Works through the format one conversion at a time, each reading its token with bread. The result
// is the sum of what bread returned, so it measures text consumed, and -1 means the file was at
// its end before anything was read.
int bscanf(int fh, const char *frm, ...)
{
    va_list ap;
    va_start(ap, frm);
    int sum = 0;
    bassigned = 0;
    const char *p = frm;
    char tok[FE_BUFSIZE + 1];
    while (*p) {
        // Literal text before the next conversion, less one leading blank.
        const char *pc = p;
        // Finds the next percent sign that starts a conversion; a doubled one is stepped over as
        // text.
        while (*pc && !(pc[0] == '%' && pc[1] != '%'))
            pc += (pc[0] == '%') ? 2 : 1;
        if (!*pc) {
            // The rest after the last conversion, less one leading line
            // feed, blank or tab.
            const char *r = p;
            // As with the blank below, the terminator after the last value was already consumed by
            // bread; without this step "%d\n" would go on into the next line.
            if (*r == '\n' || *r == ' ' || *r == '\t')
                r++;
            SkipLiteral(fh, strlen(r), &sum);
            break;
        }
        {
            // This blank stands for the terminator that bread consumed with the token before. For
            // "%d %d" on "12 34" the first read takes "12" and the blank, so nothing may be
            // skipped before "34".
            const char *l = p;
            if (*l == ' ' && l < pc)
                l++;
            SkipLiteral(fh, (size_t)(pc - l), &sum);
        }
        // The conversion.
        const char *q = pc + 1;
        bool suppress = false;
        int width = -1;
        int size = 0;  // -1 short, 1 long, 2 long double
        if (*q == '*') {
            suppress = true;
            q++;
        }
        if (*q >= '0' && *q <= '9') {
            width = 0;
            while (*q >= '0' && *q <= '9') {
                // Stops adding digits once the limit is reached, so a long width cannot overflow;
                // the cap below keeps the token inside tok.
                if (width < FE_BUFSIZE)
                    width = width * 10 + (*q - '0');
                q++;
            }
            if (width > FE_BUFSIZE)
                width = FE_BUFSIZE;
        }
        // When several size letters stand together, the last one decides.
        while (*q == 'l' || *q == 'F' || *q == 'h' || *q == 'N' || *q == 'L') {
            if (*q == 'l' || *q == 'F')
                size = 1;
            else if (*q == 'L')
                size = 2;
            else
                size = -1;
            q++;
        }
        char conv = *q;
        if (!conv)
            break;
        q++;
        int len = width < 0 ? 256 : width;
        switch (conv) {
        case 'd':
        case 'i':
        case 'f':
        case 'e':
        case 'E':
        case 'g':
        case 'G': {
            int r;
            // A result of 1 with an empty token is a lone blank or tab, so the loop steps over
            // blanks before a number: three of them before "7" take three extra reads. An empty
            // line gives 0 and ends the loop, so the search does not run on into the next line.
            for (;;) {
                r = bread(fh, tok, len, 0);
                if (!(r == 1 && tok[0] == 0))
                    break;
            }
            AddResult(&sum, r);
            if (suppress || tok[0] == 0)
                break;
            if (conv == 'd' || conv == 'i') {
                long long v;
                // Base 0 lets %i take prefixes: "010" is 8 with %i and 10 with %d.
                if (!ToInteger(tok, conv == 'd' ? 10 : 0, &v))
                    break;
                // A value too large is held at the limit of its type: "70000" stored through %hd
                // gives 32767.
                if (size < 0)
                    *va_arg(ap, short *) = (short)Clamp(v, SHRT_MIN, SHRT_MAX);
                else if (size > 0)
                    *va_arg(ap, long *) = (long)Clamp(v, LONG_MIN, LONG_MAX);
                else
                    *va_arg(ap, int *) = (int)Clamp(v, INT_MIN, INT_MAX);
                bassigned++;
            } else {
                char *end;
                double v = strtod(tok, &end);
                if (end == tok)
                    break;
                // The argument must match the size letter: float without one, double with l, long
                // double with L.
                if (size == 1)
                    *va_arg(ap, double *) = v;
                else if (size == 2)
                    *va_arg(ap, long double *) = v;
                else
                    *va_arg(ap, float *) = (float)v;
                bassigned++;
            }
            break;
        }
        case '[': {
            // The set runs to the "]" (one right after "[" or "[^" belongs to it).
            const char *s = q;
            const char *e = s;
            if (*e == '^')
                e++;
            if (*e == ']')
                e++;
            while (*e && *e != ']')
                e++;
            // The set is passed on with its leading "^" and is taken character by character, so a
            // hyphen stands for itself and forms no range.
            std::string set(s, (size_t)(e - s));
            q = *e ? e + 1 : e;
            int r = bread(fh, tok, len, set.c_str());
            AddResult(&sum, r);
            if (!suppress && tok[0]) {
                // The caller's buffer must hold the width plus 1 bytes, or 257 when the format
                // gives no width.
                strcpy(va_arg(ap, char *), tok);
                bassigned++;
            }
            break;
        }
        case 's': {
            int r = bread(fh, tok, len, 0);
            AddResult(&sum, r);
            if (suppress)
                break;
            // As the standard scan: leading white space skipped, the word up
            // to the next white space.
            const char *t = tok;
            while (*t == '\v' || *t == '\f')
                t++;
            // bread has already ended the token at a blank, tab or line feed, so only vertical
            // tabs and form feeds are left to look for.
            size_t n = 0;
            while (t[n] && t[n] != '\v' && t[n] != '\f')
                n++;
            if (n) {
                char *out = va_arg(ap, char *);
                memcpy(out, t, n);
                out[n] = 0;
                bassigned++;
            }
            break;
        }
        case 'c': {
            int w = width < 1 ? 1 : width;
            int r = bread(fh, tok, w, 0);
            AddResult(&sum, r);
            if (!suppress && tok[0]) {
                char *out = va_arg(ap, char *);
                // Only the characters are copied; as in the standard scan, no closing zero is
                // added.
                memcpy(out, tok, strlen(tok));
                bassigned++;
            }
            break;
        }
        default:
            // Not a conversion this reader knows: nothing is read.
            break;
        }
        p = q;
    }
    va_end(ap);
    return sum;
}

// Writes the first line feed as carriage return and line feed. The result counts the bytes
// written: "ab" with a line feed goes out as four bytes and returns 4.
int bwrite(int fh, const char *line)
{
    LayerFile *o = FileOf(fh);
    if (!o || !line)
        return -1;
    const char *lf = strchr(line, '\n');
    size_t n = strlen(line);
    if (!lf)
        return WriteSome(o, line, n) ? (int)n : -1;
    size_t head = (size_t)(lf - line), tail = n - head - 1;
    if (!WriteSome(o, line, head) || !WriteSome(o, "\r\n", 2) || !WriteSome(o, lf + 1, tail))
        return -1;
    return (int)(n + 1);
}

namespace {
// One piece of a bprintf format with its one conversion's argument.
template <typename T> std::string Format(const std::string &piece, T arg)
{
    char small[512];
    int n = snprintf(small, sizeof small, piece.c_str(), arg);
    if (n < 0)
        return std::string();
    // snprintf reports the full length even when the text was cut, so a longer text is formatted
    // again into a buffer of exactly the right size.
    if ((size_t)n < sizeof small)
        return std::string(small, (size_t)n);
    std::vector<char> big((size_t)n + 1);
    snprintf(big.data(), big.size(), piece.c_str(), arg);
    return std::string(big.data(), (size_t)n);
}
}  // namespace

#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#endif

// Cuts the format into pieces with at most one conversion each, because every piece goes through
// snprintf with a single argument of the right type. Returns the bytes written, or -1 when a write
// failed.
int bprintf(int fh, const char *pfrm, ...)
{
    va_list ap;
    va_start(ap, pfrm);
    int total = 0;
    bool failed = false;
    const char *p = pfrm;
    auto put = [&](const std::string &text) {
        // After a failed write nothing more goes out, though the loop still runs to the end of the
        // format.
        if (failed)
            return;
        int r = bwrite(fh, text.c_str());
        if (r < 0)
            failed = true;
        else
            total += r;
    };
    while (*p) {
        // A piece: text up to the end of the next conversion ("%%" is text).
        std::string piece;
        const char *q = p;
        char conv = 0;
        int size = 0;
        while (*q) {
            if (q[0] == '%' && q[1] == '%') {
                // Stays doubled because the piece is itself a format; snprintf turns it into one
                // percent sign.
                piece += "%%";
                q += 2;
                continue;
            }
            if (q[0] != '%') {
                piece += *q++;
                continue;
            }
            // A conversion: flags, width, precision, size, character.
            const char *c = q + 1;
            while (*c == '+' || *c == '-' || *c == ' ' || *c == '#' || *c == '0')
                c++;
            while (*c >= '0' && *c <= '9')
                c++;
            if (*c == '.') {
                c++;
                while (*c >= '0' && *c <= '9')
                    c++;
            }
            const char *sz = c;
            while (*c == 'l' || *c == 'h' || *c == 'F' || *c == 'N')
                c++;
            // strchr also matches the closing zero, so the second test keeps the end of the format
            // from passing as a conversion.
            if (strchr("dicsfeEgGuxXo", *c) && *c) {
                // Copied without its size letters, and only an l before an integer conversion is
                // put back: "%5.2lf" becomes "%5.2f", while "%-4ld" stays as it was. An h can go
                // because a short is passed as an int anyway.
                std::string conversion(q, (size_t)(sz - q));
                for (const char *m = sz; m < c; m++)
                    if (*m == 'l')
                        size = 1;
                conv = *c;
                if (size && conv != 'c' && conv != 's' && strchr("diuxXo", conv))
                    conversion += 'l';
                conversion += conv;
                piece += conversion;
                q = c + 1;
                break;
            }
            // Unknown: the text stands as it is.
            piece += "%%";
            q++;
        }
        p = q;
        if (!conv) {
            // The rest holds no conversion, so the 0 is only there to fill the parameter.
            put(Format(piece, 0));
            break;
        }
        switch (conv) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            if (size)
                put(Format(piece, va_arg(ap, long)));
            else
                put(Format(piece, va_arg(ap, int)));
            break;
        case 'c':
            put(Format(piece, va_arg(ap, int)));
            break;
        case 's': {
            const char *s = va_arg(ap, const char *);
            // A null string prints as empty text.
            put(Format(piece, s ? s : ""));
            break;
        }
        default:
            put(Format(piece, va_arg(ap, double)));
            break;
        }
    }
    va_end(ap);
    return failed ? -1 : total;
}

// Ends the file with the 0x1A mark at which NextByte stops. The file is closed even when writing
// the mark failed, and either failure gives -1.
int wclose(int fp)
{
    int w = bwrite(fp, "\x1a");
    int c = bclose(fp);
    return (w < 0 || c < 0) ? -1 : c;
}

// An unset variable gives an empty string. Otherwise trailing separators and semicolons are cut
// and one separator is added, so on Windows "A;B;" becomes "A;B\".
std::string getenviron(const char *envstr)
{
    const char *v = envstr ? getenv(envstr) : 0;
    if (!v)
        return std::string();
    std::string path(v);
    while (!path.empty() && (path.back() == FE_DIRSEP || path.back() == ';'))
        path.pop_back();
    path += FE_DIRSEP;
    return path;
}

// Takes entry number index, counted from 1, out of a list divided by semicolons and makes it end
// in a separator. Entry 2 of "A;B" has length 2 and entry 3 gives 0. An empty entry still gives
// the separator alone, so 0 always means there is no such entry.
int getpathnum(const char *wholepath, int index, std::string &path)
{
    path.clear();
    if (!wholepath || index < 1)
        return 0;
    const char *p = wholepath;
    for (int i = 1; i < index; i++) {
        p = strchr(p, ';');
        if (!p)
            return 0;
        p++;
    }
    const char *e = strchr(p, ';');
    path.assign(p, e ? (size_t)(e - p) : strlen(p));
    if (path.empty() || path.back() != FE_DIRSEP)
        path += FE_DIRSEP;
    return (int)path.size();
}

int getpathnum(const char *wholepath, int index, char *path, int pathsize)
{
    std::string s;
    int n = getpathnum(wholepath, index, s);
    if (pathsize <= 0)
        return 0;
    // A path that does not fit with its closing zero comes back empty with 0, never cut short.
    if (s.size() + 1 > (size_t)pathsize) {
        path[0] = 0;
        return 0;
    }
    memcpy(path, s.c_str(), s.size() + 1);
    return n;
}

namespace {

std::string ownfolder;
bool ownfolderset = false;

// A name without any folder part: the only kind looked for elsewhere.
bool IsBareName(const char *fname)
{
    return fname && *fname && !strpbrk(fname, "\\/:");
}

// The places a file to read is looked for, in order: the name itself (for a
// bare name, the current folder), each folder of envstr followed by the name,
// and for a bare name the program's folder.
std::vector<std::string> Places(const char *fname, const char *envstr)
{
    std::vector<std::string> places(1, fname ? fname : "");
    if (!fname || !*fname)
        return places;
    if (envstr) {
        std::string list = getenviron(envstr);
        std::string dir;
        for (int i = 1; getpathnum(list.c_str(), i, dir) > 0; i++)
            places.push_back(dir + fname);
    }
    std::string own = IsBareName(fname) ? bownfolder() : std::string();
    if (!own.empty())
        places.push_back(own + fname);
    return places;
}

}  // namespace

void bsetownfolder(const char *dir)
{
    ownfolder = dir ? dir : "";
    if (!ownfolder.empty() && ownfolder.back() != FE_DIRSEP && ownfolder.back() != '/')
        ownfolder += FE_DIRSEP;
    ownfolderset = true;
}

std::string bownfolder()
{
#ifdef _WIN32
    if (!ownfolderset) {
        // The folder of the program's file, however long its path.
        std::vector<char> path(MAX_PATH);
        for (;;) {
            DWORD n = GetModuleFileNameA(0, path.data(), (DWORD)path.size());
            if (n == 0)
                break;
            if (n < path.size()) {
                std::string exe(path.data(), n);
                size_t cut = exe.find_last_of("\\/:");
                if (cut != std::string::npos)
                    ownfolder = exe.substr(0, cut + 1);
                break;
            }
            if (path.size() >= 32768)
                break;
            path.resize(path.size() * 2);
        }
        ownfolderset = true;
    }
#endif
    return ownfolder;
}

int bopenwenv(const char *fname, int ftype, const char *envstr)
{
    // Only a file to read is looked for: one to write goes where it is named.
    if (ftype & FE_OF_CREATE)
        return bopen(fname, ftype);
    for (const std::string &place : Places(fname, envstr)) {
        int fh = bopen(place.c_str(), ftype);
        if (fh != -1)
            return fh;
    }
    return -1;
}

std::string bownfile(const char *fname, const char *envstr)
{
    for (const std::string &place : Places(fname, envstr))
        if (bexists(place.c_str()))
            return place;
    return fname ? fname : "";
}

// --- Whole files ----------------------------------------------------------------

bool breadall(const char *fname, size_t limit, std::string *bytes)
{
    // True means that the file could be opened; a file longer than limit gives its first limit
    // bytes and still returns true.
    bytes->clear();
    if (!fname || !*fname)
        return false;
    if (memon) {
        const std::string *m = bmemget(fname);
        if (!m)
            return false;
        bytes->assign(*m, 0, limit < m->size() ? limit : m->size());
        return true;
    }
    FILE *f = fopen(fname, "rb");
    if (!f)
        return false;
    char buf[4096];
    while (bytes->size() < limit) {
        size_t want = sizeof buf;
        // The last read is cut to what is still allowed: a limit of 5000 is read as 4096 and then
        // 904 bytes.
        if (bytes->size() + want > limit)
            want = limit - bytes->size();
        size_t got = fread(buf, 1, want, f);
        if (got == 0)
            break;
        bytes->append(buf, got);
    }
    fclose(f);
    return true;
}

// On disk a file counts as existing when it can be opened for reading.
bool bexists(const char *fname)
{
    if (!fname || !*fname)
        return false;
    if (memon)
        return bmemget(fname) != 0;
    FILE *f = fopen(fname, "rb");
    if (!f)
        return false;
    fclose(f);
    return true;
}

// Opening empties an existing file, so after a failure its old text is gone. A caller that must
// keep it can write under another name and then use breplace.
bool bwriteall(const char *fname, const std::string &bytes)
{
    if (!fname || !*fname)
        return false;
    if (memon) {
        memfiles[fname] = bytes;
        return true;
    }
    FILE *f = fopen(fname, "wb");
    if (!f)
        return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Output may fail only when it leaves the buffer, so flush and close are checked as well as
    // the write.
    if (fflush(f) != 0)
        ok = false;
    if (fclose(f) != 0)
        ok = false;
    return ok;
}

int bremove(const char *fname)
{
    if (!fname)
        return -1;
    if (memon)
        return memfiles.erase(fname) ? 0 : -1;
    return remove(fname);
}

// False for a missing file, a directory and anything in memory mode.
bool breadonly(const char *fname)
{
    if (!fname || !*fname || memon)
        return false;
#ifdef _WIN32
    DWORD a = GetFileAttributesA(fname);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY) && !(a & FILE_ATTRIBUTE_DIRECTORY);
#else
    // The owner's write permission, as Wine maps the attribute (whoever runs).
    struct stat st;
    return stat(fname, &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
#endif
}

// Moves from over to. After any failure from is deleted, so the caller cannot try again with it
// and must write it anew.
int breplace(const char *from, const char *to)
{
    int result = FE_REPLACED;
    if (!from || !to || !*to) {
        result = FE_REPLACE_FAILED;
    } else if (breadonly(to)) {
        // Under Wine the move would replace it; a file the user made
        // read-only stays as it is.
        result = FE_REPLACE_READONLY;
    } else if (memon) {
        auto it = memfiles.find(from);
        if (it == memfiles.end()) {
            result = FE_REPLACE_FAILED;
        } else {
            std::string bytes;
            // The text is taken out and the old entry erased before the target is filled; in this
            // order it survives even when both names are the same.
            bytes.swap(it->second);
            memfiles.erase(it);
            memfiles[to].swap(bytes);
        }
    } else {
#ifdef _WIN32
        // Without the replace flag the move would fail whenever the target exists.
        if (!MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            result = FE_REPLACE_FAILED;
#else
        if (rename(from, to) != 0)
            result = FE_REPLACE_FAILED;
#endif
    }
    if (result != FE_REPLACED && from)
        bremove(from);
    return result;
}

// --- Memory files -------------------------------------------------------------

void bmemfiles(bool on)
{
    // Switching either way empties the map, so handles to memory files must be closed before.
    memon = on;
    memfiles.clear();
}

// Replaces the whole text of the file. The size is given, so the data may contain zero bytes.
// Ignored while memory mode is off.
void bmemput(const char *fname, const void *data, size_t size)
{
    if (!memon || !fname)
        return;
    memfiles[fname].assign((const char *)data, size);
}

// The pointer leads into the map and holds until the entry is erased or the map cleared. While
// memory mode is off the map is empty, so the result is 0.
const std::string *bmemget(const char *fname)
{
    if (!fname)
        return 0;
    auto it = memfiles.find(fname);
    return it == memfiles.end() ? 0 : &it->second;
}
