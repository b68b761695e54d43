// The batch run as its own process: "TESTPROG.EXE /r <file>" reads the file,
// checks every screen, writes the output when all pass, logs every message
// to errlog.log and ends by itself.  Its output matches Open and Run of the
// same file.
#include "uitest.h"

#include "display.h"
#include "fe.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the program with args in the working folder; its exit code, or -1
// when it did not end within the time.
int RunProgram(const std::string &args, DWORD ms = 60000)
{
    std::string exe = ui::WorkDir() + "\\TESTPROG.EXE";
    CopyFileA((ui::BinDir() + "\\TESTPROG.EXE").c_str(), exe.c_str(), FALSE);
    std::string cmd = "TESTPROG.EXE " + args;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    std::vector<char> line(cmd.begin(), cmd.end());
    line.push_back(0);
    if (!CreateProcessA(exe.c_str(), line.data(), 0, 0, FALSE, 0, 0, ui::WorkDir().c_str(), &si, &pi))
        return -2;
    DWORD w = WaitForSingleObject(pi.hProcess, ms);
    DWORD code = (DWORD)-1;
    if (w == WAIT_OBJECT_0)
        GetExitCodeProcess(pi.hProcess, &code);
    else
        TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return w == WAIT_OBJECT_0 ? (int)code : -1;
}

// A saved input written through the program's own Save As, in a folder
// whose name holds a blank and a dot.
void SaveInput(const std::string &dir, const std::string &name)
{
    CreateDirectoryA(dir.c_str(), 0);
    std::string home = ui::WorkDir();
    std::string full = home + "\\" + dir + "\\" + name;
    DeleteFileA(full.c_str());
    ui::OnDialog([&](HWND dlg) {
        SetDlgItemTextA(dlg, 0x47c, full.c_str());
        PostMessageA(dlg, WM_COMMAND, IDOK, 0);
    });
    ui::Command(IDM_SAVEAS);
    ui::OnDialog(nullptr);
    SetCurrentDirectoryA(home.c_str());
    auto boxes = ui::TakeBoxes();
    ASSERT_EQ(name, std::string(inputfilename)) << (boxes.empty() ? "" : boxes[0].text);
}

class BatchRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Start();
        // The defaults file is found in the current directory.
        SetCurrentDirectoryA(ui::WorkDir().c_str());
        ui::NewInput();
    }
};

TEST_F(BatchRun, WritesTheOutputOfOpenAndRunAndEnds)
{
    // Screen 6 hides screen 7: only a graying pass after the read knows.
    ui::Command(IDM_TOP);
    SetField(6, 1, 1, (char *)"T");
    SaveInput("in put.d", "good.inp");

    DeleteFileA("errlog.log");
    DeleteFileA("in put.d\\good.out");
    DeleteFileA("in put.d\\errlog.log");
    ASSERT_EQ(0, RunProgram("/r   in put.d\\good.inp  "));
    std::string batch = ui::ReadFile("in put.d\\good.out");
    ASSERT_FALSE(batch.empty());
    EXPECT_NE(std::string::npos, batch.find("screen 7 display 0\r\n")) << batch;
    EXPECT_EQ("", ui::ReadFile("in put.d\\errlog.log"));
    EXPECT_EQ("", ui::ReadFile("errlog.log"));

    // An output the program cannot write: its own box goes to the log of the
    // file's folder, under the input's name, and the run ends with 1.
    // (A folder of its name: Wine lets root write a read-only file.)
    std::string out = ui::WorkDir() + "\\in put.d\\good.out";
    DeleteFileA(out.c_str());
    CreateDirectoryA(out.c_str(), 0);
    EXPECT_EQ(1, RunProgram("/r   in put.d\\good.inp  "));
    EXPECT_EQ("*** good.inp ***\r\nOutput not written\r\n", ui::ReadFile("in put.d\\errlog.log"));
    RemoveDirectoryA(out.c_str());
    DeleteFileA("in put.d\\errlog.log");

    // Open and Run of the same file write the same output.
    DeleteFileA("in put.d\\good.out");
    std::string full = ui::WorkDir() + "\\in put.d\\good.inp";
    ui::OnDialog([&](HWND dlg) {
        SetDlgItemTextA(dlg, 0x47c, full.c_str());
        PostMessageA(dlg, WM_COMMAND, IDOK, 0);
    });
    ui::Command(IDM_OPEN);
    ui::OnDialog(nullptr);
    ui::Command(IDM_RUNBUT);
    ui::TakeBoxes();
    EXPECT_EQ(batch, ui::ReadFile(ui::WorkDir() + "\\in put.d\\good.out"));
}

TEST_F(BatchRun, AFailingScreenIsLoggedAndNothingIsWritten)
{
    SetField(5, 1, 1, (char *)"99");
    SaveInput("bad", "bad.inp");
    ui::WriteFile("bad\\errlog.log", "earlier run\r\n");
    ASSERT_EQ(1, RunProgram("/rbad\\bad.inp"));
    EXPECT_EQ("", ui::ReadFile("bad\\bad.out"));
    // The log grows; every message adds its two lines.
    EXPECT_EQ("earlier run\r\n*** bad.inp ***\r\nValue must lie between 1 and 10\r\n", ui::ReadFile("bad\\errlog.log"));
}

TEST_F(BatchRun, AMissingFileEndsToo)
{
    DeleteFileA("errlog.log");
    ASSERT_EQ(1, RunProgram("/r nosuch.inp"));
    // The file is named, and nothing else happens.
    EXPECT_EQ("*** nosuch.inp ***\r\nFile nosuch.inp not found.\r\n", ui::ReadFile("errlog.log"));
    EXPECT_EQ("", ui::ReadFile("nosuch.out"));
}

// A name that holds control characters (as one read from a file may) never
// breaks a line of the log: they are written as blanks.
TEST_F(BatchRun, ControlCharactersNeverBreakALineOfTheLog)
{
    DeleteFileA("errlog.log");
    ASSERT_EQ(1, RunProgram("/rno\x01\x1b\rsuch.inp"));
    EXPECT_EQ("*** no   such.inp ***\r\nFile no   such.inp not found.\r\n", ui::ReadFile("errlog.log"));
}

}  // namespace
