// String utilities for card fields, file names and positions.  Positions
// count from 1, as in the card-image decks.  All work in the caller's
// buffers, which must be large enough (stccpy: n + 1 bytes, substr: len + 1).
#ifndef STRUTIL_H
#define STRUTIL_H

#include <string>

char *ltrim(char *s);                 // drops leading blanks (not tabs), in place
char *rtrim(char *s);                 // drops trailing blanks, in place
int xindex(const char *str1, const char *str2);  // first position of str2, 0 if none
char *stccpy(char *dest, const char *srce, int n);  // n characters, NUL-filled, dest[n] = 0
int xlen(const char *q);              // length less trailing blanks, CRs and LFs
char *substr(char *dest, const char *srce, int start, int len);  // from position start
char *pad(char *s, int n);            // blanks appended up to n characters; never cuts

// File names.  A dot counts only in the file-name part, never in a folder's name.
// FileBaseName: the file-name part up to its first "." ("C:\\my.dir\\RUN1.INP"
// gives "RUN1"); PathWithoutExtension: the whole path with the file-name part
// cut at its first "." ("C:\\my.dir\\RUN1"); CommandModule: the module name of
// the program a command line starts, its first word's FileBaseName
// ("  C:\\BIN\\PLOTA.EXE RUN1" gives "PLOTA").
std::string FileBaseName(const char *path);
std::string PathWithoutExtension(const char *path);
std::string CommandModule(const char *cmdline);

#endif
