// window-free: readers of the runoff interface file (header, locations,
// pollutants, unit system, time span and time steps).
#include "rdrunoff.h"

#include "lebytes.h"
#include "strutil.h"

#include <ctype.h>
#include <string.h>

#ifdef _WIN32
#define FE_FSEEK _fseeki64
#define FE_FTELL _ftelli64
#else
#define FE_FSEEK fseeko
#define FE_FTELL ftello
#endif

IntFileInfo intinfo;

namespace {

// One buffer of this size serves a file; big enough that reading a step of
// every location, or one location of many steps, costs one system call per
// buffer and not one per value.
const size_t kBufferBytes = 256 * 1024;
// A memory block's buffer: small, so that the refills of a large file are
// taken on small blocks too (the fuzzing reads memory); a record larger than
// it makes it grow.
const size_t kMemoryBufferBytes = 256;
// Where a file stands when it is not known.
const uint64_t kUnknownPos = ~(uint64_t)0;

bool ReadText(IntSource &src, size_t n, std::string *out)
{
    out->assign(n, ' ');
    return src.Read(&(*out)[0], n);
}

}  // namespace

// --- IntSource -------------------------------------------------------------------

namespace {

// Room for n bytes from a 64-byte boundary and up to 63 bytes more.
unsigned char *Aligned(std::vector<unsigned char> &store, size_t n)
{
    store.resize(n + 128);
    return store.data() + (64 - (uintptr_t)store.data() % 64) % 64;
}

}  // namespace

bool IntSource::Open(const char *path, size_t buffer)
{
    Close();
    if (!path || !*path)
        return false;
    FILE *f = fopen(path, "rb");
    if (!f)
        return false;
    // The reader buffers for itself.
    setvbuf(f, nullptr, _IONBF, 0);
    if (FE_FSEEK(f, 0, SEEK_END) != 0) {
        fclose(f);
        return false;
    }
    long long end = (long long)FE_FTELL(f);
    if (end < 0 || FE_FSEEK(f, 0, SEEK_SET) != 0) {
        fclose(f);
        return false;
    }
    file_ = f;
    filepos_ = 0;
    size_ = (uint64_t)end;
    if (buffer == 0)
        buffer = kBufferBytes;
    bufsize_ = size_ < buffer ? (size_t)size_ : buffer;
    base_ = buf_ = Aligned(store_, bufsize_);
    return true;
}

void IntSource::Attach(const void *data, size_t size)
{
    Close();
    mem_ = (const unsigned char *)data;
    size_ = data ? size : 0;
    bufsize_ = size_ < kMemoryBufferBytes ? (size_t)size_ : kMemoryBufferBytes;
    base_ = buf_ = Aligned(store_, bufsize_);
}

void IntSource::Close()
{
    if (file_)
        fclose(file_);
    file_ = nullptr;
    mem_ = nullptr;
    size_ = pos_ = bufpos_ = 0;
    buflen_ = 0;
    store_.clear();
    base_ = buf_ = nullptr;
    bufsize_ = 0;
    unit_ = 0;
    filepos_ = kUnknownPos;
}

bool IntSource::Load(uint64_t pos, void *out, size_t n)
{
    if (mem_) {
        memcpy(out, mem_ + pos, n);
        return true;
    }
    filepos_ = kUnknownPos;
    return file_ && FE_FSEEK(file_, (long long)pos, SEEK_SET) == 0 && fread(out, 1, n, file_) == n;
}

// Refills the buffer from pos with at least `need` bytes (need at most what
// remains from pos).
bool IntSource::Fill(uint64_t pos, size_t need)
{
    buflen_ = 0;
    bufpos_ = pos;
    if (need > bufsize_) {
        bufsize_ = need;
        base_ = Aligned(store_, bufsize_);
    }
    // The bytes stand as far from a 64-byte boundary as in the file: the
    // system copies them faster than across two alignments.
    buf_ = base_ + pos % 64;
    uint64_t want = size_ - pos;
    if (want > bufsize_) {
        want = bufsize_;
        if (unit_ > 0 && want / unit_ > 1)
            want -= want % unit_;
        if (want < need)
            want = need;
    }
    if (mem_) {
        memcpy(buf_, mem_ + pos, (size_t)want);
        buflen_ = (size_t)want;
    } else if (file_ && (pos == filepos_ || FE_FSEEK(file_, (long long)pos, SEEK_SET) == 0)) {
        // Refills one after the other need no seek.
        buflen_ = fread(buf_, 1, (size_t)want, file_);
        filepos_ = buflen_ == want ? pos + want : kUnknownPos;
    }
    return buflen_ >= need;
}

