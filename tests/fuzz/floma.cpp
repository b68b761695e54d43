// Fuzzing the hydrograph program's text companions on memory: the pollutant
// list (.HP2), the integer and card line of .HP1 (and .HP4), the lines of
// .HP3.  The tables must stay within 11 entries of 8-character words.
#include "rdfloma.h"

#include <stdint.h>
#include <string.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FlomaText t = FlomaSplit((const char *)data, size);
    size_t total = t.last.size();
    for (const std::string &l : t.lines)
        total += l.size() + 1;
    if (total > size)
        __builtin_trap();

    char pollut[FLOMA_MAX_POLLUTANTS][9], cunit[FLOMA_MAX_POLLUTANTS][9], typeunit[FLOMA_MAX_POLLUTANTS][9];
    int npollut = -1;
    FlomaParseList(t, &npollut, pollut, cunit, typeunit);
    if (npollut < 0 || npollut > FLOMA_MAX_POLLUTANTS)
        __builtin_trap();
    for (int k = 0; k < FLOMA_MAX_POLLUTANTS; k++)
        if (strlen(pollut[k]) > FLOMA_WORD || strlen(cunit[k]) > FLOMA_WORD || strlen(typeunit[k]) > FLOMA_WORD)
            __builtin_trap();

    FlomaHp1 hp1 = FlomaParseHp1(t);
    if (hp1.card.size() > size)
        __builtin_trap();
    std::string line;
    for (int n = 0; n <= 4; n++)
        FlomaLine(t, n, &line);
    return 0;
}
