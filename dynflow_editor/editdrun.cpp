// Run of EDITD: the DYNFLO deck, the run template "qexec.TEM" and the
// start of the engine "qexec.EXE".
#include "hooks.h"

#include "dynflodeck.h"
#include "globals.h"
#include "menus.h"
#include "validate.h"

#include <windows.h>

#include <string>

void CreateInputFile()
{
    std::string message;
    int result = WriteDynfloDeck(&message);
    if (result == DYN_NOFLOMA) {
        // The hydrograph program's box: no owner, no caption of its own.
        FrameworkBox(0, DYN_FLOMA_MESSAGE, 0, MB_OK | MB_ICONSTOP);
        return;
    }
    if (result != DYN_OK) {
        FrameworkBox(hWndMain, message.c_str(), "Error", MB_OK | MB_ICONSTOP);
        return;
    }
    StartEngine(inputfilename);
}
