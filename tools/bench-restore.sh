#!/usr/bin/env bash
# Benchmark of vaultload: restores 256 MiB (four files of 64 MiB) that vaultsave
# wrote onto one volume, and compares the wall time (less half a second for the
# pause after each piece's caption) with `cp` of the same files followed by
# `sync`. Each side runs 5 times; the medians and their ratio are printed.
#
#   tools/bench-restore.sh [build dir]    (default: build-bench, a Release build)
#
# Environment: BENCH_MIB (total size, default 256), BENCH_FILES (default 4),
# BENCH_RUNS (default 5), BENCH_TMP (scratch folder, default under /tmp).
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)
build=${1:-build-bench}
mib=${BENCH_MIB:-256}
nfiles=${BENCH_FILES:-4}
runs=${BENCH_RUNS:-5}

if [[ ! -x "$build/copie/vaultload" || ! -x "$build/copie/vaultsave" ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAULT_TESTS=OFF >/dev/null
    ninja -C "$build" -j3 vaultsave vaultload >/dev/null
fi
vaultsave=$project/$build/copie/vaultsave
vaultload=$project/$build/copie/vaultload

tmp=$(mktemp -d "${BENCH_TMP:-/tmp}/bench-restore.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/c/DATI" "$tmp/c/OUT" "$tmp/c/CP" "$tmp/vol" "$tmp/work"

per=$((mib / nfiles))
for i in $(seq 1 "$nfiles"); do
    head -c "$((per * 1024 * 1024))" /dev/urandom >"$tmp/c/DATI/FILE$i.DAT"
done

export QT_QPA_PLATFORM=offscreen
export VAULT_DRIVES="A=$tmp/vol;C=$tmp/c"
export VAULT_REGISTRY=/nonexistent/registry.reg
printf 'yes\n' >"$tmp/work/save.txt"
(cd "$tmp/work" && VAULT_OPERATOR="$tmp/work/save.txt" VAULT_PAUSE_SCALE=0 \
    "$vaultsave" 'C:\DATI\*.*' 'A:\COPIE')
pieces=$(($(stat -c %s "$tmp/vol/COPIE/FCTRL001.REC") / 141 - 1))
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
    restore_times+=("$(echo "$t1 - $t0 - 0.5 * $pieces" | bc -l)")
    for f in "$tmp"/c/DATI/*; do
        cmp -s "$f" "$tmp/c/OUT/$(basename "$f")" || { echo "restored $f differs" >&2; exit 1; }
    done

    rm -rf "$tmp/c/CP" && mkdir "$tmp/c/CP" && sync
    t0=$(now)
    cp "$tmp"/c/DATI/* "$tmp/c/CP/"
    sync
    t1=$(now)
    copy_times+=("$(echo "$t1 - $t0" | bc -l)")
done

restore=$(printf '%s\n' "${restore_times[@]}" | median)
copy=$(printf '%s\n' "${copy_times[@]}" | median)
ratio=$(echo "$restore / $copy" | bc -l)
printf 'pieces: %d (%.1f s of pauses left out)\n' "$pieces" "$(echo "0.5 * $pieces" | bc -l)"
printf 'vaultload + sync, median of %d: %.3f s\n' "$runs" "$restore"
printf 'cp + sync,        median of %d: %.3f s\n' "$runs" "$copy"
printf 'ratio: %.2f (target: at most 1.5)\n' "$ratio"
