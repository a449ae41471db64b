#!/bin/sh
# Builds the drawing benchmark optimised and without sanitizers, then runs it
# offscreen. Usage: tools/bench-draw.sh [count]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench-draw"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAULT_SANITIZE=OFF -DVAULT_TESTS=OFF >/dev/null
ninja -C "$build" -j3 bench-draw >/dev/null
QT_QPA_PLATFORM="offscreen:configfile=$root/tests/offscreen.json" \
QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2 \
  "$build/tools/bench-draw" "$@"
