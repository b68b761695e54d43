// String utilities for card fields, file names and positions.  Positions
// count from 1, as in the card-image decks.  All work in the caller's
// buffers, which must be large enough (stccpy: n + 1 bytes, substr: len + 1).
#ifndef STRUTIL_H
#define STRUTIL_H

char *ltrim(char *s);                 // drops leading blanks (not tabs), in place
char *rtrim(char *s);                 // drops trailing blanks, in place
int xindex(const char *str1, const char *str2);  // first position of str2, 0 if none
char *stccpy(char *dest, const char *srce, int n);  // n characters, NUL-filled, dest[n] = 0
int xlen(const char *q);              // length less trailing blanks, CRs and LFs
char *substr(char *dest, const char *srce, int start, int len);  // from position start
char *pad(char *s, int n);            // blanks appended up to n characters; never cuts

#endif
