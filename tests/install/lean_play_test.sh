#!/usr/bin/env bash
# What scripts/play.sh needs: install-deps.sh without arguments asks for the
# packages that building and playing need and for none of the test tools,
# with --tests for both; and a build folder configured as play.sh configures
# a fresh one finds neither GoogleTest nor Google Benchmark necessary.
# Usage: lean_play_test.sh path/to/cmake SOURCE-FOLDER
set -uo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ $# -eq 2 ] || fail "usage: $0 path/to/cmake SOURCE-FOLDER"
cmake=$1
source=$(realpath "$2") || fail "no source folder at $2"
work=$(mktemp -d) || fail "cannot make a temporary folder"
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

# Stand-ins that find nothing installed and write down what apt-get is asked.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "$@" >>"%s/apt.log"\n' "$work" >"$work/bin/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

problems=""
problem() { problems+="  $*"$'\n'; }

asked() {  # install-deps.sh arguments...; prints the packages asked for, one a line
  rm -f "$work/apt.log"
  PATH="$work/bin:$PATH" "$source/scripts/install-deps.sh" "$@" >/dev/null 2>&1 || return 1
  grep '^install ' "$work/apt.log" | tr ' ' '\n' | grep -v '^install$\|^-y$\|^$'
}

play_needs=(g++ cmake ninja-build libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev libjpeg62-turbo-dev
  libpng-dev fonts-liberation2)
tests_need=(clang libgtest-dev libbenchmark-dev xvfb xdotool imagemagick desktop-file-utils dpkg-dev lintian)

play=$(asked) || problem "install-deps.sh without arguments failed"
for p in "${play_needs[@]}"; do
  grep -qx "$p" <<<"$play" || problem "install-deps.sh does not install $p"
done
for p in "${tests_need[@]}"; do
  grep -qx "$p" <<<"$play" && problem "install-deps.sh installs the test tool $p"
done
all=$(asked --tests) || problem "install-deps.sh --tests failed"
for p in "${play_needs[@]}" "${tests_need[@]}"; do
  grep -qx "$p" <<<"$all" || problem "install-deps.sh --tests does not install $p"
done
PATH="$work/bin:$PATH" "$source/scripts/install-deps.sh" --bogus >/dev/null 2>&1 &&
  problem "install-deps.sh takes an unknown argument"
grep -q '^\./scripts/install-deps\.sh$' "$source/scripts/play.sh" || problem "play.sh does not install the play list alone"
grep -q '^\./scripts/install-deps\.sh --tests$' "$source/scripts/test.sh" || problem "test.sh does not install the tests' list"

# Configured as play.sh configures a fresh folder, with both test libraries
# out of reach.
"$cmake" -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_TESTS=OFF \
  -DKELVO_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; problem "the play build cannot be configured without the test libraries"; }
grep -q 'add_test\|gtest' "$work/build/CTestTestfile.cmake" 2>/dev/null && problem "the play build has tests"

[ -z "$problems" ] || fail $'\n'"$problems"
echo "PASS: play.sh installs what building and playing need and no test tool, and builds without the test libraries"
