#!/usr/bin/env bash
# Installs what is needed, builds glyphsmith-cli (Release) and turns the sample picture into an
# icns, an ico and a png icon with the stroke and drop shadow, in the folder sample-icons/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${OX_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOX_TESTS=OFF -DOX_BENCH=OFF
cmake --build "$build" --parallel --target glyphsmith-cli
out=sample-icons
mkdir -p "$out"
for format in icns ico png; do
  "$build/app/glyphsmith-cli" --stroke --shadow resources/sample-picture.png \
    -o "$out/sample.$format"
done
ls -l "$out"
