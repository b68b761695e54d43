// The runoff interface file: the engine's binary results of the runoff
// block, read by the transport and dynamic-flow editors and by the graphics
// and calibration program.
//
// Window-free.  Layout, as the engine writes it (a FORTRAN unformatted
// sequential file, little-endian): every record is framed by a 4-byte length
// word before and after it; the readers never check those words, they skip
// 4 bytes before the first record and 8 between two records.  Integers are
// int32, reals IEEE single precision, texts fixed-width and blank-padded.
//
//   rec  offset  bytes          field
//    1     4     80             title 1
//    2    92     80             title 2
//    3   180     4 + 4          idatez (yyddd), tzero
//    4   196     80             title 3
//    5   284     80             title 4
//    6   372     20 + 4x4       source, locats, nqual, triba, njce
//    7   416     4 or 10 each   location ids: int32 numbers, or 10-character
//                               names when njce is 1
//    8           8 x nqual      pollutant names      } only when nqual > 0
//    9           8 x nqual      pollutant units      }
//   10           4 x nqual      unit kinds (int32)   }
//   11           4              qconv: exactly 1.0 = U.S. units, else metric
//   then one record per time step, as many as the file holds:
//                4 + 4 + 4      jday (yyddd), tmday (s of day), delta (s)
//                per location   flow, then nqual loads (flow x concentration)
//
// A step record holds 12 + 4 x locats x (1 + nq) bytes, nq being nqual or 0
// when nqual is 0 or less.  The file ends after the last step's closing
// length word: when fewer than 8 bytes remain where a step would begin, the
// previous step was the last.
//
// Every count read from a file is checked against the bytes the file still
// holds before anything is read or allocated from it, and then against the
// readers' limits below; nothing is ever stored beyond the caller's arrays.
// File names are taken whole, of any length.
#ifndef RDRUNOFF_H
#define RDRUNOFF_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "lebytes.h"

// Limits of the readers.
#define INT_MAX_LOCATIONS 100         // location ids and flows
#define INT_MAX_POLLUTANTS 10         // the graphics program's pollutant tables
#define INT_EDITOR_POLLUTANTS 11      // the transport editor's name table

// Results shared by every reader (each also has its own success value).
#define INT_CANNOT_OPEN (-1)          // the file cannot be opened
#define INT_SHORT (-2)                // the file ends inside the header or a step
#define INT_BEYOND (-3)               // beyond the readers' limits: a location count
                                      // below 0 or above INT_MAX_LOCATIONS, or more
                                      // pollutants than the reader's table holds;
                                      // nothing stored

// --- Bytes of an interface file ----------------------------------------------

// A file or a memory block, read through one buffer of its own (a memory
// block through a small one, so that reading memory refills it as reading a
// large file does).  Reads either deliver every byte asked for or fail.
class IntSource {
public:
    IntSource() = default;
    ~IntSource() { Close(); }
    IntSource(const IntSource &) = delete;
    IntSource &operator=(const IntSource &) = delete;

    // Binary; false when it cannot be opened.  buffer: the buffer's size, 0
    // for the one the programs use (the fuzzing takes small ones).
    bool Open(const char *path, size_t buffer = 0);
    void Attach(const void *data, size_t size);    // reads a memory block (which must outlive the reads)
    void Close();

    uint64_t Size() const { return size_; }
    uint64_t Pos() const { return pos_; }
    uint64_t Left() const { return size_ - pos_; }

    bool Read(void *out, size_t n);                // false when fewer than n bytes remain
    bool Skip(uint64_t n);                         // false when fewer than n bytes remain
    bool Seek(uint64_t pos);                       // false beyond the end
    bool Int32(int32_t *v);
    bool Float32(float *v);

    // The n bytes at pos, in the buffer (refilled when they are not all
    // there), without moving the read position: valid until the next View,
    // Read or Close.  Null when fewer than n bytes lie there or the read
    // fails.
    const unsigned char *View(uint64_t pos, size_t n);
    // Copies the n bytes at pos and leaves the buffer as it is (bytes beyond
    // it are read alone): what a View handed out stays valid.
    bool ReadAt(uint64_t pos, void *out, size_t n);
    // Refills read whole multiples of `unit` bytes (a record's size) when
    // the buffer holds more than one: records read one after the other from
    // a record's start never lie across the buffer's end.  0: no multiple.
    void SetUnit(size_t unit) { unit_ = unit; }
    // A hint that the byte at pos is read soon (nothing when it is not in
    // the buffer).
    void Prefetch(uint64_t pos) const
    {
#if defined(__GNUC__)
        if (pos >= bufpos_ && pos < bufpos_ + buflen_)
            __builtin_prefetch(buf_ + (pos - bufpos_));
#else
        (void)pos;
#endif
    }

private:
    bool Fill(uint64_t pos, size_t need);
    bool Load(uint64_t pos, void *out, size_t n);  // straight from the file or block

