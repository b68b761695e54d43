/*
 * Drives the program's own windows from inside the test process. The main function builds a work
 * folder, hooks window activation on its own thread and runs the tests, which send commands or
 * input and pump the queue through FeProcessMessage. When a dialog comes up, the hook either
 * records a message box and posts the next scripted answer, or passes the dialog to the test's
 * handler. Answers, handler and records are file-level state shared by the helpers, so a test sets
 * them before the command that opens the dialog: that command does not return while a modal dialog
 * is up.
 */
#include "uitest.h"

#include "fe.h"
#include "feids.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <deque>

namespace ui {
namespace {

std::string g_workdir;
std::string g_exedir;
HHOOK g_cbt;
std::vector<Box> g_boxes;
// Consumed from the front, one per message box, by CbtProc; what is left over stays for later
// boxes until AnswerBoxes replaces it.
std::deque<UINT> g_answers;
std::function<void(HWND)> g_dialog;
std::function<bool()> g_duringbox;
bool g_started;

std::string ClassOf(HWND h)
{
    char name[64] = "";
    GetClassNameA(h, name, sizeof name);
    return name;
}

// The first push button of a message box, for a box the test did not script.
UINT DefaultButton(HWND box)
{
    // The first id present wins, so a Yes/No box gets IDYES and an Abort/Retry/Ignore box gets
    // IDRETRY, which stands before IDABORT.
    static const UINT order[] = {IDOK, IDYES, IDRETRY, IDABORT, IDNO, IDCANCEL};
    for (UINT id : order)
        if (GetDlgItem(box, id))
            return id;
    return IDOK;
}

// Runs synchronously while a window of this thread is being activated, before any modal loop of
// that window has handled the answer. It therefore only posts messages or sets a timer, and passes
// the call on so that the activation goes ahead.
LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND h = (HWND)wParam;
        // "#32770" is the system's dialog class. A dialog is activated again each time the focus
        // comes back to it, so the window property marks it as handled; without the mark one box
        // would use up several answers.
        if (ClassOf(h) == "#32770" && GetPropA(h, "ui.seen") == 0) {
            SetPropA(h, "ui.seen", (HANDLE)1);
            // A message box is a dialog of user32's own (under Wine its
            // instance is 0) whose text is the static 0xFFFF.
            HINSTANCE inst = (HINSTANCE)GetWindowLongPtrA(h, GWLP_HINSTANCE);
            if ((inst == 0 || inst == GetModuleHandleA("user32.dll")) && GetDlgItem(h, 0xFFFF)) {
                Box b;
                b.caption = Text(h);
                b.text = Text(h, 0xFFFF);
                UINT id = DefaultButton(h);
                if (!g_answers.empty()) {
                    id = g_answers.front();
                    g_answers.pop_front();
                }
                // The box is recorded, and its scripted answer used up, before g_duringbox runs.
                // When that action answers the box itself, `answered` still holds the id chosen
                // here.
                b.answered = id;
                g_boxes.push_back(b);
                if (!g_duringbox || !g_duringbox())
                    PostMessageA(h, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(h, id));
            } else if (g_dialog) {
                // Let the dialog finish its WM_INITDIALOG first.
                struct Later {
                    // A timer procedure carries no user data, so the handler is reached through
                    // g_dialog. It is called from the dialog's own message loop.
                    static void CALLBACK Run(HWND hwnd, UINT, UINT_PTR id, DWORD)
                    {
                        // Timers repeat, so this one is stopped before the handler runs; a handler
                        // that pumps messages would otherwise be entered again.
                        KillTimer(hwnd, id);
                        // Tested again because the test may have cleared the handler between the
                        // activation and the timer.
                        if (g_dialog)
                            g_dialog(hwnd);
                    }
                };
                SetTimer(h, 0x5151, 1, Later::Run);
            } else {
                PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            }
        }
    }
    return CallNextHookEx(g_cbt, code, wParam, lParam);
}

