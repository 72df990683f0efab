#!/bin/bash
# Records the suite's replays of human-style sessions: the game in a real window under Xvfb, driven by
# xdotool with mouse drags, clicks, the wheel and keys as a player would, and written with --record.
# Run it again when a change means the same inputs should no longer play the same way:
#   tests/replays/record-sessions.sh build/release/ridgeline [one-session-name]
# Needs xvfb-run and xdotool (Debian: xvfb, xdotool).
set -euo pipefail
game=$(realpath "${1:-build/release/ridgeline}")
here=$(cd "$(dirname "$0")" && pwd)
data=$(realpath "$here/../../data")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The pointer at a point of the game's window (pixels from its top-left corner).
at() {
    xdotool mousemove --window "$win" "$1" "$2"
}

# A drag of the left button from one point of the window to another in small steps.
drag() {
    local x0=$1 y0=$2 x1=$3 y1=$4 steps=12
    at "$x0" "$y0"
    xdotool mousedown 1
    for i in $(seq 1 $steps); do
        at $((x0 + (x1 - x0) * i / steps)) $((y0 + (y1 - y0) * i / steps))
        sleep 0.03
    done
    xdotool mouseup 1
}

# One session: the game started with the arguments after the name, then the function named by the
# session played against it; SIGTERM closes the window as the window manager would.
session() {
    local name=$1 play=$2
    shift 2
    rm -rf "$work/save"
    "$game" --data-dir "$data" --save-dir "$work/save" --record "$here/$name.replay" "$@" \
        >"$work/$name.out" 2>"$work/$name.err" &
    local pid=$!
    win=$(xdotool search --sync --onlyvisible --name . | head -1)
    at 640 360
    "$play"
    kill -TERM "$pid"
    wait "$pid" || true
    echo "$name: $(tail -1 "$work/$name.out")"
}

# Level 1: START, a look round by dragging the field, the scope on the right button, the wheel to zoom,
# a shot with Space, a reload with R; the deer bolts and the level fails while the player watches.
look_scope_shoot() {
    sleep 12
    at 640 512
    xdotool click 1
    sleep 2
    drag 700 400 520 430
    sleep 0.5
    drag 500 420 610 380
    xdotool mousedown 3
    sleep 0.8
    xdotool click 4 click 4 click 4
    sleep 0.8
    xdotool key space
    sleep 0.5
    xdotool mouseup 3
    sleep 1.5
    xdotool key r
    sleep 14
}

# Level 2 in the snow: Enter for START, a turn with the right button held, two shots, the pause on Esc
# and back, then the window made smaller while the level plays on.
keys_pause_resize() {
    sleep 12
    xdotool key Return
    sleep 2
    at 640 360
    xdotool mousedown 3
    for i in $(seq 1 10); do
        xdotool mousemove_relative -- 9 -2
        sleep 0.03
    done
    xdotool key space
    sleep 1.2
    xdotool key space
    xdotool mouseup 3
    sleep 1
    xdotool key Escape
    sleep 1.5
    xdotool key Escape
    sleep 1
    xdotool windowsize "$win" 960 540
    sleep 2
    drag 480 300 380 320
    sleep 3
}

# Level 1 again, played to the end: START, the deer found by dragging it under the cross, the scope,
# one shot with Space, and the result screen after the bullet camera.
aim_and_kill() {
    sleep 12
    at 640 512
    xdotool click 1
    sleep 1.5
    drag 640 360 540 417
    sleep 0.3
    xdotool mousedown 3
    sleep 1
    xdotool key space
    sleep 0.3
    xdotool mouseup 3
    sleep 12
}

only=${2:-}
run() {
    if [ -z "$only" ] || [ "$only" = "$1" ]; then session "$@"; fi
}

run level1-day-aim-and-kill aim_and_kill --level 1 --mode day --report json
run level1-day-look-scope-shoot look_scope_shoot --level 1 --mode day --report json
run level2-snow-keys-pause-resize keys_pause_resize --level 2 --mode snow --report json
