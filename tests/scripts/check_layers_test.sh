#!/usr/bin/env bash
# The layer check on two crafted trees: one whose game modules include each
# other only through a header and the other's source (no file includes itself
# back, the modules do), and one with includes that go up a layer, into the
# other backend and from the host into a backend. Each must fail and name
# what is wrong; a module outside the circle must not be named.
# Usage: check_layers_test.sh CHECK FIXTURES
set -uo pipefail

check="$1"
fixtures="$2"
failed=0

expect() {
  local what="$1" output="$2" text="$3"
  if ! grep -qF -- "$text" <<<"$output"; then
    echo "FAIL: $what: output lacks \"$text\"; it was:"
    echo "$output"
    failed=1
  fi
}

output=$("$check" "$fixtures/circle" 2>&1)
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: the circle passed (exit $status)"; failed=1; }
expect circle "$output" "Include circle in game/ through: game/alpha game/beta"
if grep -q "gamma\|toolkit/platform" <<<"$output"; then
  echo "FAIL: circle: a module outside the circle is named: $output"
  failed=1
fi

output=$("$check" "$fixtures/upward" 2>&1)
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: the upward includes passed (exit $status)"; failed=1; }
expect upward "$output" "toolkit/platform/drawing.cpp includes toolkit/objects/widget.h"
expect upward "$output" "host/sdl/window.cpp includes host/headless/script.h"
expect upward "$output" "host/screen.cpp includes host/sdl/window.h"
if grep -q "circle" <<<"$output"; then
  echo "FAIL: upward: a circle is reported where there is none: $output"
  failed=1
fi

[ "$failed" -eq 0 ] && echo "The layer check fails on both crafted trees, naming the faults."
exit "$failed"
