// Run of EDITA: the runoff deck, the run template "qexec.TEM" and the
// start of the engine "qexec.EXE".
#include "hooks.h"

#include "globals.h"
#include "menus.h"
#include "message.h"
#include "wrtinput.h"

#include <windows.h>

#include <string>

void CreateInputFile()
{
    std::string message;
    if (WriteInputFile(&message) != WRT_OK) {
        // A box, or in the batch run a line of "errlog.log".
        FeMessage(hWndMain, message.c_str(), "Error", MB_OK | MB_ICONSTOP);
        return;
    }
    StartEngine(inputfilename);
}
