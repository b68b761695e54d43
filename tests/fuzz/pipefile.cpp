// Fuzzing the pipe-file reader on memory: every piece holds at most 80
// characters, only the line ends that follow the pieces are taken from the
// text, and the pieces joined give back the bytes up to the first 0x1A.
#include "pipefile.h"

#include <stdint.h>
#include <string.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = (const char *)data;
    std::vector<PipePiece> pieces = PipeSplit(text, size);
    std::string joined;
    for (const PipePiece &p : pieces) {
        if (p.text.size() > PIPE_PIECE)
            __builtin_trap();
        if (!p.end.empty() && p.end != "\n" && p.end != "\r\n")
            __builtin_trap();
        if (p.text.find('\n') != std::string::npos)
            __builtin_trap();
        joined += p.text + p.end;
    }
    const void *eof = memchr(text, 0x1a, size);
    size_t upto = eof ? (size_t)((const char *)eof - text) : size;
    if (joined != std::string(text, upto))
        __builtin_trap();

    // The same bytes as a file name.
    std::string name(text, size);
    PipeKindOf(name.c_str());
    return 0;
}
