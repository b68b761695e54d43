// The EDITA screen table with its defaults loaded, for the rule tests.
#ifndef EDITA_FIXTURE_H
#define EDITA_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "editarules.h"
#include "globals.h"
#include "init.h"
#include "message.h"
#include "ronescr.h"
#include "storage.h"

// A path under tests/data as this build's file functions take it.
inline std::string DataPath(const std::string &rel)
{
#ifdef FE_WINE
    return std::string("Z:") + FE_TESTDATA + "/" + rel;
#else
    return std::string(FE_TESTDATA) + "/" + rel;
#endif
}

inline std::string MetPath(const char *name) { return DataPath(std::string("edita/") + name); }

class EditaStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string ini = DataPath("../../resources/EDITA/EDITA.INI");
        snprintf(inifilename, sizeof inifilename, "%s", ini.c_str());
        int damaged = FeDamagedFiles();
        initarraydef(0);
        ASSERT_EQ(numofscreens, 23);
        ASSERT_EQ(Readfile(DataPath("../../resources/EDITA/EDITA.DF").c_str()), 0);
        ASSERT_EQ(damaged, FeDamagedFiles()) << "the shipped definitions and defaults are whole";
        for (int s = 1; s <= numofscreens; s++)
            SI[s].display = 1;
        screen = 0;
    }
    void TearDown() override { FreeAllStorage(); }

    static std::string Get(int s, int c, int inst = 1) { return FieldText(s, c, inst); }
    static std::string Row(int s, int c, int r) { return CellText(s, c, 1, r); }
    static void Put(int s, int c, const std::string &v) { PutField(s, c, 1, v); }
    static void PutRow(int s, int c, int r, const std::string &v) { PutCell(s, c, 1, r, v); }
    static void Gray(int s, int c, const std::string &v)
    {
        EditaGrayRules(0, s, c, 1, v.c_str(), RuleStoreOps);
    }
    static bool Grayed(int s, int c) { return SI[s].CI[c].grayed != 0; }
};

#endif
