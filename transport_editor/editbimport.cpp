// The import hooks of EDITB.  The transport deck import is not part of this
// build yet: the import dialog shows no description and OK imports nothing.
#include "hooks.h"

#include "hooks_default.h"

void ReadDesc(int index, char *fname, char *desc)
{
    DefaultReadDesc(index, fname, desc);
}

void ImportFile(int, char *) {}
