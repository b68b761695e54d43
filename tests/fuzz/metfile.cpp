// Fuzzing the met data readers: any bytes as a met file or as a companion
// must be read within bounds, and every count read from them must be bounded
// by the bytes the file holds before anything is allocated from it.  The
// bytes are read from memory, as a memory file of the file layer.
#include "editarules.h"
#include "file.h"
#include "metfile.h"

#include <stdint.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = "FUZZ.MET";
    bmemfiles(true);
    bmemput(path.c_str(), data, size);

    for (int s = 1; s <= 6; s++) {
        MetScreen sc;
        if (ReadMetScreen(path, s, 12, &sc)) {
            if (sc.ncntl < 0 || sc.ncntl > 58 || sc.nrow < 0 || sc.nrow > 32767 || (size_t)sc.nrow > size + 1)
                __builtin_trap();
            for (int c = 0; c <= sc.ncntl + 1; c++)
                if (sc.value(c, 1).size() > 12)
                    __builtin_trap();
        }
    }
    std::vector<std::string> st;
    ReadMetStations(path, &st);
    if (st.size() > size + 1)
        __builtin_trap();
    double b, e;
    EditaMetPeriod(path, &b, &e);
    ReadMetFlags(path);

    // The gage count card B1 takes: 0 to 32767 exactly when the .MT1 reads
    // whole, else none.
    MetMt1 m1;
    MetStatus st1 = ReadMt1(path, &m1);
    if ((st1 == MET_OK) != (m1.gages() >= 0) || m1.gages() > MET_MAXGAGES)
        __builtin_trap();
    MetMt3 m3;
    ReadMt3(path, &m3);
    if (m3.values.size() > size / 4)
        __builtin_trap();
    MetMt4 m4;
    ReadMt4(path, &m4);

    std::string text((const char *)data, size);
    datetojul(text.c_str());
    StartDateValid(text.c_str());
    EndDateValid(text.c_str());
    bmemfiles(false);
    return 0;
}
