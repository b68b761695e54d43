// Run of PLOTA and CALBA: the save question, the graph selection dialog
// "GRAPHSEL", the replay of every chosen selection into the graph command
// file "plotview.tmp", and the start of the graph display program.
#include "hooks.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "deck.h"
#include "display.h"
#include "femsgs.h"
#include "fe.h"
#include "filemenu.h"
#include "globals.h"
#include "menus.h"
#include "message.h"
#include "plotcmd.h"
#include "plotids.h"
#include "plotrules.h"
#include "plotstate.h"
#include "ronescr.h"
#include "storage.h"
#include "strutil.h"
#include "validate.h"

// The selection files chosen in GRAPHSEL, in list order.
std::string msfname[PLOT_MAX_SELECTIONS];

INT_PTR CALLBACK GraphSelMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM lParam);

namespace {

const char kSaveQuestion[] = "Current selections will be saved to the current filename.";

bool EndsWithNoCase(const char *name, const char *tail)
{
    size_t n = strlen(name), t = strlen(tail);
    return n >= t && lstrcmpiA(name + n - t, tail) == 0;
}

// The store as it stands, in a file of its own, for Run to put back after
// the replay: the current selection whether it was saved or not.
class Snapshot {
public:
    ~Snapshot()
    {
        if (!path_.empty())
            DeleteFileA(path_.c_str());
    }
    bool Take()
    {
        char dir[MAX_PATH + 1], name[MAX_PATH + 1];
        DWORD n = GetTempPathA(sizeof dir, dir);
        if (n == 0 || n > sizeof dir || !GetTempFileNameA(dir, "plt", 0, name))
            return false;
        path_ = name;
        return Savefile(path_.c_str()) == 0;
    }
    const std::string &Path() const { return path_; }

private:
    std::string path_;
};

// The first field from..to of screen 1 (the store, not grayed) whose check
// fails, its message into *id; 0 when they all pass.  Shows nothing.
int FirstFailing(int from, int to, int *id)
{
    for (int c = from; c <= to && c <= SI[PLOT_SELECTION].ncontrols && c < MAXCONTROLS; c++) {
        if (SI[PLOT_SELECTION].CI[c].grayed)
            continue;
        char v[MAXVALUE + 1] = "";
        GetField(PLOT_SELECTION, c, 1, v);
        int r = CheckField(0, PLOT_SELECTION, c, 1, v);
        if (r) {
            *id = r;
            return c;
        }
    }
    return 0;
}

// Loads a selection file and derives from it, with no screen open, the
// selection state that the graph writers read.  Its stored period stays
// (vintfile is its own file); the check's messages are shown without the
// correction question, and the graph is drawn from what it derived; false
// when its period fails its check, whose message has then been shown: a
// graph over a period that is no period has no dates to show.  Quiet, the
// same is derived and nothing is shown: the current selection put back
// after the replay, whose messages the user has seen already.
bool LoadSelection(const std::string &file, bool quiet = false)
{
    Readfile(file.c_str());
    vintfile = FieldText(PLOT_SELECTION, PF_INTFILE);
    descp = FieldText(PLOT_SELECTION, PF_DESCRIPTION).substr(0, PLOT_DESC_MAX);
    screen = 0;
    PlotKeptReset();
    PlotReportFiles(!quiet);
    Gray_Display_All();
    PlotReportFiles(true);
    int control = 0, row = 0, id = 0, first = 0;
    if (quiet) {
        FirstFailing(1, SI[PLOT_SELECTION].ncontrols, &id);
    } else {
        CheckScreen(hWndMain, PLOT_SELECTION, 0, &control, &row);
        failedcheck = 0;
    }
    // The period is derived whatever field the check stopped at.
    int at = FirstFailing(PF_BDATE, PF_EHOUR, &id);
    if (!at)
        return true;
    // The check reported only the first failure: the period's own when that
    // was it.
    if (!quiet && FirstFailing(1, PF_EHOUR, &first) != at) {
        HandleError(hWndMain, PLOT_SELECTION, id, 0, 1, &at, &row);
        failedcheck = 0;
    }
    return false;
}

// The message of a run that drew nothing.
const char kNoGraph[] = "No graph could be drawn: plotview.tmp was not written and the graph display program "
                        "was not started.";

// Draws the n selections: the command file written whole, then the display
// program started; the current selection put back as it was.  Nothing is
// written when no graph could be drawn, nor in the batch run after anything
// was logged (the log says what).
void DrawSelections(int n)
{
    std::string toptitle = FieldText(PLOT_SELECTION, PF_DESCRIPTION);
    int was = screen;
    if (hDlgSCREEN)
        SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    Snapshot snap;
    std::string current = snap.Take() ? snap.Path() : std::string(inputfilename);
    std::vector<std::string> files;
    if (calibrate || batchrun)
        files.push_back(current);
    else
        files.assign(msfname, msfname + n);

    int graphs = 0;
    std::string text = PlotCommandText((int)files.size(), toptitle, [&](int i) {
        bool period = LoadSelection(files[i]);
        PlotUseKept();
        if (!period)
            gtype = 0;
    }, &graphs);
    std::string error;
    if (batchrun && ErrLogCount() > 0) {
        // What went wrong is logged already.
    } else if (graphs == 0) {
        FeMessage(hWndMain, kNoGraph, "Run Graphics", MB_OK | MB_ICONSTOP);
    } else if (DeckWriteFile(PLOT_COMMAND_FILE, text, &error)) {
        FeWinExec(PLOT_VIEWER, SW_SHOWNORMAL);
    } else {
        error += " The graph display program was not started.";
        FeMessage(hWndMain, error.c_str(), "Run Graphics", MB_OK | MB_ICONSTOP);
    }

    // The batch run ends here: nothing to put back.
    if (batchrun)
        return;
    LoadSelection(current, true);
    screen = was;
    if (screen && hWndMain)
        DisplayScreen(hWndMain, screen);
}

}  // namespace

