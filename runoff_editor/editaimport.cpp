// The import hooks of EDITA: the title of the deck under the cursor of the
// import dialog, and the import of the chosen runoff deck.
#include "hooks.h"

#include "filemenu.h"
#include "globals.h"
#include "runoffimport.h"
#include "validate.h"

#include <windows.h>

#include <stdio.h>

#include <string>

// The import dialog's filter number of the runoff deck.
#define RUNOFF_IMPORT 2

// A new, unsaved input on the defaults under the next free input name (the
// import's values then go into it).
static void newfile(HWND)
{
    newguts(0);
}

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
    if (FrameworkBox(0, "Are you sure you want to exit the current input file?", "Import",
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    newfile(0);
    HCURSOR old = SetCursor(LoadCursorA(0, (LPCSTR)IDC_WAIT));
    std::string message;
    bool unended = false;
    int result = Import_Edita(fname, message, nullptr, &unended);
    SetCursor(old);
    if (result != 0) {
        std::string text = message + ", Import process is not completed.";
        FrameworkBox(0, text.c_str(), "Error", MB_OK | MB_ICONERROR);
    }
    if (unended)
        FrameworkBox(0, IMPORT_NOEND_TEXT, "Import", MB_OK | MB_ICONEXCLAMATION);
}
