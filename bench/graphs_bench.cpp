// Benchmarks of the interface-file scan, the graph writers and the
// calibration, on a generated interface file of realistic size: 100
// locations, 10 pollutants, a year of 5-minute steps (105120 steps, about
// 464 MB).  The file is generated under the build tree when it is missing.
// Every benchmark reports beside its time the ratio x_read: its time over
// the time of reading the same file's bytes once, measured in the same run.
#include <benchmark/benchmark.h>

#include <math.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "intdesc.h"

#include "daynum.h"
#include "globals.h"
#include "init.h"
#include "plotcalib.h"
#include "plotseries.h"
#include "plotstate.h"
#include "plottotals.h"
#include "storage.h"

namespace {

const int kLocations = 100, kPollutants = 10;
const long kSteps = 365L * 288;  // a year of 5-minute steps, 1995
const int kObserved = 900;

std::string Path(const char *name) { return std::string(FE_BENCH_DIR) + "/" + name; }

long long FileSize(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (long long)st.st_size : -1;
}

std::string Header()
{
    IntDesc desc;
    desc.title[0] = "Benchmark catchment, 1995";
    desc.idatez = 95001;
    for (int i = 0; i < kLocations; i++)
        desc.ids.push_back(1001 + i);
    static const char *names[] = {"SS", "BOD", "COD", "TN", "TP", "LEAD", "ZINC", "COPPER", "COLI", "OIL"};
    for (int p = 0; p < kPollutants; p++)
        desc.poll.push_back({names[p], p == 8 ? "MPN/l" : p == 9 ? "ug/l" : "mg/l", p == 8 ? 1 : p == 9 ? 2 : 0});
    desc.triba = 250;
    return IntBytes(desc);
}

// Runoff of a storm every three days: eight hours of a triangle peaking
// after three, dry in between; each location a share of it, each pollutant
// a concentration that falls over the storm.
void Generate(const std::string &path, long long size)
{
    mkdir(FE_BENCH_DIR, 0777);
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) {
        fprintf(stderr, "cannot write %s\n", path.c_str());
        exit(1);
    }
    std::string h = Header();
    fwrite(h.data(), 1, h.size(), f);
    const size_t body = 12 + 4 * (size_t)kLocations * (1 + kPollutants);
    std::vector<unsigned char> rec(body + 8);
    LePutInt32(rec.data(), (int32_t)body);
    LePutInt32(rec.data() + 4 + body, (int32_t)body);
    for (long s = 0; s < kSteps; s++) {
        long day = s / 288;
        float tmday = (float)(s % 288 * 300);
        double hour = fmod(s / 12.0, 72.0) - 10;  // hours into the storm
        double shape = hour < 0 || hour > 8 ? 0 : hour < 3 ? hour / 3 : (8 - hour) / 5;
        unsigned char *b = rec.data() + 4;
        LePutInt32(b, (int32_t)(95001 + day));
        LePutFloat32(b + 4, tmday);
        LePutFloat32(b + 8, 300);
        b += 12;
        for (int i = 0; i < kLocations; i++) {
            float q = (float)(shape * (2 + i * 0.05));
            LePutFloat32(b, q);
            b += 4;
            for (int p = 0; p < kPollutants; p++, b += 4)
                LePutFloat32(b, (float)(q * (10.0 * (p + 1)) * (1.5 - shape / 2)));
        }
        fwrite(rec.data(), 1, rec.size(), f);
    }
    fclose(f);
    if (FileSize(path) != size) {
        fprintf(stderr, "%s is not whole\n", path.c_str());
        exit(1);
    }
}

std::string g_file;
double g_read_seconds = 0;

