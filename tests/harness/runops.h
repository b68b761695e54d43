// What the run tests of the three editors share: each saved input of a set,
// run in the batch run and through File Open and Run, writes its hand-worked
// deck, the run template naming it, and starts the engine with the template.
#ifndef RUNOPS_H
#define RUNOPS_H

#include "screenops.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

// The deck expected of input <name>.inp.
typedef std::function<std::string(const std::string &name)> DeckOf;

// The files a run leaves, removed: the stand-ins' record, the run template,
// the batch run's log and the decks <name><ext> of `names`.
inline void RemoveRunFiles(const std::vector<std::string> &names, const std::string &ext)
{
    for (const char *f : {"standins.log", "qexec.TEM", "errlog.log"})
        DeleteFileA(f);
    for (const std::string &n : names)
        DeleteFileA((n + ext).c_str());
}

// Deck <name><ext> as `deck`, the template naming it and the engine started.
inline void ExpectRunOf(const std::string &name, const std::string &ext, const std::string &deck)
{
    EXPECT_EQ(deck, ReadFile(name + ext));
    EXPECT_EQ(name + "\r\n", ReadFile("qexec.TEM"));
    EXPECT_EQ("qexec|\nqexec.TEM|" + name + "\n", StandinLog("qexec.TEM|"));
}

// "<program> /r<name>.inp" of every input: exit code 0, nothing logged.
inline void ExpectBatchRuns(const char *program, const std::vector<std::string> &names, const std::string &ext,
                            const DeckOf &deck)
{
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        DeleteFileA("standins.log");
        ASSERT_EQ(0, RunProgram(program, "/r" + name + ".inp"));
        EXPECT_EQ("", ReadFile("errlog.log"));
        ExpectRunOf(name, ext, deck(name));
    }
}

// File Open of every input, then Run: no box.
inline void ExpectOpenAndRuns(const std::vector<std::string> &names, const std::string &ext, const DeckOf &deck)
{
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        DeleteFileA("standins.log");
        OpenThroughDialog(name + ".inp");
        ASSERT_EQ(name + ".inp", std::string(inputfilename));
        Command(IDM_RUN);
        EXPECT_EQ("", BoxTexts(TakeBoxes()));
        ExpectRunOf(name, ext, deck(name));
    }
}

}  // namespace ui

#endif
