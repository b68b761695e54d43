// Element type codes of the transport editor: the TYPE text of an element
// (column 5 of the element grid) as the code of card E1, and back.
//
// Window-free.  Codes 1 to 18 are conduits, 19 to 25 other elements.  The
// fixed names are the engine's, misspellings included ("Horseshore",
// "Baslet-Handle").
#ifndef ELTYPES_H
#define ELTYPES_H

#include <string>

// The user-supplied shapes: the TYPE texts (pipe-file names "xshap*.pip")
// in the order of their first appearance in the element grid, in entries 1
// and 2 (entry 0 is not used); nshape (0 to 2) entries are in use.  The
// screen check and the deck writer rebuild it; it keeps its last contents
// in between, and type_num compares with entries 1 and 2 as they stand.
#define MAX_USER_SHAPES 2
extern std::string shape[MAX_USER_SHAPES + 1];
extern int nshape;

// The element type code of a TYPE text, compared ignoring case, first match
// in this order: the fifteen conduit shapes 1-15; 16 for any text beginning
// with "XHEC2"; 17 and 18 for a text equal to user-shape entry 1 or 2 (an
// empty entry matches nothing); 19 "Manhole", 20 "Lift station", 21 "Flow
// divider 1"; 22 for any text beginning with "XTANK"; 23 "Flow
// divider-weir", 24 "Flow divider 2", 25 "Backwater"; 17 for any other text.
int type_num(const char *type);

// The fixed name of a code (1-15 and 19-25); "" for every other code,
// among them 16, 17, 18 and 22 (the pipe-file and user-shape types).
const char *type_name(int ntype);

// The user-shape entry (1 or 2, among the nshape in use) equal to text
// ignoring case; 0 when there is none.
int shape_index(const char *text);

#endif
