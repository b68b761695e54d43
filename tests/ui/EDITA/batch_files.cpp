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
    EXPECT_TRUE(ui::Exists("HELD\\qexec.holding")) << "the engine still runs";
    SetEvent(hold);
    for (int i = 0; i < 200 && ui::Exists("HELD\\qexec.holding"); i++)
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
        EXPECT_FALSE(ui::Exists("RUNS\\CUT.RUN"));
        EXPECT_FALSE(ui::Exists("RUNS\\qexec.TEM"));
        Sleep(200);
        EXPECT_EQ("", ui::ReadFile("RUNS\\standins.log"));
        DeleteFileA("errlog.log");
    }
}

// The rain gage count of the sample storm's .MT1 damaged: 12 random bytes, a
// count one beyond the 16-bit count, a file too short to hold it.  The check
// of the met file reports it, and there is no deck.
TEST(EditaBatchFiles, ADamagedGageCountGivesNoDeck)
{
    const std::string random("\x9e\x01\x7f\x33\x57\xba\x4c\xcb\x10\xe2\x05\xa4", 12);
    std::string beyond(12, '\0'), cut(8, '\0');
    beyond[5] = '\x80';  // 32768
    cut[4] = 2;           // 2 gages, and the third integer missing
    for (const std::string &mt1 : {random, beyond, cut}) {
        SCOPED_TRACE(mt1.size());
        MakeRunFolder("GAGES", "STORM1.INP");
        DeleteFileA("GAGES\\STORM1.RUN");
        ASSERT_TRUE(ui::WriteFile("GAGES\\STORM.MT1", mt1));
        EXPECT_EQ(1, ui::RunProgram("EDITA", "/rGAGES\\STORM1.INP"));
        EXPECT_EQ("*** STORM1.INP ***\r\nMET data is damaged: the .MT1 file holds no rain gage count of 0 to 32767.\r\n",
                  ui::ReadFile("GAGES\\errlog.log"));
        EXPECT_FALSE(ui::Exists("GAGES\\STORM1.RUN"));
        EXPECT_FALSE(ui::Exists("GAGES\\qexec.TEM"));
    }
    // The same folder with the sample's own .MT1 runs.
    MakeRunFolder("GAGES", "STORM1.INP");
    EXPECT_EQ(0, ui::RunProgram("EDITA", "/rGAGES\\STORM1.INP"));
    EXPECT_NE(std::string::npos, ui::ReadFile("GAGES\\STORM1.RUN").find("\r\nB1 0 0 2 "));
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
    EXPECT_FALSE(ui::Exists("RO\\qexec.TEM"));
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
    EXPECT_FALSE(ui::Exists("BAD\\BADCHAR.RUN"));
}

// A number that no single-precision value holds is refused as a bad
// character is: logged, no deck (it would carry "inf").
TEST(EditaBatchFiles, ANumberBeyondSinglePrecisionIsLoggedAndNoDeckWritten)
{
    const std::string good = ui::ReadFile("EDITA.DF");
    const std::string times = "\r\nHours\r\n300\r\n900\r\n";  // length unit, wet and transition steps
    const std::string length = "\r\n05/14/91\r\n12\r\nHours\r\n";
    ASSERT_NE(std::string::npos, good.find(times));
    ASSERT_NE(std::string::npos, good.find(length));
    const struct {
        const char *what;
        std::string from, to;
    } cases[] = {
        {"a transition step of 1e308", times, "\r\nHours\r\n300\r\n1e308\r\n"},
        {"a transition step of -3.5e38", times, "\r\nHours\r\n300\r\n-3.5e38\r\n"},
        {"a simulation length of 1E39 hours", length, "\r\n05/14/91\r\n1E39\r\nHours\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        bytes.replace(bytes.find(c.from), c.from.size(), c.to);
        MakeRunFolder("BIG", "BIG.INP", bytes);
        DeleteFileA("BIG\\BIG.RUN");
        EXPECT_EQ(1, ui::RunProgram("EDITA", "/rBIG\\BIG.INP"));
        EXPECT_EQ("*** BIG.INP ***\r\nInvalid real number input\r\n", ui::ReadFile("BIG\\errlog.log"));
        EXPECT_FALSE(ui::Exists("BIG\\BIG.RUN"));
    }
}

// An input that does not exist is named in the log, and nothing else
// happens.
TEST(EditaBatchFiles, AMissingInputIsNamed)
{
    MakeRunFolder("RUNS", "CUT.INP");
    DeleteFileA("errlog.log");
    EXPECT_EQ(1, ui::RunProgram("EDITA", "/rNOSUCH.INP"));
    EXPECT_EQ("*** NOSUCH.INP ***\r\nFile NOSUCH.INP not found.\r\n", ui::ReadFile("errlog.log"));
    EXPECT_FALSE(ui::Exists("NOSUCH.RUN"));
    EXPECT_FALSE(ui::Exists("qexec.TEM"));
    EXPECT_EQ(1, ui::RunProgram("EDITA", "/r \"RUNS\\NO SUCH.INP\""));
    EXPECT_EQ("*** NO SUCH.INP ***\r\nFile RUNS\\NO SUCH.INP not found.\r\n", ui::ReadFile("RUNS\\errlog.log"));
    EXPECT_FALSE(ui::Exists("RUNS\\NO SUCH.RUN"));
    EXPECT_FALSE(ui::Exists("RUNS\\qexec.TEM"));
    Sleep(200);
    EXPECT_EQ("", ui::ReadFile("RUNS\\standins.log"));
    DeleteFileA("errlog.log");
}

// An empty or damaged screen definition file is reported by its own name,
// once: the defaults read against it are not reported as damaged too.
TEST(EditaBatchFiles, ADamagedScreenDefinitionFileIsNamedAlone)
{
    const std::string ini = ui::ReadFile("EDITA.INI");
    const struct {
        const char *what;
        std::string bytes;
        std::string reason;  // "" when any
    } cases[] = {
        {"empty", "", "it defines no screen"},
        {"random bytes", "\x8f\x01 zz\r\n\xff\xfe 9 x\r\n", "it defines no screen"},
        {"cut at half", ini.substr(0, ini.size() / 2), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MakeRunFolder("RUNS", "CUT.INP");
        DeleteFileA("RUNS\\CUT.RUN");
        DeleteFileA("errlog.log");
        ASSERT_TRUE(ui::WriteFile("EDITA.INI", c.bytes));
        EXPECT_EQ(1, ui::RunProgram("EDITA", "/rRUNS\\CUT.INP"));
        ASSERT_TRUE(ui::WriteFile("EDITA.INI", ini));
        std::string log = ui::ReadFile("errlog.log") + ui::ReadFile("RUNS\\errlog.log");
        const std::string head = "*** EDITA ***\r\nThe screen definition file EDITA.INI is damaged: ";
        EXPECT_EQ(0u, log.find(head)) << log;
        if (!c.reason.empty()) {
            EXPECT_EQ(head + c.reason + ".\r\n", log);
        }
        size_t lines = 0;
        for (size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at + 2))
            lines++;
        EXPECT_EQ(2u, lines) << log;  // one message
        EXPECT_FALSE(ui::Exists("RUNS\\CUT.RUN"));
        DeleteFileA("errlog.log");
    }
}

}  // namespace
