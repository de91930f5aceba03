#!/usr/bin/env bash
# Installs what building and playing need, builds Kelvo and starts it from its
# game folder. A build folder made here has no tests or benchmarks, so neither
# GoogleTest nor Google Benchmark is needed; scripts/test.sh turns them on.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
if [ -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_TESTS=OFF -DKELVO_BENCH=OFF
fi
cmake --build build --target kelvo
cd build/game-folder 2>/dev/null || cd build
exec ./kelvo "$@"
