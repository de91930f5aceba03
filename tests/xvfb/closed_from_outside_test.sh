#!/usr/bin/env bash
# Starts the real program on a virtual X screen, waits until it shows its
# picture and waits for a key, then closes its window from outside as a window
# manager does (a WM_DELETE_WINDOW message) and checks that the program ends
# within a second with exit status 0 and its window gone.
# Usage: closed_from_outside_test.sh path/to/kelvo path/to/send_close_request
set -uo pipefail

readonly wait_s=${WAIT_S:-20}     # seconds for the server, the window and the picture, each
readonly limit_s=${LIMIT_S:-1}    # seconds the program may take to end after the close

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ $# -eq 2 ] || fail "usage: $0 path/to/kelvo path/to/send_close_request"
kelvo=$(realpath "$1") || fail "no program at $1"
close_request=$(realpath "$2") || fail "no program at $2"
[ -x "$kelvo" ] || fail "$kelvo is not an executable"
[ -x "$close_request" ] || fail "$close_request is not an executable"
for tool in Xvfb xdotool import convert tail timeout; do
  command -v "$tool" >/dev/null || fail "$tool is missing (packages xvfb, xdotool, imagemagick)"
done
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

work=$(mktemp -d) || fail "cannot make a temporary folder"
xvfb_pid=""
kelvo_pid=""
cleanup() {
  if [ -n "$kelvo_pid" ]; then
    kill "$kelvo_pid" 2>/dev/null
    wait "$kelvo_pid" 2>/dev/null
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# No window manager runs: nothing but the test speaks to the window.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq $((wait_s * 10))); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb reported no display number within ${wait_s} s"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

mkdir "$work/run"
(cd "$work/run" && exec "$kelvo") >"$work/kelvo.log" 2>&1 &
kelvo_pid=$!

show_log() {
  echo "--- program output:" >&2
  cat "$work/kelvo.log" >&2
}

window=$(timeout "$wait_s" xdotool search --sync --name '^KelvoGame$' 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
  show_log
  fail "no window named KelvoGame appeared within ${wait_s} s"
fi

# The white circle is the last thing drawn before the key wait, and it reaches
# the screen once the program waits: seen on the screen, the program waits.
circle_shown() {
  import -window root "$work/shot.png" 2>/dev/null || return 1
  local count
  count=$(convert "$work/shot.png" -crop 9x11+568+575 +repage -fill black +opaque '#FFFFFF' \
    -format '%[fx:round(mean*w*h)]' info: 2>/dev/null)
  [ "${count:-0}" -ge 3 ]
}
deadline=$((SECONDS + wait_s))
until circle_shown; do
  kill -0 "$kelvo_pid" 2>/dev/null || { show_log; fail "the program ended before it waited for a key"; }
  [ "$SECONDS" -lt "$deadline" ] || { show_log; fail "the program's picture did not appear within ${wait_s} s"; }
  sleep 0.2
done

"$close_request" "$window" || fail "the close request could not be sent to window $window"
if ! timeout "$limit_s" tail --pid="$kelvo_pid" -s 0.05 -f /dev/null; then
  show_log
  fail "the program did not end within ${limit_s} s of the close request"
fi
wait "$kelvo_pid"
status=$?
kelvo_pid=""
if [ "$status" -ne 0 ]; then
  show_log
  fail "the program ended with status $status, expected 0"
fi
if xdotool search --name '^KelvoGame$' >/dev/null 2>&1; then
  fail "the window is still there after the program ended"
fi
echo "PASS: closed from outside during its key wait, the program ends at once with status 0"
