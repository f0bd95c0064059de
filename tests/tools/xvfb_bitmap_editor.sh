#!/bin/bash
# Shows the bitmap editor dialog modally in a real X11 window with a 384 × 384 picture handed
# in, clicks "Crop" and then "OK", and checks that the dialog ends with "ok" and hands out the
# framed 80 % of the picture. Exits 77 (a skip) without Xvfb or xdotool.
# usage: xvfb_bitmap_editor.sh BITMAP_EDITOR_SHOW PICTURE
set -u
readonly show=$1 picture=$2
source "$(dirname "$0")/xvfb_session.sh"

fail() {
  echo "FAIL: $*"
  echo "--- output:"; cat "$work/editor.out"
  echo "--- errors:"; cat "$work/editor.err"
  exit 1
}

LSAN_OPTIONS="suppressions=$(dirname "$0")/../../scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  QT_QPA_PLATFORM=xcb "$show" "$picture" >"$work/editor.out" 2>"$work/editor.err" &
viewer_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name "^Bitmap Editor\$" | head -1)
[ -n "$window" ] || fail "the dialog did not appear"
sleep 0.5

# The buttons lie in the right-hand column (x 493 to 591): "OK" about y 50, "Crop" about y 189.
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.2
  xdotool click 1
  sleep 0.3
}
click 542 189
click 542 50
await_viewer_exit 20 "the dialog is still open"
[ "$viewer_status" -eq 0 ] || fail "the program ended with $viewer_status"
result=$(cat "$work/editor.out")
[ "$result" = "ok 307x307" ] || fail "the dialog answered '$result', not 'ok 307x307'"
echo "PASS: the dialog cropped the picture and ended with OK"
