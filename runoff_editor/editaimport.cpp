// The import hooks of EDITA: the title of the deck under the cursor of the
// import dialog, and the import of the chosen runoff deck.
#include "hooks.h"

#include "hookhelpers.h"
#include "runoffimport.h"

#include <stdio.h>

#include <string>

// The import dialog's filter number of the runoff deck.
#define RUNOFF_IMPORT 2

void ReadDesc(int index, char *fname, char *desc)
{
    desc[0] = 0;
    if (index != RUNOFF_IMPORT)
        return;
    // The framework's buffer holds 256 bytes; a line gives at most 252.
    snprintf(desc, 256, "%s", CardDeckDescription(fname).c_str());
}

void ImportFile(int index, char *fname)
{
    if (index != RUNOFF_IMPORT)
        return;
    ImportIntoNewInput(
        [&](std::string &message, bool *unended) { return Import_Edita(fname, message, nullptr, unended); },
        "Import process is not completed.", IMPORT_NOEND_TEXT);
}
