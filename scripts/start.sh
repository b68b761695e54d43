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
for f in "$BUILD"/win/bin/*; do [ -f "$f" ] && cp -f "$f" "$SAMPLE/"; done
[ -d "$ROOT/resources/sample" ] && cp -rf "$ROOT/resources/sample/." "$SAMPLE/"
[ -e "$SAMPLE/$PROG.EXE" ] || PROG=TESTPROG
cd "$SAMPLE"
echo "starting $PROG in $SAMPLE on display $DISPLAY"
wine "$PROG.EXE"
