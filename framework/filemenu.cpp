// The File commands, the open dialog with the description preview, and the
// output viewer setup.
#include "filemenu.h"

#include "display.h"
#include "file.h"
#include "filedialog.h"
#include "hooks.h"
#include "init.h"
#include "moves.h"
#include "ronescr.h"
#include "storage.h"
#include "validate.h"

#include <dlgs.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

// AreYouSure resets this on entry and sets it to 1 once it has closed an open screen; the cancel
// paths read it to decide whether a screen has to come back.
int closed;
// Set just before the description dialog opens, because FileOpenHookProc gets no argument that
// could carry the mode.
int filterindex;
char fileselection[FE_PATHMAX];
char delfilename[FE_PATHMAX];
char displayexe[FE_PATHMAX];

static const char *kSaveQuestion = "Changes have occured since the last save.  Do you wish to save these changes?";

void FeSetTitle()
{
    // newguts also runs without a main window, and then there is no caption to set.
    if (!hWndMain)
        return;
    std::string t = std::string(programtitle) + " (" + inputfilename + ")";
    SetWindowTextA(hWndMain, t.c_str());
}

// The last separator cuts the path: in "C:\data\x.inp" it stands at index 7, which gives "C:\data"
// and "x.inp". A bare "x.inp" gives an empty directory, which callers take as "leave the current
// directory alone".
int FeSplitPath(const char *path, char *dir, char *title)
{
    size_t n = strlen(path);
    size_t cut = n;  // index of the last separator, n when none
    for (size_t i = 0; i < n; i++)
        if (path[i] == '\\' || path[i] == '/' || path[i] == ':')
            cut = i;
    size_t dlen;
    if (cut == n) {
        dlen = 0;
    } else if (path[cut] == ':') {
        dlen = cut + 1;  // "C:x.inp": the drive's current directory
    } else if (cut == 0 || (cut == 2 && path[1] == ':')) {
        // Without its backslash "C:" would mean the current directory of the drive, not its root.
        dlen = cut + 1;  // a root keeps its backslash
    } else {
        dlen = cut;
    }
    const char *t = cut == n ? path : path + cut + 1;
    // Both lengths are tested before the first copy, so a result of 0 leaves both outputs
    // untouched. The >= keeps room for the ending zero.
    if (dlen >= FE_PATHMAX || strlen(t) >= FE_PATHMAX)
        return 0;
    memcpy(dir, path, dlen);
    dir[dlen] = 0;
    strcpy(title, t);
    return 1;
}

// The filter of string id, or the default one, with every "|" a string end.
static std::vector<char> Filter(int id)
{
    char s[512];
    std::string f;
    // The default filter is built from fileselection, so SetFileSelection has to run before this.
    if (LoadStringA(hInst, id, s, sizeof s) > 0)
        f = s;
    else
        f = std::string("Input Files(") + fileselection + ")|" + fileselection +
            "|Input Files(*.inp)|*.inp|All Files(*.*)|*.*|";
    std::vector<char> v(f.begin(), f.end());
    // The dialog reads zero-ended strings in pairs up to an empty one. Two zeros close the list
    // even when the text lacks a last bar: "A|*.a" becomes A, 0, *.a, 0, 0.
    v.push_back(0);
    v.push_back(0);
    for (char &c : v)
        if (c == '|')
            c = 0;
    return v;
}

static void SetFileSelection()
{
    snprintf(fileselection, sizeof fileselection, "%s*.inp", programname);
}

// Returns the cursor shown before, which the caller hands back to SetCursor when the work is done.
static HCURSOR WaitCursor() { return SetCursor(LoadCursorA(0, (LPCSTR)IDC_WAIT)); }

// The current directory, to be put back after a cancelled dialog.
struct SavedDir {
    char path[FE_PATHMAX];
    SavedDir()
    {
        DWORD n = GetCurrentDirectoryA(sizeof path, path);
        // A count at or above the buffer size is the room needed, not a success. The empty path
        // then turns Restore into a no-op.
        if (n == 0 || n >= sizeof path)
            path[0] = 0;
    }
    void Restore() const
    {
        if (path[0])
            SetCurrentDirectoryA(path);
    }
};

