#!/bin/bash
# Installs what is missing, builds the programs and starts EDITA on its own
# sample data in build/sample (on $DISPLAY, or on a private Xvfb when none).
source "$(dirname "$0")/common.sh"
fe_packages
fe_build_win
fe_display
fe_wineprefix
PROG=${1:-EDITA}
SAMPLE=$BUILD/sample
mkdir -p "$SAMPLE"
[ -e "$BUILD/win/bin/$PROG.EXE" ] || PROG=TESTPROG
for f in "$BUILD/win/bin/$PROG".* "$BUILD"/win/bin/*.dll; do
  [ -f "$f" ] && cp -f "$f" "$SAMPLE/"
done
if [ "$PROG" = EDITA ] && [ -d "$ROOT/resources/sample" ]; then
  cp -rf "$ROOT/resources/sample/." "$SAMPLE/"
fi
cd "$SAMPLE"
echo "starting $PROG in $SAMPLE on display $DISPLAY"
wine "$PROG.EXE"
