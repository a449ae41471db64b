#!/bin/sh
# Builds the list benchmark optimised and without sanitizers, then runs it
# offscreen. Usage: tools/bench-lists.sh [rows ...] (default 10000 100000)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench-lists"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAULT_SANITIZE=OFF -DVAULT_TESTS=OFF >/dev/null
ninja -C "$build" -j3 bench-lists >/dev/null
QT_QPA_PLATFORM="offscreen:configfile=$root/tests/offscreen.json" \
QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2 \
  "$build/tools/bench-lists" "$@"
