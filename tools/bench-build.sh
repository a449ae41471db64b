# The build every benchmark script runs from (sourced by tools/bench-*.sh):
# an optimised build without sanitizers and without the tests, in one folder
# that all of them share, so each builds only what it lacks.
#
# bench_build <project folder> <target>...: configures the build in
# $VAULT_BUILD_DIR (default build-bench; a relative name is taken under the
# project folder), builds the targets with $VAULT_JOBS compile jobs (default 3)
# and leaves the build folder's absolute path in `build`.
bench_build() {
    bench_project=$1
    shift
    build=${VAULT_BUILD_DIR:-build-bench}
    case $build in
    /*) ;;
    *) build=$bench_project/$build ;;
    esac
    cmake -S "$bench_project" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DVAULT_SANITIZE=OFF -DVAULT_TESTS=OFF >/dev/null
    ninja -C "$build" -j "${VAULT_JOBS:-3}" "$@" >/dev/null
}
