#!/bin/bash
# Installs what is missing, builds the programs and starts one of them
# (EDITA unless named: bash scripts/start.sh EDITB) on its own sample data
# in build/sample/<PROG> (on $DISPLAY, or on a private Xvfb when none).
source "$(dirname "$0")/common.sh"
fe_packages
fe_build_win
fe_display
fe_wineprefix
PROG=${1:-EDITA}
[ -e "$BUILD/win/bin/$PROG.EXE" ] || { echo "no program $PROG in $BUILD/win/bin" >&2; exit 1; }
SAMPLE=$BUILD/sample/$PROG
mkdir -p "$SAMPLE"
for f in "$BUILD/win/bin/$PROG".* "$BUILD"/win/bin/*.dll; do
  [ -f "$f" ] && cp -f "$f" "$SAMPLE/"
done
if [ -d "$ROOT/resources/$PROG/sample" ]; then
  cp -rf "$ROOT/resources/$PROG/sample/." "$SAMPLE/"
fi
cd "$SAMPLE"
echo "starting $PROG in $SAMPLE on display $DISPLAY"
wine "$PROG.EXE"
