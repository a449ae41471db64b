#!/bin/sh
# Builds the drawing benchmark in the benchmarks' shared optimised build
# (tools/bench-build.sh: build-bench/ or $VAULT_BUILD_DIR, $VAULT_JOBS compile
# jobs, default 3), then runs it offscreen.
# Usage: tools/bench-draw.sh [count]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/bench-build.sh"
bench_build "$root" bench-draw
QT_QPA_PLATFORM="offscreen:configfile=$root/tests/offscreen.json" \
QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2 \
  "$build/tools/bench-draw" "$@"