int AreYouSure(HWND hWnd, const char *title)
{
    closed = 0;
    if (hDlgSCREEN) {
        SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
        closed = 1;
    }
    if (!changed)
        return 1;
    int answer = FrameworkBox(hWnd, kSaveQuestion, title, MB_YESNOCANCEL | MB_ICONHAND);
    // A Yes whose save fails falls through the IDNO test into the same path as Cancel. menusave
    // may have opened the screen again by then, hence the test of hDlgSCREEN before it is
    // displayed.
    if (answer == IDYES && menusave(hWnd))
        return 1;
    if (answer == IDNO)
        return 1;
    // Cancel, or a save that did not write the file: nothing goes on.
    if (closed && !hDlgSCREEN)
        DisplayScreen(hWnd, screen);
    return 0;
}

// Only the attributes are asked for, so a folder of that name counts as taken too.
static int FileExists(const char *name) { return GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES; }

// The name under template t for number n.
static std::string MakeName(const char *t, int n)
{
    char digits[8];
    snprintf(digits, sizeof digits, "%03d", n);
    // A template of more than three characters is a pattern: "AB*.inp" with 7 gives "AB007.inp",
    // the text before the wildcard, the digits, then everything from the first dot. A shorter one
    // is a bare extension put after the program name and the digits.
    if (strlen(t) > 3) {
        const char *stop = strchr(t, '*');
        if (!stop)
            stop = strchr(t, '?');
        std::string prefix = stop ? std::string(t, stop - t) : std::string(t);
        const char *dot = strchr(t, '.');
        return prefix + digits + (dot ? dot : ".inp");
    }
    return std::string(programname) + digits + "." + t;
}

int getnextINPfile(char *fname)
{
    std::vector<std::string> templates;
    // Templates come from consecutive string ids, 27 to 76 at most; the first missing id ends the
    // list.
    for (int id = 27; id < 27 + 50; id++) {
        char s[256];
        if (LoadStringA(hInst, id, s, sizeof s) <= 0)
            break;
        templates.push_back(s);
    }
    if (templates.empty())
        templates.push_back("inp");
    int n = 1;
    // A number is accepted only when one whole pass finds it free under every template. With "inp"
    // and "dat", number 1 taken as inp and 2 taken as dat, the first pass moves to 2, the second
    // to 3, and the third moves nothing and accepts 3.
    for (;;) {
        int moved = 0;
        for (const std::string &t : templates) {
            while (n <= 999 && FileExists(MakeName(t.c_str(), n).c_str())) {
                n++;
                moved = 1;
            }
            // After a move the templates already passed have to be tried again with the new
            // number.
            if (moved || n > 999)
                break;
        }
        if (n > 999) {
            // Numbers 1 to 999 are used up; fname still gets a name, so the caller is not left
            // with an old or empty one.
            snprintf(fname, FE_PATHMAX, "%s000.ext", programname);
            return 1;
        }
        if (!moved)
            break;
    }
    snprintf(fname, FE_PATHMAX, "%s", MakeName(templates[0].c_str(), n).c_str());
    return 0;
}

void newguts(HWND hWnd)
{
    if (hDlgSCREEN)
        SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    // The closing screen can refuse because of an error to correct. New is then given up before
    // any value changes, and the flag is cleared so that the next command does not trip over it.
    if (failedcheck) {
        failedcheck = 0;
        return;
    }
    SetFileSelection();
    HCURSOR old = WaitCursor();
    // The defaults stand beside the program when the current folder (where
    // Save As or Open may have gone) has none.
    char df[FE_PATHMAX];
    snprintf(df, sizeof df, "%s.DF", programname);
    std::string defaults = bownfile(df, "TALV");
    if (ScreenDefinitionsWhole())
        Readfile(defaults.c_str());
    else
        ReadfileQuietly(defaults.c_str());
    ResetGroupPasses();
    // The batch run names its input itself: no free name is missed there.
    if (getnextINPfile(inputfilename) == 1 && !batchrun)
        FrameworkBox(hWnd, "New file cannot be created.  Delete old files.", 0, MB_OK | MB_ICONINFORMATION);
    Gray_Display_All();
    FeSetTitle();
    screen = 1;
    // At start-up (no window yet) the posted Top opens screen 1.
    if (hWnd)
        DisplayScreen(hWnd, screen);
    // Cleared after the reading and displaying, so that nothing these steps did to it counts as an
    // edit by the user.
    changed = 0;
    SetCursor(old);
}