const unsigned char *IntSource::View(uint64_t pos, size_t n)
{
    if (pos > size_ || n > size_ - pos)
        return nullptr;
    if (pos >= bufpos_ && pos + n <= bufpos_ + buflen_)
        return buf_ + (pos - bufpos_);
    if (!Fill(pos, n))
        return nullptr;
    return buf_;
}

bool IntSource::ReadAt(uint64_t pos, void *out, size_t n)
{
    if (pos > size_ || n > size_ - pos)
        return false;
    if (pos >= bufpos_ && pos + n <= bufpos_ + buflen_) {
        memcpy(out, buf_ + (pos - bufpos_), n);
        return true;
    }
    return Load(pos, out, n);
}

bool IntSource::Read(void *out, size_t n)
{
    if (n > Left())
        return false;
    if (n == 0)
        return true;
    if (n > bufsize_) {
        // Larger than the buffer: straight into the caller's memory.
        if (!ReadAt(pos_, out, n))
            return false;
    } else {
        const unsigned char *p = View(pos_, n);
        if (!p)
            return false;
        memcpy(out, p, n);
    }
    pos_ += n;
    return true;
}

bool IntSource::Skip(uint64_t n)
{
    if (n > Left())
        return false;
    pos_ += n;
    return true;
}

bool IntSource::Seek(uint64_t pos)
{
    if (pos > size_)
        return false;
    pos_ = pos;
    return true;
}

bool IntSource::Int32(int32_t *v)
{
    unsigned char b[4];
    if (!Read(b, 4))
        return false;
    *v = LeInt32(b);
    return true;
}

bool IntSource::Float32(float *v)
{
    unsigned char b[4];
    if (!Read(b, 4))
        return false;
    *v = LeFloat32(b);
    return true;
}

// --- The header ---------------------------------------------------------------------

int IntReadHeader(IntSource &s, IntHeader *h, IntUpTo upto, int maxqual)
{
    *h = IntHeader();
    if (!s.Seek(0))
        return INT_SHORT;
    bool ok = s.Skip(4) && ReadText(s, 80, &h->title[0]) && s.Skip(8) && ReadText(s, 80, &h->title[1]) &&
              s.Skip(8) && s.Int32(&h->idatez) && s.Float32(&h->tzero) && s.Skip(8) &&
              ReadText(s, 80, &h->title[2]) && s.Skip(8) && ReadText(s, 80, &h->title[3]) && s.Skip(8) &&
              ReadText(s, 20, &h->source) && s.Int32(&h->locats) && s.Int32(&h->nqual) &&
              s.Float32(&h->triba) && s.Int32(&h->njce) && s.Skip(8);
    if (!ok)
        return INT_SHORT;

    // Record 7: the file must hold the ids its count claims, and the count
    // must be one the readers hold.
    uint64_t idbytes = h->named() ? 10 : 4;
    if (h->locats > 0 && (uint64_t)h->locats * idbytes > s.Left())
        return INT_SHORT;
    if (h->locats < 0 || h->locats > INT_MAX_LOCATIONS)
        return INT_BEYOND;
    unsigned char b[10];
    for (int i = 0; i < h->locats; i++) {
        if (!s.Read(b, (size_t)idbytes))
            return INT_SHORT;
        if (h->named())
            h->names.emplace_back((const char *)b, 10);
        else
            h->ids.push_back(LeInt32(b));
    }
    if (upto == INT_UPTO_IDS)
        return 1;

    int nq = h->nq();
    if (nq > 0) {
        if (!s.Skip(8))
            return INT_SHORT;
        // Records 8 to 10 follow one another: names, units, kinds.
        if ((uint64_t)nq * 8 > s.Left())
            return INT_SHORT;
        if (nq > maxqual)
            return INT_BEYOND;
        std::string t;
        for (int k = 0; k < nq; k++) {
            if (!ReadText(s, 8, &t))
                return INT_SHORT;
            h->pname.push_back(t);
        }
        if (upto == INT_UPTO_NAMES)
            return 1;
        if (!s.Skip(8))
            return INT_SHORT;
        for (int k = 0; k < nq; k++) {
            if (!ReadText(s, 8, &t))
                return INT_SHORT;
            h->punit.push_back(t);
        }
        if (!s.Skip(8))
            return INT_SHORT;
        for (int k = 0; k < nq; k++) {
            int32_t v;
            if (!s.Int32(&v))
                return INT_SHORT;
            h->ndim.push_back(v);
        }
    } else if (upto == INT_UPTO_NAMES) {
        return 1;
    }
    if (!s.Skip(8) || !s.Float32(&h->qconv))
        return INT_SHORT;
    return 1;
}

