// Fuzzing the runoff interface file readers on memory: the header at every
// depth, the editors' readers, the time span and the step reader of every
// location and of one, with the look-ahead.  Nothing may be read or stored
// beyond the data or the callers' tables, and no count may be trusted.
#include "rdrunoff.h"

#include <stdint.h>
#include <string.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IntSource src;
    src.Attach(data, size);

    IntHeader h;
    for (IntUpTo upto : {INT_UPTO_IDS, INT_UPTO_NAMES, INT_UPTO_QCONV}) {
        if (IntReadHeader(src, &h, upto, INT_EDITOR_POLLUTANTS) == 1 &&
            (h.ids.size() + h.names.size() > INT_MAX_LOCATIONS || h.pname.size() > INT_EDITOR_POLLUTANTS))
            __builtin_trap();
    }

    char pname[INT_EDITOR_POLLUTANTS][9];
    int nump = -1;
    if (rdrunoff(src, &nump, pname, INT_EDITOR_POLLUTANTS) == 0 && nump > INT_EDITOR_POLLUTANTS)
        __builtin_trap();
    long inlet[INT_MAX_LOCATIONS];
    int ninlet = -1;
    getinlet(src, &ninlet, inlet, INT_MAX_LOCATIONS);
    if (ninlet < 0 || ninlet > INT_MAX_LOCATIONS)
        __builtin_trap();
    getunit(src);
    long d0, d1;
    float t0, t1;
    getrtime(src, &d0, &t0, &d1, &t1);
    // The program-wide values are read by count: never more than the tables.
    if ((intinfo.metric != 0 && intinfo.metric != 1) || intinfo.nqual > INT_MAX_POLLUTANTS)
        __builtin_trap();

    IntStepReader r;
    if (r.OpenMemory(data, size) != 1)
        return 0;
    const IntHeader &rh = r.Header();
    int last = rh.locats - 1;
    int k = 1;
    float delta, flow, sum = 0;
    for (long s = 0; k == 1; s++) {
        switch (s % 3) {
        case 0:
            k = r.Next();
            for (int i = 0; k == 1 && i < rh.locats; i++)
                sum += r.Flow(i) + r.Load(i, rh.nq() - 1);
            break;
        case 1:
            r.Peek(last, &delta, &flow);
            k = r.Next(last);
            sum += r.Flow() + r.Load(rh.nq());
            break;
        default:
            k = r.Next(s % (rh.locats + 1));
            if (k == INT_BEYOND)
                k = r.Next(0);
            break;
        }
        if ((uint64_t)r.steps() * 20 > size)
            __builtin_trap();
    }
    (void)sum;
    return 0;
}
