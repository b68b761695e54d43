// The EDITD screen table with its defaults loaded, in a fresh folder of its
// own that holds a copy of EDITD.DF (new passes of a group are taken from it),
// for the rule, check and deck tests.
#ifndef EDITD_FIXTURE_H
#define EDITD_FIXTURE_H

#include "storefixture.h"

#include "../tools/editdcase.h"
#include "editdrules.h"

// A path under tests/data, with Windows separators under Wine.
inline std::string DataPath(const std::string &rel) { return fx::WinPath(fx::DataPath(rel)); }

class EditdStore : public fx::Store {
protected:
    void SetUp() override
    {
        InWorkFolder();
        fx::Write(EDITD_DEFAULTS, fx::Read(DataPath("../../resources/EDITD/EDITD.DF")));
        LoadScreens(DataPath("../../resources/EDITD/EDITD.INI"), 23, EDITD_DEFAULTS);
        EditdFixedLists();
        snprintf(inputfilename, sizeof inputfilename, "%s", "EDITD001.inp");
    }

    // Applies tests/data/editd/<name>.txt to the store.
    static void Case(const std::string &name)
    {
        std::string error;
        ASSERT_TRUE(EditdApplyCase(fx::Read(DataPath("editd/" + name + ".txt")), &error)) << name << ": " << error;
    }
    // Copies tests/data/editd/<name> into the folder.
    static void Copy(const std::string &name, const std::string &as = "")
    {
        fx::Write(as.empty() ? name : as, fx::Read(DataPath("editd/" + name)));
    }
    // A field changed with no screen open: its rules, then the store.
    static void Type(int s, int c, int inst, const std::string &v)
    {
        EditdGrayRules(0, s, c, inst, v.c_str(), RuleStoreOps);
        Put(s, c, inst, v);
    }
};

#endif
