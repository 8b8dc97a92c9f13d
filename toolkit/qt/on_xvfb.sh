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
stop_all() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT

# Starts Xvfb on a free display and openbox on it; false, with both stopped, when either
# did not come up (another server starting at the same moment can take the display).
start_desktop() {
    rm -f "$work/display"
    mkfifo "$work/display"
    # Xvfb writes the number of the free display it took into the fifo.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    local number
    if ! read -r -t 20 number <"$work/display"; then
        stop_all
        return 1
    fi
    export DISPLAY=":$number"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids=($! "${pids[@]}")
    # The window manager stands once it has named itself on the root window.
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "${pids[0]}" 2>/dev/null || break
        sleep 0.05
    done
    stop_all
    return 1
}

for attempt in 1 2 3; do
    start_desktop && break
    if [ "$attempt" -eq 3 ]; then
        echo "on_xvfb.sh: no virtual desktop came up" >&2
        cat "$work/xvfb.log" "$work/openbox.log" >&2 2>/dev/null
        exit 1
    fi
done

QT_QPA_PLATFORM=xcb "$@"
