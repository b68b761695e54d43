#!/bin/bash
# Installs what is missing, builds both trees and runs every test.
source "$(dirname "$0")/common.sh"
fe_packages
fe_build_native
fe_build_win
fe_display private
fe_wineprefix

status=0
echo "== native tests (AddressSanitizer, UndefinedBehaviorSanitizer)"
(cd "$BUILD/native" && ctest --output-on-failure -j "$JOBS") || status=1

echo "== fuzzing the readers (bounded)"
for f in "$BUILD"/native/tests/fuzz_*; do
  [ -x "$f" ] || continue
  n=$(basename "$f")
  corpus="$ROOT/tests/fuzz/corpus/${n#fuzz_}"
  mkdir -p "$BUILD/fuzz-work/$n"
  args=(-artifact_prefix="$BUILD/fuzz-work/$n-" "$BUILD/fuzz-work/$n")
  [ -d "$corpus" ] && args+=("$corpus")
  # The readers of the buffered file layer take inputs well beyond its
  # 4096-byte read buffer (libFuzzer's default cap), so that refills are tried.
  case "${n#fuzz_}" in
    savedinput|screendef|metfile|delim|runoffimport|transportimport)
      args=(-max_len=65536 "${args[@]}")
      if [ -z "$(find "$corpus" -type f -size +4096c 2>/dev/null | head -1)" ]; then
        echo "$n FAILED: no seed in $corpus is longer than the 4096-byte read buffer"; status=1
      fi ;;
  esac
  if ! "$f" -max_total_time="${FE_FUZZ_SECONDS:-20}" -rss_limit_mb=1024 -timeout=5 "${args[@]}" \
       >"$BUILD/fuzz-work/$n.log" 2>&1; then
    echo "$n FAILED"; tail -40 "$BUILD/fuzz-work/$n.log"; status=1
  else
    echo "$n: $(grep -o 'Done [0-9]* runs[^)]*' "$BUILD/fuzz-work/$n.log" | tail -1)"
  fi
done

echo "== Win32 tests under Wine"
(cd "$BUILD/win" && ctest --output-on-failure -j "${FE_WINE_JOBS:-1}") || status=1
exit $status
