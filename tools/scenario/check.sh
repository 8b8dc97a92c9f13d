#!/usr/bin/env bash
# check.sh RUNNER SCRIPT: runs SCRIPT in a fresh work folder and compares what it prints.
#
# Beside CASE.scn stand CASE.out (the expected standard output, followed by what CASE.post.sh
# prints), optionally CASE.err (the expected standard error; the run must then exit 2),
# CASE.setup.sh (makes files in the work folder before the run) and CASE.post.sh (shows what
# landed on disk after it). In the script and the outputs, @WORK@ stands for the work folder;
# the program's folder is @WORK@/program. The work folder is always /tmp/qvn-scenario.XXXXXX.
set -euo pipefail
runner=$(realpath "$1")
script=$2
case=${script%.scn}
# Always two folders below the root, so that a script can open a folder by its place in a
# directory list: "/" is entry 0, "tmp" entry 1 and the work folder entry 2.
work=$(mktemp -d /tmp/qvn-scenario.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program"
export QVN_MKMEK=${QVN_MKMEK:-$(dirname "$runner")/mkmek}
export QVN_SETTINGS=${QVN_SETTINGS:-$(dirname "$runner")/qvn-settings}
[ -f "$case.setup.sh" ] && bash "$case.setup.sh" "$work"

set +e
# In the work folder, so that a relative path in the script names a file there.
sed "s|@WORK@|$work|g" "$script" | (cd "$work" && "$runner" "$work/program") >"$work/stdout" \
    2>"$work/stderr"
status=$?
set -e
[ -f "$case.post.sh" ] && bash "$case.post.sh" "$work" >>"$work/stdout"

fail=0
expected_status=0
[ -f "$case.err" ] && expected_status=2
if [ "$status" -ne "$expected_status" ]; then
    echo "exit status $status, expected $expected_status"
    cat "$work/stderr"
    fail=1
fi
if ! diff -u "$case.out" <(sed "s|$work|@WORK@|g" "$work/stdout"); then fail=1; fi
if [ -f "$case.err" ] && ! diff -u "$case.err" <(sed "s|$work|@WORK@|g" "$work/stderr"); then
    fail=1
fi
exit $fail
