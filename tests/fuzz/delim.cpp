// Fuzzing the grid's exchange texts: any bytes as clipboard text (with or
// without a NUL) or as a tab- or comma-delimited file must be taken apart
// within bounds, into the range's fields and rows only, and stored in the
// grid's values as Paste and Import store them.  What the grid then exports
// as a comma-delimited file imports back to the very same values.
#include "delim.h"
#include "fuzzdefs.h"
#include "file.h"
#include "globals.h"
#include "init.h"
#include "message.h"
#include "storage.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// A grid of 12 rows: a number, a text, a choice and a longer text.
const char kDefs[] = "1 0 0 4 12 0 1 Channels\n"
                     "1 1 1 2 6 1 999 Number\n"
                     "1 2 1 0 8 0 0 Name\n"
                     "1 3 3 0 5 0 0 Shape\n"
                     "1 4 1 0 40 0 0 Note\n";
const int kScreen = 1, kFirstRow = 4, kLastRow = 9;

int Quiet(HWND, const char *, const char *, unsigned) { return 1; }

void LoadDefinitions()
{
    LoadDefinitionsOnce(kDefs, sizeof kDefs - 1,
                        [] { return SI[kScreen].ncontrols == 4 && SI[kScreen].maxrows == 12; });
}

// The grid's values of the range's rows, in field order.
std::vector<std::string> Values(const std::vector<XField> &fields)
{
    std::vector<std::string> v;
    char buf[MAXVALUE + 1];
    for (int r = kFirstRow; r <= kLastRow; r++)
        for (const XField &f : fields) {
            GetArrayField(kScreen, f.field, 1, r, buf);
            if (strlen(buf) > (size_t)SI[kScreen].CI[f.field].length)
                __builtin_trap();
            v.push_back(buf);
        }
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SetFeMessageSink(Quiet);
    bmemfiles(true);
    LoadDefinitions();

    // Fields 2 to 4, as a range of the grid gives them.
    std::vector<XField> fields;
    for (int c = 2; c <= 4; c++)
        fields.push_back({c, SI[kScreen].CI[c].fieldtype});
    CellWriter put = [](int f, int r, const std::string &t) {
        if ((f != 2 && f != 3 && f != 4) || r < kFirstRow || r > kLastRow || t.size() > size_t(DELIM_MAXLINE))
            __builtin_trap();
        std::string buf = t;
        SetArrayField(kScreen, f, 1, r, &buf[0]);
    };
    CellReader get = [](int f, int r) {
        char buf[MAXVALUE + 1];
        GetArrayField(kScreen, f, 1, r, buf);
        return std::string(buf);
    };

    // The clipboard block exactly as large as the bytes: no NUL guaranteed.
    std::string block((const char *)data, size);
    clipparse(block.data(), block.size(), fields, kFirstRow, kLastRow, put);
    for (int type : {DELIM_TAB, DELIM_COMMA})
        delimparse(type, block, fields, kFirstRow, kLastRow, put);

    // Export and import again: the same values.
    std::vector<std::string> before = Values(fields);
    std::string file = delimformat(DELIM_COMMA, fields, kFirstRow, kLastRow, get);
    LoadDefinitions();
    delimparse(DELIM_COMMA, file, fields, kFirstRow, kLastRow, put);
    if (Values(fields) != before)
        __builtin_trap();

    FreeDataStorage();
    bmemfiles(false);
    return 0;
}
