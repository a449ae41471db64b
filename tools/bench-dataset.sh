# The data set of the copy benchmarks (sourced by bench-backup.sh and
# bench-restore.sh): 848 MiB in 18 files of mixed sizes,
#   1 x 256 MiB, 2 x 128 MiB, 3 x 64 MiB, 3 x 32 MiB, 4 x 8 MiB, 5 x 3.2 MiB.
# make_bench_dataset <folder>: writes the files (random bytes) into <folder>.
make_bench_dataset() {
    local folder=$1 count size prefix i
    mkdir -p "$folder"
    while read -r count size prefix; do
        for ((i = 0; i < count; i++)); do
            head -c "$size" /dev/urandom >"$folder/$prefix$i.DBF"
        done
    done <<SIZES
1 $((256 << 20)) HUGE
2 $((128 << 20)) LARGE
3 $((64 << 20)) BIG
3 $((32 << 20)) MEDIUM
4 $((8 << 20)) SMALL
5 $(((16 << 20) / 5)) TINY
SIZES
}
