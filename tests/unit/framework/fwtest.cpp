// Helpers of the framework tests, and the message sink that records texts.
#include "fwtest.h"

#include "globals.h"
#include "init.h"
#include "message.h"
#include "storage.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <process.h>
#define fw_getpid _getpid
#else
#include <unistd.h>
#define fw_getpid getpid
#endif

#include <filesystem>

namespace {
std::vector<std::string> messages;
int dircount = 0;
}  // namespace

// Keeps only the text and returns 1 without showing anything, so a test never waits on a message.
int Record(HWND, const char *text, const char *, unsigned)
{
    messages.push_back(text);
    return 1;
}
// Registers the sink during static initialization, before main; messages is defined above it in
// the same file and so is already constructed.
const bool recording = (SetFeMessageSink(Record), true);

namespace fw {

std::string TempDir()
{
    namespace fs = std::filesystem;
    // The process id separates parallel runs and the counter separates calls: the second call in
    // process 812 gives fe_fw_812_2.
    fs::path dir = fs::temp_directory_path() /
                   ("fe_fw_" + std::to_string((long)fw_getpid()) + "_" + std::to_string(++dircount));
    // Process ids get reused, so a folder left by an earlier run may still be there.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string s = dir.string();
#ifdef _WIN32
    return s + "\\";
#else
    return s + "/";
#endif
}

std::string ReadBytes(const std::string &path)
{
    // Binary mode keeps carriage returns and 0x1A as they are on Windows.
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return std::string();
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    fclose(f);
    return out;
}

void WriteBytes(const std::string &path, const std::string &bytes)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

bool Exists(const std::string &path)
{
    // A file that exists but can't be opened for reading counts as absent.
    FILE *f = fopen(path.c_str(), "rb");
    if (f)
        fclose(f);
    return f != 0;
}

std::string Data(const std::string &name)
{
#ifdef FE_WINE
    // Wine maps Z: to the host's root folder.
    std::string p = std::string("Z:") + FE_TESTDATA + "/framework/" + name;
    for (char &c : p)
        if (c == '/')
            c = '\\';
    return p;
#else
    return std::string(FE_TESTDATA) + "/framework/" + name;
#endif
}

std::vector<std::string> TakeMessages()
{
    std::vector<std::string> m;
    // The swap also empties the record for the next call.
    m.swap(messages);
    return m;
}

void SetEnv(const char *name, const char *value)
{
#ifdef _WIN32
    // On Windows an empty value removes the variable.
    _putenv_s(name, value ? value : "");
#else
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

void LoadDefinitions(const std::string &ini)
{
    ResetAllStorage();
    std::string dir = TempDir();
    std::string path = dir + "DEFS.INI";
    WriteBytes(path, ini);
    // initarraydef takes the file from inifilename, which keeps this path afterwards.
    snprintf(inifilename, sizeof inifilename, "%s", path.c_str());
    initarraydef(0);
}

}  // namespace fw
