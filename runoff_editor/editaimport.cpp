// The import hooks of EDITA.  The runoff deck import is not part of this
// build: the import dialog shows no description and OK imports nothing.
#include "hooks.h"

void ReadDesc(int, char *, char *desc)
{
    desc[0] = 0;
}

void ImportFile(int, char *) {}
