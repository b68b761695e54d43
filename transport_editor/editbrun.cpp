// Run of EDITB: the transport deck, the run template "qexec.TEM" and the
// start of the engine "qexec.EXE".
#include "hooks.h"

#include "globals.h"
#include "menus.h"
#include "transportdeck.h"
#include "validate.h"

#include <windows.h>

#include <string>

void CreateInputFile()
{
    std::string message;
    int result = WriteTransportDeck(&message);
    if (result == TRN_NOFLOMA || result == TRN_POLLUTANT) {
        // The editor's own two boxes: no owner, no caption.
        FrameworkBox(0, message.c_str(), 0, MB_OK | MB_ICONSTOP);
        return;
    }
    if (result != TRN_OK) {
        FrameworkBox(hWndMain, message.c_str(), "Error", MB_OK | MB_ICONSTOP);
        return;
    }
    StartEngine(inputfilename);
}
