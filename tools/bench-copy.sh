# What the copy benchmarks share (sourced by bench-backup.sh, bench-restore.sh
# and bench-many-files.sh, after tools/bench-build.sh): their one argument,
# the scratch folder, and the timing.
#
# bench_usage <usage> <argument>...: refuses more than one argument, before
# anything is built (the usage line on standard error, exit code 2).
bench_usage() {
    if (($# > 2)); then
        echo "usage: $1" >&2
        exit 2
    fi
}

# bench_scratch <name> [folder]: makes the benchmark's own scratch folder
# <folder>/<name>.XXXXXX (default <folder>: the build folder), leaves its path
# in `work` and removes it when the script ends. Nothing outside that new
# folder is written or removed, whatever folder is named.
bench_scratch() {
    local parent=${2:-$build}
    mkdir -p "$parent"
    work=$(mktemp -d "$parent/$1.XXXXXX")
    trap 'rm -rf "$work"' EXIT
}

now() { date +%s.%N; }
# elapsed <start> <end>: the seconds between two `now`s.
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", b - a }'; }
# median <number>...: the middle one (the lower middle of an even count).
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
