#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build, and one with AddressSanitizer and UndefinedBehaviorSanitizer. Then
# runs each fuzz target for a fixed number of inputs from its seed corpus.
# The sanitizer build also plays a short soak of computer players.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --tests
jobs=$(nproc)

# A build folder that scripts/play.sh made has the tests and benchmarks off.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_TESTS=ON -DKELVO_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# Memory errors, undefined behaviour and leaks are fatal here (the build runs
# the asset generator too). The one leak that is not ours, fontconfig's cache
# of its configuration kept until exit, is suppressed by its library's name in
# scripts/leak_suppressions.txt.
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/leak_suppressions.txt:print_suppressions=0"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVO_SANITIZE=ON -DKELVO_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
# A short soak: rounds of computer players with keys of people mixed in, under the sanitizers.
build-sanitize/tools/kelvo_computer_soak --rounds 25 --seed 3

if ls fuzz/*_fuzz.cpp >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVO_FUZZ=ON -DKELVO_BENCH=OFF
  targets=$(for src in fuzz/*_fuzz.cpp; do basename "$src" .cpp; done)
  # shellcheck disable=SC2086
  cmake --build build-fuzz -j "$jobs" --target $targets
  for src in fuzz/*_fuzz.cpp; do
    name=$(basename "$src" .cpp)
    corpus="fuzz/corpus/$name"
    work=$(mktemp -d)
    [ -d "$corpus" ] && cp -r "$corpus/." "$work/"
    echo "fuzzing $name"
    "build-fuzz/fuzz/$name" -runs=20000 -max_len=65536 -seed=1 "$work"
    rm -rf "$work"
  done
fi
echo "all tests passed"
