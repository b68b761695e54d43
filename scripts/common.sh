# Shared by the setup, start and test scripts: packages, the two build trees,
# the Wine prefix inside the build tree, and an Xvfb display when none is given.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${FE_BUILD:-$ROOT/build}
JOBS=${FE_JOBS:-$(nproc 2>/dev/null || echo 4)}
export WINEDEBUG=-all
export WINEPREFIX=$BUILD/wineprefix
export WINEARCH=win64

SUDO=
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi

fe_packages() {
  local want=(wine64 wine xvfb xauth g++-mingw-w64-x86-64-posix cmake make g++ googletest clang libclang-rt-14-dev libbenchmark-dev)
  local missing=()
  for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
}

fe_build_win() {
  cmake -S "$ROOT" -B "$BUILD/win" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$BUILD/win" -j "$JOBS"
}

fe_build_native() {
  cmake -S "$ROOT" -B "$BUILD/native" -DFE_NATIVE=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DFE_FUZZ=ON >/dev/null
  cmake --build "$BUILD/native" -j "$JOBS"
}

# An X display: the caller's, or a private Xvfb that ends with the script.
fe_display() {
  if [ -n "${DISPLAY:-}" ] && [ "${1:-}" != private ]; then return; fi
  local n
  # FE_XDISPLAY: the first display number to try (several builds at once).
  local first=${FE_XDISPLAY:-91}
  for n in $(seq "$first" $((first + 49))); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break
  done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  FE_XVFB_PID=$!
  trap 'kill $FE_XVFB_PID 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT
  export DISPLAY=":$n"
  local i
  for i in $(seq 1 50); do
    [ -e /tmp/.X11-unix/X$n ] && return
    sleep 0.1
  done
  echo "Xvfb did not start" >&2
  exit 1
}

# The Wine prefix, made once: no Mono/Gecko installers, and no 2 s wait when a
# top-level window goes away (no window manager on the display).
fe_wineprefix() {
  if [ ! -f "$WINEPREFIX/.fe-ready" ]; then
    mkdir -p "$WINEPREFIX"
    WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1 </dev/null
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
    wineserver -w
    touch "$WINEPREFIX/.fe-ready"
  fi
  # A lasting wineserver, and Wine's own background programs started once
  # with their output on /dev/null: started by a test instead, they would
  # inherit its output pipe and keep the test runner waiting on it.
  (wineserver -p >/dev/null 2>&1 </dev/null &)
  timeout 120 wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}
