// The meteorological data files: the met file "*.met" (the saved input of the
// meteorological-data program) and its binary companions .MT1 to .MT4.
//
// Window-free.  Every reader opens its file, reads it and closes it again in
// one call: the meteorological-data program may replace the files while the
// editor runs.  Counts read from a file are bounded by what the file holds
// before anything is allocated or looped on from them.  The files are read
// through the framework's file layer (file.h), so memory files serve too.
//
// Companion layouts (little-endian, 32-bit two's complement integers, IEEE 754
// single-precision reals), from byte 0:
//   .MT1  three integers; the second is the number of rain gages, a 16-bit
//         count (0 to 32767)
//   .MT2  not read (it must exist; the deck names it)
//   .MT3  real n (the count, truncated toward zero), real first value, n reals
//   .MT4  12 reals (evaporation, card F1), then 12 reals (card C2, index 1-12)
#ifndef METFILE_H
#define METFILE_H

#include <stdint.h>
#include <string>
#include <vector>

// Result of a companion reader.
enum MetStatus {
    MET_OK = 0,       // opened and read completely
    MET_MISSING = 1,  // cannot be opened
    MET_SHORT = 2,    // opened, but holds fewer values than its layout needs
    MET_BADCOUNT = 3, // opened and whole, but a count is outside its range
};

// The met file's name up to its first "." (the whole name when it holds
// none), the dot looked for in the file-name part only; the directory, if
// any, is kept.  "RAIN1.MET" -> "RAIN1"; "d.x\RAIN" -> "d.x\RAIN".
std::string MetBaseName(const std::string &metname);

// The companion's name: MetBaseName + ext (ext is ".MT1" ... ".MT4").
std::string MetCompanionName(const std::string &metname, const char *ext);

// The most rain gages the .MT1 count can give.
#define MET_MAXGAGES 32767

struct MetMt1 {
    int nints = 0;             // integers present (0 to 3)
    int32_t value[3] = {0, 0, 0};
    // The number of rain gages, the second integer; -1 when the file holds
    // fewer than three integers or a count outside 0 to MET_MAXGAGES (a
    // damaged file: its count is no count of stations).
    int gages() const { return nints == 3 && value[1] >= 0 && value[1] <= MET_MAXGAGES ? (int)value[1] : -1; }
};
// MET_OK with all three integers and a gage count of 0 to MET_MAXGAGES;
// MET_SHORT with fewer integers, MET_BADCOUNT with a count outside that
// range (what was read is kept).
MetStatus ReadMt1(const std::string &path, MetMt1 *out);

struct MetMt3 {
    int nheader = 0;           // reals of the two-real header present (0 to 2)
    float count = 0;           // the first real
    float first = 0;           // the second real
    long n = 0;                // count truncated toward zero (0 when it is not a number)
    std::vector<float> values; // the reals after the header, at most n of them,
                               // as many as the file holds
};
// MET_OK when the header and all n values are present (n <= 0: the header
// alone); MET_SHORT when the header or a value is missing.
MetStatus ReadMt3(const std::string &path, MetMt3 *out);

struct MetMt4 {
    int nvalues = 0;           // reals present (0 to 24)
    float evap[12] = {};       // reals 1-12: card F1
    float c2[12] = {};         // reals 13-24: card C2, index 1-12
    bool hasEvap() const { return nvalues >= 12; }
    bool hasC2() const { return nvalues >= 24; }
};
// MET_OK with all 24 reals; MET_SHORT with fewer (hasEvap/hasC2 tell which
// twelve are complete).
MetStatus ReadMt4(const std::string &path, MetMt4 *out);

// --- The met file itself (text, the saved input format) ---------------------

// The first `count` lines of the met file, each cut to 127 characters and
// without its line end.  False when the file cannot be opened; a file with
// fewer lines gives fewer.
bool MetReadLines(const std::string &path, int count, std::vector<std::string> *lines);

// The unit and evaporation flags of the met file.
struct MetFlags {
    bool opened = false;
    int nlines = 0;            // lines read (at most 7)
    std::string line3, line4, line7;  // the lines tested (the last line read
                                      // when the file is shorter)
    bool usUnits() const { return !line3.empty() && line3[0] == 'T'; }
    bool metricUnits() const { return !line4.empty() && line4[0] == 'T'; }
    bool noEvaporation() const { return !line7.empty() && line7[0] == 'T'; }
};
MetFlags ReadMetFlags(const std::string &path);

// One screen of the met file, as the saved input reader of one screen gives
// it: screen 1 is a form, screens 2 to 6 are grids; one instance is read.
struct MetScreen {
    bool found = false;        // the screen's block was reached
    int ncntl = 0;             // its field count (0 to 58)
    int nrow = 0;              // its row count (grids; 0 to 32767), never more
                               // than the bytes left after the header, plus 1
    // value(c, r): field c (1..ncntl), row r (1..nrow; 1 on a form), cut to
    // the reader's bufsize; "" for values past the end of the file.
    std::string value(int c, int r) const;
    std::vector<std::vector<std::string>> cells;  // [c-1][r-1], rows as read
};
// Reads screen `screenno` (1 to 6) with values cut to `bufsize` characters.
// False when the file cannot be opened or holds no such screen.
bool ReadMetScreen(const std::string &path, int screenno, int bufsize, MetScreen *out);

// The station names: screen 2, column 1, cut to 12 characters.
bool ReadMetStations(const std::string &path, std::vector<std::string> *stations);

// The data records: screen 3, columns 1 to 4 (year, month, day, seconds of
// the day), each cut to 5 characters.
struct MetRecord {
    std::string year, month, day, seconds;
};
bool ReadMetRecords(const std::string &path, std::vector<MetRecord> *records);

#endif