void CreateInputFile()
{
    HWND owner = hDlgSCREEN ? hDlgSCREEN : hWndMain;
    // The batch run draws the selection it read: nothing to ask, nothing saved.
    bool ask = !batchrun && changed;
    if (ask && MessageBoxA(owner, kSaveQuestion, "Run Graphics", MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return;
    HCURSOR old = SetCursor(LoadCursorA(0, (LPCSTR)IDC_WAIT));
    // The current selection is saved changed or not, so that its file is
    // there to be chosen (a new or deleted one included).  A selection that
    // could not be saved stays marked as changed.
    bool saved = batchrun || menusave(hWndMain);
    // The batch run draws nothing after a logged message: a graph of a
    // damaged interface file, say, is not the graph asked for.
    int n = batchrun && ErrLogCount() > 0 ? 0 : 1;
    if (!calibrate && !batchrun) {
        INT_PTR r = DialogBoxParamA(hInst, "GRAPHSEL", hDlgSCREEN ? hDlgSCREEN : hWndMain, GraphSelMsgProc, 0);
        n = r > 0 ? (int)r : 0;
    }
    if (n > 0)
        DrawSelections(n);
    if (saved)
        changed = 0;
    SetCursor(old);
}

INT_PTR CALLBACK GraphSelMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM)
{
    switch (Message) {
    case WM_INITDIALOG: {
        CwCenter(hWndDlg, 0);
        HWND list = GetDlgItem(hWndDlg, IDC_GRAPHSEL_LIST);
        INT tabs[1] = {72};
        SendMessageA(list, LB_SETTABSTOPS, 1, (LPARAM)tabs);
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA("PLOTA*.inp", &fd);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                if (fd.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
                    continue;
                if (_strnicmp(fd.cFileName, "PLOTA", 5) != 0 || !EndsWithNoCase(fd.cFileName, ".inp"))
                    continue;
                char desc[256] = "";
                ReadDesc(0, fd.cFileName, desc);
                std::string entry = std::string(fd.cFileName) + "\t" + desc;
                LRESULT i = SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)entry.c_str());
                if (i >= 0 && lstrcmpiA(fd.cFileName, inputfilename) == 0)
                    SendMessageA(list, LB_SETSEL, TRUE, i);
            } while (FindNextFileA(h, &fd));
            FindClose(h);
        }
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            HWND list = GetDlgItem(hWndDlg, IDC_GRAPHSEL_LIST);
            LRESULT count = SendMessageA(list, LB_GETSELCOUNT, 0, 0);
            if (count > PLOT_MAX_SELECTIONS) {
                char text[80];
                snprintf(text, sizeof text, "The number of selections cannot exceed %d.", PLOT_MAX_SELECTIONS);
                MessageBoxA(hWndDlg, text, "Graph Selection", MB_OK);
                return TRUE;
            }
            int items[PLOT_MAX_SELECTIONS];
            int n = count > 0 ? (int)SendMessageA(list, LB_GETSELITEMS, PLOT_MAX_SELECTIONS, (LPARAM)items) : 0;
            if (n < 0)
                n = 0;
            for (int k = 0; k < n; k++) {
                LRESULT len = SendMessageA(list, LB_GETTEXTLEN, items[k], 0);
                std::vector<char> entry(len > 0 ? (size_t)len + 1 : 1, '\0');
                if (len > 0)
                    SendMessageA(list, LB_GETTEXT, items[k], (LPARAM)entry.data());
                GetName(entry.data());
                msfname[k] = entry.data();
            }
            EndDialog(hWndDlg, n);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(hWndDlg, 0);
            return TRUE;
        }
        break;
    case WM_CLOSE:
        EndDialog(hWndDlg, 0);
        return TRUE;
    case WM_HELPREQUEST:
        FeWinHelp(hWndDlg, szarHelpFile, HELP_CONTEXT, GRAPHSEL_HELP_CONTEXT);
        return TRUE;
    }
    return FALSE;
}
