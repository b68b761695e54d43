// window-free: writes a runoff interface file from a short text description
// (fixtures, sample data and benchmark files).
//
//   tool_mkint <description> <interface file> [cut bytes]
//
// <description> is a text file ("-": standard input) in the format below;
// the optional third argument cuts the file as a "cut" statement does.
// Exit code 0 when the file was written completely, else 1 with a message.
//
// Description format (see tests/tools/intdesc.h, which the unit tests share):
// one statement a line; "#" starts a comment; words are separated by blanks;
// a word in double quotes may hold blanks and the escapes \0 (zero byte),
// \\, \" and \xHH.
//
//   title1 <text>                 titles 1 to 4 (title2, title3, title4), to
//                                 the line's end, 80 characters blank-padded
//   date <idatez> <tzero>         start day number yyddd and time
//   source <word>                 20 characters (default RUNOFF)
//   locations <id> ... | a:b      numbered locations (njce 0)
//   names <name> ...              named locations (njce 1), 10 characters each
//   pollutant <name> <unit> <kind>  one line per pollutant; name and unit 8
//                                 characters blank-padded ("Erosion\0" for a
//                                 zero byte), kind the unit kind (int32)
//   qconv <real>                  flow factor: 1.0 = U.S. units (default),
//                                 anything else metric
//   triba <real>                  total tributary area
//   locats <n> | nqual <n> | njce <n>  numbers written in the header instead
//                                 of those of the lists (damaged files)
//   step <jday> <tmday> <delta> <values>  one time step: for each location its
//                                 flow and then one load per pollutant (or
//                                 1 + pollutants values used for every location)
//   repeat <n>                    the last step n more times, delta seconds
//                                 apart, days and years rolling over
//   cut <bytes>                   the file ends after this many bytes
//
// Example: two locations, two pollutants, two 5-minute steps, metric units.
//   title1 Sample storm
//   date 90121 0
//   locations 101 102
//   pollutant SS mg/l 0
//   pollutant "Erosion\0" mg/l 0
//   qconv 0.0283
//   triba 25.5
//   step 90121 0 300   1.0 10 2   2.0 20 4
//   step 90121 300 300 1.5 15 3   2.5 25 5
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "intdesc.h"

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4) {
        fprintf(stderr, "usage: tool_mkint <description|-> <interface file> [cut bytes]\n");
        return 1;
    }
    std::string text;
    FILE *in = std::string(argv[1]) == "-" ? stdin : fopen(argv[1], "rb");
    if (!in) {
        fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    char buf[8192];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, in)) > 0)
        text.append(buf, got);
    if (in != stdin)
        fclose(in);

    IntDesc desc;
    std::string error;
    if (!IntParseDesc(text, &desc, &error)) {
        fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (argc == 4) {
        char *end = nullptr;
        desc.cut = strtoll(argv[3], &end, 10);
        if (!*argv[3] || *end || desc.cut < 0) {
            fprintf(stderr, "cut: a byte count\n");
            return 1;
        }
    }
    FILE *out = fopen(argv[2], "wb");
    if (!out) {
        fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    bool ok = IntEmit(desc, [&](const std::string &b) { return fwrite(b.data(), 1, b.size(), out) == b.size(); });
    if (fclose(out) != 0)
        ok = false;
    if (!ok) {
        fprintf(stderr, "writing %s failed\n", argv[2]);
        remove(argv[2]);
        return 1;
    }
    return 0;
}
