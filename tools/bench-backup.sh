#!/usr/bin/env bash
# Benchmark of vaultsave: backs up 848 MiB in 18 files of mixed sizes
# (tools/bench-dataset.sh) onto one emulated volume on the local disk and
# compares the wall time with `cp` of the same files followed by `sync`.
# BENCH_RUNS runs of each (default 5), alternated; the medians and their ratio
# are printed (target: at most 1.2). vaultsave flushes its volume to the
# device before it ends, so `cp` is followed by `sync` to compare like with
# like.
#
# vaultsave runs offscreen with its progress bar live and a scripted operator;
# its half-second pause after the folder-phase caption is switched off
# (VAULT_PAUSE_SCALE=0), as it is a deliberate wait and not work.
#
#   tools/bench-backup.sh [scratch folder]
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
bench_usage "tools/bench-backup.sh [scratch folder]" "$@"
runs=${BENCH_RUNS:-5}
bench_build "$project" vaultsave
vaultsave=$build/copie/vaultsave
bench_scratch bench-backup "$@"

mkdir -p "$work/vol" "$work/cp"
src=$work/c/DATI
make_bench_dataset "$src"
total=$(find "$src" -type f -printf "%s\n" | awk "{ s += \$1 } END { print s }")
echo "source: $(ls "$src" | wc -l) files, $total bytes"

printf 'yes\n' >"$work/answers.txt"

run_vaultsave() {
    rm -rf "$work/vol/COPIE"
    sync
    local t0 t1
    t0=$(now)
    (cd "$work" && QT_QPA_PLATFORM=offscreen VAULT_PAUSE_SCALE=0 \
        VAULT_DRIVES="C=$work/c;A=$work/vol,capacity=4294967296,cluster=4096" \
        VAULT_OPERATOR="$work/answers.txt" VAULT_TRANSCRIPT="$work/boxes.jsonl" \
        "$vaultsave" 'C:\DATI\*.*' 'A:\COPIE')
    t1=$(now)
    elapsed "$t0" "$t1"
}

run_cp() {
    rm -rf "$work/cp/DATI"
    sync
    local t0 t1
    t0=$(now)
    cp -r "$src" "$work/cp/DATI"
    sync
    t1=$(now)
    elapsed "$t0" "$t1"
}

save=()
copy=()
for run in $(seq 1 "$runs"); do
    save+=("$(run_vaultsave)")
    copy+=("$(run_cp)")
    printf 'run %d: vaultsave %.3f s, cp+sync %.3f s\n' "$run" "${save[-1]}" "${copy[-1]}"
done
ms=$(median "${save[@]}")
mc=$(median "${copy[@]}")
printf 'median: vaultsave %.3f s, cp+sync %.3f s, ratio %s (target <= 1.2)\n' \
    "$ms" "$mc" "$(ratio "$ms" "$mc")"

data=$(stat -c %s "$work/vol/COPIE/FBACK001.REC")
[[ "$data" == "$total" ]] || { echo "data file holds $data bytes, expected $total" >&2; exit 1; }
