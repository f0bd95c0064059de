#!/bin/bash
# Starts the studio in a real X11 window with two pictures named on the command line, checks
# that its 855 × 572 window appears, exports the icon with Ctrl+S through the save dialog into
# the test's folder and checks the icns file, then quits with Ctrl+Q, expecting exit status 0.
# Exits 77 (a skip) without Xvfb or xdotool.
# usage: xvfb_studio_smoke.sh GLYPHSMITH PICTURE
set -u
readonly glyphsmith=$1 picture=$2
XVFB_SCREEN=1024x768x24
source "$(dirname "$0")/../tools/xvfb_session.sh"

fail() {
  echo "FAIL: $*"
  echo "--- studio errors:"; cat "$work/studio.err"
  exit 1
}

cp "$picture" "$work/first.png"
cp "$picture" "$work/second.png"
LSAN_OPTIONS="suppressions=$(dirname "$0")/../../scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  QT_QPA_PLATFORM=xcb "$glyphsmith" "$work/first.png" "$work/second.png" 2>"$work/studio.err" &
viewer_pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Glyphsmith$' | head -1)
[ -n "$window" ] || fail "the window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 855 ] && [ "$HEIGHT" -eq 572 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 855x572"

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+s
dialog=$(timeout 15 xdotool search --sync --onlyvisible --name '^Save As' | head -1)
[ -n "$dialog" ] || fail "Ctrl+S showed no save dialog"
# A dialog is mapped before it takes the keyboard; keys typed earlier go to the main window.
xdotool windowfocus --sync "$dialog" >/dev/null 2>&1
for _ in $(seq 100); do
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ] && break
  sleep 0.1
done
[ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ] || fail "the save dialog never took the keyboard"
# The proposed name is selected in the name field, so typing replaces it.
xdotool type --delay 10 "$work/exported.icns"
xdotool key Return
for _ in $(seq 300); do
  xdotool search --onlyvisible --name '^Save As' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Save As' >/dev/null 2>&1 && fail "the save dialog stayed open after Return"
# A sanitizer build on a busy machine takes a while to render and write every size.
for _ in $(seq 400); do
  [ -s "$work/exported.icns" ] && break
  sleep 0.1
done
[ "$(head -c 4 "$work/exported.icns" 2>/dev/null)" = icns ] ||
  fail "no icns file was exported (the folder holds: $(ls -A "$work" | tr '\n' ' '))"

# Without a window manager nobody gives the focus back after the dialog.
xdotool windowfocus --sync "$window" >/dev/null 2>&1
xdotool key --window "$window" ctrl+q
await_viewer_exit 30 "the studio is still running after Ctrl+Q"
[ "$viewer_status" -eq 0 ] || fail "the studio ended with $viewer_status"
echo "PASS: the studio showed its window, exported an icns with Ctrl+S and quit on Ctrl+Q"
