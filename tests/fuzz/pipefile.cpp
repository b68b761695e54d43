// Fuzzing the pipe-file reader on memory: every piece holds at most 80
// characters and no line feed, and the pieces of each line joined give the
// line back (the text as read: carriage returns before line feeds dropped,
// up to the first 0x1A).
#include "pipefile.h"

#include <stdint.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = (const char *)data;
    FlomaText text = FlomaSplit(bytes, size);
    std::vector<PipePiece> pieces = PipePieces(text);
    std::string joined, expect;
    for (const PipePiece &p : pieces) {
        if (p.text.size() > PIPE_PIECE || p.text.find('\n') != std::string::npos)
            __builtin_trap();
        joined += p.text + (p.end ? "\n" : "");
    }
    for (const std::string &l : text.lines)
        expect += l + "\n";
    expect += text.last;
    if (joined != expect)
        __builtin_trap();

    // The same bytes as a file name.
    std::string name(bytes, size);
    PipeKindOf(name.c_str());
    return 0;
}
