#!/usr/bin/env bash
# Builds the programs and the demos of the controls, creates a small sample
# folder and backs it up onto emulated 1.44 MB volumes (so that a file is cut
# across volumes), answering the volume prompts with a scripted operator that
# swaps the media. With a display the main window shows while the backup runs;
# without one the programs run offscreen. When the restore demo is there, the
# volumes are then restored into a new folder and compared with the originals.
#
#   tools/demo.sh    (builds in build/ or $VAULT_BUILD_DIR, works in <build>/demo/;
#                     VAULT_JOBS limits the parallel compile jobs)
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
cd "$project"

bash tools/install-deps.sh
build=${VAULT_BUILD_DIR:-build}
[[ $build = /* ]] || build=$project/$build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAULT_SANITIZE=OFF >/dev/null
# The controls' demos too (run them afterwards: <build>/tools/demo-*).
ninja -C "$build" -j "${VAULT_JOBS:-3}" vaultsave vaultload \
    demo-browse demo-buttons demo-lists demo-windows >/dev/null
vaultsave=$build/copie/vaultsave

demo=$build/demo
rm -rf "$demo"
mkdir -p "$demo/c/DATI"
sample=$demo/c/DATI

# The sample: a few archives of mixed sizes, 3.6 MB in all.
head -c 1200000 /dev/urandom >"$sample/CLIENTI.DBF"
head -c 1900000 /dev/urandom >"$sample/FATTURE.DBF"
head -c 480000 /dev/urandom >"$sample/MAGAZZ.DBF"
head -c 35000 /dev/urandom >"$sample/CLIENTI.NTX"
printf 'Archivi di prova creati il %s\r\n' "$(date '+%d/%m/%Y %H:%M')" >"$sample/LEGGIMI.TXT"
: >"$sample/VUOTO.DBF"

volume() { echo "A=$demo/vol$1,capacity=1457664,cluster=512"; }
volumes=6
answers=$demo/answers.txt
{
    echo "# volume 1 is in the drive already"
    echo "yes"
    for ((v = 2; v <= volumes; v++)); do
        echo "yes then $(volume "$v")"
    done
} >"$answers"
for ((v = 1; v <= volumes; v++)); do mkdir -p "$demo/vol$v"; done

echo "Backing up $sample onto emulated 1.44 MB volumes ..."
status=0
(cd "$demo" && VAULT_DRIVES="C=$demo/c;$(volume 1)" VAULT_OPERATOR="$answers" \
    VAULT_TRANSCRIPT="$demo/backup-boxes.jsonl" "$vaultsave" 'C:\DATI\*.*' 'A:\COPIE') || status=$?
if ((status != 0)); then
    echo "vaultsave ended with exit code $status; its message boxes:" >&2
    cat "$demo/backup-boxes.jsonl" >&2 || true
    exit 1
fi

used=()
for ((v = 1; v <= volumes; v++)); do
    dir=$demo/vol$v
    [[ -n "$(ls -A "$dir/COPIE" 2>/dev/null)" ]] || continue
    used+=("$dir")
    echo "volume $v ($dir/COPIE):"
    ls -l "$dir/COPIE" | tail -n +2 | awk '{ printf "    %-14s %9d bytes\n", $9, $5 }'
done
echo "vaultsave asked for ${#used[@]} volumes and ended with exit code 0."

if [[ -x tools/demo-restore.sh && -x $build/copie/vaultload ]]; then
    DEMO_RESTORE_DIR="$demo/restore" VAULTLOAD=$build/copie/vaultload \
        tools/demo-restore.sh "$sample" "${used[@]}"
fi
