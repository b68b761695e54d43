#!/bin/bash
# Installs what is missing, builds the programs and runs the start-up
# benchmark under Wine: each program's batch run ("/r") on its sample data,
# PLOTA's also on a year of 5-minute steps, and each program's start to its
# first screen, every start right after the bare program's (bench/bare.cpp),
# many rounds; prints the median times and their ratios to the bare
# program's (its window shown, and never shown), and the time File Open
# takes to bring up its dialog.  FE_BENCH_ROUNDS sets the rounds (default 30).
source "$(dirname "$0")/common.sh"
fe_packages
fe_display
fe_wineprefix

# The programs measured are built optimised and without debug sections, as
# the native benchmarks are, in a tree of their own (the tests use the Debug
# tree): unoptimised code and 6 MB of debug sections in each image would be
# measured along with the start.
TREE=$BUILD/bench-win
cmake -S "$ROOT" -B "$TREE" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS=-s >/dev/null
cmake --build "$TREE" -j "$JOBS" --target EDITA EDITB EDITD PLOTA CALBA standin_qexec standin_plotview \
  bench_bare bench_startup tool_mkint

ROUNDS=${FE_BENCH_ROUNDS:-30}
BIN=$TREE/bin
WORK=$BUILD/bench-wine
win() { winepath -w "$1" 2>/dev/null; }

# Each program in a folder of its own with its sample data and the stand-in
# of the program its batch run starts.
prepare() {  # <program> <stand-in>
  local dir=$WORK/$1
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$BIN/$1.EXE" "$BIN/$1.INI" "$BIN/$1.DF" "$BIN/standins/$2" "$dir/"
  cp -r "$ROOT/resources/$1/sample/." "$dir/"
}
prepare EDITA qexec.EXE
prepare EDITB qexec.EXE
prepare EDITD qexec.EXE
prepare PLOTA plotview.exe
prepare CALBA plotview.exe
# EDITA's sample is its defaults, saved.
cp "$WORK/EDITA/EDITA.DF" "$WORK/EDITA/EDITA001.INP"
mkdir -p "$WORK/bare"

# A year of 5-minute steps at inlets 101 and 102 with three pollutants, a
# storm every third day (about 4.6 MB), and a selection of its daily runoff
# depth over the whole year.
if [ ! -f "$WORK/EDITA900.INT" ]; then
  awk 'BEGIN {
    print "title1 A year of 5-minute steps, 1991"
    print "date 91001 0"
    print "locations 101 102"
    print "pollutant TSS mg/l 0"
    print "pollutant LEAD ug/l 0"
    print "pollutant FECAL MPN/l 1"
    print "qconv 0.0283168"
    print "triba 25"
    for (d = 1; d <= 365; d++)
      for (s = 0; s < 288; s++) {
        q = (d % 3 == 0 && s >= 100 && s < 160) ? 0.2 * sin((s - 100) * 3.14159 / 60) : 0
        printf "step %d %d 300 %g %g %g %g %g %g %g %g\n", 91000 + d, s * 300,
               q, q * 40, q * 3, q * 900, q * 0.6, q * 24, q * 2, q * 500
      }
  }' >"$WORK/year.txt"
  (cd "$WORK" && wine "$TREE/tools/tool_mkint.exe" year.txt EDITA900.INT) </dev/null
  rm -f "$WORK/year.txt"
fi
cp "$WORK/EDITA900.INT" "$WORK/PLOTA/"
sed -e '1s/.*/1 19 1 2 Daily runoff depth, 1991/' -e 's/^EDITA002.INT/EDITA900.INT/' \
    -e 's#^05/14/91#01/01/91#' -e 's#^05/20/91#12/31/91#' \
    "$WORK/PLOTA/PLOTA004.INP" >"$WORK/PLOTA/PLOTA900.INP"

{
  bare=$(win "$TREE/bench/BARE.EXE")
  printf 'bare\texit\t%s\t%s\tbare.out\n' "$(win "$WORK/bare")" "$bare"
  printf 'bare, window hidden\texit\t%s\t%s hidden\tbare.out\n' "$(win "$WORK/bare")" "$bare"
  batch() {  # <label> <program> <input> <output>
    printf '%s\texit\t%s\t%s /r%s\t%s\n' "$1" "$(win "$WORK/$2")" "$(win "$WORK/$2/$2.EXE")" "$3" "$4"
  }
  batch "EDITA /r EDITA001.INP" EDITA EDITA001.INP EDITA001.RUN
  batch "EDITB /r EDITB001.INP" EDITB EDITB001.INP EDITB001.run
  batch "EDITD /r HARBOR.INP" EDITD HARBOR.INP HARBOR.run
  batch "PLOTA /r PLOTA004.INP" PLOTA PLOTA004.INP plotview.tmp
  batch "PLOTA /r PLOTA900.INP" PLOTA PLOTA900.INP plotview.tmp
  batch "CALBA /r CALBA001.INP" CALBA CALBA001.INP plotview.tmp
  for p in EDITA EDITB EDITD PLOTA CALBA; do
    printf '%s first screen\tscreen\t%s\t%s\n' "$p" "$(win "$WORK/$p")" "$(win "$WORK/$p/$p.EXE")"
  done
  for p in EDITA PLOTA; do
    printf '%s File Open, ms to dialog\topen\t%s\t%s\n' "$p" "$(win "$WORK/$p")" "$(win "$WORK/$p/$p.EXE")"
  done
} >"$WORK/cases.txt"

echo "== start-up under Wine: $ROUNDS rounds, each start right after the bare program's"
# (Wine says on stderr that the Z: drive has no volume label when the file
# dialog looks at it.)
wine "$TREE/bench/startbench.exe" "$ROUNDS" "$(win "$WORK/cases.txt")" </dev/null 2> >(grep -v "FS volume label" >&2)