bool CopyOne(const std::string &from, const std::string &to)
{
    // FALSE lets the copy replace a file that is already there.
    return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

void CopyMatching(const std::string &dir, const char *pattern)
{
    WIN32_FIND_DATAA fd;
    HANDLE f = FindFirstFileA((dir + "\\" + pattern).c_str(), &fd);
    if (f == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            CopyOne(dir + "\\" + fd.cFileName, g_workdir + "\\" + fd.cFileName);
    } while (FindNextFileA(f, &fd));
    FindClose(f);
}

void MakeWorkDir(const char *testname)
{
    char exe[MAX_PATH * 4];
    GetModuleFileNameA(0, exe, sizeof exe);
    g_exedir = exe;
    g_exedir.erase(g_exedir.find_last_of("\\/"));
    std::string build = g_exedir.substr(0, g_exedir.find_last_of("\\/"));
    std::string bin = BinDir();
    std::string root = build + "\\uiwork";
    // CreateDirectoryA makes one level at a time, so the root comes before the test's folder. A
    // folder left from an earlier run makes the call fail, which does no harm here.
    CreateDirectoryA(root.c_str(), 0);
    g_workdir = root + "\\" + testname;
    CreateDirectoryA(g_workdir.c_str(), 0);
    // Start from an empty folder every run.
    WIN32_FIND_DATAA fd;
    HANDLE f = FindFirstFileA((g_workdir + "\\*").c_str(), &fd);
    if (f != INVALID_HANDLE_VALUE) {
        do {
            // Passes over subfolders as well as the "." and ".." entries.
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((g_workdir + "\\" + fd.cFileName).c_str());
        } while (FindNextFileA(f, &fd));
        FindClose(f);
    }
    CopyMatching(bin, "*.INI");
    CopyMatching(bin, "*.DF");
    CopyMatching(bin + "\\standins", "*.EXE");
    CopyMatching(bin + "\\standins", "*.exe");
    // Relative names, such as "standins.log" in StandinLog, resolve against this folder from here
    // on.
    SetCurrentDirectoryA(g_workdir.c_str());
}

}  // namespace

const std::string &WorkDir() { return g_workdir; }

// The command line counts on the first call only; later calls just return the window.
HWND Start(const char *cmdline)
{
    if (!g_started) {
        // Set before FeStart, so that a call made while the program is still starting does not
        // start it twice.
        g_started = true;
        FeStart(GetModuleHandleA(0), 0, cmdline, SW_SHOWMAXIMIZED);
        Pump();
    }
    return hWndMain;
}

// Each round drains the queue and then sleeps 5 ms, giving timers and other processes time to post
// more. Pump(10) thus takes at least about 50 ms.
void Pump(int rounds)
{
    for (int r = 0; r < rounds; r++) {
        MSG msg;
        int n = 0;
        // The count bounds a round in which handlers keep posting new messages.
        while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE) && n++ < 100000) {
            // Ends the whole call, the remaining rounds included.
            if (msg.message == WM_QUIT)
                return;
            FeProcessMessage(&msg);
        }
        Sleep(5);
    }
}

std::vector<Box> TakeBoxes()
{
    std::vector<Box> b;
    b.swap(g_boxes);
    return b;
}

// Replaces what is left of an earlier script, so an empty list brings back the default buttons.
void AnswerBoxes(std::vector<UINT> answers)
{
    g_answers.assign(answers.begin(), answers.end());
}

void OnDialog(std::function<void(HWND)> handler) { g_dialog = std::move(handler); }

void DuringBox(std::function<bool()> action) { g_duringbox = std::move(action); }

void HoldKey(int vk, bool down)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    // The high bit means down. Writing the whole byte also clears the low bit, the toggle state.
    keys[vk & 0xFF] = down ? 0x80 : 0;
    // The generic Shift and Ctrl and their left-hand keys go together.
    if (vk == VK_SHIFT)
        keys[VK_LSHIFT] = keys[VK_SHIFT];
    if (vk == VK_CONTROL)
        keys[VK_LCONTROL] = keys[VK_CONTROL];
    SetKeyboardState(keys);
}

