#!/usr/bin/env bash
# Benchmark of vaultload: restores 848 MiB in 18 files of mixed sizes
# (tools/bench-dataset.sh) that vaultsave wrote onto one volume, followed by
# `sync`, and compares the wall time with `cp` of the same files followed by
# `sync`. The half-second pause after each piece's caption is switched off
# (VAULT_PAUSE_SCALE=0): a deliberate wait, not work. Five runs of each,
# alternated; the medians and their ratio are printed (target: at most 1.2).
#
#   tools/bench-restore.sh [build dir]    (default: the benchmarks' shared build,
#                                          tools/bench-build.sh: build-bench/ or
#                                          $VAULT_BUILD_DIR)
#
# Environment: BENCH_RUNS (default 5), BENCH_TMP (scratch folder, default
# under the build folder), VAULT_JOBS (compile jobs, default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)
source "$project/tools/bench-dataset.sh"
source "$project/tools/bench-build.sh"
runs=${BENCH_RUNS:-5}

VAULT_BUILD_DIR=${1:-${VAULT_BUILD_DIR:-}} bench_build "$project" vaultsave vaultload
vaultsave=$build/copie/vaultsave
vaultload=$build/copie/vaultload

mkdir -p "${BENCH_TMP:-$build}"
tmp=$(mktemp -d "${BENCH_TMP:-$build}/bench-restore.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/c/OUT" "$tmp/c/CP" "$tmp/vol" "$tmp/work"
make_bench_dataset "$tmp/c/DATI"

export QT_QPA_PLATFORM=offscreen
export VAULT_DRIVES="A=$tmp/vol;C=$tmp/c"
export VAULT_REGISTRY=/nonexistent/registry.reg
export VAULT_PAUSE_SCALE=0
printf 'yes\n' >"$tmp/work/save.txt"
(cd "$tmp/work" && VAULT_OPERATOR="$tmp/work/save.txt" "$vaultsave" 'C:\DATI\*.*' 'A:\COPIE')
printf 'ok\n' >"$tmp/work/load.txt"

now() { date +%s.%N; }
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

restore_times=()
copy_times=()
for r in $(seq 1 "$runs"); do
    rm -rf "$tmp/c/OUT" && mkdir "$tmp/c/OUT" && sync
    t0=$(now)
    (cd "$tmp/work" && VAULT_OPERATOR="$tmp/work/load.txt" "$vaultload" 'A:\COPIE' 'C:\OUT')
    sync
    t1=$(now)
    restore_times+=("$(echo "$t1 - $t0" | bc -l)")
    for f in "$tmp"/c/DATI/*; do
        cmp -s "$f" "$tmp/c/OUT/$(basename "$f")" || { echo "restored $f differs" >&2; exit 1; }
    done

    rm -rf "$tmp/c/CP" && mkdir "$tmp/c/CP" && sync
    t0=$(now)
    cp "$tmp"/c/DATI/* "$tmp/c/CP/"
    sync
    t1=$(now)
    copy_times+=("$(echo "$t1 - $t0" | bc -l)")
    printf 'run %d: vaultload+sync %.3f s, cp+sync %.3f s\n' "$r" "${restore_times[-1]}" \
        "${copy_times[-1]}"
done

restore=$(printf '%s\n' "${restore_times[@]}" | median)
copy=$(printf '%s\n' "${copy_times[@]}" | median)
ratio=$(echo "$restore / $copy" | bc -l)
printf 'vaultload + sync, median of %d: %.3f s\n' "$runs" "$restore"
printf 'cp + sync,        median of %d: %.3f s\n' "$runs" "$copy"
printf 'ratio: %.2f (target: at most 1.2)\n' "$ratio"
