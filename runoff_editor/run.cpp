// Run: the runoff deck, the run template "qexec.TEM" and the start of the
// engine "qexec.EXE".
#include "hooks.h"

#include "deck.h"
#include "globals.h"
#include "message.h"
#include "wrtinput.h"

#include <windows.h>

#include <string>

// A failure of Run: a box, or in the batch run a line of "errlog.log".
static void RunFailed(const std::string &text)
{
    FeMessage(hWndMain, text.c_str(), "Error", MB_OK | MB_ICONSTOP);
}

void CreateInputFile()
{
    std::string message;
    if (WriteInputFile(&message) != WRT_OK) {
        RunFailed(message);
        return;
    }
    std::string error;
    if (!DeckWriteRunTemplate(DeckBaseName(inputfilename), &error)) {
        RunFailed(error + " The engine was not started.");
        return;
    }
    UINT started = WinExec(DECK_ENGINE, SW_SHOWMINNOACTIVE);
    if (started <= 31)
        RunFailed("The engine " DECK_ENGINE " could not be started.");
}
