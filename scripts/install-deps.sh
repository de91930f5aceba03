#!/usr/bin/env bash
# Installs the Debian packages Kelvo needs, skipping those already installed:
# with no argument what building and playing need (scripts/play.sh), with
# --tests what the tests need as well (scripts/test.sh).
# Usage: install-deps.sh [--tests]
set -euo pipefail

# Building and playing: compiler, build tools, libraries and the font.
play_packages=(
  g++
  cmake
  ninja-build
  pkg-config
  libsdl2-dev
  libsdl2-mixer-dev
  libx11-dev
  libfreetype-dev
  libfontconfig-dev
  libjpeg62-turbo-dev
  libpng-dev
  libenet-dev
  fonts-liberation2
)

# The tests, benchmarks, fuzz targets and package checks, besides the above.
test_packages=(
  clang
  libclang-rt-14-dev
  libgtest-dev
  libbenchmark-dev
  xvfb
  xdotool
  x11-xkb-utils
  x11-xserver-utils
  x11-utils
  imagemagick
  desktop-file-utils
  dpkg-dev
  file
  lintian
)

packages=("${play_packages[@]}")
case "${1:-}" in
  "") ;;
  --tests) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi
