#!/usr/bin/env bash
# Installs what is needed, builds everything (Release) and starts the Glyphsmith studio with the
# sample picture loaded. Without a display it says so and shows the command-line tool instead:
# the sample picture becomes an icns, an ico and a png icon with the stroke and drop shadow, in
# the folder sample-icons/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${OX_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOX_TESTS=OFF -DOX_BENCH=OFF
cmake --build "$build" --parallel
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  exec "$build/app/glyphsmith" resources/sample-picture.png
fi
echo "No display to show the studio on: making the sample icons with glyphsmith-cli instead."
out=sample-icons
mkdir -p "$out"
for format in icns ico png; do
  "$build/app/glyphsmith-cli" --stroke --shadow resources/sample-picture.png \
    -o "$out/sample.$format"
done
ls -l "$out"
