#!/bin/sh
# Builds the edit benchmark optimised and without sanitizers, then runs it
# offscreen. Usage: tools/bench-edit.sh [kilobytes] [runs]
# (default 64 KB, best of 3: a few minutes; tools/bench-edit.sh 1024 gives
# the 1 MB case, which takes far longer, and tools/bench-edit.sh 1024 1 one
# run of it).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench-edit"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAULT_SANITIZE=OFF -DVAULT_TESTS=OFF >/dev/null
ninja -C "$build" -j3 bench-edit >/dev/null
QT_QPA_PLATFORM="offscreen:configfile=$root/tests/offscreen.json" \
QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2 \
  "$build/tools/bench-edit" "$@"
