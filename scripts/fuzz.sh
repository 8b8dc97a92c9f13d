#!/usr/bin/env bash
# The long fuzz campaign, for maintainers: bash scripts/fuzz.sh [SECONDS]
# Builds the fuzz targets as the test command does and fuzzes each one in turn for SECONDS
# (600 unless given) on QVN_JOBS processes. What a campaign finds is kept in
# build-fuzz/fuzz/long/NAME, where the next one goes on; a failing input lands in
# build-fuzz/fuzz/long/NAME-findings/ and stops the campaign with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
qvn_install_packages

export QVN_FUZZ_SECONDS=${1:-600} QVN_JOBS
qvn_build_fuzzers
cmake --build build-fuzz --target fuzz_long