    FILE *file_ = nullptr;
    const unsigned char *mem_ = nullptr;
    uint64_t size_ = 0;
    uint64_t pos_ = 0;
    std::vector<unsigned char> store_;             // holds the buffer
    unsigned char *base_ = nullptr;                // the buffer, 64-byte aligned
    unsigned char *buf_ = nullptr;                 // bytes from bufpos_: base_ + bufpos_ % 64
    size_t bufsize_ = 0;
    uint64_t bufpos_ = 0;
    size_t buflen_ = 0;
    size_t unit_ = 0;
    uint64_t filepos_ = 0;                         // where the file stands
};

// Integers and reals are decoded and encoded with LeInt32, LeFloat32,
// LePutInt32 and LePutFloat32 (lebytes.h), the same little-endian layout.

// --- The header ---------------------------------------------------------------

// How far IntReadHeader reads.
enum IntUpTo {
    INT_UPTO_IDS = 7,       // records 1 to 7
    INT_UPTO_NAMES = 8,     // and, when nqual > 0, the pollutant names
    INT_UPTO_QCONV = 11,    // every header record; the source then stands
                            // before the first step's 8 separating bytes
};

struct IntHeader {
    std::string title[4];            // 80 characters each, as stored
    int32_t idatez = 0;
    float tzero = 0;
    std::string source;              // 20 characters
    int32_t locats = 0;
    int32_t nqual = 0;               // 0 or less: no pollutants
    float triba = 0;
    int32_t njce = 0;
    std::vector<int32_t> ids;        // locats numbers (njce not 1)
    std::vector<std::string> names;  // locats names of 10 characters (njce 1)
    std::vector<std::string> pname;  // nq names of 8 characters, as stored
    std::vector<std::string> punit;  // nq units of 8 characters, as stored
    std::vector<int32_t> ndim;       // nq unit kinds
    float qconv = 0;

    int nq() const { return nqual > 0 ? nqual : 0; }
    bool named() const { return njce == 1; }
    bool us() const { return qconv == 1.0f; }  // exact: one bit off is metric
    uint64_t LocationBytes() const { return 4 + 4 * (uint64_t)nq(); }
    uint64_t StepBytes() const { return 12 + (uint64_t)locats * LocationBytes(); }
};

// Reads the header from the start of src up to `upto`.  maxqual: the most
// pollutants the caller takes (counted only when the names are read).
// 1, INT_SHORT or INT_BEYOND.
int IntReadHeader(IntSource &src, IntHeader *h, IntUpTo upto, int maxqual);

// --- The editors' readers -----------------------------------------------------

// The pollutant names into pname (room for maxnames entries of 9 bytes): each
// name's 8 characters as stored (trailing blanks kept) and a terminator.  When
// nqual is 0 or less nump is left as it was; otherwise nump = nqual, or
// nqual - 1 when the last name, up to its first zero byte, is "Erosion" in any
// case (so "Erosion" and a zero byte matches, "Erosion" and a blank does not);
// all the names stay in pname.  0, INT_CANNOT_OPEN, INT_SHORT, or INT_BEYOND
// when nqual exceeds maxnames (the editor passes INT_EDITOR_POLLUTANTS) or
// the location count is out of range.
int rdrunoff(const char *fname, int *nump, char (*pname)[9], int maxnames);
int rdrunoff(IntSource &src, int *nump, char (*pname)[9], int maxnames);

// True when a stored 8-character name is "Erosion" as rdrunoff compares it.
bool IntIsErosion(const char *name8);

// The location count into ninlet and the ids into inlet (room for maxinlet
// entries).  A file whose locations are names (njce 1) gives ninlet 0: it has
// no numbers.  1, INT_CANNOT_OPEN, INT_SHORT, or INT_BEYOND when locats is
// below 0 or above the smaller of maxinlet and INT_MAX_LOCATIONS (ninlet is
// then 0).
int getinlet(const char *int_file, int *ninlet, long *inlet, int maxinlet);
int getinlet(IntSource &src, int *ninlet, long *inlet, int maxinlet);

// The unit system: 1 when qconv is exactly 1.0 (U.S. customary units), 0
// otherwise (metric); INT_CANNOT_OPEN, INT_SHORT, or INT_BEYOND (more than
// INT_EDITOR_POLLUTANTS pollutants, or the location count out of range).
int getunit(const char *int_file);
int getunit(IntSource &src);

// --- The time span and the program-wide file values ---------------------------

// What getrtime leaves for the screens and the graphs.
struct IntFileInfo {
    long nqual = 0;                          // the file's nqual (0 or less: none)
    char pname[INT_MAX_POLLUTANTS][20] = {}; // names, blanks trimmed on both sides
    char punit[INT_MAX_POLLUTANTS][20] = {}; // units, the same
    long ndim[INT_MAX_POLLUTANTS] = {};      // unit kinds as stored
    int metric = 0;                          // 0 when qconv is exactly 1.0, else 1
};
extern IntFileInfo intinfo;

