#!/usr/bin/env bash
# Starts the key probe on a virtual X screen and presses keys with xdotool:
# a plain letter, Alt+W (a system key: no name), a number pad key with Num
# Lock off (an arrow), letters under the German layout (by their labels), and
# the detected layout after switching the layout group from US to Greek.
# Usage: input_path_test.sh path/to/kelvo_key_probe path/to/xkb_group
set -uo pipefail

readonly wait_s=${WAIT_S:-20}

fail() {
  echo "FAIL: $*" >&2
  [ -n "${work:-}" ] && [ -f "$work/probe.log" ] && { echo "--- probe output:" >&2; cat "$work/probe.log" >&2; }
  exit 1
}

[ $# -eq 2 ] || fail "usage: $0 path/to/kelvo_key_probe path/to/xkb_group"
probe=$(realpath "$1") || fail "no program at $1"
xkb_group=$(realpath "$2") || fail "no program at $2"
# shellcheck source=tests/xvfb/virtual_screen.sh
. "$(dirname "$(realpath "$0")")/virtual_screen.sh"
need_tools "xvfb, xdotool, x11-xkb-utils, x11-xserver-utils" Xvfb xdotool setxkbmap xset timeout

make_work_folder

start_xvfb
setxkbmap us || fail "setxkbmap could not set the US layout"

"$probe" >"$work/probe.log" 2>&1 &
probe_pid=$!
if ! timeout "$wait_s" xdotool search --sync --name '^KelvoKeys$' >/dev/null 2>&1; then
  state="still running"
  kill -0 "$probe_pid" 2>/dev/null || state="ended"
  fail "the probe's window did not appear within ${wait_s} s (the probe has $state)"
fi

lines_seen=0
# Waits for the probe's next line and checks it.
expect_line() {  # expected-line what
  local deadline=$((SECONDS + wait_s)) line
  while :; do
    line=$(sed -n "$((lines_seen + 1))p" "$work/probe.log")
    if [ -n "$line" ]; then
      lines_seen=$((lines_seen + 1))
      [ "$line" = "$1" ] || fail "$2: the probe wrote '$line', expected '$1'"
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "$2: the probe wrote nothing within ${wait_s} s (expected '$1')"
    kill -0 "$probe_pid" 2>/dev/null || fail "$2: the probe ended"
    sleep 0.05
  done
}

expect_line "ready english" "start"
xdotool key a
expect_line "key [a]" "a plain letter"

xdotool key alt+w
xdotool key x
expect_line "key [x]" "Alt+W is a system key and reports no name"

# The pad's 8 by its key code (80), since xdotool would otherwise toggle Num
# Lock itself to reach the key symbol asked for.
xset q | grep -q 'Num Lock: *off' || fail "Num Lock is on at the start"
xdotool key 80
expect_line "key [up arrow]" "number pad 8 with Num Lock off"
xdotool key Num_Lock
expect_line "key [num lock]" "Num Lock"
xdotool key 80
expect_line "key [8]" "number pad 8 with Num Lock on"
xdotool key Num_Lock
expect_line "key [num lock]" "Num Lock"

setxkbmap de || fail "setxkbmap could not set the German layout"
sleep 0.5
xdotool key y
expect_line "key [y]" "the key labelled Y on a German keyboard (the US Z place)"
xdotool key z
expect_line "key [z]" "the key labelled Z on a German keyboard (the US Y place)"
xdotool key F2
expect_line "layout 00000407" "the German layout"

setxkbmap -layout us,gr || fail "setxkbmap could not set the US and Greek layouts"
sleep 0.3
"$xkb_group" 1 || fail "could not switch to the second layout group"
xdotool key F2
expect_line "layout greek" "the Greek group active"
"$xkb_group" 0 || fail "could not switch back to the first layout group"
xdotool key F2
expect_line "layout english" "the US group active again"

xdotool key Escape
expect_line "key [escape]" "Escape"
if ! timeout "$wait_s" tail --pid="$probe_pid" -s 0.1 -f /dev/null; then
  fail "the probe did not end within ${wait_s} s of Escape"
fi
wait "$probe_pid"
status=$?
probe_pid=""
[ "$status" -eq 0 ] || fail "the probe ended with status $status"
echo "PASS: system keys, number pad, German labels and the active layout group as the toolkit reports them"
