#!/bin/bash
# Shows the hud window scene with oxview in a real X11 window, clicks the close button in its
# caption and checks that the viewer's window closes and the viewer ends without an error.
# Exits 77 (a skip) without Xvfb or xdotool.
# usage: xvfb_viewer_close.sh OXVIEW SCENE
set -u
readonly oxview=$1 scene=$2
source "$(dirname "$0")/xvfb_session.sh"

fail() {
  echo "FAIL: $*"
  echo "--- viewer errors:"; cat "$work/viewer.err"
  exit 1
}

# The viewer ends normally here, so a sanitizer build checks for leaks; the window system's
# libraries keep some of their own.
LSAN_OPTIONS="suppressions=$(dirname "$0")/../../scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  QT_QPA_PLATFORM=xcb "$oxview" "$scene" 2>"$work/viewer.err" &
viewer_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$(basename "$scene")\$" | head -1)
[ -n "$window" ] || fail "the window did not appear"

# The close button sits at the left of the caption, its middle about (10,10).
xdotool mousemove --window "$window" 10 10
xdotool click 1
# A sanitizer build checks for leaks on the way out, which takes a while.
await_viewer_exit 20 "the viewer is still running"
[ "$viewer_status" -eq 0 ] || fail "the viewer ended with $viewer_status"
echo "PASS: the close button closed the viewer"
