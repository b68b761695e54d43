// The EDITA screen table with its defaults loaded, for the rule tests.
#ifndef EDITA_FIXTURE_H
#define EDITA_FIXTURE_H

#include "storefixture.h"

#include "editarules.h"

using fx::DataPath;

inline std::string MetPath(const char *name) { return DataPath(std::string("edita/") + name); }

class EditaStore : public fx::Store {
protected:
    void SetUp() override
    {
        LoadScreens(Shipped("EDITA", ".INI"), 23, Shipped("EDITA", ".DF"));
        ShowAllScreens();
    }

    static void Gray(int s, int c, const std::string &v)
    {
        EditaGrayRules(0, s, c, 1, v.c_str(), RuleStoreOps);
    }
};

#endif
