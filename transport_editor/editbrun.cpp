// Run of EDITB: the transport deck, the run template "qexec.TEM" and the
// start of the engine "qexec.EXE".
#include "hooks.h"

#include "deck.h"
#include "globals.h"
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
    std::string error;
    if (!DeckWriteRunTemplate(DeckBaseName(inputfilename), &error)) {
        error += " The engine was not started.";
        FrameworkBox(hWndMain, error.c_str(), "Error", MB_OK | MB_ICONSTOP);
        return;
    }
    if (WinExec(DECK_ENGINE, SW_SHOWMINNOACTIVE) <= 31)
        FrameworkBox(hWndMain, "The engine " DECK_ENGINE " could not be started.", "Error", MB_OK | MB_ICONSTOP);
}
