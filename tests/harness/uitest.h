// In-process window tests: the program's own main window, started from the
// test's main(), driven with real messages; message boxes and modal dialogs
// are answered from the test through a WH_CBT hook.
#ifndef UITEST_H
#define UITEST_H

#include <windows.h>
#include <dlgs.h>
#include "feids.h"
#include <functional>
#include <string>
#include <vector>

namespace ui {

// The fresh working folder of this test program (the current directory):
// the program's .INI and .DF and the stand-ins are copied into it.
const std::string &WorkDir();

// FeStart once for this process with the given command line; returns hWndMain.
HWND Start(const char *cmdline = "");

// Start, then the main window maximised as a user sees it, the queue
// settled.
HWND StartMaximized(const char *cmdline = "");

// Runs every queued message through the program's loop until the queue is
// empty (and a little more, so posted commands settle).
void Pump(int rounds = 3);

// A message box as the test saw it.
struct Box {
    std::string caption;
    std::string text;
    UINT answered;  // the button id the test pressed
};

// Every box shown since the last call (and clears the record).
std::vector<Box> TakeBoxes();

// Answers for the boxes to come, in order; when none is left a box gets
// IDOK, IDYES, or its first button.  Answers are ids: IDYES, IDNO, IDCANCEL, IDOK.
void AnswerBoxes(std::vector<UINT> answers);

// Called for each message box as it comes up, before the test answers it
// (what a user does while a box is up: let go of a key...); when it gives
// true it has answered the box itself (with keys, say) and the test posts
// no answer.  nullptr stops.
void DuringBox(std::function<bool()> action);

// Called for each other dialog (a file dialog, the Index, ...) when it
// activates; the handler fills it in and posts its command.  Without a
// handler the dialog is cancelled (IDCANCEL).
void OnDialog(std::function<void(HWND dlg)> handler);

// Holds a key down, or lets it go, in the keyboard state the program reads
// (GetKeyState), as the keyboard would; for keys the test posts itself.
void HoldKey(int vk, bool down);

// Text of a window or of a dialog's control.
std::string Text(HWND h);
std::string Text(HWND dlg, int id);

// Sends WM_COMMAND id (an IDM_ name) to the main window, as a menu would,
// and pumps.
void Command(int id);

// File New as a test starts from it: the save question answered No, the
// defaults loaded, the record of boxes cleared.
void NewInput();

// The next file dialog gets `file` typed as its name, and OK.  `field` is
// the name control: cmb13 in the Open and Save As dialogs, edt1 in the
// old-style import dialog.
void AnswerFileDialog(const std::string &file, int field = cmb13);

// File Open of `file` through the open dialog; a save question for the
// input before answered No.
void OpenThroughDialog(const std::string &file);

// An import command (`command`) through the import dialog: the deck's name
// typed, OK, and the import question answered `answer`.  The description
// the dialog showed for the name; with `picture` the dialog's picture is
// saved under that name first.
std::string ImportThroughDialog(int command, const std::string &file, UINT answer = IDYES,
                                const char *picture = nullptr);

// Whole file as bytes ("" when missing).
std::string ReadFile(const std::string &path);
bool WriteFile(const std::string &path, const std::string &bytes);

// The build's bin folder: the programs with their .INI and .DF, and the
// stand-ins in its folder "standins".
std::string BinDir();

// A path under tests/data (FE_TESTDATA) as the program opens it, and that
// file's bytes.
std::string TestDataPath(const std::string &name);
std::string ReadTestData(const std::string &name);

// True when the file or folder is there.
bool Exists(const std::string &path);

// Copies a file from tests/data (FE_TESTDATA) into the working folder.
bool CopyTestData(const std::string &name, const std::string &as = "");

// Copies the sample data that ships with a program (resources/<program>/
// sample) into the working folder, or into its folder `dir`.
bool CopySample(const std::string &program, const std::string &dir = "");

// The clipboard's text ("" without one, "<closed>" when the clipboard
// cannot be opened); a text put on it for the main window (false when it
// cannot be opened).
std::string ClipboardText();
bool SetClipboardText(const char *text);

// A key pressed (or let go) on the keyboard: through the system's input
// queue, to the window that has the keyboard focus.
void PressKey(WORD vk, bool up);

// A click of the left button over the middle of a window, through the
// system's input as a user's mouse gives it (a button takes the focus).
void ClickOn(HWND h);

// Characters typed on the keyboard, to whichever window has the focus.
void TypeKeys(const std::string &text);

// Runs <program>.EXE of the build's bin folder in the working folder with
// the given arguments, as a process of its own; its exit code, -1 when it
// did not end within `ms` (it is then ended), -2 when it could not start.
// Unless `started` is false, it returns once the programs that the program
// started (the stand-ins) have ended too (at most 10 s more): the program
// itself does not wait for them.
int RunProgram(const std::string &program, const std::string &args, DWORD ms = 60000, bool started = true);

// The stand-ins run on their own: waits up to `ms` until "standins.log"
// holds `want`, and gives what it holds.
std::string StandinLog(const std::string &want, int ms = 10000);

// A 24-bit BMP screenshot of a window, for a person to look at, into the
// folder "screenshots" beside the test program; returns its path.
std::string Screenshot(HWND h, const std::string &name);

// The main window repainted whole (its children too), `rounds` of the queue
// run, and its picture taken as Screenshot does.
std::string MainWindowShot(const std::string &name, int rounds = 10);

// The same of the window's client area only (a modal dialog's picture taken
// from inside its own loop, a grid without the main window around it).
std::string ClientShot(HWND h, const std::string &name);

}  // namespace ui

#endif
