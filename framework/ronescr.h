// The saved input file (also the defaults file ".DF" and the saved input of
// sibling programs): every screen's values, screen by screen, field by
// field, instance by instance, one value a line.
//
// A block is a header "s fields instances " (grid screens and screens with a
// row capacity add "rows ") with no line end, so the first value stands on
// the header's line; lines end with CR LF, the file with 0x1A.
#ifndef RONESCR_H
#define RONESCR_H

#include "storage.h"

// Writes every screen 1..numofscreens.  0 when the file was written
// completely; -1 when it could not be created or written, -2 when a file of
// that name is read-only; in both cases the previous file of that name is
// left as it was (the new file is written beside it under a temporary name
// and replaces it only when complete).
int Savefile(const char *filename);

// Drops all values, then reads the file's (a missing file reads as no
// values).  A damaged file (one that is not every screen 1..numofscreens in
// order, whole) is reported (FeDamagedFile).  Always 0.
int Readfile(const char *filename);
// The same without a word of damage: for a file read against screen
// definitions already reported damaged, beside which any file looks damaged.
int ReadfileQuietly(const char *filename);

// Copies instance frominst of screens startscr..endscr of the file into
// instance toinst of the store; nothing else changes.  Always 0.
int Readpartialfile(const char *filename, int startscr, int endscr, int frominst, int toinst);

// Screen startscr (first instance) of another program's saved input into a
// new block of slots of bufsize + 1 bytes: field c of a form in slot c, row r
// of column c of a grid (scrtype[s] == 0) in slot (c - 1) * nrow + r, slots
// counted from 1 (read them with GetCharArray).  scrtype has an entry for
// every screen 0..startscr.  0 (rethand 0 when the file or the screen is not
// there), or -1 when the block cannot be had.  The caller frees the block.
int ReadOneScreen(const char *filename, int startscr, const int *scrtype, MEMHANDLE *rethand,
                  int *ncntl, int *nrow, int bufsize);

#endif
