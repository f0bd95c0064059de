#!/bin/bash
# Random input for the studio in a real X11 window: starts it with pictures named on the command
# line, damaged ones among them (truncated JPEG and PNG, an empty file, a folder, a PNG header
# declaring 100,000 × 100,000, a file deleted once the window is up, a name that is not UTF-8),
# sends COUNT random clicks, drags, wheel turns and keys of SEED (random_input.py), then quits
# with Ctrl+Q. Fails when a sanitizer reports, the studio dies or ends with an error, its event
# loop does not answer for 2 s, or a file in the pictures' folder is changed, removed or joined
# by another that is not a whole icon the batch panel exported beside them. A failure prints the seed and the last 50 actions. Exits 77 (a skip) without Xvfb
# or xdotool. RANDOM_INPUT_LOOP_LIMIT sets other seconds for the event loop (slower sanitizers).
# usage: xvfb_random_input.sh GLYPHSMITH SAMPLE.png SEED COUNT
set -u
readonly glyphsmith=$(realpath "$1") sample=$(realpath "$2") seed=$3 count=$4
readonly here=$(cd "$(dirname "$0")" && pwd)
XVFB_SCREEN=1024x768x24
source "$here/../tools/xvfb_session.sh"

fail() {
  echo "FAIL: $*"
  echo "seed $seed; replay with: scripts/random-input.sh $seed $count"
  if [ -s "$work/actions.log" ]; then
    echo "--- the last 50 actions:"
    tail -50 "$work/actions.log"
  fi
  echo "--- studio errors:"
  cat "$work/studio.err"
  exit 1
}

pictures=$work/pictures out=$work/out
/usr/bin/python3 "$here/random_input.py" pictures "$pictures" "$sample" || fail "the pictures were not made"
mkdir "$out"
/usr/bin/python3 "$here/random_input.py" snapshot "$pictures" | grep -v "^b'deleted.png' " >"$work/before"

# The studio starts in the output folder, where its dialogs open, so that nothing it is asked to
# write lands beside the pictures.
suppressions=$here/../../scripts
(
  cd "$out" &&
    exec env LSAN_OPTIONS="suppressions=$suppressions/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
      TSAN_OPTIONS="suppressions=$suppressions/tsan.supp${TSAN_OPTIONS:+:$TSAN_OPTIONS}" \
      BROWSER=true QT_QPA_PLATFORM=xcb "$glyphsmith" "$pictures"/* 2>"$work/studio.err"
) &
viewer_pid=$!
# Its message boxes share the main window's title; the main window is the one of its size.
window=''
for _ in $(seq 300); do
  for candidate in $(xdotool search --onlyvisible --name '^Glyphsmith$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$candidate")"
    [ "$WIDTH" -eq 855 ] && [ "$HEIGHT" -eq 572 ] && window=$candidate
  done
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the window did not appear"

/usr/bin/python3 "$here/random_input.py" drive --window "$window" --pid "$viewer_pid" --seed "$seed" \
  --count "$count" --pictures "$pictures" --out "$out" --log "$work/actions.log" \
  --delete "$pictures/deleted.png" --loop-limit "${RANDOM_INPUT_LOOP_LIMIT:-2}" || fail "the random input found a fault"

xdotool windowfocus --sync "$window" >/dev/null 2>&1
xdotool key ctrl+q
await_viewer_exit 60 "the studio is still running 60 s after Ctrl+Q"
[ "$viewer_status" -eq 0 ] || fail "the studio ended with $viewer_status"
grep -q -E 'Sanitizer|runtime error:' "$work/studio.err" && fail "a sanitizer reported"
# The batch panel writes whole icons beside the pictures when told to; nothing else may appear.
/usr/bin/python3 "$here/random_input.py" compare "$work/before" "$pictures" >"$work/changes" ||
  fail "the pictures' folder changed:
$(cat "$work/changes")"
cat "$work/changes"
echo "PASS: $count random actions of seed $seed; the studio quit cleanly and left the pictures as they were"
