#!/usr/bin/env bash
# Installs what is missing, builds Kelvo and starts it from its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target kelvo
cd build/game-folder 2>/dev/null || cd build
exec ./kelvo "$@"
