#!/bin/bash
# Installs what is missing, builds the benchmarks (native, optimised, without
# sanitizers, in build/bench) and runs them; arguments go to the benchmark
# program (e.g. --benchmark_filter=Calibration).  The first run generates
# the ~464 MB interface file they read, in build/bench/bench-data.
source "$(dirname "$0")/common.sh"
fe_packages
cmake -S "$ROOT" -B "$BUILD/bench" -DFE_NATIVE=ON -DFE_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD/bench" -j "$JOBS" --target bench_graphs
"$BUILD/bench/bench/bench_graphs" "$@"
