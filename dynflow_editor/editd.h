// The hooks of EDITD, the dynamic-flow input editor (see hooks.h for their
// parameters): the fixed choice lists, the inlet-file, weir-type and pick
// lists, the graying and group rules, and the checks.  Their window-free
// rules are in editdrules.h; the deck in dynflodeck.h.
#ifndef EDITD_H
#define EDITD_H

#include "hooks.h"

#endif
