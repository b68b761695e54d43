// Buffered text files: the framework's own readers and writers of screen
// definitions, saved input and defaults files.
//
// One file is served at a time through one 4096-byte read buffer.  Reading
// drops carriage returns wherever they stand and ends at a byte 0x1A as at
// the physical end; writing turns the first line feed of each piece into
// carriage return and line feed, and wclose ends the file with 0x1A.
#ifndef FILE_H
#define FILE_H

#include <string>

#define FE_OF_READ 0         // open for reading
#define FE_OF_CREATE 0x1000  // create, or empty an existing file, for writing

#define FE_BUFSIZE 4096

extern int bufloc;  // next byte of the read buffer
extern int buftot;  // bytes in the read buffer (0 or less at the end)
extern int eoln;    // 1 when the last token read was ended by a line feed
extern int bcut;    // 1 when the last bread stopped at its length limit
extern int bassigned;  // conversions the last bscanf assigned

// A file handle (1 and up), or -1 when the file cannot be opened.
int bopen(const char *fname, int ftype);
int bclose(int fh);

// One token into line (room for len + 1 bytes; len < 0 means 256).
// instr: 0 = blank, tab and line feed end it; "^set" = a character of set
// ends it; "set" = a character not in set ends it.  The result: -1 at the end
// of the file before any character, else the characters stored, plus 1 when
// a terminator other than the line feed ended the token.
int bread(int fh, char *line, int len, const char *instr);

// Formatted read, one token per conversion (%d %i %f %e %g %[...] %s %c,
// with width, l, h, *).  The sum of the token reads; -1 when the end of the
// file came before anything was read.  %s, %[ and %c targets need room for
// the conversion's width + 1 bytes (257 without a width).
int bscanf(int fh, const char *frm, ...);

// Writes line, its first line feed as carriage return and line feed (the
// caller's buffer is not changed); the bytes written, or -1.
int bwrite(int fh, const char *line);

// Formatted write, piece by piece (each piece ending with one conversion);
// the bytes written, or -1 once a write failed.
int bprintf(int fh, const char *pfrm, ...);

// Writes the closing 0x1A and closes; -1 when the byte or the close failed.
int wclose(int fp);

// The value of envstr without its trailing backslashes and semicolons, and
// one backslash appended; "" when the variable is not set.
std::string getenviron(const char *envstr);

// Entry index (from 1) of the semicolon-separated list, with a directory
// separator appended unless it ends with one (an empty entry gives a lone
// separator); its length, or 0 and "" when the list has fewer entries.
int getpathnum(const char *wholepath, int index, std::string &path);
// The same into a buffer of pathsize bytes; 0 and "" when it does not fit.
int getpathnum(const char *wholepath, int index, char *path, int pathsize);

// bopen of fname; for a file to read, when that fails, bopen of fname in
// each directory of the variable envstr, then, for a bare name (no folder),
// in the program's own folder.  A file created is never looked for: it goes
// where it is named.
int bopenwenv(const char *fname, int ftype, const char *envstr);

// The name under which the program's own file `fname` (its .INI, its .DF)
// reads, looked for as bopenwenv looks (envstr 0: no list); fname itself
// when none of the places holds it.
std::string bownfile(const char *fname, const char *envstr);

// The program's own folder with its separator: the folder of the running
// program's file under Windows; "" natively, unless set.  Tests set it.
std::string bownfolder();
void bsetownfolder(const char *dir);

// Bytes of the open file fh that no read has taken yet (those in the read
// buffer and those still in the file).  A reader bounds every count it
// reads by them before it loops or allocates on that count.
long bleft(int fh);

// --- Whole files --------------------------------------------------------------

// At most limit bytes of the file, as they stand; false when it cannot be
// opened.  For the binary and line readers that need no token reader.
bool breadall(const char *fname, size_t limit, std::string *bytes);
// True when the file can be opened for reading.
bool bexists(const char *fname);
// Creates or empties the file and writes the bytes unchanged; false when it
// could not be written whole.
bool bwriteall(const char *fname, const std::string &bytes);
int bremove(const char *fname);

// Puts the file `from`, just written in full, in the place of `to`.  A `to`
// that the user made read-only is not replaced.  `from` is removed whenever
// it did not replace `to`.
enum { FE_REPLACED = 0, FE_REPLACE_FAILED = 1, FE_REPLACE_READONLY = 2 };
int breplace(const char *from, const char *to);
// True when the file exists and is marked read-only.
bool breadonly(const char *fname);

// --- Memory files -------------------------------------------------------------
//
// For readers under test (fuzz targets, unit tests): while memory files are
// on, every file this layer opens, creates, replaces or removes is one held
// in memory under its name, and the disk is not touched.  The programs never
// turn them on.

// On: start with no memory file.  Off: every memory file is dropped.
void bmemfiles(bool on);
// A memory file of that name holding a copy of the bytes (replacing one of
// that name); nothing when memory files are off.
void bmemput(const char *fname, const void *data, size_t size);
// The bytes of the memory file, or 0 when there is none of that name.
const std::string *bmemget(const char *fname);

#endif
