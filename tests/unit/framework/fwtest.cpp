// Helpers of the framework tests; the texts of every message are recorded
// for fx::TakeMessages.
#include "fwtest.h"

#include <stdlib.h>

namespace {
const bool recording = (SetFeMessageSink(fx::RecordMessage), true);
}  // namespace

namespace fw {

std::string Data(const std::string &name) { return fx::WinPath(fx::DataPath("framework/" + name)); }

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
    std::string path = fx::Write(fx::TempDir() + "DEFS.INI", ini);
    snprintf(inifilename, sizeof inifilename, "%s", path.c_str());
    initarraydef(0);
}

}  // namespace fw
