// What the programs' hooks would otherwise each write again: file lists
// for choice lists, list controls filled from their fields, stored rows
// shown as selections, a field check after the program's own rule, and a
// deck imported into a new input.
#ifndef HOOKHELPERS_H
#define HOOKHELPERS_H

#include <functional>
#include <string>
#include <vector>

#include "wintypes.h"

// The normal files of the current directory (no folders, no hidden or
// system files) whose names match the pattern, in the order the search
// gives them.
std::vector<std::string> MatchingFiles(const char *pattern);

// Adds to the choice list of field c of screen s each of those files that
// `keep` accepts and the field holds whole (a name no longer than its
// length); the number added.  The list is not emptied first.
int ListMatchingFiles(int s, int c, const char *pattern, const std::function<bool(const char *name)> &keep);

// The control of field c of screen s in the screen window; 0 for window 0
// or when the window holds no such control.
HWND FieldControl(HWND hWnd, int s, int c);

// Empties the list box or drop-down list of field c in the screen window
// and, with `fill`, loads the field's choice list into it.  The control, 0
// when there is none.
HWND RefillListControl(HWND hWnd, int s, int c, bool fill = true);

// Selects in the multi-select list of field c the rows stored for instance
// inst (nrows of them, never past maxrows): a stored row that the list no
// longer holds cannot be, and the selection stored when the screen closes
// drops it.
void ShowStoredRows(HWND hWnd, int s, int c, int inst);

// CheckField of a program with rules of its own: `ruleid` is what its rule
// gave for the field, a message id (0 passes) or, below 0, no rule for it;
// then the range check decides.
int RuleThenRangeCheck(int ruleid, HWND hWnd, int s, int control, int inst, char *value);

// The import hook's work for a chosen deck: asks whether to leave the
// current input; on Yes starts a new input on the defaults under the next
// free name and reads the deck into it with `read` under the wait cursor.
// `read` gives 0 when the deck was read, else it sets its message; it sets
// `unended` for a deck that ends without its end line.  A failure is shown
// as "<message>, <failtail>" in an "Error" box, an unended deck as
// `unendedtext` in an "Import" box.
void ImportIntoNewInput(const std::function<int(std::string &message, bool *unended)> &read, const char *failtail,
                        const char *unendedtext);

#endif
