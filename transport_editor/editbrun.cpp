// Run of EDITB.  The transport deck writer is not part of this build yet:
// after every screen has passed its check, Run writes nothing.
#include "hooks.h"

void CreateInputFile() {}
