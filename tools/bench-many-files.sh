#!/usr/bin/env bash
# Benchmark of both programs on many small files: 5,000 and 20,000 files of
# 1 KB each are backed up by vaultsave onto one emulated volume and restored by
# vaultload into an empty folder (followed by `sync`), and each wall time is
# compared with `cp -r` of the same files followed by `sync`, in the same run.
# The pauses after the captions are switched off (VAULT_PAUSE_SCALE=0): they
# are deliberate waits, not work. BENCH_RUNS runs of each, alternated; the
# medians and their ratios are printed (target: at most 2 at every size; a
# cost that grows faster than the number of files shows as a ratio that grows
# with it).
#
#   tools/bench-many-files.sh [scratch folder]
#
# The files are made in a folder of the benchmark's own inside the scratch
# folder (default: the build folder), removed at the end. The build folder is
# the benchmarks' shared one (tools/bench-build.sh: build-bench/ or
# $VAULT_BUILD_DIR; VAULT_JOBS limits the compile jobs).
#
# Environment: BENCH_RUNS (default 5), BENCH_SIZES (default "5000 20000").
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
cd "$project"

source "$project/tools/bench-build.sh"
source "$project/tools/bench-copy.sh"
bench_usage "tools/bench-many-files.sh [scratch folder]" "$@"
runs=${BENCH_RUNS:-5}
sizes=${BENCH_SIZES:-5000 20000}
bench_build "$project" vaultsave vaultload
vaultsave=$build/copie/vaultsave
vaultload=$build/copie/vaultload
bench_scratch bench-many-files "$@"

printf 'yes\n' >"$work/save.txt"
printf 'ok\n' >"$work/load.txt"

export QT_QPA_PLATFORM=offscreen
export VAULT_REGISTRY=/nonexistent/registry.reg
export VAULT_PAUSE_SCALE=0
export VAULT_DRIVES="C=$work/c;A=$work/vol,capacity=4294967296,cluster=4096"

run_vaultsave() {
    rm -rf "$work/vol/COPIE"
    sync
    local t0 t1
    t0=$(now)
    (cd "$work" && VAULT_OPERATOR="$work/save.txt" "$vaultsave" 'C:\DATI\*.*' 'A:\COPIE')
    t1=$(now)
    elapsed "$t0" "$t1"
}

run_vaultload() {
    rm -rf "$work/c/OUT" && mkdir "$work/c/OUT"
    sync
    local t0 t1
    t0=$(now)
    (cd "$work" && VAULT_OPERATOR="$work/load.txt" "$vaultload" 'A:\COPIE' 'C:\OUT')
    sync
    t1=$(now)
    elapsed "$t0" "$t1"
}

run_cp() {
    rm -rf "$work/cp"
    mkdir "$work/cp"
    sync
    local t0 t1
    t0=$(now)
    cp -r "$work/c/DATI" "$work/cp/DATI"
    sync
    t1=$(now)
    elapsed "$t0" "$t1"
}

table=()
for count in $sizes; do
    rm -rf "$work/c" "$work/vol" "$work/cp"
    mkdir -p "$work/c/DATI" "$work/vol"
    # `count` files of 1024 random bytes: F00000.DBF, F00001.DBF, ...
    head -c $((count * 1024)) /dev/urandom >"$work/all"
    (cd "$work/c/DATI" && split -b 1024 -d -a 6 --additional-suffix=.DBF "$work/all" F)
    rm "$work/all"
    echo "$count files of 1 KB"

    save=()
    load=()
    copy=()
    for run in $(seq 1 "$runs"); do
        save+=("$(run_vaultsave)")
        copy+=("$(run_cp)")
        load+=("$(run_vaultload)")
        diff -r -q "$work/c/DATI" "$work/c/OUT" >/dev/null ||
            { echo "the restored files differ from the source" >&2; exit 1; }
        printf 'run %d: vaultsave %.3f s, vaultload+sync %.3f s, cp -r+sync %.3f s\n' "$run" \
            "${save[-1]}" "${load[-1]}" "${copy[-1]}"
    done
    ms=$(median "${save[@]}")
    ml=$(median "${load[@]}")
    mc=$(median "${copy[@]}")
    table+=("$(printf '%6d  %9.3f  %9.3f  %9.3f  %6s  %6s' "$count" "$ms" "$ml" "$mc" \
        "$(ratio "$ms" "$mc")" "$(ratio "$ml" "$mc")")")
done

printf '\nmedians of %d runs (s); ratios against cp -r + sync (target: at most 2)\n' "$runs"
printf ' files  vaultsave  vaultload   cp+sync  backup  restore\n'
printf '%s\n' "${table[@]}"
