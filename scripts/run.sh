#!/usr/bin/env bash
# Builds Quorvane into build/ and starts it: the program, its help file, the sample folder
# and the settings writer only, not the tests. On the first start the program's folder
# holds no settings file yet: then one is written that names the sample mek folder, so that
# there are mechs to see at once. A settings file that is there already is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
qvn_install_packages

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$QVN_JOBS" --target quorvane helpfile samples qvn-settings

if [ ! -e build/QVN.fil ]; then
    build/qvn-settings "$PWD/build" "$PWD/build/samples/mek"
fi
exec build/quorvane
