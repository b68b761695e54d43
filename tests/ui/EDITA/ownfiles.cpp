// EDITA finds its own files (EDITA.INI, EDITA.DF) beside itself when the
// folder it works in has none: started from a user's folder it opens clean,
// its batch run writes the deck there, and File New after a Save As into
// such a folder gives the real defaults.  Files it writes by their bare
// names still go to the folder it works in.
#include "uitest.h"
#include "screenops.h"

#include "edita_res.h"
#include "file.h"
#include "globals.h"
#include "menus.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// A folder of the working folder holding the sample storm and the engine's
// stand-in, and neither EDITA.INI nor EDITA.DF.
std::string UserFolder(const std::string &name)
{
    std::string dir = ui::WorkDir() + "\\" + name;
    CreateDirectoryA(dir.c_str(), 0);
    WIN32_FIND_DATAA fd;
    HANDLE f = FindFirstFileA((dir + "\\*").c_str(), &fd);
    if (f != INVALID_HANDLE_VALUE) {
        do {
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((dir + "\\" + fd.cFileName).c_str());
        } while (FindNextFileA(f, &fd));
        FindClose(f);
    }
    EXPECT_TRUE(ui::CopySample("EDITA", name));
    CopyFileA((ui::WorkDir() + "\\qexec.EXE").c_str(), (dir + "\\qexec.EXE").c_str(), FALSE);
    return dir;
}

// bin\EDITA.EXE started with `args` in the folder `dir`; ended with the
// test whatever happens (a copy left running would keep the test going).
struct Program {
    PROCESS_INFORMATION pi = {};
    ~Program()
    {
        if (pi.hProcess)
            Wait(0);
    }
    bool Start(const std::string &dir, const std::string &args)
    {
        std::string exe = ui::BinDir() + "\\EDITA.EXE";
        std::string cmd = "\"" + exe + "\" " + args;
        std::vector<char> line(cmd.begin(), cmd.end());
        line.push_back(0);
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        return CreateProcessA(exe.c_str(), line.data(), 0, 0, FALSE, 0, 0, dir.c_str(), &si, &pi) != 0;
    }
    // Its exit code, or -1 when it did not end within `ms` (it is ended).
    int Wait(DWORD ms)
    {
        DWORD rc = (DWORD)-1;
        if (WaitForSingleObject(pi.hProcess, ms) == WAIT_OBJECT_0)
            GetExitCodeProcess(pi.hProcess, &rc);
        else if (TerminateProcess(pi.hProcess, 99))
            WaitForSingleObject(pi.hProcess, 5000);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        pi = PROCESS_INFORMATION();
        return (int)rc;
    }
};

// The top-level windows of a process, of one class.
std::vector<HWND> WindowsOf(DWORD pid, const char *cls)
{
    struct Find {
        DWORD pid;
        const char *cls;
        std::vector<HWND> found;
    } f = {pid, cls, {}};
    EnumWindows(
        [](HWND h, LPARAM p) -> BOOL {
            Find *f = (Find *)p;
            DWORD owner = 0;
            GetWindowThreadProcessId(h, &owner);
            char name[64] = "";
            GetClassNameA(h, name, sizeof name);
            if (owner == f->pid && !strcmp(name, f->cls))
                f->found.push_back(h);
            return TRUE;
        },
        (LPARAM)&f);
    return f.found;
}

// The text of a control of another process (GetWindowText reads only
// captions there).
std::string ControlText(HWND dlg, int id)
{
    char buf[256] = "";
    DWORD_PTR got = 0;
    SendMessageTimeoutA(GetDlgItem(dlg, id), WM_GETTEXT, sizeof buf, (LPARAM)buf, SMTO_ABORTIFHUNG, 5000, &got);
    return buf;
}

