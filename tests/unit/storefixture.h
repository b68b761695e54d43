// What the unit tests of every program share: paths into the source tree as
// this build's file functions take them, fresh working folders, whole-file
// reads and writes, the messages shown, and the store fixture that loads a
// program's screen definitions and defaults and reads and writes values.
#ifndef STOREFIXTURE_H
#define STOREFIXTURE_H

#include <gtest/gtest.h>

#include <stdio.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#define fx_getpid _getpid
#else
#include <unistd.h>
#define fx_getpid getpid
#endif

#include "globals.h"
#include "init.h"
#include "message.h"
#include "ronescr.h"
#include "storage.h"

namespace fx {

// A path under tests/data; under Wine on the Z: drive.
inline std::string DataPath(const std::string &rel)
{
#ifdef FE_WINE
    return std::string("Z:") + FE_TESTDATA + "/" + rel;
#else
    return std::string(FE_TESTDATA) + "/" + rel;
#endif
}

// A path under the source tree (resources/EDITA/EDITA.INI, ...).
inline std::string TreePath(const std::string &rel) { return DataPath("../../" + rel); }

// The path with Windows separators under Wine (unchanged natively), for the
// callers that split a path at backslashes.
inline std::string WinPath(std::string path)
{
#ifdef FE_WINE
    for (char &c : path)
        if (c == '/')
            c = '\\';
#endif
    return path;
}

// A new empty folder under the system's temporary folder, with a separator
// at its end.
inline std::string TempDir()
{
    static int count = 0;
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("fe_test_" + std::to_string((long)fx_getpid()) + "_" +
                                                std::to_string(++count));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return (dir / "").string();
}

// Writes a whole file; gives its path.
inline std::string Write(const std::string &path, const std::string &bytes)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (f) {
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    return path;
}

// A whole file's bytes ("" when it cannot be read).
inline std::string Read(const std::string &path)
{
    std::string out;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    fclose(f);
    return out;
}

inline bool Exists(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (f)
        fclose(f);
    return f != 0;
}

// The texts FeMessage shows, once RecordMessage is the message sink.
inline std::vector<std::string> &Shown()
{
    static std::vector<std::string> m;
    return m;
}
inline int RecordMessage(HWND, const char *text, const char *, unsigned)
{
    Shown().push_back(text);
    return 1;
}
// Every text shown since the last call.
inline std::vector<std::string> TakeMessages()
{
    std::vector<std::string> m;
    m.swap(Shown());
    return m;
}

// A fresh working folder as the current directory for one test; the old
// one is current again, and the folder gone, when it ends.
class WorkFolder {
public:
    WorkFolder() : home_(std::filesystem::current_path()), dir_(TempDir())
    {
        std::filesystem::current_path(dir_);
    }
    ~WorkFolder()
    {
        std::error_code e;
        std::filesystem::current_path(home_, e);
        std::filesystem::remove_all(dir_, e);
    }
    const std::filesystem::path &path() const { return dir_; }

private:
    std::filesystem::path home_, dir_;
};

// A program's screen table with its definitions and defaults loaded, and
// its values read and written by screen, field, instance and row.
class Store : public ::testing::Test {
protected:
    void TearDown() override
    {
        FreeAllStorage();
        folder_.reset();
    }

    // Makes a fresh working folder the current directory until the test ends.
    void InWorkFolder() { folder_.reset(new WorkFolder()); }

    // Reads the definitions `ini` (which must define `screens` screens) and
    // the defaults `defaults`; both are whole.
    static void LoadScreens(const std::string &ini, int screens, const std::string &defaults)
    {
        snprintf(inifilename, sizeof inifilename, "%s", ini.c_str());
        int damaged = FeDamagedFiles();
        initarraydef(0);
        ASSERT_EQ(numofscreens, screens);
        ASSERT_EQ(Readfile(defaults.c_str()), 0);
        ASSERT_EQ(damaged, FeDamagedFiles()) << "the shipped definitions and defaults are whole";
        screen = 0;
    }
    // resources/<prog>/<prog><ext>: the shipped .INI and .DF.
    static std::string Shipped(const std::string &prog, const char *ext)
    {
        return TreePath("resources/" + prog + "/" + prog + ext);
    }
    static void ShowAllScreens()
    {
        for (int s = 1; s <= numofscreens; s++)
            SI[s].display = 1;
    }

    static std::string Get(int s, int c, int inst = 1) { return FieldText(s, c, inst); }
    static std::string Row(int s, int c, int r) { return CellText(s, c, 1, r); }
    static std::string Row(int s, int c, int inst, int r) { return CellText(s, c, inst, r); }
    static void Put(int s, int c, const std::string &v) { PutField(s, c, 1, v); }
    static void Put(int s, int c, int inst, const std::string &v) { PutField(s, c, inst, v); }
    static void PutRow(int s, int c, int r, const std::string &v) { PutCell(s, c, 1, r, v); }
    static void PutRow(int s, int c, int inst, int r, const std::string &v) { PutCell(s, c, inst, r, v); }
    static bool Grayed(int s, int c) { return SI[s].CI[c].grayed != 0; }
    // The choice list of field c of screen s.
    static std::vector<std::string> Choices(int s, int c)
    {
        std::vector<std::string> v;
        char b[256];
        for (int i = 0; getfromlist(SI[s].CI[c].combolist, i, b) == 0; i++)
            v.push_back(b);
        return v;
    }

    // Expected values: field c of screen s (row 0) or its cell of row r,
    // instance 1; a failure names the place.
    struct Value {
        int s, c, r;
        const char *want;
    };
    static void ExpectValues(std::initializer_list<Value> values)
    {
        for (const Value &v : values)
            EXPECT_EQ(v.want, v.r ? Row(v.s, v.c, v.r) : Get(v.s, v.c))
                << "(" << v.s << "," << v.c << ")" << (v.r ? " row " + std::to_string(v.r) : "");
    }

    // Screens shown and hidden ("case n" names a failure).
    static void ExpectDisplays(const std::vector<int> &shown, const std::vector<int> &hidden, int n)
    {
        for (int s : shown)
            EXPECT_EQ(SI[s].display, 1) << "case " << n << " screen " << s;
        for (int s : hidden)
            EXPECT_EQ(SI[s].display, 0) << "case " << n << " screen " << s;
    }

    // The graying pass after a load: the rule of every field of every
    // displayed screen that is not grayed, with its stored value.
    static void GrayAll(void (*gray)(int s, int c, const std::string &v))
    {
        for (int s = 1; s <= numofscreens; s++) {
            if (SI[s].display != 1)
                continue;
            for (int c = 1; c <= SI[s].ncontrols; c++)
                if (!SI[s].CI[c].grayed)
                    gray(s, c, Get(s, c));
        }
    }

private:
    std::unique_ptr<WorkFolder> folder_;
};

}  // namespace fx

#endif
