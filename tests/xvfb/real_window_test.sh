#!/usr/bin/env bash
# Starts the real program on a virtual X screen of 1024x768 and checks, from
# screenshots of the whole screen, that its window covers the screen and shows
# what the program drew before it waited for a key (boxes in the players'
# colours, a white circle, white status rows); then presses a key and checks
# that the program ends by itself with exit status 0.
# Usage: real_window_test.sh path/to/kelvo
set -uo pipefail

readonly screen_w=1024 screen_h=768
readonly wait_s=${WAIT_S:-20}  # seconds for the server, the window, the drawing and the end, each

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ $# -eq 1 ] || fail "usage: $0 path/to/kelvo"
kelvo=$(realpath "$1") || fail "no program at $1"
[ -x "$kelvo" ] || fail "$kelvo is not an executable"
for tool in Xvfb xdotool import convert od tail timeout; do
  command -v "$tool" >/dev/null || fail "$tool is missing (packages xvfb, xdotool, imagemagick)"
done
# System libraries (D-Bus, fontconfig) keep allocations until exit: not the program's leaks.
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

# A white root window, so that any part of the screen the program's window
# does not cover shows white instead of the program's black background.
Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -wr -nolisten tcp 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq $((wait_s * 10))); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb reported no display number within ${wait_s} s"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY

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
  kill -0 "$kelvo_pid" 2>/dev/null || fail "the program ended before its window appeared"
  fail "no window named KelvoGame appeared within ${wait_s} s"
fi

# The screen as raw RGB bytes, three per pixel, rows top to bottom.
take_screenshot() {
  import -window root "$work/shot.png" 2>>"$work/import.log" &&
    convert "$work/shot.png" -depth 8 "rgb:$work/shot.rgb" 2>>"$work/import.log"
}

# Prints the pixel at (x, y) as RRGGBB.
pixel() {
  od -An -tx1 -j $((($2 * screen_w + $1) * 3)) -N 3 "$work/shot.rgb" | tr -d ' \n' | tr 'a-f' 'A-F'
}

# Number of pure white pixels in the w x h area at (x, y).
white_pixels() {
  convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -fill black +opaque '#FFFFFF' \
    -format '%[fx:round(mean*w*h)]' info:
}

problems=""
expect_pixel() {  # x y RRGGBB what
  local got
  got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || problems+="  $4 at ($1, $2) is #$got, expected #$3"$'\n'
}
expect_white() {  # x y w h at-least what
  local count
  count=$(white_pixels "$1" "$2" "$3" "$4")
  [ "${count:-0}" -ge "$5" ] || problems+="  $6: ${count:-0} white pixels in $3x$4 at ($1, $2), expected at least $5"$'\n'
}

# What the program draws on a 1025x769 window before it waits for a key.
check_screen() {
  problems=""
  take_screenshot || { problems="  no screenshot could be taken"$'\n'; return 1; }
  expect_pixel 0 0 000000 "top-left corner"
  expect_pixel $((screen_w - 1)) 0 000000 "top-right corner"
  expect_pixel 0 $((screen_h - 1)) 000000 "bottom-left corner"
  expect_pixel $((screen_w - 1)) $((screen_h - 1)) 000000 "bottom-right corner"
  expect_pixel 272 450 FF0000 "player 1's box"
  expect_pixel 432 450 00FF00 "player 2's box"
  expect_pixel 592 450 0000FF "player 3's box"
  expect_pixel 752 450 F7F709 "player 4's box"
  expect_pixel 202 420 7B0000 "player 1's box border"
  expect_pixel 512 580 000000 "the circle's middle"
  expect_white 568 575 9 11 3 "the circle's right edge"
  expect_white 448 515 129 6 3 "the circle's top edge"
  # Four rows of 32-pixel text from y = 200, one text height plus one apart;
  # the last is the Greek greeting.
  local row
  for row in 0 1 2 3; do
    expect_white 0 $((200 + row * 33)) "$screen_w" 33 100 "status row $((row + 1))"
  done
  [ -z "$problems" ]
}

# The program draws, then waits for a key; the picture must arrive by itself.
deadline=$((SECONDS + wait_s))
until check_screen; do
  if ! kill -0 "$kelvo_pid" 2>/dev/null; then
    show_log
    fail "the program ended while its picture was awaited"
  fi
  if [ "$SECONDS" -ge "$deadline" ]; then
    cp "$work/shot.png" "$PWD/real_window_failure.png" 2>/dev/null &&
      echo "last screenshot kept as $PWD/real_window_failure.png" >&2
    show_log
    fail "the screen did not show the program's picture within ${wait_s} s:"$'\n'"$problems"
  fi
  sleep 0.5
done
# The rows start where the program put the text cursor, and hold letters,
# not solid bars.
[ "$(white_pixels 0 0 "$screen_w" 190)" -eq 0 ] || fail "white pixels above the status rows"
band=$(white_pixels 0 200 "$screen_w" 132)
[ "$band" -le 15000 ] || fail "the status rows are $band white pixels: bars rather than letters"

xdotool key space || fail "xdotool could not press a key"
# Waits for the program's end from outside, so no helper of this shell needs
# stopping afterwards; wait then reads the status of the ended child.
if ! timeout "$wait_s" tail --pid="$kelvo_pid" -s 0.1 -f /dev/null; then
  show_log
  fail "the program did not end within ${wait_s} s of a key press"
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
echo "PASS: window covers the screen, shows its drawing, and the program ends on a key"
