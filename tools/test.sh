#!/usr/bin/env bash
# Builds everything with AddressSanitizer, LeakSanitizer and UBSan, warnings
# as errors, and runs every test, each executable's cases in a shuffled order
# whose seed it prints (GTEST_RANDOM_SEED=N repeats an order).
# VAULT_BUILD_DIR names the build folder (default build-test).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build=${VAULT_BUILD_DIR:-build-test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVAULT_SANITIZE=ON -DVAULT_WERROR=ON \
  >/dev/null
cmake --build "$build" -j "$(nproc)"
GTEST_SHUFFLE=1 ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
