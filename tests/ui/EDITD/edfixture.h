// What the EDITD window tests share: the sample and test files copied into
// the working folder, saved inputs made from the descriptions of
// tests/data/editd, the file dialogs answered as a user types a name.
#ifndef EDFIXTURE_H
#define EDFIXTURE_H

#include "screenops.h"
#include "uitest.h"

#include "../../tools/editdcase.h"
#include "globals.h"
#include "ronescr.h"
#include "storage.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <windows.h>

#include <string>
#include <vector>

namespace ed {

inline std::string Win(std::string p)
{
    for (char &c : p)
        if (c == '/')
            c = '\\';
    return p;
}

inline std::string Data(const std::string &name) { return ui::TestDataPath("editd/" + name); }

// The sample folder's files and the hydrograph program's test set.
inline bool CopyInletFiles()
{
    std::string sample = Win(std::string("Z:") + FE_TESTDATA + "/../../resources/EDITD/sample/");
    for (const char *f : {"EDITA001.INT", "EDITA001.INP", "HARBOR.INP"})
        if (!CopyFileA((sample + f).c_str(), (ui::WorkDir() + "\\" + f).c_str(), FALSE))
            return false;
    for (const char *f : {"FLOW.hp", "FLOW.HP4"})
        if (!CopyFileA(Data(f).c_str(), (ui::WorkDir() + "\\" + f).c_str(), FALSE))
            return false;
    return true;
}

// <name>.inp in the working folder: EDITD.DF with tests/data/editd/<name>.txt
// applied, written with the program's own writer (the program must have
// started: the store is its own).
inline void MakeInput(const std::string &name)
{
    ASSERT_EQ(Readfile("EDITD.DF"), 0);
    std::string error;
    ASSERT_TRUE(EditdApplyCase(ui::ReadFile(Data(name + ".txt")), &error)) << name << ": " << error;
    ASSERT_EQ(Savefile((name + ".inp").c_str()), 0);
}

}  // namespace ed

#endif
