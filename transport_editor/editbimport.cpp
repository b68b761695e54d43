// The import hooks of EDITB: the title of the deck under the cursor of the
// import dialog, and the import of the chosen transport deck.
#include "hooks.h"

#include "hookhelpers.h"
#include "transportimport.h"

#include <stdio.h>

#include <string>

// The import dialog's filter number of the transport deck.
#define TRANSPORT_IMPORT 2

void ReadDesc(int index, char *fname, char *desc)
{
    desc[0] = 0;
    if (index != TRANSPORT_IMPORT)
        return;
    // The same title line as a runoff deck's; the framework's buffer holds
    // 256 bytes, a line gives at most 252.
    snprintf(desc, 256, "%s", CardDeckDescription(fname).c_str());
}

void ImportFile(int index, char *fname)
{
    if (index != TRANSPORT_IMPORT)
        return;
    ImportIntoNewInput(
        [&](std::string &message, bool *unended) { return Import_Editb(fname, message, nullptr, unended); },
        "Import process was not completed.", IMPORT_NOEND_TEXT);
}
