// The import hooks of EDITB: the title of the deck under the cursor of the
// import dialog, and the import of the chosen transport deck.
#include "hooks.h"

#include "filemenu.h"
#include "globals.h"
#include "transportimport.h"
#include "validate.h"

#include <windows.h>

#include <stdio.h>

#include <string>

// The import dialog's filter number of the transport deck.
#define TRANSPORT_IMPORT 2

// A new, unsaved input on the defaults under the next free input name (the
// import's values then go into it).
static void newfile(HWND hWnd)
{
    newguts(hWnd);
}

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
    if (FrameworkBox(0, "Are you sure you want to exit the current input file?", "Import",
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    newfile(0);
    HCURSOR old = SetCursor(LoadCursorA(0, (LPCSTR)IDC_WAIT));
    std::string message;
    bool unended = false;
    int result = Import_Editb(fname, message, nullptr, &unended);
    SetCursor(old);
    if (result != 0) {
        std::string text = message + ", Import process was not completed.";
        FrameworkBox(0, text.c_str(), "Error", MB_OK | MB_ICONERROR);
    }
    if (unended)
        FrameworkBox(0, IMPORT_NOEND_TEXT, "Import", MB_OK | MB_ICONEXCLAMATION);
}
