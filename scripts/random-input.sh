#!/usr/bin/env bash
# Replays the random input of a seed on the studio in a real X11 window (Xvfb), or runs it
# longer than CI does: scripts/random-input.sh SEED COUNT [--tsan]
# Uses build/sanitize (AddressSanitizer and UBSan, as CI builds it); --tsan builds the studio
# with ThreadSanitizer in build/tsan first and runs it with scripts/tsan.supp, with more time
# for the event loop to answer (RANDOM_INPUT_LOOP_LIMIT seconds, 10 unless set), as the
# sanitizer slows every thread down.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: $0 SEED COUNT [--tsan]" >&2; exit 2; }
seed=$1 count=$2 build=build/sanitize
if [ "${3:-}" = --tsan ]; then
  build=build/tsan
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOX_TSAN=ON -DOX_BENCH=OFF \
    -DOX_WERROR=ON >/dev/null
  cmake --build "$build" --parallel 2 --target glyphsmith
  export RANDOM_INPUT_LOOP_LIMIT=${RANDOM_INPUT_LOOP_LIMIT:-10}
fi
exec /bin/bash tests/studio/xvfb_random_input.sh "$build/app/glyphsmith" resources/sample-picture.png \
  "$seed" "$count"
