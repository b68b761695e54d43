// The files of the hydrograph program FLOMA, an outside program that leaves
// for each run a set of files under one base name:
//   base.hp   its saved input (the saved-input format; read with ReadOneScreen
//             and as lines: line 3 "T" = U.S. units, line 4 "T" = metric)
//   base.HP1  line 1: an integer, ninput of the transport deck's B1 card;
//             line 2: a card line copied into the transport deck after H1
//   base.HP2  the pollutant list: one line per pollutant, three blank-separated
//             words (name, unit, type) of at most 8 characters each
//   base.HP3  transport card lines copied into the deck after the Q1 cards
//   base.HP4  line 1: an integer, njsw of the DYNFLO deck's B3 card; lines 2
//             to the end: DYNFLO card lines copied before "$ENDPROGRAM"
// The base is the saved input's name up to the first "." of its file-name
// part (a dot in a folder's name does not count); the folder is kept.
//
// Window-free.  The companions are read as text the way the programs read
// text files: a carriage return before a line feed is dropped, a byte 0x1A
// ends the text, a line ends at its line feed.  Lines are taken whole, of any
// length.  Every reader has a memory form for the fuzzer.
#ifndef RDFLOMA_H
#define RDFLOMA_H

#include <stddef.h>

#include <string>
#include <vector>

#define FLOMA_MAX_POLLUTANTS 11   // entries of the pollutant tables
#define FLOMA_WORD 8              // characters of a name, unit or type

// The companion's name: the base + ext (".HP1" ... ".HP4").  "RUN.HP" gives
// "RUN.HP1"; "C:\\my.dir\\RUN.HP" gives "C:\\my.dir\\RUN.HP1"; "RUN" "RUN.HP1".
std::string FlomaCompanion(const char *fname, const char *ext);

// --- Text files -------------------------------------------------------------------

struct FlomaText {
    std::vector<std::string> lines;  // every line that ends with a line end, without it
    std::string last;                // a last line without a line end ("" when none)
    bool hasLast = false;
};

// Results of the text readers.
#define FLOMA_OK 0
#define FLOMA_CANNOT_OPEN 1           // also: an empty name
#define FLOMA_TOO_LARGE 3             // more than FLOMA_MAX_TEXT bytes: not read
#define FLOMA_BEYOND 2                // rdfloma: the list exceeds the tables
#define FLOMA_MAX_TEXT (16L * 1024 * 1024)

// Splits text bytes into lines.
FlomaText FlomaSplit(const char *data, size_t size);
// Reads a text file whole (at most FLOMA_MAX_TEXT bytes) and splits it.
int FlomaReadText(const char *path, FlomaText *text);

// Line n (from 1) of a text, also a last line without a line end; false when
// the text has fewer lines.
bool FlomaLine(const FlomaText &text, int n, std::string *line);

// The integer that line 1 begins with (leading blanks, a sign, digits; held
// at the 32-bit range): ninput of .HP1, njsw of .HP4.  0 when line 1 holds no
// number or the text has no line.
long FlomaFirstInteger(const FlomaText &text);

// --- The pollutant list (.HP2) ------------------------------------------------------

// Reads the pollutant list of fname's .HP2 companion into the tables (9 bytes
// an entry: a word and its terminator): each line that ends with a line end
// fills the next entry with its first three blank- or tab-separated words
// (missing words empty); a last line without a line end is not read.
// npollut is the number of lines taken; the entries 0 to npollut - 1 hold
// them and the others are emptied.
//   FLOMA_OK              the list was read
//   FLOMA_CANNOT_OPEN     the list cannot be opened (or is larger than
//                         FLOMA_MAX_TEXT); npollut and the tables are left as
//                         they were
//   FLOMA_BEYOND          the list holds more than FLOMA_MAX_POLLUTANTS lines
//                         or a word of more than FLOMA_WORD characters: the
//                         tables hold what fits (the first 11 lines, each word
//                         cut to 8 characters) and npollut their number, so a
//                         caller that takes only FLOMA_OK takes none
int rdfloma(const char *fname, int *npollut, char (*pollut)[9], char (*cunit)[9], char (*typeunit)[9]);
// The same for a list already in memory.
int FlomaParseList(const FlomaText &text, int *npollut, char (*pollut)[9], char (*cunit)[9],
                   char (*typeunit)[9]);

// --- .HP1 and .HP3 ------------------------------------------------------------------

struct FlomaHp1 {
    long ninput = 0;      // line 1's integer; 0 when it holds none
    bool hasCard = false; // the file has a line 2
    std::string card;     // line 2 without its line end (also when it is the
                          // last line and has none: a card line is never lost)
};
// FLOMA_OK, FLOMA_CANNOT_OPEN or FLOMA_TOO_LARGE.
int FlomaReadHp1(const char *fname, FlomaHp1 *hp1);
FlomaHp1 FlomaParseHp1(const FlomaText &text);

// The card lines of .HP3 to copy: every line that ends with a line end, in
// order, without it; a last line without a line end is not copied.
// FLOMA_OK, FLOMA_CANNOT_OPEN or FLOMA_TOO_LARGE.
int FlomaReadHp3(const char *fname, std::vector<std::string> *lines);

// --- The saved input (.hp) -------------------------------------------------------------

// Column 1 of the first instance of screen `screenno` of the hydrograph
// program's saved input, rows 1 to the screen's row count, each value cut to
// bufsize characters (screen 1 is a form screen and gives its field 1; the
// others are grids).  False when the file cannot be opened or has no such
// screen.
bool FlomaColumn(const char *hpname, int screenno, int bufsize, std::vector<std::string> *column);

#endif
