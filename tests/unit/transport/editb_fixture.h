// The EDITB screen table with its defaults loaded and a working folder of
// its own as the current directory, for the rule and check tests.
#ifndef EDITB_FIXTURE_H
#define EDITB_FIXTURE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../interface/ifixture.h"
#include "editbrules.h"
#include "eltypes.h"
#include "globals.h"
#include "init.h"
#include "message.h"
#include "ronescr.h"
#include "storage.h"

// A path under the source tree as this build's file functions take it.
inline std::string SourcePath(const std::string &rel)
{
#ifdef FE_WINE
    return std::string("Z:") + FE_TESTDATA + "/../../" + rel;
#else
    return std::string(FE_TESTDATA) + "/../../" + rel;
#endif
}

class EditbStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string ini = SourcePath("resources/EDITB/EDITB.INI");
        snprintf(inifilename, sizeof inifilename, "%s", ini.c_str());
        int damaged = FeDamagedFiles();
        initarraydef(0);
        ASSERT_EQ(numofscreens, 17);
        ASSERT_EQ(Readfile(SourcePath("resources/EDITB/EDITB.DF").c_str()), 0);
        ASSERT_EQ(damaged, FeDamagedFiles()) << "the shipped definitions and defaults are whole";
        for (int s = 1; s <= numofscreens; s++)
            SI[s].display = 1;
        screen = 0;
        EditbFixedLists();
        home_ = std::filesystem::current_path();
        std::filesystem::current_path(ifx::TempDir());
    }
    void TearDown() override
    {
        std::filesystem::current_path(home_);
        FreeAllStorage();
        nshape = 0;
        shape[1].clear();
        shape[2].clear();
    }

    static std::string Get(int s, int c) { return FieldText(s, c); }
    static std::string Row(int s, int c, int r) { return CellText(s, c, 1, r); }
    static void Put(int s, int c, const std::string &v) { PutField(s, c, 1, v); }
    static void PutRow(int s, int c, int r, const std::string &v) { PutCell(s, c, 1, r, v); }
    // One element row: number, TYPE (other columns as they are).
    static void Element(int r, const std::string &number, const std::string &type)
    {
        PutRow(3, 1, r, number);
        PutRow(3, 5, r, type);
    }
    static void Gray(int s, int c, const std::string &v)
    {
        EditbGrayRules(0, s, c, 1, v.c_str(), RuleStoreOps);
    }
    static bool Grayed(int s, int c) { return SI[s].CI[c].grayed != 0; }
    static std::vector<std::string> Choices(int s, int c)
    {
        std::vector<std::string> v;
        char b[256];
        for (int i = 0; getfromlist(SI[s].CI[c].combolist, i, b) == 0; i++)
            v.push_back(b);
        return v;
    }
    // A file of the working folder.
    static void File(const std::string &name, const std::string &bytes) { ifx::Write(name, bytes); }
    // An interface file from a description (tests/tools/intdesc.h).
    static void IntFile(const std::string &name, const std::string &description)
    {
        File(name, ifx::Int(description));
    }
    // A FLOMA file set: the saved input with its unit lines, inlets (screen
    // 2) and hydrograph times (screen 4), and the three companions.
    static void Floma(const std::string &base, const std::string &hp2, bool us = true,
                      const std::vector<std::string> &inlets = {"10"},
                      const std::vector<std::string> &times = {"0", "1"})
    {
        std::string hp = "1 4 1 x\r\n2\r\n" + std::string(us ? "T" : "F") + "\r\n" + (us ? "F" : "T") + "\r\n";
        hp += "2 1 1 " + std::to_string(inlets.size()) + " ";
        for (const std::string &i : inlets)
            hp += i + "\r\n";
        hp += "3 1 1 1 \r\n4 1 1 " + std::to_string(times.size()) + " ";
        for (const std::string &t : times)
            hp += t + "\r\n";
        hp += "5 1 1 1 \r\n\x1a";
        File(base + ".hp", hp);
        File(base + ".HP1", "1\r\nI1 10\r\n");
        File(base + ".HP2", hp2);
        File(base + ".HP3", "R1 0 1\r\n");
    }

private:
    std::filesystem::path home_;
};

#endif
