// Helpers of the interface-file and hydrograph-program reader tests: files
// written from an interface-file description, and a count of the files the
// process holds open.
#ifndef IFIXTURE_H
#define IFIXTURE_H

#include "storefixture.h"

#include "../tools/intdesc.h"

namespace ifx {

// The bytes of a description; the test fails on a wrong description.
inline std::string Int(const std::string &description)
{
    std::string error;
    std::string b = IntBytesOf(description, &error);
    EXPECT_EQ(error, "") << description;
    return b;
}

// Open files of the process (natively); -1 where it cannot be told.
inline int OpenFiles()
{
#ifdef _WIN32
    return -1;
#else
    int n = 0;
    for (auto &e : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)e;
        n++;
    }
    return n;
#endif
}

// True when nothing holds the file open: no more descriptors than before,
// and (on Windows, where an open file cannot be deleted) it can be removed.
inline bool Closed(const std::string &path, int before)
{
    if (before >= 0 && OpenFiles() != before)
        return false;
#ifdef _WIN32
    return remove(path.c_str()) == 0;
#else
    (void)path;
    return true;
#endif
}

}  // namespace ifx

#endif
