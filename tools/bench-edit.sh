#!/bin/sh
# Builds the edit benchmark in the benchmarks' shared optimised build
# (tools/bench-build.sh: build-bench/ or $VAULT_BUILD_DIR, $VAULT_JOBS compile
# jobs, default 3), then runs it offscreen.
# Usage: tools/bench-edit.sh [kilobytes] [runs]
# (default 64 KB, best of 3: a few minutes; tools/bench-edit.sh 1024 gives
# the 1 MB case, which takes far longer, and tools/bench-edit.sh 1024 1 one
# run of it).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/bench-build.sh"
bench_build "$root" bench-edit
QT_QPA_PLATFORM="offscreen:configfile=$root/tests/offscreen.json" \
QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2 \
  "$build/tools/bench-edit" "$@"
