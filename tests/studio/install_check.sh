#!/bin/bash
# Installs the build into a scratch prefix and checks that desktops can offer the studio: both
# programs, a valid desktop entry and the icon sizes a hicolor theme needs.
# usage: install_check.sh BUILD_DIR
set -eu
readonly build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for program in glyphsmith glyphsmith-cli; do
  [ -x "$prefix/bin/$program" ] || { echo "FAIL: bin/$program was not installed"; exit 1; }
done
entry="$prefix/share/applications/glyphsmith.desktop"
desktop-file-validate "$entry" || { echo "FAIL: the desktop entry is not valid"; exit 1; }
for size in 16 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/glyphsmith.png"
  [ -s "$icon" ] || { echo "FAIL: no ${size}x${size} icon"; exit 1; }
done
echo "PASS: programs, desktop entry and icons installed"
