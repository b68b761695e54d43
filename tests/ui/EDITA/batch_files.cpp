// The batch run "EDITA.EXE /r <input>" as a program of its own, on the inputs
// a user gives it: a quoted name with blanks in a folder of its own, damaged
// input and screen definition files, a deck and a run template made
// read-only.  Its exit code is 0 only when the deck was written and the
// engine started; every message goes to the input folder's errlog.log.
#include "uitest.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// A folder of the working folder with the sample storm, the engine's
// stand-in and the defaults saved as `input`.
void MakeRunFolder(const std::string &dir, const std::string &input, const std::string &bytes = "")
{
    std::string home = ui::WorkDir() + "\\";
    CreateDirectoryA((home + dir).c_str(), 0);
    ASSERT_TRUE(ui::CopySample("EDITA", dir));
    ASSERT_TRUE(CopyFileA((home + "qexec.EXE").c_str(), (home + dir + "\\qexec.EXE").c_str(), FALSE));
    ASSERT_TRUE(ui::WriteFile(home + dir + "\\" + input, bytes.empty() ? ui::ReadFile("EDITA.DF") : bytes));
    for (const char *f : {"errlog.log", "standins.log", "qexec.TEM"})
        DeleteFileA((home + dir + "\\" + f).c_str());
}

// The stand-in runs on its own: what the folder's log holds once it holds
// `want` (or after a while).
std::string StandinLog(const std::string &dir, const std::string &want)
{
    std::string log;
    for (int waited = 0; waited <= 5000; waited += 50) {
        log = ui::ReadFile(dir + "\\standins.log");
        if (!want.empty() && log.find(want) != std::string::npos)
            break;
        Sleep(50);
    }
    return log;
}

