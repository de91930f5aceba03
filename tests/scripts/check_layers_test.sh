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

# Runs the check on a crafted tree, which must fail; keeps what it printed.
output=""
check_tree() {
  local tree="$1" status
  output=$("$check" "$fixtures/$tree" 2>&1)
  status=$?
  [ "$status" -eq 1 ] || { echo "FAIL: $tree: the check passed (exit $status)"; failed=1; }
}

# Each line the output must hold, then each word it must not.
expect() {
  local tree="$1" text
  shift
  for text in "$@"; do
    case "$text" in
      -*) ! grep -qF -- "${text#-}" <<<"$output" || { echo "FAIL: $tree names ${text#-}: $output"; failed=1; } ;;
      *) grep -qF -- "$text" <<<"$output" || { echo "FAIL: $tree lacks \"$text\": $output"; failed=1; } ;;
    esac
  done
}

check_tree circle
expect circle "Include circle in game/ through: game/alpha game/beta" -gamma -toolkit/platform

check_tree upward
expect upward "toolkit/platform/drawing.cpp includes toolkit/objects/widget.h" \
  "host/sdl/window.cpp includes host/headless/script.h" "host/screen.cpp includes host/sdl/window.h" -circle

[ "$failed" -eq 0 ] && echo "The layer check fails on both crafted trees, naming the faults."
exit "$failed"
