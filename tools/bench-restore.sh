#!/usr/bin/env bash
# Benchmark of vaultload: restores 848 MiB in 18 files of mixed sizes
# (tools/bench-dataset.sh) that vaultsave wrote onto one volume, followed by
# `sync`, and compares the wall time with `cp` of the same files followed by
# `sync`. The half-second pause after each piece's caption is switched off
# (VAULT_PAUSE_SCALE=0): a deliberate wait, not work. BENCH_RUNS runs of each
# (default 5), alternated; the medians and their ratio are printed (target:
# at most 1.2).
#
#   tools/bench-restore.sh [scratch folder]
#
# The files are made in a folder of the benchmark's own inside the scratch
# folder (default: the build folder), removed at the end. The build folder is
# the benchmarks' shared one (tools/bench-build.sh: build-bench/ or
# $VAULT_BUILD_DIR; VAULT_JOBS limits the compile jobs).
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
cd "$project"
source "$project/tools/bench-dataset.sh"
source "$project/tools/bench-build.sh"
source "$project/tools/bench-copy.sh"
bench_usage "tools/bench-restore.sh [scratch folder]" "$@"
runs=${BENCH_RUNS:-5}
bench_build "$project" vaultsave vaultload
vaultsave=$build/copie/vaultsave
vaultload=$build/copie/vaultload
bench_scratch bench-restore "$@"

mkdir -p "$work/c/OUT" "$work/c/CP" "$work/vol" "$work/work"
make_bench_dataset "$work/c/DATI"

export QT_QPA_PLATFORM=offscreen
export VAULT_DRIVES="A=$work/vol;C=$work/c"
export VAULT_REGISTRY=/nonexistent/registry.reg
export VAULT_PAUSE_SCALE=0
printf 'yes\n' >"$work/work/save.txt"
(cd "$work/work" && VAULT_OPERATOR="$work/work/save.txt" "$vaultsave" 'C:\DATI\*.*' 'A:\COPIE')
printf 'ok\n' >"$work/work/load.txt"

restore_times=()
copy_times=()
for r in $(seq 1 "$runs"); do
    rm -rf "$work/c/OUT" && mkdir "$work/c/OUT" && sync
    t0=$(now)
    (cd "$work/work" && VAULT_OPERATOR="$work/work/load.txt" "$vaultload" 'A:\COPIE' 'C:\OUT')
    sync
    t1=$(now)
    restore_times+=("$(elapsed "$t0" "$t1")")
    for f in "$work"/c/DATI/*; do
        cmp -s "$f" "$work/c/OUT/$(basename "$f")" || { echo "restored $f differs" >&2; exit 1; }
    done

    rm -rf "$work/c/CP" && mkdir "$work/c/CP" && sync
    t0=$(now)
    cp "$work"/c/DATI/* "$work/c/CP/"
    sync
    t1=$(now)
    copy_times+=("$(elapsed "$t0" "$t1")")
    printf 'run %d: vaultload+sync %.3f s, cp+sync %.3f s\n' "$r" "${restore_times[-1]}" \
        "${copy_times[-1]}"
done

restore=$(median "${restore_times[@]}")
copy=$(median "${copy_times[@]}")
printf 'vaultload + sync, median of %d: %.3f s\n' "$runs" "$restore"
printf 'cp + sync,        median of %d: %.3f s\n' "$runs" "$copy"
printf 'ratio: %s (target: at most 1.2)\n' "$(ratio "$restore" "$copy")"
