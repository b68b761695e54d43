// Fuzzing the runoff interface file readers: the header at every depth, the
// editors' readers, the time span and the step reader of every location and
// of one, with the look-ahead.  Nothing may be read or stored beyond the data
// or the callers' tables, and no count may be trusted.  Every reader runs
// twice, on the memory block and on the same bytes as a file read through a
// buffer of a few hundred bytes (so that a file's refills, seeks and reads
// beside the buffer are taken as often as a large file takes them), and the
// two must read the same.
#include "rdrunoff.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// What the readers read, value by value.
struct Record {
    std::vector<uint32_t> v;
    void Add(long long x) { v.push_back((uint32_t)x), v.push_back((uint32_t)((unsigned long long)x >> 32)); }
    void Add(long x) { Add((long long)x); }
    void Add(int x) { Add((long long)x); }
    void Add(float x)
    {
        uint32_t u;
        memcpy(&u, &x, sizeof u);
        v.push_back(u);
    }
};

void Readers(IntSource &src, Record *rec)
{
    IntHeader h;
    for (IntUpTo upto : {INT_UPTO_IDS, INT_UPTO_NAMES, INT_UPTO_QCONV}) {
        int rc = IntReadHeader(src, &h, upto, INT_EDITOR_POLLUTANTS);
        if (rc == 1 && (h.ids.size() + h.names.size() > INT_MAX_LOCATIONS || h.pname.size() > INT_EDITOR_POLLUTANTS))
            __builtin_trap();
        rec->Add(rc);
        rec->Add((long long)h.ids.size());
        for (long id : h.ids)
            rec->Add(id);
        rec->Add(h.qconv);
    }

    char pname[INT_EDITOR_POLLUTANTS][9];
    int nump = -1;
    int rc = rdrunoff(src, &nump, pname, INT_EDITOR_POLLUTANTS);
    if (rc == 0 && nump > INT_EDITOR_POLLUTANTS)
        __builtin_trap();
    rec->Add(rc);
    rec->Add(nump);
    long inlet[INT_MAX_LOCATIONS];
    int ninlet = -1;
    rec->Add(getinlet(src, &ninlet, inlet, INT_MAX_LOCATIONS));
    if (ninlet < 0 || ninlet > INT_MAX_LOCATIONS)
        __builtin_trap();
    rec->Add(ninlet);
    rec->Add(getunit(src));
    long d0 = 0, d1 = 0;
    float t0 = 0, t1 = 0;
    rec->Add(getrtime(src, &d0, &t0, &d1, &t1));
    rec->Add(d0), rec->Add(t0), rec->Add(d1), rec->Add(t1);
    // The program-wide values are read by count: never more than the tables.
    if ((intinfo.metric != 0 && intinfo.metric != 1) || intinfo.nqual > INT_MAX_POLLUTANTS)
        __builtin_trap();
    rec->Add(intinfo.nqual);
    rec->Add(intinfo.metric);
}

void Steps(IntStepReader &r, int rc, size_t size, Record *rec)
{
    rec->Add(rc);
    if (rc != 1)
        return;
    const IntHeader &rh = r.Header();
    int last = rh.locats - 1;
    int k = 1;
    for (long s = 0; k == 1; s++) {
        float delta = 0, flow = 0;
        switch (s % 3) {
        case 0:
            k = r.Next();
            for (int i = 0; k == 1 && i < rh.locats; i++)
                rec->Add(r.Flow(i)), rec->Add(r.Load(i, rh.nq() - 1));
            break;
        case 1:
            rec->Add(r.Peek(last, &delta, &flow));
            rec->Add(delta), rec->Add(flow);
            k = r.Next(last);
            rec->Add(r.Flow()), rec->Add(r.Load(rh.nq()));
            break;
        default:
            k = r.Next(s % (rh.locats + 1));
            if (k == INT_BEYOND)
                k = r.Next(0);
            // The look-ahead leaves the step's values as they were.
            rec->Add(r.Peek(0, &delta, &flow));
            rec->Add(delta), rec->Add(flow);
            rec->Add(r.Flow()), rec->Add(r.Load(0));
            break;
        }
        rec->Add(k);
        rec->Add(r.jday()), rec->Add(r.tmday()), rec->Add(r.delta());
        if ((uint64_t)r.steps() * 20 > size)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = "/tmp/fuzz_intfile." + std::to_string(getpid()) + ".int";
    FILE *f = fopen(path.c_str(), "wb");
    if (!f || fwrite(data, 1, size, f) != size || fclose(f) != 0)
        __builtin_trap();
    // The file's buffer: 16 to 527 bytes, from a byte of the steps.
    const size_t buffer = 16 + (size > 600 ? data[600] : size) % 512;

    Record mem, file;
    IntSource src;
    src.Attach(data, size);
    Readers(src, &mem);
    if (!src.Open(path.c_str(), buffer))
        __builtin_trap();
    Readers(src, &file);
    src.Close();

    IntStepReader r;
    Steps(r, r.OpenMemory(data, size), size, &mem);
    Steps(r, r.Open(path.c_str(), INT_MAX_POLLUTANTS, buffer), size, &file);
    r.Close();
    unlink(path.c_str());
    if (mem.v != file.v)
        __builtin_trap();
    return 0;
}
