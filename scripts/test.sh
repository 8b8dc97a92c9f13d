#!/usr/bin/env bash
# Builds Quorvane and runs every test: the plain build (warnings as errors) in build/, the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, the fuzz
# targets in build-fuzz/ (each replays its seeds, then a campaign of a fixed number of inputs
# in memory), and last the plain tests, whose summary ends the output.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
qvn_install_packages test

export QT_QPA_PLATFORM=offscreen

echo "== sanitizer build (build-asan/)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQVN_WERROR=ON -DQVN_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$QVN_JOBS"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan -j"$QVN_JOBS" --output-on-failure

echo "== fuzz build (build-fuzz/)"
qvn_build_fuzzers
ctest --test-dir build-fuzz -L fuzz -j"$QVN_JOBS" --output-on-failure

echo "== build (build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVN_WERROR=ON >/dev/null
cmake --build build -j"$QVN_JOBS"
ctest --test-dir build -j"$QVN_JOBS" --output-on-failure
