// Fuzzing the grid's exchange texts: any bytes as clipboard text (with or
// without a NUL) or as a tab- or comma-delimited file must be taken apart
// within bounds, into the range's fields and rows only.
#include "delim.h"

#include <stdint.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<XField> fields = {{2, 0}, {3, 1}, {5, 2}};
    auto put = [](int f, int r, const std::string &t) {
        if ((f != 2 && f != 3 && f != 5) || r < 4 || r > 9 || t.size() > size_t(DELIM_MAXLINE))
            __builtin_trap();
    };
    // The clipboard block exactly as large as the bytes: no NUL guaranteed.
    std::string block((const char *)data, size);
    clipparse(block.data(), block.size(), fields, 4, 9, put);
    for (int type : {DELIM_TAB, DELIM_COMMA})
        delimparse(type, block, fields, 4, 9, put);
    return 0;
}
