#!/usr/bin/env bash
# Builds everything with AddressSanitizer, LeakSanitizer and UBSan, warnings
# as errors, and runs every test, each executable's cases in a shuffled order
# whose seed it prints (GTEST_RANDOM_SEED=N repeats an order). Then builds the
# tests that start threads with ThreadSanitizer, in a folder of their own, and
# runs them. VAULT_BUILD_DIR names the build folder (default build-test; the
# ThreadSanitizer one is its name followed by -tsan); VAULT_JOBS limits the
# parallel compile jobs (default: one a core).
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
GTEST_SHUFFLE=1 ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
tsan="$build-tsan"
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVAULT_SANITIZE_THREAD=ON \
  -DVAULT_WERROR=ON "$debug_info" >/dev/null
cmake --build "$tsan" -j "$jobs" --target thread_tests
GTEST_SHUFFLE=1 ctest --test-dir "$tsan" --output-on-failure
