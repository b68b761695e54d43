// The hooks of EDITA, the runoff input editor (see hooks.h for their
// parameters): fixed choice lists, the met-file list, the lists built from
// other screens, the graying rules, the grid advisories, the checks and the
// application commands.  Their window-free rules are in editarules.h.
#ifndef EDITA_H
#define EDITA_H

#include "hooks.h"

#endif