void menunew(HWND hWnd)
{
    if (AreYouSure(hWnd, "NEW"))
        newguts(hWnd);
}

// Opening the chosen file: name, directory, values, graying, screen 1.
// A file that cannot be read keeps the current input.
static void OpenChosen(HWND hWnd, const char *full)
{
    char dir[FE_PATHMAX], title[FE_PATHMAX];
    // Opened and closed at once, just to learn whether the file can be read. The sharing flags let
    // this work while another program has it open under compatible sharing.
    HANDLE h = CreateFileA(full, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 0, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, 0);
    if (h != INVALID_HANDLE_VALUE)
        CloseHandle(h);
    // Both tests stand before the first change to inputfilename, the directory or the values; that
    // is what keeps the current input whole on failure.
    if (h == INVALID_HANDLE_VALUE || !FeSplitPath(full, dir, title)) {
        std::string msg = std::string("File ") + full + " cannot be read.  The current input is kept.";
        FrameworkBox(hWnd, msg.c_str(), "OPEN", MB_OK | MB_ICONEXCLAMATION);
        if (!hDlgSCREEN)
            DisplayScreen(hWnd, screen);
        return;
    }
    HCURSOR old = WaitCursor();
    // Only the bare name is kept and its folder becomes the current directory, so a later Save
    // under this name lands beside the opened file. The two must change together.
    snprintf(inputfilename, sizeof inputfilename, "%s", title);
    if (dir[0])
        SetCurrentDirectoryA(dir);
    Readfile(full);
    ResetGroupPasses();
    Gray_Display_All();
    FeSetTitle();
    screen = 1;
    DisplayScreen(hWnd, screen);
    changed = 0;
    SetCursor(old);
}

const char *FeDialogFolder()
{
    // Static because InitOfn stores the pointer and the dialog reads it after this function has
    // returned. The next call overwrites the text.
    static char initialdir[FE_PATHMAX];
    DWORD n = GetCurrentDirectoryA(sizeof initialdir, initialdir);
    return n == 0 || n >= sizeof initialdir ? 0 : initialdir;
}

// The structure keeps pointers, not copies: filter, file and title have to live until the dialog
// returns. file and title need FE_PATHMAX bytes, and file must hold a string already, since the
// dialog shows it as the first name. Callers set Flags afterwards, as the structure is cleared
// here.
static void InitOfn(OPENFILENAMEA &ofn, HWND hWnd, const std::vector<char> &filter, char *file, char *title)
{
    memset(&ofn, 0, sizeof ofn);
    ofn.lpstrInitialDir = FeDialogFolder();
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hWnd;
    ofn.hInstance = hInst;
    ofn.lpstrFilter = filter.data();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = FE_PATHMAX;
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = FE_PATHMAX;
}

void menuopen(HWND hWnd)
{
    if (!AreYouSure(hWnd, "OPEN"))
        return;
    SetFileSelection();
    // Taken before the dialog runs, because browsing in it can move the current directory.
    SavedDir before;
    std::vector<char> filter = Filter(17);
    char file[FE_PATHMAX] = "", title[FE_PATHMAX] = "";
    OPENFILENAMEA ofn;
    InitOfn(ofn, hWnd, filter, file, title);
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!FeGetOpenFileName(&ofn)) {
        before.Restore();
        if (!hDlgSCREEN)
            DisplayScreen(hWnd, screen);
        return;
    }
    if (hDlgSCREEN)
        SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    // Put back even after a choice: OpenChosen moves to the new folder only once the file has
    // proved readable, so a failed open leaves the directory as it was.
    before.Restore();
    OpenChosen(hWnd, file);
}

