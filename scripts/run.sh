#!/usr/bin/env bash
# Builds Quorvane into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
qvn_install_packages

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$QVN_JOBS"
if [ ! -x build/quorvane ]; then
    echo "Built. The program's main window is not there yet, so there is nothing to start."
    exit 0
fi
exec build/quorvane
