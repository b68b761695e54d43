// The runoff deck import of EDITA: a runoff model input deck, written by
// EDITA or prepared by hand for the engine, read card by card into the
// runoff screens (instance 1), the inverse of the deck writer (wrtinput.h).
//
// Window-free: it works on the value store alone.  The caller loads the
// defaults first (the import's hook does that) and runs the graying of all
// screens afterwards, which gives the row counts that follow from the
// imported count fields.
#ifndef RUNOFFIMPORT_H
#define RUNOFFIMPORT_H

#include <stddef.h>

#include <string>

#include "cardread.h"

// Results of Import_Edita besides 0 (imported) and the card code of the card
// that failed.
#define IMPORT_NORUNOFF (-3)    // no "$RUNOFF" line before the runoff cards

// How the import looks for the met file a file assignment line names:
// true when the file exists (a name without a directory: in the current
// directory).
typedef bool (*ImportFileExists)(const std::string &name);

// Reads the deck fname into the screens; 0, or one of the results above
// with its message in errmsg.  Values stored before an error stay.
// `unended`, when given, is set true when the import read the whole deck
// without finding "$ENDPROGRAM" (the result is then 0: the deck may have
// been cut short, IMPORT_NOEND_TEXT).
int Import_Edita(const char *fname, std::string &errmsg, ImportFileExists exists = nullptr,
                 bool *unended = nullptr);
// The same for a deck already opened (from a file or from memory).
int Import_Edita(CardReader &deck, std::string &errmsg, ImportFileExists exists = nullptr,
                 bool *unended = nullptr);

// The row of screen 13 (rows 1 to the subcatchment count of (12,1), never
// past the grid) whose subcatchment number (column 2) equals subc_name
// exactly; 0 when none does.
int match_name(const char *subc_name);

#endif
