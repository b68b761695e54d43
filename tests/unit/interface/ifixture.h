// Helpers of the interface-file and hydrograph-program reader tests: a
// working folder, files written from bytes or from an interface-file
// description, and a count of the files the process holds open.
#ifndef IFIXTURE_H
#define IFIXTURE_H

#include <gtest/gtest.h>

#include <stdio.h>

#include <filesystem>
#include <string>

#ifdef _WIN32
#include <process.h>
#define ifx_getpid _getpid
#else
#include <unistd.h>
#define ifx_getpid getpid
#endif

#include "../tools/intdesc.h"

namespace ifx {

// A new empty folder under the system's temporary folder, with a separator
// at its end.
inline std::string TempDir()
{
    static int count = 0;
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("fe_int_" + std::to_string((long)ifx_getpid()) + "_" +
                                                std::to_string(++count));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return (dir / "").string();
}

inline std::string Write(const std::string &path, const std::string &bytes)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (f) {
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    return path;
}

// A whole file's bytes ("" when it cannot be read).
inline std::string Read(const std::string &path)
{
    std::string out;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    fclose(f);
    return out;
}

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
