#!/usr/bin/env bash
# Runs a test program on a virtual screen with a real window manager: Xvfb on a display of
# its own choosing, openbox on it, and the program on Qt's xcb platform, so that windows
# are framed, stacked and focused as on a desktop. Ends both when the program ends.
#   on_xvfb.sh PROGRAM [ARG...]
set -u
for tool in Xvfb openbox xprop xdotool; do
    command -v "$tool" >/dev/null || { echo "on_xvfb.sh: $tool is not installed" >&2; exit 1; }
done
work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap finish EXIT

# Xvfb writes the number of the free display it took into the fifo.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 number <"$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids=($! "${pids[@]}")
# The window manager stands once it has named itself on the root window.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "on_xvfb.sh: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
