#!/usr/bin/env bash
# Restores the volumes that vaultsave wrote (backup folder A:\COPIE\ on each)
# into a new folder and compares every restored file with the original.
#
#   tools/demo-restore.sh <original folder> <volume dir 1> [<volume dir 2> ...]
#
# The program is $VAULTLOAD (default: build/copie/vaultload). The restore works
# in $DEMO_RESTORE_DIR (emptied first; default: a new folder under /tmp). The
# operator is scripted: it inserts volume k when volume k is asked for. Exits 1
# when a file differs or the restore fails.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
vaultload=${VAULTLOAD:-$project/build/copie/vaultload}
if (($# < 2)); then
    echo "usage: $0 <original folder> <volume dir 1> [<volume dir 2> ...]" >&2
    exit 1
fi
original=$1
shift

if [[ -n ${DEMO_RESTORE_DIR:-} ]]; then
    work=$DEMO_RESTORE_DIR
    rm -rf "$work"
    mkdir -p "$work"
else
    work=$(mktemp -d /tmp/vault-restore.XXXXXX)
fi
mkdir -p "$work/c/RIPRISTINO"
{
    echo "ok"
    for vol in "${@:2}"; do
        echo "ok then A=$vol"
    done
} >"$work/answers.txt"

echo "Restoring ${#} volume(s) into $work/c/RIPRISTINO ..."
status=0
(cd "$work" && QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} VAULT_DRIVES="A=$1;C=$work/c" \
    VAULT_OPERATOR="$work/answers.txt" VAULT_TRANSCRIPT="$work/restore-boxes.jsonl" \
    "$vaultload" 'A:\COPIE' 'C:\RIPRISTINO') || status=$?
if ((status != 0)); then
    echo "vaultload ended with exit code $status; its message boxes:" >&2
    cat "$work/restore-boxes.jsonl" >&2 || true
    exit 1
fi

count=0
for f in "$original"/*; do
    [[ -f "$f" && ! -L "$f" ]] || continue
    name=$(basename "$f")
    if ! cmp -s "$f" "$work/c/RIPRISTINO/$name"; then
        echo "restored $name differs from the original" >&2
        exit 1
    fi
    count=$((count + 1))
done
echo "restored files equal the originals ($count files, restored into $work/c/RIPRISTINO)"
