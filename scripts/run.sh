#!/usr/bin/env bash
# Builds Quorvane into build/ and starts it: the program, its help file and the sample
# folder only, not the tests. On the first start the program's folder holds no settings
# file yet: then one is written that names the sample mek folder, so that there are mechs
# to see at once. A settings file that is there already is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
qvn_install_packages

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$QVN_JOBS" --target quorvane helpfile samples

settings=build/QVN.fil
if [ ! -e "$settings" ]; then
    # Record 1 of the settings file: the folder's length, two bytes low first, then the folder.
    folder=$PWD/build/samples/mek
    length=$(printf %s "$folder" | wc -c)
    {
        printf "\\x$(printf %02x $((length & 255)))\\x$(printf %02x $((length >> 8)))"
        printf %s "$folder"
        head -c $((998 - length)) /dev/zero
    } >"$settings"
fi
exec build/quorvane