UINT_PTR CALLBACK FileOpenHookProc(HWND hdlg, UINT msg, WPARAM wParam, LPARAM)
{
    if (msg == WM_INITDIALOG)
        return 1;
    // edt1 is the name field and stc1 the text showing the folder, so every change of the typed
    // name refreshes the description.
    if (msg == WM_COMMAND && LOWORD(wParam) == edt1 && HIWORD(wParam) == EN_CHANGE) {
        char dir[FE_PATHMAX] = "", typed[FE_PATHMAX] = "";
        GetDlgItemTextA(hdlg, stc1, dir, sizeof dir);
        GetDlgItemTextA(hdlg, edt1, typed, sizeof typed);
        std::string name = dir;
        // A root such as "C:\" already ends with its backslash.
        if (!name.empty() && name.back() != '\\')
            name += '\\';
        name += typed;
        std::vector<char> fname(name.begin(), name.end());
        // The resize fills with zeros, which end the name, and gives ReadDesc a writable buffer of
        // at least FE_PATHMAX bytes. Folder and name together can be longer than that; then one
        // byte is added for the ending zero.
        fname.resize(fname.size() < FE_PATHMAX ? FE_PATHMAX : fname.size() + 1, 0);
        char desc[256 + 64];
        // Starts empty, so the preview goes blank when ReadDesc puts nothing there.
        desc[0] = 0;
        ReadDesc(filterindex, fname.data(), desc);
        desc[sizeof desc - 1] = 0;
        SetDlgItemTextA(hdlg, IDC_FILEDESC, desc);
    }
    return 0;
}

void descmenuopen(HWND hWnd, int filterind)
{
    // Modes up to 1 replace the input and therefore ask about saving. Higher modes import into the
    // current input: no prompt, and closed is cleared so that an older 1 cannot make the cancel
    // path open a screen.
    if (filterind <= 1) {
        if (!AreYouSure(hWnd, "OPEN"))
            return;
    } else {
        closed = 0;
    }
    SetFileSelection();
    SavedDir before;
    // Mode 1 gives string 17, the filter of the plain Open; mode 2 gives 18, and so on.
    std::vector<char> filter = Filter(16 + filterind);
    char file[FE_PATHMAX] = "", title[FE_PATHMAX] = "";
    OPENFILENAMEA ofn;
    InitOfn(ofn, hWnd, filter, file, title);
    // Without OFN_EXPLORER the hook serves the old-style dialog and receives the messages of its
    // edt1 and stc1 directly.
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK;
    ofn.lpTemplateName = "FileOpen";
    ofn.lpfnHook = FileOpenHookProc;
    filterindex = filterind;
    if (!FeGetOpenFileName(&ofn)) {
        before.Restore();
        // Only a screen that the prompt closed is opened again, never a second one.
        if (closed && !hDlgSCREEN)
            DisplayScreen(hWnd, screen);
        return;
    }
    if (hDlgSCREEN)
        SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    if (failedcheck) {
        failedcheck = 0;
        return;
    }
    before.Restore();
    if (filterind <= 1) {
        OpenChosen(hWnd, file);
        return;
    }
    HCURSOR old = WaitCursor();
    // ImportFile is given a writable copy; the + 1 takes the ending zero along.
    std::vector<char> name(file, file + strlen(file) + 1);
    ImportFile(filterind, name.data());
    // New values: every group back at its first pass, none active.
    ResetGroupPasses();
    Gray_Display_All();
    // The screen opens again in the main window, as after Open, whatever
    // the hook opened or left: its values are in the store already, so a
    // screen still open goes without storing anything.
    if (hDlgSCREEN) {
        int keep = screen;
        screen = 0;
        SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
        screen = keep;
    }
    // 0 stands for no open screen, so the first one is shown.
    if (screen < 1)
        screen = 1;
    DisplayScreen(hWnd, screen);
    SetCursor(old);
}

int FeSaveInput(const char *filename)
{
    // Savefile writes beside the old file and replaces it only when complete.
    return filename[0] ? Savefile(filename) : -1;
}

static void SaveFailed(HWND hWnd, const char *name, int why)
{
    std::string msg = std::string("File ") + name +
                      (why == -2 ? " is read-only.  The input was not saved." : " could not be written.  The input was not saved.");
    FrameworkBox(hWnd, msg.c_str(), "SAVE", MB_OK | MB_ICONEXCLAMATION);
    // The input is still unsaved, so the next New or Open has to ask again.
    changed = 1;
}

int menusave(HWND hWnd)
{
    if (hDlgSCREEN) {
        SendMessageA(hDlgSCREEN, WM_CLOSE, 0, 0);
        // The screen's check refused the values: nothing is written, and 0 also stops a New or
        // Open that asked for this save.
        if (failedcheck) {
            failedcheck = 0;
            return 0;
        }
    }
    HCURSOR old = WaitCursor();
    // Shown again before the writing, so the user has the screen back whether or not the file can
    // be written.
    if (!hDlgSCREEN)
        DisplayScreen(hWnd, screen);
    int why = FeSaveInput(inputfilename);
    SetCursor(old);
    if (why != 0) {
        SaveFailed(hWnd, inputfilename, why);
        return 0;
    }
    changed = 0;
    return 1;
}

