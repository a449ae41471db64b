#!/bin/sh
# Builds the list benchmark in the benchmarks' shared optimised build
# (tools/bench-build.sh: build-bench/ or $VAULT_BUILD_DIR, $VAULT_JOBS compile
# jobs, default 3), then runs it offscreen.
# Usage: tools/bench-lists.sh [rows ...] (default 10000 100000)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/bench-build.sh"
bench_build "$root" bench-lists
QT_QPA_PLATFORM="offscreen:configfile=$root/tests/offscreen.json" \
QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2 \
  "$build/tools/bench-lists" "$@"