// The bytes of the file read once, in 256 KiB pieces straight from the
// system into an aligned buffer (the fastest of the plain ways to read it).
double ReadOnce(const std::string &path)
{
    auto t0 = std::chrono::steady_clock::now();
    int fd = open(path.c_str(), O_RDONLY);
    const size_t size = 256 << 10;
    static char *buf = (char *)aligned_alloc(64, size);
    unsigned sum = 0;
    ssize_t n;
    while ((n = read(fd, buf, size)) > 0)
        sum += (unsigned char)buf[(size_t)n - 1];
    close(fd);
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs body once an iteration and reports x_read.
template <class F>
void Timed(benchmark::State &state, F body)
{
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["x_read"] = total / (double)state.iterations() / g_read_seconds;
}

// The selection: the last location (every step's others skipped before
// it), the given pollutant; the time series over the last three days of
// the year (864 points: the whole file is read up to them), the totals over
// the whole year.
void Select(int type, int poll, bool lastDays)
{
    PlotStateReset();
    intfile = g_file;
    descp = "Benchmark";
    gtype = type;
    ninlet = 1;
    inlet_ind[0] = kLocations - 1;
    npoll = 1;
    poll_ind[0] = poll;
    same_unit = 1;
    bdate = lastDays ? 95363 : 95001;
    edate = 95365;
    btime = 0;
    etime = 86399;
}

void BM_ReadBytes(benchmark::State &state)
{
    Timed(state, [] { ReadOnce(g_file); });
}

void BM_Scan(benchmark::State &state)
{
    Timed(state, [] {
        IntStepReader r;
        r.Open(g_file.c_str());
        double sum = 0;
        while (r.Next() == 1)
            sum += r.Flow(kLocations - 1);
        benchmark::DoNotOptimize(sum);
    });
}

void BM_TimeSpan(benchmark::State &state)
{
    Timed(state, [] {
        long d0, d1;
        float t0, t1;
        getrtime(g_file.c_str(), &d0, &t0, &d1, &t1);
    });
}

void BM_Graph(benchmark::State &state, int type, int period_)
{
    Select(type, 0, type <= 3);
    period = period_;
    Timed(state, [&] {
        GraphFile g;
        switch (type) {
        case 1: hydrograph(g); break;
        case 2: pollotograph(g); break;
        case 3: loadograph(g); break;
        case 4: flowvolume(g); break;
        default: loading(g); break;
        }
        benchmark::DoNotOptimize(g.text.size());
    });
}

// The observed values grid of CALBA: screen 3, 16 columns of 900 rows.
void ObservedGrid()
{
    std::string ini = "3 0 0 16 900 0 1 Observed values\n";
    for (int c = 1; c <= 16; c++)
        ini += "3 " + std::to_string(c) + " 1 1 12 0 1e9 Value\n";
    std::string path = Path("CALBA.INI");
    FILE *f = fopen(path.c_str(), "wb");
    fwrite(ini.data(), 1, ini.size(), f);
    fclose(f);
    snprintf(inifilename, sizeof inifilename, "%s", path.c_str());
    initarraydef(0);
    // Every 4 minutes from 12/29/95 0:00, flow and the first pollutant.
    for (int r = 1; r <= kObserved; r++) {
        int minutes = (r - 1) * 4;
        std::string cells[7] = {"95", "12", std::to_string(29 + minutes / 1440), std::to_string(minutes / 60 % 24),
                                std::to_string(minutes % 60), std::to_string(1 + r % 7), std::to_string(20 + r % 11)};
        for (int c = 0; c < 7; c++) {
            char b[32];
            snprintf(b, sizeof b, "%s", cells[c].c_str());
            SetArrayField(3, c + 1, 1, r, b);
        }
    }
}

void BM_Calibration(benchmark::State &state, int type)
{
    ObservedGrid();
    Select(type, 0, true);
    calibrate = 1;
    observe_nrows = kObserved;
    Timed(state, [&] {
        GraphFile g;
        if (type == 1)
            hydrograph(g);
        else
            pollotograph(g);
        observe(g);
        benchmark::DoNotOptimize(g.text.size());
    });
    FreeAllStorage();
}

// The runoff editor's saved input with 100 subcatchments in 5 land uses.
void BM_LandUse(benchmark::State &state)
{
    std::string t = "2 11 1 \r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nT\r\n";
    for (int s : {13, 18}) {
        t += std::to_string(s) + " 14 1 100 ";
        for (int c = 1; c <= 14; c++)
            for (int r = 1; r <= 100; r++)
                t += (s == 13 && c == 5 ? std::to_string(r % 9 + 0.5)
                                        : s == 18 && c == 2 ? "USE" + std::to_string(r % 5) : "1") +
                     "\r\n";
    }
    inpfile = Path("EDITABIG.inp");
    FILE *f = fopen(inpfile.c_str(), "wb");
    fwrite(t.data(), 1, t.size(), f);
    fclose(f);
    descp = "Benchmark";
    Timed(state, [] {
        GraphFile g;
        landuse(g);
        benchmark::DoNotOptimize(g.text.size());
    });
}

}  // namespace

BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TimeSpan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Graph, hydrograph, 1, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Graph, pollutograph, 2, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Graph, loadograph, 3, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Graph, flow_daily, 4, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Graph, flow_monthly, 4, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Graph, flow_annual, 4, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Graph, mass_daily, 5, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Graph, mass_monthly, 5, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Graph, mass_annual, 5, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LandUse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Calibration, hydrograph, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Calibration, pollutograph, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    g_file = Path("EDITABIG.INT");
    long long size = (long long)Header().size() +
                     kSteps * (long long)(8 + 12 + 4 * kLocations * (1 + kPollutants));
    if (FileSize(g_file) != size) {
        fprintf(stderr, "generating %s (%lld bytes)\n", g_file.c_str(), size);
        Generate(g_file, size);
    }
    // The baseline: the best of three reads (the first warms the cache).
    g_read_seconds = 1e30;
    for (int i = 0; i < 3; i++)
        g_read_seconds = std::min(g_read_seconds, ReadOnce(g_file));
    fprintf(stderr, "reading the file's bytes once: %.1f ms\n", g_read_seconds * 1e3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
