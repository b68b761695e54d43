// The EDITB screen table with its defaults loaded and a working folder of
// its own as the current directory, for the rule and check tests.
#ifndef EDITB_FIXTURE_H
#define EDITB_FIXTURE_H

#include "storefixture.h"

#include "../interface/ifixture.h"
#include "editbrules.h"
#include "eltypes.h"

using fx::TreePath;

class EditbStore : public fx::Store {
protected:
    void SetUp() override
    {
        LoadScreens(Shipped("EDITB", ".INI"), 17, Shipped("EDITB", ".DF"));
        ShowAllScreens();
        EditbFixedLists();
        InWorkFolder();
    }
    void TearDown() override
    {
        fx::Store::TearDown();
        nshape = 0;
        shape[1].clear();
        shape[2].clear();
    }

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
    // A file of the working folder.
    static void File(const std::string &name, const std::string &bytes) { fx::Write(name, bytes); }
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
};

#endif