int menusave_as(HWND hWnd)
{
    SetFileSelection();
    SavedDir before;
    std::vector<char> filter = Filter(17);
    char file[FE_PATHMAX] = "", title[FE_PATHMAX] = "";
    // The current name is proposed, but the placeholder "Untitled" is not offered as a file name.
    if (inputfilename[0] && _stricmp(inputfilename, "Untitled") != 0)
        snprintf(file, sizeof file, "%s", inputfilename);
    OPENFILENAMEA ofn;
    InitOfn(ofn, hWnd, filter, file, title);
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    // The dialog comes before the screen is closed, so Cancel has nothing to open again.
    if (!FeGetSaveFileName(&ofn)) {
        before.Restore();
        return 0;
    }
    before.Restore();
    if (hDlgSCREEN) {
        SendMessageA(hDlgSCREEN, WM_CLOSE, 0, 0);
        if (failedcheck) {
            failedcheck = 0;
            return 0;
        }
    }
    char dir[FE_PATHMAX], name[FE_PATHMAX];
    // Split before writing: a path whose parts do not fit would otherwise be saved under a name
    // that inputfilename could not take over.
    if (!FeSplitPath(file, dir, name)) {
        SaveFailed(hWnd, file, -1);
        DisplayScreen(hWnd, screen);
        return 0;
    }
    HCURSOR old = WaitCursor();
    int why = FeSaveInput(file);
    SetCursor(old);
    if (why != 0) {
        DisplayScreen(hWnd, screen);
        SaveFailed(hWnd, file, why);
        return 0;
    }
    // The new name, folder and caption are taken over only after a complete save; a failed one
    // leaves the input under its old name.
    snprintf(inputfilename, sizeof inputfilename, "%s", name);
    if (dir[0])
        SetCurrentDirectoryA(dir);
    DisplayScreen(hWnd, screen);
    changed = 0;
    FeSetTitle();
    return 1;
}

void menudel(HWND hWnd)
{
    SetFileSelection();
    SavedDir before;
    std::vector<char> filter = Filter(17);
    char file[FE_PATHMAX] = "", title[FE_PATHMAX] = "";
    OPENFILENAMEA ofn;
    InitOfn(ofn, hWnd, filter, file, title);
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLETEMPLATE;
    ofn.lpTemplateName = "FILEDEL";
    ofn.lpstrTitle = "Delete";  // the dialog would put "Open File" over the template's caption
    int ok = FeGetOpenFileName(&ofn);
    // Put back before the result is looked at, so Cancel and a choice both leave the directory
    // unchanged.
    before.Restore();
    if (!ok)
        return;
    snprintf(delfilename, sizeof delfilename, "%s", file);
    std::string q = std::string("Are you sure you want to delete ") + delfilename + "?";
    // DeleteFileA bypasses the Recycle Bin, hence the question first; any answer but Yes keeps the
    // file.
    if (FrameworkBox(hWnd, q.c_str(), "DELETE", MB_YESNO) == IDYES)
        DeleteFileA(delfilename);
}

void menusetup(HWND hWnd)
{
    // The profile is asked only while no viewer is known; after that the value in memory counts.
    if (!displayexe[0])
        GetProfileStringA("TALVERN", "VIEWFILE", "WRITE.EXE", displayexe, sizeof displayexe);
    SavedDir before;
    static const char filter[] = "Programs\0*.exe;*.com;*.bat;*.pif\0All Files(*.*)\0*.*\0";
    // sizeof counts the literal's own ending zero as well, which together with the written \0
    // forms the double zero that closes the list.
    std::vector<char> f(filter, filter + sizeof filter);
    char file[FE_PATHMAX], title[FE_PATHMAX] = "";
    snprintf(file, sizeof file, "%s", displayexe);
    OPENFILENAMEA ofn;
    InitOfn(ofn, hWnd, f, file, title);
    ofn.lpstrTitle = "View File Selection";
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_EXPLORER;
    int ok = FeGetOpenFileName(&ofn);
    before.Restore();
    if (!ok)
        return;
    // Kept in memory for this run and in the profile for the next.
    snprintf(displayexe, sizeof displayexe, "%s", file);
    WriteProfileStringA("TALVERN", "VIEWFILE", displayexe);
}