bool Exists(const std::string &path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A name with blanks, quoted either way, in a folder other than the
// program's: the program's folder has no met data files, the input's has.
TEST(EditaBatchFiles, QuotedNamesRunInTheirFolder)
{
    DeleteFileA("errlog.log");
    for (const char *args : {"\"/rMY RUNS\\A B.INP\"", "/r \"MY RUNS\\A B.INP\""}) {
        SCOPED_TRACE(args);
        MakeRunFolder("MY RUNS", "A B.INP");
        DeleteFileA("MY RUNS\\A B.RUN");
        EXPECT_EQ(0, ui::RunProgram("EDITA", args));
        EXPECT_EQ(0u, ui::ReadFile("MY RUNS\\A B.RUN").find("QL 1 0 8\r\n"));
        EXPECT_EQ("A B\r\n", ui::ReadFile("MY RUNS\\qexec.TEM"));
        EXPECT_EQ("qexec|\nqexec.TEM|A B\n", StandinLog("MY RUNS", "qexec.TEM|"));
        EXPECT_EQ("", ui::ReadFile("MY RUNS\\errlog.log"));
        // Nothing of the program's own folder is logged.
        EXPECT_EQ("", ui::ReadFile("errlog.log"));
    }
}

// The engine is started, not waited for: the batch run ends while it runs.
TEST(EditaBatchFiles, EndsWithoutWaitingForTheEngine)
{
    MakeRunFolder("HELD", "HELD.INP");
    // The stand-in stays until the event is set.
    HANDLE hold = CreateEventA(0, TRUE, FALSE, "fe.standin.hold");
    ASSERT_TRUE(hold);
    EXPECT_EQ(0, ui::RunProgram("EDITA", "/rHELD\\HELD.INP", 20000, false));
    EXPECT_EQ("qexec|\nqexec.TEM|HELD\n", StandinLog("HELD", "qexec.TEM|"));
    EXPECT_TRUE(Exists("HELD\\qexec.holding")) << "the engine still runs";
    SetEvent(hold);
    for (int i = 0; i < 200 && Exists("HELD\\qexec.holding"); i++)
        Sleep(50);
    CloseHandle(hold);
    EXPECT_EQ("", ui::ReadFile("HELD\\errlog.log"));
}

// A damaged input or screen definition file is reported, and no deck is
// written and no engine started.
TEST(EditaBatchFiles, DamagedFilesGiveNoDeck)
{
    std::string good = ui::ReadFile("EDITA.DF");
    std::string rows = good;
    size_t at = rows.find("13 14 1 2 ");
    ASSERT_NE(std::string::npos, at);
    rows.replace(at, 10, "13 14 1 999999999 ");
    std::string ini = ui::ReadFile("EDITA.INI");
    // Cut where the block of screen 14 begins: whole blocks, the rest gone.
    size_t fourteen = good.find("\r\n14 24 1 ");
    ASSERT_NE(std::string::npos, fourteen);
    // A print list given three rows: its rows take the last two blocks.
    std::string list = good;
    at = list.find("\r\n21 1 1 0 ");
    ASSERT_NE(std::string::npos, at);
    list.replace(at, 11, "\r\n21 1 1 3 ");
    struct Case {
        const char *what;
        std::string input;   // the input file's bytes
        std::string ini;     // the screen definition file's, "" for the shipped one
        std::string logged;  // the log's whole text
    } cases[] = {
        {"an input cut short", good.substr(0, 900), "",
         "*** CUT.INP ***\r\nThe file " + ui::WorkDir() + "\\RUNS\\CUT.INP is damaged: it ends inside the values of screen 9.\r\n"},
        {"rows beyond a screen's", rows, "",
         "*** CUT.INP ***\r\nThe file " + ui::WorkDir() +
             "\\RUNS\\CUT.INP is damaged: screen 13 declares 999999999 rows (it holds at most 100).\r\n"},
        {"an input cut between two screens", good.substr(0, fourteen + 2), "",
         "*** CUT.INP ***\r\nThe file " + ui::WorkDir() + "\\RUNS\\CUT.INP is damaged: it ends before screen 14.\r\n"},
        {"a print list's rows raised", list, "",
         "*** CUT.INP ***\r\nThe file " + ui::WorkDir() + "\\RUNS\\CUT.INP is damaged: it ends before screen 22.\r\n"},
        {"a screen definition file cut at half", good, ini.substr(0, ini.size() / 2),
         "*** EDITA ***\r\nThe screen definition file EDITA.INI is damaged: "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MakeRunFolder("RUNS", "CUT.INP", c.input);
        DeleteFileA("RUNS\\CUT.RUN");
        if (!c.ini.empty()) {
            ASSERT_TRUE(ui::WriteFile("EDITA.INI", c.ini));
        }
        EXPECT_EQ(1, ui::RunProgram("EDITA", "/rRUNS\\CUT.INP"));
        ASSERT_TRUE(ui::WriteFile("EDITA.INI", ini));
        std::string log = ui::ReadFile("errlog.log") + ui::ReadFile("RUNS\\errlog.log");
        EXPECT_EQ(0u, log.find(c.logged)) << log;
        EXPECT_FALSE(Exists("RUNS\\CUT.RUN"));
        EXPECT_FALSE(Exists("RUNS\\qexec.TEM"));
        Sleep(200);
        EXPECT_EQ("", ui::ReadFile("RUNS\\standins.log"));
        DeleteFileA("errlog.log");
    }
}

// A deck or run template that the user made read-only is not replaced.
TEST(EditaBatchFiles, ReadOnlyDeckAndTemplateStay)
{
    MakeRunFolder("RO", "GOOD.INP");
    ui::WriteFile("RO\\GOOD.RUN", "previous deck\r\n");
    SetFileAttributesA("RO\\GOOD.RUN", FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(1, ui::RunProgram("EDITA", "/rRO\\GOOD.INP"));
    EXPECT_EQ("previous deck\r\n", ui::ReadFile("RO\\GOOD.RUN"));
    EXPECT_EQ("*** GOOD.INP ***\r\nThe file GOOD.RUN is read-only and was not replaced.\r\n",
              ui::ReadFile("RO\\errlog.log"));
    EXPECT_FALSE(Exists("RO\\qexec.TEM"));
    SetFileAttributesA("RO\\GOOD.RUN", FILE_ATTRIBUTE_NORMAL);

    MakeRunFolder("RO", "GOOD.INP");
    DeleteFileA("RO\\GOOD.RUN");
    ui::WriteFile("RO\\qexec.TEM", "OLD\r\n");
    SetFileAttributesA("RO\\qexec.TEM", FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(1, ui::RunProgram("EDITA", "/rRO\\GOOD.INP"));
    EXPECT_EQ(0u, ui::ReadFile("RO\\GOOD.RUN").find("QL 1 0 8\r\n"));
    EXPECT_EQ("OLD\r\n", ui::ReadFile("RO\\qexec.TEM"));
    EXPECT_EQ("*** GOOD.INP ***\r\nThe file qexec.TEM is read-only and was not replaced. The engine was not started.\r\n",
              ui::ReadFile("RO\\errlog.log"));
    Sleep(200);
    EXPECT_EQ("", ui::ReadFile("RO\\standins.log"));
    SetFileAttributesA("RO\\qexec.TEM", FILE_ATTRIBUTE_NORMAL);
}

// A bad character in a number stops the batch run at its screen.
TEST(EditaBatchFiles, ABadCharacterIsLoggedAndNoDeckWritten)
{
    std::string bytes = ui::ReadFile("EDITA.DF");
    size_t at = bytes.find("\r\n300\r\n");  // the wet time step
    ASSERT_NE(std::string::npos, at);
    bytes.replace(at, 7, "\r\n12c\r\n");
    MakeRunFolder("BAD", "BADCHAR.INP", bytes);
    EXPECT_EQ(1, ui::RunProgram("EDITA", "/rBAD\\BADCHAR.INP"));
    EXPECT_EQ("*** BADCHAR.INP ***\r\nInvalid real number input\r\n", ui::ReadFile("BAD\\errlog.log"));
    EXPECT_FALSE(Exists("BAD\\BADCHAR.RUN"));
}

}  // namespace