// Sets info from a header: nqual always, metric always; the names, units and
// kinds only when nqual > 0 (the tables keep what they held otherwise).  The
// header must hold at most INT_MAX_POLLUTANTS pollutants (IntReadHeader with
// that limit).
void IntSetInfo(const IntHeader &h, IntFileInfo *info);

#define INT_NO_STEP 0   // getrtime: the header is whole but the file holds no step

// Reads the header (at most INT_MAX_POLLUTANTS pollutants) into intinfo and
// the day number and seconds of day of the first and last time step.  1;
// INT_NO_STEP, with the four values 0 (intinfo is set); INT_CANNOT_OPEN;
// INT_SHORT (cut in the header or inside a step; the file's last step is
// checked to be whole: the steps are of one size, so no other step is read);
// INT_BEYOND.  intinfo is set whenever the header is whole (results 1 and
// INT_NO_STEP, and INT_SHORT for a cut step) and left as it was otherwise;
// the four values are set only by 1 and INT_NO_STEP.
int getrtime(const char *int_file, long *day_start, float *time_start, long *day_end,
             float *time_end);
int getrtime(IntSource &src, long *day_start, float *time_start, long *day_end, float *time_end);

// --- Time steps, for the graph writers ------------------------------------------

// Reads the header, then one step after the other: every location's flow and
// loads, or one location's.  A step is read whole into the file's buffer and
// its values are taken from there, where they lie.
//
//   IntStepReader r;
//   if (r.Open(name) != 1) ...;           // header: r.Header()
//   while ((k = r.Next(i)) == 1) { r.jday(), r.tmday(), r.delta(), r.Flow(), r.Load(p) }
//   if (k == INT_SHORT) ...;              // cut inside a step
class IntStepReader {
public:
    // Opens the file (or the memory block) and reads the header with at most
    // maxqual pollutants: 1, INT_CANNOT_OPEN, INT_SHORT or INT_BEYOND.
    int Open(const char *path, int maxqual = INT_MAX_POLLUTANTS, size_t buffer = 0);
    int OpenMemory(const void *data, size_t size, int maxqual = INT_MAX_POLLUTANTS);
    void Close()
    {
        nvals_ = 0;
        src_.Close();
    }
    const IntHeader &Header() const { return h_; }

    // The next step with every location: 1; 0 when the previous step was the
    // last (fewer than 8 bytes remain); INT_SHORT when the step is cut.
    int Next();
    // The next step with location i (0 to locats - 1) only: the same results,
    // and INT_BEYOND for an i outside the locations (nothing is read).
    int Next(int i);
    // Whether another step begins after the current one (8 bytes or more
    // remain); it may still be cut.
    bool HasNext() const { return src_.Left() >= 8; }
    // The look-ahead: the next step's delta and the flow of location i in it,
    // without moving on (the current step's values stay).  1; 0 when there
    // is no next step; INT_SHORT when it is cut; INT_BEYOND for a bad i.
    int Peek(int i, float *delta, float *flow);
    // Back to the first step.
    void Rewind();
    long steps() const { return steps_; }  // steps read by Next since Open or Rewind

    int32_t jday() const { return jday_; }
    float tmday() const { return tmday_; }
    float delta() const { return delta_; }
    // After Next(): location i's flow and its load of pollutant p (0 to
    // nq - 1).  After Next(i): Flow() and Load(p) of that location (also
    // Flow(i) and Load(i, p)).  0 for a location or pollutant not read.
    float Flow(int i) const { return Value(i, 0); }
    float Load(int i, int p) const { return p < 0 ? 0.0f : Value(i, 1 + (size_t)p); }
    float Flow() const { return Value(loc0_, 0); }
    float Load(int p) const { return Load(loc0_, p); }

private:
    float Value(int i, size_t k) const
    {
        if (i < loc0_ || k >= per_)
            return 0.0f;
        size_t at = (size_t)(i - loc0_) * per_ + k;
        return at < nvals_ ? LeFloat32(vals_ + 4 * at) : 0.0f;
    }
    int Start(int rc);
    int ReadStep(int from, int count);

    IntSource src_;
    IntHeader h_;
    uint64_t first_ = 0;     // where the first step's separating bytes begin
    size_t per_ = 1;         // values per location
    int loc0_ = 0;           // first location held at vals_
    long steps_ = 0;
    int32_t jday_ = 0;
    float tmday_ = 0, delta_ = 0;
    const unsigned char *vals_ = nullptr;  // the values of the last step read, in the buffer
    size_t nvals_ = 0;       // how many
};

#endif
