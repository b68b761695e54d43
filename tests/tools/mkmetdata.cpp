// window-free: writes met data sets (a "*.MET" saved input of the
// meteorological-data program and its .MT1-.MT4 companions) in the layouts
// the runoff editor reads: the saved input text format, little-endian
// 32-bit integers and IEEE single-precision reals.
//
//   tool_mkmetdata <directory>
//
// writes the sample set STORM.* and the test sets MET*.* into the directory.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "metbytes.h"
#include "metfile.h"

namespace {

struct Record {
    int yy, mm, dd;
    long seconds;
    double rain;
};

struct MetSet {
    std::string name;               // base name
    bool us = true;                 // line 3 / line 4
    bool noevap = false;            // line 7
    std::vector<std::string> stations;
    std::vector<Record> records;
    std::vector<int32_t> mt1 = {1, 2, 0};
    std::vector<float> mt3 = {3, 0.5f, 0.1f, 0.2f, 0.3f};
    std::vector<float> mt4;
    bool companions = true;
};

std::string Dir;

bool Write(const std::string &name, const std::string &bytes)
{
    std::string path = Dir + "/" + name;
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) {
        fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return true;
}

// The saved input text: a header per screen ("s fields instances [rows] "),
// the first value on the header's line, every line ended by CR LF, 0x1A last.
std::string MetText(const MetSet &m)
{
    std::string t;
    auto line = [&](const std::string &v) { t += v + "\r\n"; };
    char buf[128];
    // Screen 1, a form of seven fields, one line each.
    t += "1 7 1 ";
    line("Storm data for " + m.name);
    line("1");
    line(m.us ? "T" : "F");
    line(m.us ? "F" : "T");
    line("1");
    line("60");
    line(m.noevap ? "T" : "F");
    // Screen 2: stations, two columns (name, number).  A station's name is
    // its gage number: the subcatchments name their rain gage by it, and card
    // H1 writes it as an integer.
    snprintf(buf, sizeof buf, "2 2 1 %d ", (int)m.stations.size());
    t += buf;
    if (m.stations.empty())
        line("");
    for (const std::string &s : m.stations)
        line(s);
    for (size_t i = 0; i < m.stations.size(); i++)
        line(std::to_string(i + 1));
    if (m.stations.empty())
        line("");
    // Screen 3: records, five columns (year, month, day, seconds, rain).
    snprintf(buf, sizeof buf, "3 5 1 %d ", (int)m.records.size());
    t += buf;
    for (int c = 1; c <= 5; c++) {
        if (m.records.empty())
            line("");
        for (const Record &r : m.records) {
            switch (c) {
            case 1: snprintf(buf, sizeof buf, "%d", r.yy); break;
            case 2: snprintf(buf, sizeof buf, "%d", r.mm); break;
            case 3: snprintf(buf, sizeof buf, "%d", r.dd); break;
            case 4: snprintf(buf, sizeof buf, "%ld", r.seconds); break;
            default: snprintf(buf, sizeof buf, "%g", r.rain); break;
            }
            line(buf);
        }
    }
    // Screens 4 to 6: empty one-column grids.
    for (int s = 4; s <= 6; s++) {
        snprintf(buf, sizeof buf, "%d 1 1 0 ", s);
        t += buf;
        line("");
    }
    t += '\x1a';
    return t;
}

bool WriteSet(const MetSet &m)
{
    bool ok = Write(m.name + ".MET", MetText(m));
    if (!m.companions)
        return ok;
    ok = Write(m.name + ".MT1", Ints(m.mt1)) && ok;
    ok = Write(m.name + ".MT2", Ints({0, 0, 0, 0})) && ok;
    ok = Write(m.name + ".MT3", Reals(m.mt3)) && ok;
    ok = Write(m.name + ".MT4", Reals(m.mt4)) && ok;
    return ok;
}

std::vector<Record> Hourly(int yy, int mm, int dd, int fromhour, int hours)
{
    std::vector<Record> v;
    for (int h = 0; h < hours; h++) {
        int hour = fromhour + h;
        int day = dd + hour / 24;
        v.push_back({yy, mm, day, (long)(hour % 24) * 3600, h % 3 == 1 ? 0.25 : 0.05});
    }
    return v;
}

std::vector<float> Mt4Values()
{
    std::vector<float> v;
    for (int i = 1; i <= 12; i++)
        v.push_back(0.1f * (float)i);  // evaporation, card F1
    for (int i = 1; i <= 12; i++)
        v.push_back(30.0f + (float)i);  // card C2
    return v;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    Dir = argv[1];
    bool ok = true;

    // The sample storm: 05/14/91 08:00 to 05/15/91 08:00, hourly, two gages.
    MetSet storm;
    storm.name = "STORM";
    storm.stations = {"1", "2"};
    storm.records = Hourly(91, 5, 14, 8, 25);
    storm.mt4 = Mt4Values();
    ok = WriteSet(storm) && ok;

    // The test sets.
    MetSet good = storm;
    good.name = "METGOOD";
    ok = WriteSet(good) && ok;

    // Evaporation not in the data (line 7 "T"), metric units.
    MetSet evap = storm;
    evap.name = "METEVAP";
    evap.noevap = true;
    evap.us = false;
    ok = WriteSet(evap) && ok;

    // Records across a change of year, 12/31/09 18:00 to 01/01/10 06:00,
    // given out of order.
    MetSet year = storm;
    year.name = "METYEAR";
    year.records = {{10, 1, 1, 21600, 0.1}, {9, 12, 31, 64800, 0.2},
                    {10, 1, 1, 3600, 0.3}, {9, 12, 31, 72000, 0.1}};
    ok = WriteSet(year) && ok;

    // Damaged companions: .MT1 of 6 bytes, a .MT3 whose count promises more
    // values than it holds, a .MT4 of 20 reals.
    MetSet shortset = storm;
    shortset.name = "METSHORT";
    shortset.mt3 = {1.0e9f, 0.5f, 0.1f};
    shortset.mt4 = Mt4Values();
    shortset.mt4.resize(20);
    ok = WriteSet(shortset) && ok;
    ok = Write("METSHORT.MT1", Ints({1, 2}).substr(0, 6)) && ok;

    // A .MT1 whole but for its gage count, one beyond the 16-bit count.
    MetSet count = storm;
    count.name = "METCOUNT";
    count.mt1 = {1, 32768, 0};
    ok = WriteSet(count) && ok;

    // A met file whose companions are missing.
    MetSet nocomp = storm;
    nocomp.name = "METNOCMP";
    nocomp.companions = false;
    ok = WriteSet(nocomp) && ok;

    // A met file whose header promises 30000 records and then ends.
    ok = Write("METTRUNC.MET", "1 7 1 Cut short\r\n1\r\nT\r\nF\r\n1\r\n60\r\nF\r\n"
                               "2 2 1 1 1\r\n1\r\n3 5 1 30000 91\r\n91\r\n") && ok;
    return ok ? 0 : 1;
}
