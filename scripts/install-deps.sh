#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Kelvo need,
# skipping those already installed.
set -euo pipefail
packages=(g++ clang libclang-rt-14-dev cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libx11-dev libfreetype-dev libfontconfig-dev libjpeg62-turbo-dev libpng-dev
  fonts-liberation2 libgtest-dev libbenchmark-dev xvfb xdotool x11-xkb-utils x11-xserver-utils imagemagick
  desktop-file-utils dpkg-dev file x11-utils)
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
