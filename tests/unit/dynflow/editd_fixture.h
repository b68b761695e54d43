// The EDITD screen table with its defaults loaded, in a fresh folder of its
// own that holds a copy of EDITD.DF (new passes of a group are taken from it),
// for the rule, check and deck tests.
#ifndef EDITD_FIXTURE_H
#define EDITD_FIXTURE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../tools/editdcase.h"
#include "editdrules.h"
#include "globals.h"
#include "init.h"
#include "ronescr.h"
#include "storage.h"

// A path under tests/data as this build's file functions take it.
inline std::string DataPath(const std::string &rel)
{
#ifdef FE_WINE
    std::string p = std::string("Z:") + FE_TESTDATA + "/" + rel;
    for (char &c : p)
        if (c == '/')
            c = '\\';
    return p;
#else
    return std::string(FE_TESTDATA) + "/" + rel;
#endif
}

inline std::string Slurp(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

inline void Spill(const std::string &path, const std::string &bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
}

class EditdStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_ = std::filesystem::current_path();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char &c : name)
            if (c == '/')
                c = '_';
        dir_ = std::filesystem::temp_directory_path() / ("editd_" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        Spill(EDITD_DEFAULTS, Slurp(DataPath("../../resources/EDITD/EDITD.DF")));
        std::string ini = DataPath("../../resources/EDITD/EDITD.INI");
        snprintf(inifilename, sizeof inifilename, "%s", ini.c_str());
        initarraydef(0);
        ASSERT_EQ(numofscreens, 23);
        ASSERT_EQ(Readfile(EDITD_DEFAULTS), 0);
        EditdFixedLists();
        screen = 0;
        snprintf(inputfilename, sizeof inputfilename, "%s", "EDITD001.inp");
    }
    void TearDown() override
    {
        FreeAllStorage();
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }

    // Applies tests/data/editd/<name>.txt to the store.
    static void Case(const std::string &name)
    {
        std::string error;
        ASSERT_TRUE(EditdApplyCase(Slurp(DataPath("editd/" + name + ".txt")), &error)) << name << ": " << error;
    }
    // Copies tests/data/editd/<name> into the folder.
    static void Copy(const std::string &name, const std::string &as = "")
    {
        Spill(as.empty() ? name : as, Slurp(DataPath("editd/" + name)));
    }
    static std::string Get(int s, int c, int inst = 1) { return FieldText(s, c, inst); }
    static std::string Row(int s, int c, int inst, int r) { return CellText(s, c, inst, r); }
    static void Put(int s, int c, int inst, const std::string &v) { PutField(s, c, inst, v); }
    static void PutRow(int s, int c, int inst, int r, const std::string &v) { PutCell(s, c, inst, r, v); }
    // A field changed with no screen open: its rules, then the store.
    static void Type(int s, int c, int inst, const std::string &v)
    {
        EditdGrayRules(0, s, c, inst, v.c_str(), RuleStoreOps);
        Put(s, c, inst, v);
    }
    static bool Grayed(int s, int c) { return SI[s].CI[c].grayed != 0; }

    std::filesystem::path old_, dir_;
};

#endif
