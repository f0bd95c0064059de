#!/bin/bash
# Shows the sample scene with oxview in a real X11 window, moves the pointer over a button and
# clicks it, and checks that the button heard both. Exits 77 (a skip) without Xvfb or xdotool.
# usage: xvfb_viewer_smoke.sh OXVIEW SCENE
set -u
readonly skip=77 oxview=$1 scene=$2 button=Button2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
  echo "Xvfb or xdotool is missing: skipped"
  exit $skip
}

work=$(mktemp -d)
xvfb_pid='' viewer_pid=''
cleanup() {
  [ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- trace:"; cat "$work/trace"
  echo "--- viewer errors:"; cat "$work/viewer.err"
  exit 1
}

# A display number nobody holds (no lock file, no socket); Xvfb reports through -displayfd.
display=''
for n in $(seq 90 140); do
  [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "no free display number"; exit 1; }
Xvfb ":$display" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
  sleep 0.1
done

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
