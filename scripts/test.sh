#!/usr/bin/env bash
# Installs what is needed, builds with AddressSanitizer and UBSan (warnings are errors), and runs
# every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${OX_BUILD_DIR:-build/sanitize}
# Line tables (-g1) are all the sanitizers' reports need, and compile and link faster than -g.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DOX_SANITIZE=ON -DOX_BENCH=OFF -DOX_WERROR=ON
cmake --build "$build" --parallel
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
