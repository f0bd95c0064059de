# Sourced by the viewer tests: starts Xvfb on a free display (exported as DISPLAY) and cleans up
# on exit: the viewer (viewer_pid), Xvfb and the work folder. Exits 77 (a skip) without Xvfb
# or xdotool. The test defines fail MESSAGE.
readonly skip=77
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

# Xvfb takes a display number nobody holds and writes it to descriptor 3, so that tests
# started together never pick the same one.
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-800x600x24}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb gave no display"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
for _ in $(seq 50); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done

# await_viewer_exit SECONDS MESSAGE: waits for the viewer to end and sets viewer_status to its
# exit status; fails with MESSAGE when it is still running after SECONDS.
await_viewer_exit() {
  for _ in $(seq $(($1 * 10))); do
    kill -0 "$viewer_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$viewer_pid" 2>/dev/null && fail "$2"
  wait "$viewer_pid"
  viewer_status=$?
  viewer_pid=''
}
