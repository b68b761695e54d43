// Fuzzing what PLOTA and CALBA take from outside texts, on memory: the
// description of a selection file (shown in the graph selection dialog and
// the open dialog), the interface base name of a command line, a list entry's
// file name, and the names made from an interface file's name.
#include "plotrules.h"

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = (const char *)data;
    std::string desc = PlotDescription(bytes, size);
    // At most the 70 characters after the header of a 79-character line, of
    // that line only.
    if (desc.size() > 70 || desc.size() > size || desc.find('\n') != std::string::npos ||
        desc.find('\0') != std::string::npos)
        __builtin_trap();
    if (!desc.empty() && memcmp(bytes + 9, desc.data(), desc.size()) != 0)
        __builtin_trap();

    // The same bytes as a text.
    std::string text(bytes, strnlen(bytes, size));
    std::string base = PlotCommandLineBase(text.c_str());
    if (base.size() > text.size() || base.find(' ') != std::string::npos)
        __builtin_trap();
    std::string cmd = PlotSiblingCommand(3010, text.c_str());
    if (cmd.compare(0, 6, "CALBA ") != 0 || cmd.size() > text.size() + 7)
        __builtin_trap();
    std::string inp = PlotLandUseInput(text);
    if (inp.size() < 4 || inp.compare(inp.size() - 4, 4, ".inp") != 0 || inp.size() > text.size() + 4)
        __builtin_trap();
    PlotIsInterfaceName(text.c_str(), 255);

    std::vector<char> entry(text.begin(), text.end());
    entry.push_back(0);
    GetName(entry.data());
    if (strchr(entry.data(), '\t'))
        __builtin_trap();
    return 0;
}
