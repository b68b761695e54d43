// The File commands through the real dialogs: New and its free names, Open,
// Save, Save As, Delete, the import dialog with its description, and the
// output viewer setup.
#include "uitest.h"
#include "testprog_res.h"

#include "display.h"
#include "fe.h"
#include "filemenu.h"
#include "hooks_nav.h"
#include "moves.h"
#include "storage.h"
#include "testprog.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The tests compare this result through _stricmp, because Windows paths ignore case and the folder
// may come back spelled differently from the way it was set.
std::string Cwd()
{
    char d[MAX_PATH * 4];
    GetCurrentDirectoryA(sizeof d, d);
    return d;
}

// Types a name into a file dialog (either style) and presses OK.
void Choose(HWND dlg, const std::string &name)
{
    // The name goes into the combo box cmb13 where the dialog has one, and into the edit field
    // edt1 where it has not.
    HWND edit = GetDlgItem(dlg, cmb13);
    if (!edit)
        edit = GetDlgItem(dlg, edt1);
    SetWindowTextA(edit, name.c_str());
    // Posted, not sent: the handler returns first, and the dialog's own message loop then takes
    // the OK. A sent OK would run the whole command inside the handler.
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
}

// Reads the value from the program's storage, not the text of a control, so it shows what was
// really loaded or kept. Control 1004 of screen 1, for instance, is read back as Value(1, 4).
std::string Value(int s, int c, int k = 1)
{
    // GetField is passed no length, so a stored value has to fit in these 300 bytes.
    char v[300];
    GetField(s, c, k, v);
    return v;
}