// Started by its full path from a user's folder, EDITA opens screen 1 with
// its defaults, and says nothing.
TEST(EditaOwnFiles, StartedFromAnotherFolderItStartsClean)
{
    std::string dir = UserFolder("ELSEWHERE");
    Program p;
    ASSERT_TRUE(p.Start(dir, ""));
    HWND main = 0, form = 0;
    for (int waited = 0; waited < 20000 && !form; waited += 50) {
        Sleep(50);
        std::vector<HWND> mains = WindowsOf(p.pi.dwProcessId, "EDITA");
        main = mains.empty() ? 0 : mains[0];
        form = main ? FindWindowExA(main, 0, "#32770", 0) : 0;
        // A box of the program's would stand before screen 1 opens.
        if (!WindowsOf(p.pi.dwProcessId, "#32770").empty())
            break;
    }
    std::string boxes;
    for (HWND b : WindowsOf(p.pi.dwProcessId, "#32770"))
        boxes += ui::Text(b) + ": " + ui::Text(b, 0xFFFF) + "\n";
    EXPECT_EQ("", boxes);
    ASSERT_TRUE(form);
    Sleep(200);
    EXPECT_EQ("RUNOFF Parameters", ui::Text(form));
    EXPECT_EQ("300", ControlText(form, 1008));  // the wet time step of EDITA.DF
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, p.Wait(20000));
    // Nothing was written beside the program for it.
    EXPECT_FALSE(ui::Exists(dir + "\\errlog.log"));
}

// The batch run from a folder without the program's files writes the same
// deck as from the program's working folder.
TEST(EditaOwnFiles, TheBatchRunFromAnotherFolderWritesTheDeck)
{
    std::string dir = UserFolder("RUNHERE");
    ASSERT_TRUE(ui::WriteFile(dir + "\\MINE.INP", ui::ReadFile("EDITA.DF")));
    DeleteFileA((dir + "\\MINE.RUN").c_str());
    Program p;
    ASSERT_TRUE(p.Start(dir, "/rMINE.INP"));
    EXPECT_EQ(0, p.Wait(60000));
    EXPECT_EQ("", ui::ReadFile(dir + "\\errlog.log"));
    std::string deck = ui::ReadFile(dir + "\\MINE.RUN");
    EXPECT_EQ(0u, deck.find("QL 1 0 8\r\n")) << deck.substr(0, 200);

    // The same input run from the working folder, where EDITA.INI and
    // EDITA.DF stand: the same deck.
    CreateDirectoryA("HOME", 0);
    ASSERT_TRUE(ui::CopySample("EDITA", "HOME"));
    CopyFileA("qexec.EXE", "HOME\\qexec.EXE", FALSE);
    ASSERT_TRUE(ui::WriteFile("HOME\\MINE.INP", ui::ReadFile("EDITA.DF")));
    EXPECT_EQ(0, ui::RunProgram("EDITA", "/rHOME\\MINE.INP"));
    EXPECT_EQ(ui::ReadFile("HOME\\MINE.RUN"), deck);
}

class EditaOwnFilesInside : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(ui::CopySample("EDITA"));
        ui::Start();
        ui::TakeBoxes();
        // The test program stands where the tests do; EDITA's files are in bin.
        bsetownfolder(ui::BinDir().c_str());
    }
};

// After Save As into a folder without EDITA.DF, File New gives the real
// defaults; the saved input and the deck go into that folder.
TEST_F(EditaOwnFilesInside, NewAfterSaveAsElsewhereGivesTheDefaults)
{
    std::string dir = UserFolder("SAVED");
    std::string full = dir + "\\MINE.INP";
    ui::Store(1, 8, "45");
    ui::OnDialog([&](HWND dlg) {
        SetDlgItemTextA(dlg, cmb13, full.c_str());
        PostMessageA(dlg, WM_COMMAND, IDOK, 0);
    });
    ui::Command(IDM_SAVEAS);
    ui::OnDialog(nullptr);
    ASSERT_EQ(std::string("MINE.INP"), inputfilename) << ui::BoxTexts(ui::TakeBoxes());
    ASSERT_TRUE(ui::Exists(full));

    ui::AnswerBoxes({IDNO});
    ui::Command(IDM_NEW);
    ui::AnswerBoxes({});
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_EQ("300", ui::Stored(1, 8));
    ASSERT_TRUE(hDlgSCREEN);
    EXPECT_EQ("300", ui::Text(hDlgSCREEN, 1008));
    EXPECT_EQ(std::string("EDITA001.INP"), inputfilename);

    // Written by its bare name, the deck goes into the folder worked in.
    ui::Command(IDM_RUN);
    EXPECT_EQ("", ui::BoxTexts(ui::TakeBoxes()));
    EXPECT_TRUE(ui::Exists(dir + "\\EDITA001.RUN"));
    EXPECT_FALSE(ui::Exists(ui::BinDir() + "\\EDITA001.RUN"));
}

}  // namespace
