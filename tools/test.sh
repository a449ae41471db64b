#!/usr/bin/env bash
# Builds everything with AddressSanitizer, LeakSanitizer and UBSan, warnings
# as errors, and runs every test, each executable's cases in a shuffled order;
# after the run it prints each executable's seed, whether its cases passed or
# not (GTEST_RANDOM_SEED=N, or --gtest_random_seed=N, repeats an order). Then
# builds the tests that start threads with ThreadSanitizer, in a folder of
# their own, and runs them the same way. VAULT_BUILD_DIR names the build
# folder (default build-test; the ThreadSanitizer one is its name followed by
# -tsan); VAULT_JOBS limits the parallel compile jobs (default: one a core).
# The tests run with TMPDIR naming a fresh folder of their own under the
# caller's; anything they leave in it fails the run, which names what was left.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build=${VAULT_BUILD_DIR:-build-test}
jobs=${VAULT_JOBS:-$(nproc)}
# Line tables are all the sanitizers' reports need (file and line of every
# frame); full debug information makes the build a quarter slower.
debug_info=-DCMAKE_CXX_FLAGS_DEBUG=-g1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVAULT_SANITIZE=ON -DVAULT_WERROR=ON \
  "$debug_info" >/dev/null
cmake --build "$build" -j "$jobs"

# CTest keeps a test's output only in its log when the test passes; the seeds
# are taken from there: "<executable>: --gtest_shuffle --gtest_random_seed=N".
print_seeds() {
  local log="$1/Testing/Temporary/LastTest.log"
  [[ -f $log ]] || return 0
  echo "Shuffle seeds (in $log):"
  awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3 }
       /^Shuffled: / && name != "" { sub(/^Shuffled: /, ""); print "  " name ": " $0; name = "" }' \
    "$log" | sort
}

# The tests' TMPDIR, made empty under the caller's and removed at the end.
test_tmp=$(mktemp -d "${TMPDIR:-/tmp}/vault-tests.XXXXXX")
trap 'rm -rf "$test_tmp"' EXIT

# Fails, listing it, when a run left anything in the tests' TMPDIR.
check_nothing_left() {
  local left
  left=$(find "$test_tmp" -mindepth 1 -maxdepth 3 | sed "s|^$test_tmp/|  |" | head -n 50 || true)
  [[ -z $left ]] && return 0
  {
    echo "tools/test.sh: the tests left this in their TMPDIR ($test_tmp):"
    echo "$left"
  } >&2
  return 1
}

# run_tests <build folder> [ctest options]: the shuffled run, then its seeds;
# fails when the tests failed or left anything in their TMPDIR.
run_tests() {
  local dir=$1 status=0
  shift
  GTEST_SHUFFLE=1 TMPDIR=$test_tmp ctest --test-dir "$dir" --output-on-failure "$@" || status=$?
  print_seeds "$dir"
  check_nothing_left || [[ $status -ne 0 ]] || status=1
  return "$status"
}

run_tests "$build" -j "$(nproc)"
tsan="$build-tsan"
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVAULT_SANITIZE_THREAD=ON \
  -DVAULT_WERROR=ON "$debug_info" >/dev/null
cmake --build "$tsan" -j "$jobs" --target thread_tests
run_tests "$tsan"