// Counts the open screens by walking the direct children of the main window. The tests expect 1
// after a command that closes and reopens the screen; 2 would mean that an old window was left
// behind or a second one opened.
int ScreenWindows()
{
    int n = 0;
    for (HWND h = GetWindow(hWndMain, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        char cls[32];
        GetClassNameA(h, cls, sizeof cls);
        // Form screens are plain dialogs, whose system class is #32770. The other class is
        // compared over the 9 letters of ATESTPROG only, so whatever follows them in the class
        // name does not matter.
        if (!strcmp(cls, "#32770") || !strncmp(cls, "ATESTPROG", 9))
            n++;
    }
    return n;
}

// Every test starts in the work folder with an unchanged new input and screen 1 open. Several
// tests also count on the input being called TEST001.INP, so a test that creates a TESTnnn file
// has to delete it again.
class FileCommands : public ::testing::Test {
protected:
    std::string home;
    void SetUp() override
    {
        ui::Start();
        home = ui::WorkDir();
        // Save As and Open move the current directory to the folder of the chosen file. It is set
        // back before NewInput, because bare file names are looked up there.
        SetCurrentDirectoryA(home.c_str());
        ui::OnDialog(nullptr);
        ui::NewInput();
        // With a change left pending, New would ask about saving, and the tests that count boxes
        // would find one too many.
        ASSERT_EQ(0, changed);
    }
    void TearDown() override
    {
        // The handlers capture local variables of the test by reference. A failed ASSERT leaves
        // the test before its own reset, so the handler is also dropped here, before a later
        // dialog could call it with dead references.
        ui::OnDialog(nullptr);
        SetCurrentDirectoryA(home.c_str());
    }
};

// A number counts as taken when a file with either extension has it: 001 is used by an .INP file
// and 002 by a .RUN file, so New must arrive at TEST003.INP.
TEST_F(FileCommands, NewTakesTheFirstNumberFreeUnderEveryTemplate)
{
    ui::WriteFile("TEST001.INP", "x");
    ui::WriteFile("TEST002.RUN", "x");
    ui::Command(IDM_NEW);
    EXPECT_EQ("TEST003.INP", std::string(inputfilename));
    EXPECT_EQ("Framework Test (TEST003.INP)", ui::Text(hWndMain));
    EXPECT_EQ(1, screen);
    EXPECT_TRUE(ui::TakeBoxes().empty());  // nothing changed: no question
    DeleteFileA("TEST001.INP");
    DeleteFileA("TEST002.RUN");
}

TEST_F(FileCommands, NewWithNoFreeNameSaysSo)
{
    // Takes all the numbers from 001 to 999. The files are empty, so their existence alone has to
    // block a name.
    for (int n = 1; n <= 999; n++) {
        char name[32];
        snprintf(name, sizeof name, "TEST%03d.INP", n);
        ui::WriteFile(name, "");
    }
    ui::Command(IDM_NEW);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("New file cannot be created.  Delete old files.", boxes[0].text);
    // The previous name is not kept when no number is free; inputfilename holds this fixed name
    // instead.
    EXPECT_EQ("TESTPROG000.ext", std::string(inputfilename));
    for (int n = 1; n <= 999; n++) {
        char name[32];
        snprintf(name, sizeof name, "TEST%03d.INP", n);
        DeleteFileA(name);
    }
}

TEST_F(FileCommands, NewAfterAChangeAsksAndCancelKeepsEverything)
{
    ui::Command(IDM_TOP);
    SetDlgItemTextA(hDlgSCREEN, 1004, "Changed");
    // The answer is set up before the command, since the box appears, and is answered, while the
    // command is still running.
    ui::AnswerBoxes({IDCANCEL});
    ui::Command(IDM_NEW);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("NEW", boxes[0].caption);
    EXPECT_EQ("Changes have occured since the last save.  Do you wish to save these changes?", boxes[0].text);
    EXPECT_EQ(1, screen);
    ASSERT_TRUE(hDlgSCREEN != 0);
    EXPECT_EQ("Changed", ui::Text(hDlgSCREEN, 1004));
    EXPECT_EQ(1, changed);
    // The prompt closes the screen and Cancel opens it again; exactly one window may be there
    // afterwards.
    EXPECT_EQ(1, ScreenWindows());
}

TEST_F(FileCommands, SaveAsOpenAndSaveThroughTheDialogs)
{
    CreateDirectoryA("other", 0);
    std::string other = home + "\\other";
    // A name longer than any old title buffer is kept whole.
    std::string longname = "a_saved_input_with_a_rather_long_name_of_many_characters.inp";
    DeleteFileA((other + "\\" + longname).c_str());  // left by an earlier run
    ui::Command(IDM_TOP);
    SetDlgItemTextA(hDlgSCREEN, 1004, "Saved name");
    std::string preset;
    // The preset has to be read before Choose overwrites the same control. It shows that the
    // dialog offers the current input name.
    ui::OnDialog([&](HWND dlg) {
        HWND e = GetDlgItem(dlg, cmb13) ? GetDlgItem(dlg, cmb13) : GetDlgItem(dlg, edt1);
        preset = ui::Text(e);
        Choose(dlg, other + "\\" + longname);
    });
    ui::Command(IDM_SAVEAS);
    ui::OnDialog(nullptr);
    EXPECT_TRUE(ui::TakeBoxes().empty());
    EXPECT_EQ("TEST001.INP", preset);
    EXPECT_EQ(longname, std::string(inputfilename));
    EXPECT_EQ("Framework Test (" + longname + ")", ui::Text(hWndMain));
    EXPECT_EQ(0, _stricmp(other.c_str(), Cwd().c_str())) << Cwd();
    EXPECT_EQ(0, changed);
    std::string saved = ui::ReadFile(other + "\\" + longname);
    ASSERT_FALSE(saved.empty());
    // A saved input ends with the Ctrl-Z character, the end-of-file mark of DOS text files.
    EXPECT_EQ('\x1a', saved.back());
    EXPECT_NE(std::string::npos, saved.find("Saved name"));
    EXPECT_TRUE(hDlgSCREEN != 0);

    // Back home with New, then open the saved file again.
    SetCurrentDirectoryA(home.c_str());
    ui::Command(IDM_NEW);
    // Proves that New has cleared the value; otherwise finding "Saved name" after the Open would
    // not show that it came from the file.
    EXPECT_NE("Saved name", Value(1, 4));
    ui::OnDialog([&](HWND dlg) { Choose(dlg, other + "\\" + longname); });
    ui::Command(IDM_OPEN);
    ui::OnDialog(nullptr);
    EXPECT_TRUE(ui::TakeBoxes().empty());
    EXPECT_EQ(longname, std::string(inputfilename));
    EXPECT_EQ("Saved name", Value(1, 4));
    EXPECT_EQ(0, _stricmp(other.c_str(), Cwd().c_str())) << Cwd();
    EXPECT_EQ(1, screen);
    EXPECT_EQ(0, changed);

    // Save writes the same file again.
    SetDlgItemTextA(hDlgSCREEN, 1004, "Saved again");
    // inputfilename holds only the bare name, so Save depends on Open having made the file's
    // folder current. The text is therefore looked for in the other folder, not in home.
    ui::Command(IDM_SAVE);
    EXPECT_EQ(0, changed);
    EXPECT_NE(std::string::npos, ui::ReadFile(other + "\\" + longname).find("Saved again"));
    EXPECT_TRUE(hDlgSCREEN != 0);
}

// Open, Save As and a grid's Export and Import start in the current folder,
// where the input files and every other file list are looked up, not in
// the one used before.
TEST_F(FileCommands, FileDialogsStartInTheCurrentFolder)
{
    CreateDirectoryA("elsewhere", 0);
    std::string elsewhere = home + "\\elsewhere";
    // Saving into another folder makes that the last one used by a file dialog. With the current
    // directory then set back to home, a dialog that started from its remembered folder would
    // report "elsewhere" and fail the comparison below.
    ui::OnDialog([&](HWND dlg) { Choose(dlg, elsewhere + "\\there.inp"); });
    ui::Command(IDM_SAVEAS);
    ASSERT_EQ(0, _stricmp(elsewhere.c_str(), Cwd().c_str())) << Cwd();
    SetCurrentDirectoryA(home.c_str());
    for (int command : {IDM_OPEN, IDM_SAVEAS, IDM_EXPORT, IDM_IMPORT}) {
        SCOPED_TRACE(command);
        if (command == 1700) {
            // A grid screen for its Export and Import.
            if (hDlgSCREEN)
                SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
            screen = 8;
            DisplayScreen(hWndMain, 8);
            ui::Pump();
        }
        std::string folder;
        ui::OnDialog([&](HWND dlg) {
            // Starts empty, so a dialog that does not answer CDM_GETFOLDERPATH gives an empty
            // folder and fails the comparison instead of passing on leftover bytes.
            char f[MAX_PATH * 4] = "";
            SendMessageA(dlg, CDM_GETFOLDERPATH, sizeof f, (LPARAM)f);
            folder = f;
            // Cancelled once the folder is known, so that no pass of the loop reads or writes a
            // file.
            PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        // No save before Open; yes to the Import's question.
        ui::AnswerBoxes({command == 1650 ? (UINT)IDOK : (UINT)IDNO});
        ui::Command(command);
        ui::AnswerBoxes({});
        ui::TakeBoxes();
        EXPECT_EQ(0, _stricmp(home.c_str(), folder.c_str())) << folder;
    }
}

// Save does not replace a saved input that the user made read-only.
TEST_F(FileCommands, SaveLeavesAReadOnlyFile)
{
    ui::WriteFile(inputfilename, "kept\r\n");
    SetFileAttributesA(inputfilename, FILE_ATTRIBUTE_READONLY);
    ui::Command(IDM_TOP);
    SetDlgItemTextA(hDlgSCREEN, 1004, "Not saved");
    ui::Command(IDM_SAVE);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("File TEST001.INP is read-only.  The input was not saved.", boxes[0].text);
    EXPECT_EQ("kept\r\n", ui::ReadFile(inputfilename));
    EXPECT_EQ(1, changed);
    // DeleteFileA refuses a read-only file, so the attribute is cleared first. A TEST001.INP left
    // behind would make New choose another number in later tests.
    SetFileAttributesA(inputfilename, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(inputfilename);
}

// The name is chosen in the dialog before the open screen is checked. The value 99 lies outside 1
// to 10 and the user wants to correct it, so the save stops: the old name has to come back, no
// file may appear, and the screen must still show the 99.
TEST_F(FileCommands, SaveAsWithAFailingCheckDropsTheNewName)
{
    if (hDlgSCREEN)
        SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    screen = 5;
    DisplayScreen(hWndMain, 5);
    SetDlgItemTextA(hDlgSCREEN, 1001, "99");
    DeleteFileA("dropped.inp");
    ui::OnDialog([&](HWND dlg) { Choose(dlg, home + "\\dropped.inp"); });
    ui::AnswerBoxes({IDYES});  // correct the error
    ui::Command(IDM_SAVEAS);
    ui::OnDialog(nullptr);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Value must lie between 1 and 10\nDo you want to correct the error?", boxes[0].text);
    EXPECT_EQ(std::string("TEST001.INP"), inputfilename);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("dropped.inp"));
    EXPECT_EQ(5, screen);
    EXPECT_EQ("99", ui::Text(hDlgSCREEN, 1001));
}

TEST_F(FileCommands, CancelledDialogsChangeNothing)
{
    std::string before = Cwd();
    std::string name = inputfilename;
    ui::Command(IDM_OPEN);  // no handler: the dialog is cancelled
    ui::Command(IDM_SAVEAS);
    ui::Command(IDM_DELETE);
    EXPECT_EQ(before, Cwd());
    EXPECT_EQ(name, std::string(inputfilename));
    EXPECT_EQ(1, screen);
    EXPECT_EQ(1, ScreenWindows());
}

TEST_F(FileCommands, ASaveThatCannotWriteSaysSoAndKeepsTheOldFile)
{
    // The name is taken by a directory: nothing can be written there.
    CreateDirectoryA("blocked.inp", 0);
    // Set directly, since the test needs Save to meet a name that it cannot write without going
    // through a dialog.
    snprintf(inputfilename, FE_PATHMAX, "%s", "blocked.inp");
    ui::Command(IDM_TOP);
    SetDlgItemTextA(hDlgSCREEN, 1004, "Not saved");
    ui::Command(IDM_SAVE);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("SAVE", boxes[0].caption);
    EXPECT_NE(std::string::npos, boxes[0].text.find("blocked.inp"));
    EXPECT_EQ(1, changed);
    EXPECT_TRUE(GetFileAttributesA("blocked.inp") & FILE_ATTRIBUTE_DIRECTORY);

    // An input that another program holds open stays as it was.
    ui::WriteFile("held.inp", "OLD");
    // A share mode of 0 keeps everyone else from opening the file until the handle is closed. That
    // is why CloseHandle comes before ReadFile checks that the old text is still there.
    HANDLE held = CreateFileA("held.inp", GENERIC_READ, 0, 0, OPEN_EXISTING, 0, 0);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    snprintf(inputfilename, FE_PATHMAX, "%s", "held.inp");
    ui::Command(IDM_SAVE);
    CloseHandle(held);
    boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("SAVE", boxes[0].caption);
    EXPECT_EQ("OLD", ui::ReadFile("held.inp"));
    EXPECT_EQ(1, changed);
    // Goes back to the name that is still blocked, so that the save started by New fails again.
    // Both earlier saves failed and left changed at 1, which is why New asks at all.
    snprintf(inputfilename, FE_PATHMAX, "%s", "blocked.inp");

    // Exit and New still ask; a Yes whose save fails goes no further.
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_NEW);
    boxes = ui::TakeBoxes();
    // First the question from New, then the report of the failed save. The name and the open
    // screen show that New stopped there.
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ("NEW", boxes[0].caption);
    EXPECT_EQ("SAVE", boxes[1].caption);
    EXPECT_EQ(std::string("blocked.inp"), inputfilename);
    EXPECT_TRUE(hDlgSCREEN != 0);
}

TEST_F(FileCommands, AFileThatCannotBeReadKeepsTheCurrentInput)
{
    ui::WriteFile("locked.inp", "1 1 1 Locked\r\n\x1a");
    // Opened without sharing, so the program's own attempt to read the file is refused while this
    // handle exists.
    HANDLE lock = CreateFileA("locked.inp", GENERIC_READ | GENERIC_WRITE, 0, 0, OPEN_EXISTING, 0, 0);
    ASSERT_NE(INVALID_HANDLE_VALUE, lock);
    std::string name = inputfilename;
    // Kept to show that the failed Open left the stored values alone, not just the file name.
    std::string depth = Value(1, 1);
    ui::OnDialog([&](HWND dlg) { Choose(dlg, home + "\\locked.inp"); });
    ui::Command(IDM_OPEN);
    ui::OnDialog(nullptr);
    CloseHandle(lock);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("OPEN", boxes[0].caption);
    EXPECT_EQ(name, std::string(inputfilename));
    EXPECT_EQ(depth, Value(1, 1));
    EXPECT_EQ(1, screen);
    EXPECT_TRUE(hDlgSCREEN != 0);
}

TEST_F(FileCommands, DeleteAsksAndRemovesOnlyTheFile)
{
    ui::WriteFile("gone.inp", "x");
    std::string caption, okLabel;
    ui::OnDialog([&](HWND dlg) {
        caption = ui::Text(dlg);
        okLabel = ui::Text(dlg, IDOK);
        Choose(dlg, "gone.inp");
    });
    ui::AnswerBoxes({IDYES});
    std::string name = inputfilename;
    ui::Command(IDM_DELETE);
    ui::OnDialog(nullptr);
    EXPECT_EQ("Delete", caption);
    EXPECT_EQ("Delete", okLabel);
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("DELETE", boxes[0].caption);
    // Only the bare name was typed; the question names the file with its full path, so the user
    // sees which folder it is deleted from.
    EXPECT_EQ("Are you sure you want to delete " + home + "\\gone.inp?", boxes[0].text);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("gone.inp"));
    EXPECT_EQ(name, std::string(inputfilename));
    EXPECT_EQ(0, _stricmp(home.c_str(), Cwd().c_str()));
}

TEST_F(FileCommands, ImportShowsTheDescriptionAndHandsOverTheFile)
{
    ui::WriteFile("deck.imp", "A deck to import\r\nmore\r\n");
    std::string desc, missing;
    ui::OnDialog([&](HWND dlg) {
        // Setting the text notifies the dialog before the call returns, so the description can be
        // read on the next line. A file that does not exist has to give an empty one, and deck.imp
        // its first line without the "more" below it.
        SetDlgItemTextA(dlg, edt1, "nosuch.imp");
        missing = ui::Text(dlg, 1039);
        SetDlgItemTextA(dlg, edt1, "deck.imp");
        desc = ui::Text(dlg, 1039);
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    ui::Command(IDM_IMPORT_TEST);
    ui::OnDialog(nullptr);
    EXPECT_EQ("", missing);
    EXPECT_EQ("A deck to import", desc);
    // The hook gets the full path although only the bare name was typed.
    EXPECT_EQ(0, _stricmp(("2|" + home + "\\deck.imp").c_str(), testprog_lastimport)) << testprog_lastimport;
    EXPECT_TRUE(hDlgSCREEN != 0);
    EXPECT_EQ(1, ScreenWindows());
}

// After the import the screen opens again in the main window, whatever
// the import hook did (nothing, or start a new input that opens screen 1),
// from a form screen and from a grid.
TEST_F(FileCommands, ImportOpensTheScreenAgainWhateverTheHookDid)
{
    ui::WriteFile("deck.imp", "A deck\r\n");
    ui::OnDialog([&](HWND dlg) {
        SetDlgItemTextA(dlg, edt1, "deck.imp");
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    // Runs all four combinations of hook and screen. Starting from grid 8, the screen is 8 again
    // when the hook does nothing, but 1 when the hook starts a new input.
    for (bool newinput : {false, true}) {
        for (int s : {1, 8}) {
            SCOPED_TRACE(std::to_string(s) + (newinput ? ", new input" : ""));
            onImportFile = nullptr;
            if (newinput)
                onImportFile = [](int, char *) { newguts(hWndMain); };
            if (hDlgSCREEN)
                SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
            screen = s;
            DisplayScreen(hWndMain, s);
            ui::Pump();
            ui::Command(IDM_IMPORT_TEST);
            ASSERT_TRUE(hDlgSCREEN != 0);
            EXPECT_EQ(hWndMain, GetParent(hDlgSCREEN));
            EXPECT_TRUE(IsWindowVisible(hDlgSCREEN));
            EXPECT_EQ(1, ScreenWindows());
            EXPECT_EQ(newinput ? 1 : s, screen);
        }
    }
    // The hook is a global and would otherwise act on the imports of later tests.
    onImportFile = nullptr;
    ui::OnDialog(nullptr);
    EXPECT_TRUE(ui::TakeBoxes().empty());
}

TEST_F(FileCommands, OpenWithDescriptionReadsASavedInput)
{
    DeleteFileA("described.inp");
    ui::OnDialog([&](HWND dlg) { Choose(dlg, home + "\\described.inp"); });
    ui::Command(IDM_SAVEAS);
    ASSERT_EQ(std::string("described.inp"), inputfilename);
    // New gives the input another name, so the name and title checked below can only come from the
    // file opened again.
    ui::Command(IDM_NEW);
    std::string desc;
    ui::OnDialog([&](HWND dlg) {
        SetDlgItemTextA(dlg, edt1, "described.inp");
        desc = ui::Text(dlg, 1039);
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    ui::Command(IDM_DESCOPEN);
    ui::OnDialog(nullptr);
    EXPECT_EQ(0u, desc.find("1 17 1 ")) << desc;  // the hook's text: the file's first line
    EXPECT_EQ(std::string("described.inp"), inputfilename);
    EXPECT_EQ("Framework Test (described.inp)", ui::Text(hWndMain));
    EXPECT_EQ(1, screen);
    EXPECT_EQ(0, changed);
}

// An import loads new values: a group in a later pass goes back to its first
// pass, so Back from its first screen leaves the group.
TEST_F(FileCommands, ImportReturnsEveryGroupToItsFirstPass)
{
    // Puts the group of screens 4 to 6 into its second pass; jumpto 4, the group's first screen,
    // confirms it. The import must reset the jump, the pass count and the current instance of each
    // of the three screens.
    SetGroupPass(6, 2, 0);
    ASSERT_EQ(4, jumpto);
    ui::WriteFile("pass.imp", "passes\r\n");
    ui::OnDialog([&](HWND dlg) {
        SetDlgItemTextA(dlg, edt1, "pass.imp");
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    ui::Command(IDM_IMPORT_TEST);
    ui::OnDialog(nullptr);
    EXPECT_EQ(0, jumpto);
    EXPECT_EQ(0, jumpfrom);
    EXPECT_EQ(1, SI[6].jumpcnt);
    for (int g = 4; g <= 6; g++)
        EXPECT_EQ(1, SI[g].curinst) << g;
    if (hDlgSCREEN)
        SendMessageA(hDlgSCREEN, WM_CLOSE, 1, 0);
    screen = 4;
    DisplayScreen(hWndMain, 4);
    ui::Pump();
    // Screen 4 is the first of the group, so in the first pass Back leaves for screen 3, and the
    // pass count stays at 1.
    ui::Command(IDM_BACKBUT);
    EXPECT_EQ(3, screen);
    EXPECT_EQ(1, SI[6].jumpcnt);
}

TEST_F(FileCommands, ImportCancelOpensNoSecondScreen)
{
    // An earlier prompt closed a screen; a later import is cancelled while
    // a screen is open.
    ui::Command(IDM_TOP);
    SetDlgItemTextA(hDlgSCREEN, 1004, "x");
    ui::AnswerBoxes({IDCANCEL});
    ui::Command(IDM_NEW);
    ui::TakeBoxes();
    ASSERT_EQ(1, ScreenWindows());
    // No dialog handler is set, so the import dialog is cancelled. The unchanged count shows that
    // the import hook was not called.
    int imports = testprog_imports;
    ui::Command(IDM_IMPORT_TEST);
    EXPECT_EQ(1, ScreenWindows());
    EXPECT_EQ(imports, testprog_imports);
    EXPECT_TRUE(hDlgSCREEN != 0);
}

TEST_F(FileCommands, ViewerSetupRecordsTheProgram)
{
    std::string preset, title;
    // A null value deletes the entry from the profile. Together with the emptied displayexe this
    // leaves no viewer recorded, so the dialog has to offer the default WRITE.EXE.
    WriteProfileStringA("TALVERN", "VIEWFILE", 0);
    displayexe[0] = 0;
    ui::OnDialog([&](HWND dlg) {
        title = ui::Text(dlg);
        HWND e = GetDlgItem(dlg, cmb13) ? GetDlgItem(dlg, cmb13) : GetDlgItem(dlg, edt1);
        preset = ui::Text(e);
        Choose(dlg, home + "\\CALC.EXE");
    });
    ui::Command(IDM_SETUP);
    ui::OnDialog(nullptr);
    EXPECT_EQ("View File Selection", title);
    EXPECT_EQ("WRITE.EXE", preset);
    char v[MAX_PATH * 2];
    GetProfileStringA("TALVERN", "VIEWFILE", "", v, sizeof v);
    EXPECT_EQ(0, _stricmp((home + "\\CALC.EXE").c_str(), v)) << v;
    EXPECT_EQ(0, _stricmp(home.c_str(), Cwd().c_str()));
}

// The separator before the name is dropped from the directory unless it is the root: "C:\x.inp"
// keeps "C:\", while "C:\a.b\c\d.inp" gives "C:\a.b\c". A drive alone stays "C:", a bare name has
// an empty directory, and a forward slash separates like a backslash.
TEST(SplitPath, DirectoryAndName)
{
    struct {
        const char *path, *dir, *title;
    } cases[] = {
        {"C:\\x.inp", "C:\\", "x.inp"},          {"C:x.inp", "C:", "x.inp"},
        {"\\x.inp", "\\", "x.inp"},              {"x.inp", "", "x.inp"},
        {"C:\\a.b\\c\\d.inp", "C:\\a.b\\c", "d.inp"}, {"Z:\\tmp/sub/e.inp", "Z:\\tmp/sub", "e.inp"},
    };
    for (auto &c : cases) {
        char dir[FE_PATHMAX], title[FE_PATHMAX];
        ASSERT_TRUE(FeSplitPath(c.path, dir, title)) << c.path;
        EXPECT_STREQ(c.dir, dir) << c.path;
        EXPECT_STREQ(c.title, title) << c.path;
    }
}

}  // namespace
