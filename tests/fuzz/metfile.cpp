// Fuzzing the met data readers: any bytes as a met file or as a companion
// must be read within bounds, and every count read from them must be bounded
// by the file before anything is allocated from it.
#include "editarules.h"
#include "metfile.h"

#include <stdint.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::string path = "/tmp/fuzz_met_" + std::to_string(getpid()) + ".MET";
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    fwrite(data, 1, size, f);
    fclose(f);

    for (int s = 1; s <= 6; s++) {
        MetScreen sc;
        if (ReadMetScreen(path, s, 12, &sc)) {
            if (sc.ncntl < 0 || sc.ncntl > 58 || sc.nrow < 0 || sc.nrow > 32767)
                __builtin_trap();
            for (int c = 0; c <= sc.ncntl + 1; c++)
                if (sc.value(c, 1).size() > 12)
                    __builtin_trap();
        }
    }
    std::vector<std::string> st;
    ReadMetStations(path, &st);
    double b, e;
    EditaMetPeriod(path, &b, &e);
    ReadMetFlags(path);

    MetMt1 m1;
    ReadMt1(path, &m1);
    MetMt3 m3;
    ReadMt3(path, &m3);
    if (m3.values.size() > size / 4)
        __builtin_trap();
    MetMt4 m4;
    ReadMt4(path, &m4);

    std::string text((const char *)data, size);
    datetojul(text.c_str());
    EditaStartDateValid(text.c_str());
    EditaEndDateValid(text.c_str());
    return 0;
}
