// Benchmarks of the interface-file scan, the graph writers and the
// calibration, on a generated interface file of realistic size: 100
// locations, 10 pollutants, a year of 5-minute steps (105120 steps, about
// 464 MB).  The file is generated under the build tree when it is missing.
//
// What is measured: the file read from the page cache, as it stands there
// after it was read from the disk.  Before the benchmarks the file is
// evicted (posix_fadvise DONTNEED) and read back once: a file just written
// through small writes can read back from the cache several times slower
// than one read from the disk, so without this the ratios would depend on
// whether the file was generated in the same run.  Every benchmark,
// reading the file's bytes once included, runs in repetitions interleaved
// at random, and the run ends with a table of ratios x_read: the median of a
// benchmark's times over the median of the plain read's.
#include <benchmark/benchmark.h>

#include <math.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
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

// Runs body once an iteration.
template <class F>
void Timed(benchmark::State &state, F body)
{
    for (auto _ : state)
        body();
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

namespace {

// The share of the file's pages that stand in the page cache.
double Resident(const std::string &path)
{
    int fd = open(path.c_str(), O_RDONLY);
    long long size = FileSize(path);
    if (fd < 0 || size <= 0) {
        if (fd >= 0)
            close(fd);
        return 0;
    }
    void *map = mmap(nullptr, (size_t)size, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (map == MAP_FAILED)
        return 0;
    const size_t page = (size_t)sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> in(((size_t)size + page - 1) / page);
    size_t n = 0;
    if (mincore(map, (size_t)size, in.data()) == 0)
        for (unsigned char c : in)
            n += c & 1;
    munmap(map, (size_t)size);
    return (double)n / (double)in.size();
}

// Drops the file from the page cache (its dirty pages written first: they
// cannot be dropped).
void Evict(const std::string &path)
{
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    fdatasync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

// The rows of the ratio table, in order: benchmark and label.
const char *const kRows[][2] = {
    {"BM_ReadBytes/real_time", "reading the file's bytes once"},
    {"BM_Scan/real_time", "scan of every step"},
    {"BM_TimeSpan/real_time", "time span (first and last step)"},
    {"BM_Graph/hydrograph/real_time", "hydrograph"},
    {"BM_Graph/pollutograph/real_time", "pollutograph"},
    {"BM_Graph/loadograph/real_time", "loadograph"},
    {"BM_Graph/flow_daily/real_time", "flow volume, daily"},
    {"BM_Graph/flow_monthly/real_time", "flow volume, monthly"},
    {"BM_Graph/flow_annual/real_time", "flow volume, annual"},
    {"BM_Graph/mass_daily/real_time", "mass, daily"},
    {"BM_Graph/mass_monthly/real_time", "mass, monthly"},
    {"BM_Graph/mass_annual/real_time", "mass, annual"},
    {"BM_LandUse/real_time", "land use (reads no interface file)"},
    {"BM_Calibration/hydrograph/real_time", "calibration, hydrograph"},
    {"BM_Calibration/pollutograph/real_time", "calibration, pollutograph"},
};

// The console's report, and from it the medians and their spread, for the
// ratio table at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            double sec = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Iteration)
                once_[name] = sec;  // a run of one repetition has no aggregates
            else if (r.aggregate_name == "median")
                median_[name] = sec;
            else if (r.aggregate_name == "mean")
                mean_[name] = sec;
            else if (r.aggregate_name == "stddev")
                stddev_[name] = sec;
        }
    }
    void Table() const
    {
        auto time = [&](const std::string &name) {
            auto m = median_.find(name);
            if (m != median_.end())
                return m->second;
            auto o = once_.find(name);
            return o != once_.end() ? o->second : -1.0;
        };
        double base = time(kRows[0][0]);
        if (base <= 0) {
            printf("\nno ratios: reading the file's bytes once (BM_ReadBytes) did not run\n");
            return;
        }
        printf("\nx_read: the median time over the median time of reading the file's bytes once (%.1f ms)\n\n",
               base * 1e3);
        printf("| benchmark | x_read |\n|---|---|\n");
        double worst = 0;
        std::string noisiest;
        for (const auto &row : kRows) {
            double t = time(row[0]);
            if (t < 0)
                continue;
            printf("| %s | %.2f |\n", row[1], t / base);
            auto m = mean_.find(row[0]), d = stddev_.find(row[0]);
            if (m != mean_.end() && d != stddev_.end() && t > base / 10 && d->second / m->second > worst)
                worst = d->second / m->second, noisiest = row[1];
        }
        if (!noisiest.empty())
            printf("\nlargest spread of the times over the repetitions: %.0f%% (coefficient of variation, %s)\n",
                   worst * 100, noisiest.c_str());
    }

private:
    std::map<std::string, double> once_, median_, mean_, stddev_;
};

}  // namespace

int main(int argc, char **argv)
{
    // Unless the command line says otherwise: 9 repetitions of every
    // benchmark, interleaved at random, shown by their aggregates; a filter
    // keeps the plain read, the table's baseline.
    std::vector<std::string> args(argv, argv + argc);
    auto given = [&](const char *flag) {
        for (size_t i = 1; i < args.size(); i++)
            if (args[i].compare(0, strlen(flag), flag) == 0)
                return true;
        return false;
    };
    if (!given("--benchmark_repetitions"))
        args.push_back("--benchmark_repetitions=9");
    if (!given("--benchmark_enable_random_interleaving"))
        args.push_back("--benchmark_enable_random_interleaving=true");
    if (!given("--benchmark_display_aggregates_only") && !given("--benchmark_report_aggregates_only"))
        args.push_back("--benchmark_display_aggregates_only=true");
    for (size_t i = 1; i < args.size(); i++)
        if (args[i].compare(0, 19, "--benchmark_filter=") == 0 && args[i].size() > 19 && args[i][19] != '-')
            args[i] += "|BM_ReadBytes";
    std::vector<char *> argp;
    for (std::string &a : args)
        argp.push_back(&a[0]);
    int n = (int)argp.size();
    argp.push_back(nullptr);
    benchmark::Initialize(&n, argp.data());
    if (benchmark::ReportUnrecognizedArguments(n, argp.data()))
        return 1;

    g_file = Path("EDITABIG.INT");
    long long size = (long long)Header().size() +
                     kSteps * (long long)(8 + 12 + 4 * kLocations * (1 + kPollutants));
    if (FileSize(g_file) != size) {
        fprintf(stderr, "generating %s (%lld bytes)\n", g_file.c_str(), size);
        Generate(g_file, size);
        fprintf(stderr, "reading the file just written: %.1f ms\n", ReadOnce(g_file) * 1e3);
    }
    Evict(g_file);
    double left = Resident(g_file);
    double cold = ReadOnce(g_file);
    fprintf(stderr,
            "page cache: the file evicted (posix_fadvise DONTNEED; %.0f%% of its pages left there) and read back "
            "once from the disk (%.1f ms; %.0f%% of its pages then there): the benchmarks read it from the page "
            "cache\n",
            left * 100, cold * 1e3, Resident(g_file) * 100);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Table();
    benchmark::Shutdown();
    return 0;
}
