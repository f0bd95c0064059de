#!/bin/bash
# Shows the sample scene with oxview in a real X11 window, moves the pointer over a button and
# clicks it, and checks that the button heard both. Exits 77 (a skip) without Xvfb or xdotool.
# usage: xvfb_viewer_smoke.sh OXVIEW SCENE
set -u
readonly oxview=$1 scene=$2 button=Button2
source "$(dirname "$0")/xvfb_session.sh"

fail() {
  echo "FAIL: $*"
  echo "--- trace:"; cat "$work/trace"
  echo "--- viewer errors:"; cat "$work/viewer.err"
  exit 1
}

QT_QPA_PLATFORM=xcb "$oxview" "$scene" --trace >"$work/trace" 2>"$work/viewer.err" &
viewer_pid=$!
window=$(timeout 10 xdotool search --sync --name "^$(basename "$scene")\$" | head -1)
[ -n "$window" ] || fail "the window did not appear"

# Button2 lies at (176,56) with size 128 × 44 in the sample scene: aim at its middle.
wait_for() {
  for _ in $(seq 50); do
    grep -qx "$1" "$work/trace" && return 0
    sleep 0.1
  done
  fail "the trace has no \"$1\""
}
xdotool mousemove --window "$window" 10 10 # somewhere on the root first, so entering is a change
xdotool mousemove --window "$window" 240 78
wait_for "enter $button"
xdotool click 1
wait_for "click $button"
echo "PASS: $(tr '\n' ';' <"$work/trace")"
