#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test, benchmark and fuzz.
# Idempotent; run as root on Debian 12.
set -euo pipefail

packages=(
  # toolchain
  build-essential g++ cmake ninja-build pkg-config clang libclang-rt-14-dev
  # test and benchmark frameworks
  libgtest-dev libgmock-dev libbenchmark-dev
  # Qt 6 for the platform layer, the canvas and the image readers (WebP among the plugins;
  # Qt SVG draws SVG pictures)
  qt6-base-dev qt6-image-formats-plugins qt6-svg-dev libgl-dev
  # custom folder icons through the desktop's metadata service (GIO), and for its tests the
  # session bus and the metadata daemon
  libglib2.0-dev gvfs dbus
  # JPEG 2000
  libopenjp2-7-dev libopenjp2-tools
  # CMYK TIFF pictures, which Qt's TIFF reader cannot read at 16 bits
  libtiff-dev
  # large PNG pictures read row by row
  libpng-dev
  # embedded colour profiles that Qt cannot apply (CMYK, PNG read row by row); its library
  # also makes the profiles of the test pictures
  liblcms2-dev
  # fonts the text tests rely on
  fonts-dejavu-core
  # independent writers and readers that make test fixtures and check our files
  imagemagick icnsutils icoutils python3-pil python3-gi gir1.2-gdkpixbuf-2.0
  # a real X11 display for the window smoke tests, and a pointer to drive it
  xvfb xdotool
  # checks the installed desktop entry
  desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
