// The hooks of PLOTA and CALBA, the graphics and calibration program: the
// mode and the interface-file list at start-up, the selection screens'
// lists, graying and checks, and the sibling programs.  Run is plotrun.cpp;
// the rules that need no window are plotrules.h.
#include "hooks.h"

#include <windows.h>

#include <string>

#include "display.h"
#include "globals.h"
#include "hookhelpers.h"
#include "hooks_default.h"
#include "menus.h"
#include "plotids.h"
#include "plotrules.h"
#include "plotstate.h"
#include "storage.h"
#include "validate.h"

namespace {

// The interface files of the current directory, in the order of the search,
// into the choice list of (1,2); the number listed.
int ListInterfaceFiles()
{
    ControlInfo &ci = SI[PLOT_SELECTION].CI[PF_INTFILE];
    Freelist(&ci.combolist);
    return ListMatchingFiles(PLOT_SELECTION, PF_INTFILE, "EDITA*.int",
                             [&](const char *name) { return PlotIsInterfaceName(name, ci.length); });
}

}  // namespace

void MainWinInit()
{
    int n = ListInterfaceFiles();
    // The batch run reads its selection's own file: the program's folder is moot.
    if (n == 0 && !batchrun)
        FrameworkBox(0, "No Runoff interface file found", 0, MB_OK | MB_ICONINFORMATION);
    PlotSetMode(programname);
    std::string base = PlotCommandLineBase(Command_Line);
    if (!base.empty()) {
        PutField(PLOT_SELECTION, PF_INTFILE, 1, base + ".INT");
        Gray_Display_All();
    }
    changed = 0;
}

void BeforeInitScreen(HWND hWnd, int s)
{
    // The list follows the current directory (Open may have changed it).
    if (s == PLOT_SELECTION)
        ListInterfaceFiles();
    PlotBeforeScreen(hWnd, s, RuleWindowOps);
}

void InitializeScreen(HWND, int) {}

void Gray_Display(HWND hWnd, int s, int control, int inst, char *value)
{
    PlotGrayRules(hWnd, s, control, inst, value, RuleWindowOps);
}

int CheckChar(HWND hWnd, int s, int control, char *value) { return DefaultCheckChar(hWnd, s, control, value); }

void Display_Hints(HWND, int, int, int) {}

void Warning_Screen(HWND, int, int, int, int) {}

double convert(HWND hWnd, int s, int control, int inst, char *value)
{
    return DefaultConvert(hWnd, s, control, inst, value);
}

int CheckField(HWND hWnd, int s, int control, int inst, char *value)
{
    int id = RangeCheckField(hWnd, s, control, inst, value);
    if (id)
        return id;
    return PlotFieldRule(hWnd, s, control, inst, value, s == screen && hWnd != 0, RuleWindowOps);
}

int CheckScreen(HWND hWnd, int s, int yesno, int *control, int *row)
{
    if (s == PLOT_OBSERVED && calibrate) {
        if (ReportFailure(hWnd, s, PlotObservedCheck(), yesno, control, row))
            return 1;
    }
    return RangeCheckScreen(hWnd, s, yesno, control, row);
}

void ExtraMenu(HWND hWnd, WPARAM wParam)
{
    char name[MAXVALUE + 1] = "";
    GetControlValue(screen == PLOT_SELECTION ? hWnd : 0, PLOT_SELECTION, PF_INTFILE, 1, name);
    std::string cmd = PlotSiblingCommand(LOWORD(wParam), name);
    if (!cmd.empty())
        SmartWinExec(cmd.c_str(), SW_SHOWMAXIMIZED);
}

void ReadDesc(int, char *fname, char *desc)
{
    std::string d = PlotReadDescription(fname);
    snprintf(desc, 256, "%s", d.c_str());
}

void ImportFile(int, char *) {}
