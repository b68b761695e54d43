// The test program's hooks: the plain defaults, the navigation screens'
// graying and commands, and a record of every call for the window tests.
#include "hooks.h"
#include "display.h"
#include "hooks_default.h"
#include "hooks_nav.h"
#include "testprog.h"
#include "gridscreens.h"
#include "gridtools.h"
#include "validate.h"

#include "globals.h"
#include "storage.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

// One entry per logged call, in step with hookwindows: entry i of both belongs to the same call.
std::vector<std::string> hooklog;
std::vector<HWND> hookwindows;
std::function<void(HWND, int, int, int, char *)> onGray_Display;
std::function<void(HWND, int)> onInitializeScreen;
// Takes the place of DefaultCheckScreen when set, whereas the other handlers run in addition to
// the normal work.
std::function<int(HWND, int, int, int *, int *)> onCheckScreen;
std::function<void(int, char *)> onImportFile;

namespace {
// Cuts a line at 599 characters, so a long field value may be logged incomplete.
void Log(HWND hWnd, const char *fmt, ...)
{
    char line[600];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    hooklog.push_back(line);
    hookwindows.push_back(hWnd);
}
}  // namespace

void ClearHookLog()
{
    hooklog.clear();
    hookwindows.clear();
}

// Gives copies in call order, so later hook calls do not change the result. The prefix can include
// arguments: "CheckField(2," picks the calls for screen 2 and not those for screen 20.
std::vector<std::string> HookLines(const std::string &prefix)
{
    std::vector<std::string> out;
    for (const std::string &l : hooklog)
        if (l.compare(0, prefix.size(), prefix) == 0)
            out.push_back(l);
    return out;
}

void FillTestLists()
{
    SetChoices(1, 5, {"Alpha", "Beta", "Gamma"});
    SetChoices(1, 6, {"Horton", "Green-Ampt", "50"});
    SetChoices(1, 12, {"North", "South", "East", "West", "Center"});
    SetChoices(1, 15, {"feet", "meters", "ft/ft"});
    // The temporary string lives until the call has returned.
    SetChoices(3, 2, {"short", std::string(200, 'x').c_str()});
}

void MainWinInit()
{
    Log(0, "MainWinInit()");
    FillTestLists();
    GridScreensInit();
    GridToolsInit();
}
void BeforeInitScreen(HWND hWnd, int s) { Log(hWnd, "BeforeInitScreen(%d)", s); }
void InitializeScreen(HWND hWnd, int s)
{
    Log(hWnd, "InitializeScreen(%d)", s);
    if (onInitializeScreen)
        onInitializeScreen(hWnd, s);
}
// Runs in a fixed order: the log, the rule for screen 2, the navigation screens' rules, then the
// test's handler, which can thus override what the others set.
void Gray_Display(HWND hWnd, int s, int control, int inst, char *value)
{
    Log(hWnd, "Gray_Display(%d,%d,%d,%s)", s, control, inst, value);
    // The check box of screen 2 grays its first field.
    if (s == 2 && control == 4) {
        // Any value not starting with a capital T, an empty one included, ungrays the field.
        if (value[0] == 'T')
            GrayField(hWnd, 2, 1);
        else
            UnGrayField(hWnd, 2, 1);
    }
    NavGray_Display(s, control, value);
    if (onGray_Display)
        onGray_Display(hWnd, s, control, inst, value);
}
int CheckChar(HWND hWnd, int s, int control, char *value)
{
    // Logged before the default check runs, so the line shows the value as it came in.
    Log(hWnd, "CheckChar(%d,%d,%s)", s, control, value);
    return DefaultCheckChar(hWnd, s, control, value);
}
void Display_Hints(HWND hWnd, int s, int control, int row) { Log(hWnd, "Display_Hints(%d,%d,%d)", s, control, row); }
void Warning_Screen(HWND hWnd, int s, int curcol, int curinst, int yrow)
{
    Log(hWnd, "Warning_Screen(%d,%d,%d,%d)", s, curcol, curinst, yrow);
    if (onWarning_Screen)
        onWarning_Screen(hWnd, s, curcol, curinst, yrow);
}
// Adds no line to hooklog, so tests cannot count these calls there.
double convert(HWND hWnd, int s, int control, int inst, char *value)
{
    return DefaultConvert(hWnd, s, control, inst, value);
}
int CheckField(HWND hWnd, int s, int control, int inst, char *value)
{
    Log(hWnd, "CheckField(%d,%d,%d,%s)", s, control, inst, value);
    return DefaultCheckField(hWnd, s, control, inst, value);
}
int CheckScreen(HWND hWnd, int s, int yesno, int *control, int *row)
{
    // Logged before the choice below, so the call is recorded whichever check decides the result.
    Log(hWnd, "CheckScreen(%d,%d)", s, yesno);
    if (onCheckScreen)
        return onCheckScreen(hWnd, s, yesno, control, row);
    return DefaultCheckScreen(hWnd, s, yesno, control, row);
}
// This hook and the two after it only forward and log nothing; the menu id can be read from
// testprog_lastextra.
void ExtraMenu(HWND hWnd, WPARAM id) { NavExtraMenu(hWnd, id); }
void CreateInputFile() { NavCreateInputFile(); }
void ReadDesc(int index, char *fname, char *desc) { NavReadDesc(index, fname, desc); }
void ImportFile(int index, char *fname)
{
    // Comes first, so that the test's handler finds testprog_lastimport and testprog_imports
    // already updated for this file.
    NavImportFile(index, fname);
    if (onImportFile)
        onImportFile(index, fname);
}