// --- The editors' readers -------------------------------------------------------------

bool IntIsErosion(const char *name8)
{
    static const char kErosion[] = "erosion";
    size_t n = strnlen(name8, 8);
    if (n != 7)
        return false;
    for (size_t i = 0; i < n; i++)
        if (tolower((unsigned char)name8[i]) != kErosion[i])
            return false;
    return true;
}

int rdrunoff(IntSource &src, int *nump, char (*pname)[9], int maxnames)
{
    IntHeader h;
    int rc = IntReadHeader(src, &h, INT_UPTO_NAMES, maxnames < 0 ? 0 : maxnames);
    if (rc != 1)
        return rc;
    int nq = h.nq();
    if (nq == 0)
        return 0;
    for (int k = 0; k < nq; k++) {
        memcpy(pname[k], h.pname[k].data(), 8);
        pname[k][8] = '\0';
    }
    *nump = IntIsErosion(pname[nq - 1]) ? nq - 1 : nq;
    return 0;
}

int rdrunoff(const char *fname, int *nump, char (*pname)[9], int maxnames)
{
    IntSource src;
    if (!src.Open(fname))
        return INT_CANNOT_OPEN;
    return rdrunoff(src, nump, pname, maxnames);
}

int getinlet(IntSource &src, int *ninlet, long *inlet, int maxinlet)
{
    *ninlet = 0;
    IntHeader h;
    int rc = IntReadHeader(src, &h, INT_UPTO_IDS, 0);
    if (rc != 1)
        return rc;
    if (h.locats > maxinlet)
        return INT_BEYOND;
    if (h.named())
        return 1;
    for (int i = 0; i < h.locats; i++)
        inlet[i] = h.ids[i];
    *ninlet = h.locats;
    return 1;
}

int getinlet(const char *int_file, int *ninlet, long *inlet, int maxinlet)
{
    *ninlet = 0;
    IntSource src;
    if (!src.Open(int_file))
        return INT_CANNOT_OPEN;
    return getinlet(src, ninlet, inlet, maxinlet);
}

int getunit(IntSource &src)
{
    IntHeader h;
    int rc = IntReadHeader(src, &h, INT_UPTO_QCONV, INT_EDITOR_POLLUTANTS);
    if (rc != 1)
        return rc;
    return h.us() ? 1 : 0;
}

int getunit(const char *int_file)
{
    IntSource src;
    if (!src.Open(int_file))
        return INT_CANNOT_OPEN;
    return getunit(src);
}

// --- Time span ----------------------------------------------------------------------

namespace {

// An 8-character text as a C string (up to a zero byte), blanks trimmed.
void Trimmed(const std::string &text8, char out[20])
{
    memset(out, 0, 20);
    memcpy(out, text8.data(), text8.size() < 8 ? text8.size() : 8);
    rtrim(out);
    ltrim(out);
}

}  // namespace

void IntSetInfo(const IntHeader &h, IntFileInfo *info)
{
    info->nqual = h.nqual;
    info->metric = h.us() ? 0 : 1;
    int nq = h.nq();
    for (int k = 0; k < nq && k < INT_MAX_POLLUTANTS; k++) {
        // A header read only to the names has no units or kinds.
        if ((size_t)k < h.pname.size())
            Trimmed(h.pname[k], info->pname[k]);
        if ((size_t)k < h.punit.size())
            Trimmed(h.punit[k], info->punit[k]);
        if ((size_t)k < h.ndim.size())
            info->ndim[k] = h.ndim[k];
    }
}

