// Fuzzing the pipe-file reader and the merge of two user-supplied shapes on
// memory: the bytes up to the first byte 0 are the first file, the rest the
// second.  Every line comes out without a line feed, and a merge holds the
// seven joined lines and then every other line of both files once, each
// file's lines in their order.
#include "pipefile.h"

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// Whether `part` is `whole` with none of its lines taken out of order.
bool InOrder(const std::vector<std::string> &whole, const std::vector<std::string> &part)
{
    size_t i = 0;
    for (const std::string &l : whole)
        if (i < part.size() && part[i] == l)
            i++;
    return i == part.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = (const char *)data;
    const char *zero = (const char *)memchr(bytes, 0, size);
    size_t cut = zero ? (size_t)(zero - bytes) : size;
    std::vector<std::string> first = PipeLines(FlomaSplit(bytes, cut));
    std::vector<std::string> second = zero ? PipeLines(FlomaSplit(zero + 1, size - cut - 1)) : first;
    for (const std::vector<std::string> *f : {&first, &second})
        for (const std::string &l : *f)
            if (l.find('\n') != std::string::npos)
                __builtin_trap();

    std::vector<std::string> merged;
    bool whole = PipeMergeShapes(first, second, &merged);
    if (whole != (first.size() >= PIPE_SHAPE_HEAD && second.size() >= PIPE_SHAPE_HEAD))
        __builtin_trap();
    if (whole) {
        if (merged.size() != first.size() + second.size() - PIPE_SHAPE_HEAD)
            __builtin_trap();
        // Each joined line begins with the first file's line; after them come
        // the 8 runs and the rests, each file's own lines in their order.
        for (size_t k = 0; k < PIPE_SHAPE_HEAD; k++) {
            std::string head = first[k].substr(0, first[k].find_last_not_of(' ') + 1);
            if (merged[k].compare(0, head.size(), head) != 0)
                __builtin_trap();
        }
        std::vector<std::string> rest(merged.begin() + PIPE_SHAPE_HEAD, merged.end());
        std::vector<std::string> a(first.begin() + PIPE_SHAPE_HEAD, first.end());
        std::vector<std::string> b(second.begin() + PIPE_SHAPE_HEAD, second.end());
        if (!InOrder(rest, a) || !InOrder(rest, b))
            __builtin_trap();
    } else if (!merged.empty()) {
        __builtin_trap();
    }

    // The same bytes as a file name.
    std::string name(bytes, cut);
    PipeKindOf(name.c_str());
    return 0;
}