std::string Text(HWND h)
{
    if (!h)
        return "";
    // The reported length may be larger than the real text, so it only sizes the buffer, with one
    // more for the terminator; the text is then cut at its first null.
    int n = GetWindowTextLengthA(h);
    std::string s(n + 1, '\0');
    GetWindowTextA(h, &s[0], n + 1);
    s.resize(strlen(s.c_str()));
    return s;
}

std::string Text(HWND dlg, int id) { return Text(GetDlgItem(dlg, id)); }

void Command(int id)
{
    // SendMessageA returns after the command is done, so a modal dialog it opens has come and gone
    // inside this call.
    SendMessageA(hWndMain, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    Pump();
}

void NewInput()
{
    AnswerBoxes({IDNO});
    Command(IDM_NEW);
    // When no save question came up the IDNO is still queued, and would go to the next box of the
    // test.
    AnswerBoxes({});
    TakeBoxes();
}

void AnswerFileDialog(const std::string &file, int field)
{
    // Captures by value, because the handler runs after this function has returned. It stays in
    // place until OnDialog is called again.
    OnDialog([file, field](HWND dlg) {
        SetDlgItemTextA(dlg, field, file.c_str());
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
    });
}

void OpenThroughDialog(const std::string &file)
{
    AnswerFileDialog(file);
    AnswerBoxes({IDNO});
    Command(IDM_OPEN);
    Pump(10);
    // Clears the handler and any unused answer so that they do not reach later dialogs. The
    // recorded boxes are kept for TakeBoxes.
    OnDialog(nullptr);
    AnswerBoxes({});
}

std::string ImportThroughDialog(int command, const std::string &file, UINT answer, const char *picture)
{
    std::string desc;
    // Captures locals by reference, which holds only because the handler is removed before this
    // function returns.
    OnDialog([&](HWND dlg) {
        SetDlgItemTextA(dlg, edt1, file.c_str());
        // Read after the name is set: changing an edit control's text notifies its dialog at once,
        // before the call returns.
        desc = Text(dlg, 1039);
        if (picture) {
            // RDW_UPDATENOW paints within the call, so the picture does not depend on the dialog's
            // loop getting to its paint messages.
            RedrawWindow(dlg, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            ClientShot(dlg, picture);
        }
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    AnswerBoxes({answer});
    Command(command);
    Pump(5);
    OnDialog(nullptr);
    AnswerBoxes({});
    return desc;
}

std::string ReadFile(const std::string &path)
{
    std::string s;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return s;
    char buf[4096];
    size_t n;
    // Appends by count, so null bytes in the file are kept.
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    fclose(f);
    return s;
}

bool WriteFile(const std::string &path, const std::string &bytes)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose writes out what is still buffered, so a full disk may show only here; it is called
    // even after a short write.
    return fclose(f) == 0 && ok;
}

HWND StartMaximized(const char *cmdline)
{
    HWND h = Start(cmdline);
    Pump(10);
    ShowWindow(hWndMain, SW_SHOWMAXIMIZED);
    Pump(5);
    return h;
}

std::string MainWindowShot(const std::string &name, int rounds)
{
    RedrawWindow(hWndMain, 0, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(rounds);
    return Screenshot(hWndMain, name);
}

std::string ClipboardText()
{
    std::string t;
    if (!OpenClipboard(hWndMain))
        return "<closed>";
    // The handle stays the clipboard's: the text is copied while it is locked, and nothing is
    // freed here.
    HANDLE h = GetClipboardData(CF_TEXT);
    if (h) {
        const char *p = (const char *)GlobalLock(h);
        if (p)
            t = p;
        GlobalUnlock(h);
    }
    CloseClipboard();
    return t;
}

bool SetClipboardText(const char *text)
{
    if (!OpenClipboard(hWndMain))
        return false;
    EmptyClipboard();
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    memcpy(GlobalLock(g), text, strlen(text) + 1);
    GlobalUnlock(g);
    // Once this succeeds the system owns the memory, so it is not freed here.
    SetClipboardData(CF_TEXT, g);
    CloseClipboard();
    return true;
}

std::string BinDir()
{
    // The test programs live in <build>/tests.
    char exe[MAX_PATH * 4];
    GetModuleFileNameA(0, exe, sizeof exe);
    std::string d = exe;
    d.erase(d.find_last_of("\\/"));
    return d.substr(0, d.find_last_of("\\/")) + "\\bin";
}

std::string TestDataPath(const std::string &name)
{
    // Wine maps Z: to the root of the host's file system. With FE_TESTDATA as /src/data, the name
    // "a/b.inp" becomes Z:\src\data\a\b.inp.
    std::string src = std::string("Z:") + FE_TESTDATA + "/" + name;
    for (char &c : src)
        if (c == '/')
            c = '\\';
    return src;
}

std::string ReadTestData(const std::string &name) { return ReadFile(TestDataPath(name)); }

bool Exists(const std::string &path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool CopyTestData(const std::string &name, const std::string &as)
{
    return CopyOne(TestDataPath(name), g_workdir + "\\" + (as.empty() ? name : as));
}

bool CopySample(const std::string &program, const std::string &dir)
{
    std::string from = std::string("Z:") + FE_TESTDATA + "/../../resources/" + program + "/sample";
    for (char &c : from)
        if (c == '/')
            c = '\\';
    // A folder given as `dir` must exist already, as CopyOne does not create it and the copies
    // would fail.
    std::string to = g_workdir + (dir.empty() ? "" : "\\" + dir);
    WIN32_FIND_DATAA fd;
    HANDLE f = FindFirstFileA((from + "\\*").c_str(), &fd);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    bool ok = true;
    do {
        // The copy stands before `&& ok`, so one failure does not keep the remaining files from
        // being copied.
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ok = CopyOne(from + "\\" + fd.cFileName, to + "\\" + fd.cFileName) && ok;
    } while (FindNextFileA(f, &fd));
    FindClose(f);
    return ok;
}

void PressKey(WORD vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
}

void ClickOn(HWND h)
{
    RECT r;
    GetWindowRect(h, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Lets the pointer's move be handled before the button goes down.
    Pump(1);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof in[0]);
    Pump(8);
}

void TypeKeys(const std::string &text)
{
    for (char ch : text) {
        // The low byte is the key and bit 0 of the high byte means Shift: on a US layout 'A' gives
        // 0x0141, so Shift is held around key 0x41.
        SHORT vk = VkKeyScanA(ch);
        bool shift = (vk >> 8) & 1;
        if (shift)
            PressKey(VK_SHIFT, false);
        PressKey(LOBYTE(vk), false);
        PressKey(LOBYTE(vk), true);
        if (shift)
            PressKey(VK_SHIFT, true);
        Pump(2);
    }
    Pump(3);
}

int RunProgram(const std::string &program, const std::string &args, DWORD ms, bool started)
{
    std::string path = BinDir() + "\\" + program + ".EXE";
    std::string cmd = "\"" + path + "\" " + args;
    std::vector<char> line(cmd.begin(), cmd.end());
    line.push_back(0);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    // In a job of its own, so that the programs it starts can be waited for.
    HANDLE job = CreateJobObjectA(0, 0);
    // Started suspended so that it joins the job before it can run; programs it starts afterwards
    // then belong to the job too.
    if (!CreateProcessA(path.c_str(), line.data(), 0, 0, FALSE, CREATE_SUSPENDED, 0, g_workdir.c_str(), &si, &pi)) {
        if (job)
            CloseHandle(job);
        return -2;
    }
    bool injob = job && AssignProcessToJobObject(job, pi.hProcess);
    ResumeThread(pi.hThread);
    // Stays -1 on a timeout; the 99 given to TerminateProcess is not read back.
    DWORD rc = (DWORD)-1;
    if (WaitForSingleObject(pi.hProcess, ms) == WAIT_OBJECT_0)
        GetExitCodeProcess(pi.hProcess, &rc);
    else
        TerminateProcess(pi.hProcess, 99);
    // Polls every 10 ms until the job has no live process. Closing the job later does not end what
    // still runs, since no such limit is set on it.
    for (int waited = 0; injob && started && waited < 10000; waited += 10) {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info;
        if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &info, sizeof info, 0) ||
            info.ActiveProcesses == 0)
            break;
        Sleep(10);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (job)
        CloseHandle(job);
    return (int)rc;
}

// Returns the last text read even when `want` did not turn up, so the caller has to check it. An
// empty `want` uses the whole time.
std::string StandinLog(const std::string &want, int ms)
{
    std::string log;
    for (int waited = 0; waited <= ms; waited += 50) {
        log = ReadFile("standins.log");
        if (!want.empty() && log.find(want) != std::string::npos)
            break;
        Sleep(50);
    }
    return log;
}

namespace {

// w x h pixels of `src` as a 24-bit BMP named `name` in the folder
// "screenshots" beside the test program; its path, "" for an empty area.
std::string SaveBitmap(HDC src, int w, int ht, const std::string &name)
{
    if (w <= 0 || ht <= 0)
        return "";
    HDC mem = CreateCompatibleDC(src);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    // A positive height makes the rows run bottom-up, the order of a BMP file, so the bits can be
    // written as they are.
    bi.bmiHeader.biHeight = ht;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void *bits = 0;
    HBITMAP bmp = CreateDIBSection(src, &bi, DIB_RGB_COLORS, &bits, 0, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, ht, src, 0, 0, SRCCOPY);
    // GDI may batch its drawing; the blit has to be finished before the bits are read directly.
    GdiFlush();
    SelectObject(mem, old);
    std::string dir = g_exedir + "\\screenshots";
    CreateDirectoryA(dir.c_str(), 0);
    std::string path = dir + "\\" + name + ".bmp";
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
    int stride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
    fh.bfSize = fh.bfOffBits + stride * ht;
    FILE *f = fopen(path.c_str(), "wb");
    if (f) {
        fwrite(&fh, sizeof fh, 1, f);
        fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f);
        fwrite(bits, stride, ht, f);
        fclose(f);
    }
    // Frees the pixel memory behind `bits` as well, so it comes after the file is written.
    DeleteObject(bmp);
    DeleteDC(mem);
    return path;
}

}  // namespace

std::string Screenshot(HWND h, const std::string &name)
{
    // From the window's own surface: the screen's DC gives black under Wine.
    RECT r;
    GetWindowRect(h, &r);
    HDC dc = GetWindowDC(h);
    // The window's DC starts at the corner of its frame, so the size is that of the whole window,
    // title bar and borders included.
    std::string path = SaveBitmap(dc, r.right - r.left, r.bottom - r.top, name);
    ReleaseDC(h, dc);
    return path;
}

std::string ClientShot(HWND h, const std::string &name)
{
    RECT r;
    GetClientRect(h, &r);
    HDC dc = GetDC(h);
    // A client rectangle starts at 0,0, so right and bottom are its width and height.
    std::string path = SaveBitmap(dc, r.right, r.bottom, name);
    ReleaseDC(h, dc);
    return path;
}

}  // namespace ui

// The test program's main: a fresh working folder named after the test
// program, the message-box hook, then the tests.
int main(int argc, char **argv)
{
    char exe[MAX_PATH * 4];
    GetModuleFileNameA(0, exe, sizeof exe);
    std::string name = exe;
    name = name.substr(name.find_last_of("\\/") + 1);
    name = name.substr(0, name.find_last_of('.'));
    ui::MakeWorkDir(name.c_str());
    // Hooks this thread alone; boxes raised by other threads or processes are not seen.
    ui::g_cbt = SetWindowsHookExA(WH_CBT, ui::CbtProc, 0, GetCurrentThreadId());
    testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    UnhookWindowsHookEx(ui::g_cbt);
    // Whatever the program left open goes with the process.
    ExitProcess(rc);
}