int getrtime(IntSource &src, long *day_start, float *time_start, long *day_end, float *time_end)
{
    IntHeader h;
    int rc = IntReadHeader(src, &h, INT_UPTO_QCONV, INT_MAX_POLLUTANTS);
    if (rc != 1)
        return rc;
    // A whole header describes the file chosen, also when a step is cut
    // afterwards: the screens then list this file's pollutants, never those
    // of the file read before.
    IntSetInfo(h, &intinfo);
    // Every step record has the same size, so the last step is found without
    // reading the others: after n whole steps fewer than 8 bytes remain, or
    // a step begins there and is cut.
    uint64_t first = src.Pos();
    uint64_t each = 8 + h.StepBytes();
    uint64_t n = src.Left() / each;
    if (src.Left() % each >= 8)
        return INT_SHORT;
    if (n == 0) {
        *day_start = *day_end = 0;
        *time_start = *time_end = 0;
        return INT_NO_STEP;
    }
    int32_t jd;
    float tm;
    if (!src.Seek(first + 8) || !src.Int32(&jd) || !src.Float32(&tm))
        return INT_SHORT;
    *day_start = jd;
    *time_start = tm;
    if (!src.Seek(first + (n - 1) * each + 8) || !src.Int32(&jd) || !src.Float32(&tm))
        return INT_SHORT;
    *day_end = jd;
    *time_end = tm;
    return 1;
}

int getrtime(const char *int_file, long *day_start, float *time_start, long *day_end, float *time_end)
{
    IntSource src;
    if (!src.Open(int_file))
        return INT_CANNOT_OPEN;
    return getrtime(src, day_start, time_start, day_end, time_end);
}

// --- Time steps --------------------------------------------------------------------------

int IntStepReader::Start(int rc)
{
    steps_ = 0;
    nvals_ = 0;
    if (rc != 1) {
        // No steps to read after a failed open, and no header of a file
        // opened before.
        if (rc == INT_CANNOT_OPEN)
            h_ = IntHeader();
        first_ = src_.Size();
        src_.Seek(first_);
        return rc;
    }
    first_ = src_.Pos();
    per_ = (size_t)h_.LocationBytes() / 4;
    src_.SetUnit((size_t)(8 + h_.StepBytes()));
    return 1;
}

int IntStepReader::Open(const char *path, int maxqual, size_t buffer)
{
    if (!src_.Open(path, buffer))
        return Start(INT_CANNOT_OPEN);
    return Start(IntReadHeader(src_, &h_, INT_UPTO_QCONV, maxqual));
}

int IntStepReader::OpenMemory(const void *data, size_t size, int maxqual)
{
    src_.Attach(data, size);
    return Start(IntReadHeader(src_, &h_, INT_UPTO_QCONV, maxqual));
}

// Reads the next step whole and holds locations from .. from + count - 1 of
// it.
int IntStepReader::ReadStep(int from, int count)
{
    nvals_ = 0;
    if (src_.Left() < 8)
        return 0;
    // A step is taken whole or not at all.
    const uint64_t each = 8 + h_.StepBytes();
    if (src_.Left() < each)
        return INT_SHORT;
    const unsigned char *p = src_.View(src_.Pos(), (size_t)each);
    if (!p)
        return INT_SHORT;
    src_.Skip(each);
    // A step a few ahead: its time is asked for soon, and no hardware
    // prefetch reaches across the pages between the steps.
    if (src_.Left() >= 4 * each)
        src_.Prefetch(src_.Pos() + 3 * each + 8);
    jday_ = LeInt32(p + 8);
    tmday_ = LeFloat32(p + 12);
    delta_ = LeFloat32(p + 16);
    vals_ = p + 20 + (size_t)from * 4 * per_;
    nvals_ = (size_t)count * per_;
    loc0_ = from;
    steps_++;
    return 1;
}

void IntStepReader::Rewind()
{
    src_.Seek(first_);
    steps_ = 0;
    nvals_ = 0;
}

int IntStepReader::Next() { return ReadStep(0, h_.locats); }

int IntStepReader::Next(int i)
{
    if (i < 0 || i >= h_.locats) {
        nvals_ = 0;
        return INT_BEYOND;
    }
    return ReadStep(i, 1);
}

int IntStepReader::Peek(int i, float *delta, float *flow)
{
    if (i < 0 || i >= h_.locats)
        return INT_BEYOND;
    const uint64_t here = src_.Pos();
    if (src_.Left() < 8)
        return 0;
    if (src_.Left() < 8 + h_.StepBytes())
        return INT_SHORT;
    unsigned char d[4], q[4];
    if (!src_.ReadAt(here + 8 + 8, d, 4) || !src_.ReadAt(here + 8 + 12 + i * h_.LocationBytes(), q, 4))
        return INT_SHORT;
    *delta = LeFloat32(d);
    *flow = LeFloat32(q);
    return 1;
}
