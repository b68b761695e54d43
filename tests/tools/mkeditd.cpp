// window-free: writes an EDITD saved input with the framework's own writer:
// EDITD's screen definitions, a saved input to start from (or "-" for an
// empty store) and a description of the values to put in (editdcase.h).
//
//   tool_mkeditd <EDITD.INI> <base|-> <description> <output>
//
// Run it in a folder that holds EDITD.DF when the description lets a group
// grow; EDITD.DF itself is made in an empty folder from
// tests/data/editd/editd_df.txt with the base "-".
#include <stdio.h>

#include <fstream>
#include <sstream>
#include <string>

#include "editdcase.h"
#include "globals.h"
#include "init.h"
#include "ronescr.h"
#include "storage.h"

int main(int argc, char **argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: %s <EDITD.INI> <base|-> <description> <output>\n", argv[0]);
        return 2;
    }
    snprintf(inifilename, sizeof inifilename, "%s", argv[1]);
    initarraydef(0);
    if (numofscreens != 23) {
        fprintf(stderr, "%s: expected 23 screens, found %d\n", argv[1], numofscreens);
        return 1;
    }
    if (std::string(argv[2]) != "-")
        Readfile(argv[2]);
    std::ifstream in(argv[3], std::ios::binary);
    if (!in) {
        fprintf(stderr, "cannot read %s\n", argv[3]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!EditdApplyCase(text.str(), &error)) {
        fprintf(stderr, "%s: %s\n", argv[3], error.c_str());
        return 1;
    }
    if (Savefile(argv[4]) != 0) {
        fprintf(stderr, "cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
