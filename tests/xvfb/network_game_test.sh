#!/usr/bin/env bash
# Two real programs, each on a virtual X screen of its own, play one network
# game on 127.0.0.1 with computer players on both: once deaths have been
# counted, screenshots of the two screens taken together show the same
# scoreboard.
# Each game folder gets the default options file, so that no first-run box
# stops either program.
# Usage: network_game_test.sh path/to/kelvo GAME_FOLDER OPTIONS_FILE
set -uo pipefail

readonly wait_s=${WAIT_S:-20}  # seconds for each server to start
readonly play_s=${PLAY_S:-90}  # seconds the game may take to count some deaths

fail() {
  echo "FAIL: $*" >&2
  [ -z "${KEEP_SHOTS:-}" ] || for name in a b; do cp "$work/$name.png" "$PWD/network_game_$name.png" 2>/dev/null; done
  for log in "$work"/*.log; do [ -f "$log" ] && { echo "--- $log" >&2; tail -n 5 "$log" >&2; }; done
  exit 1
}

[ $# -eq 3 ] || fail "usage: $0 path/to/kelvo GAME_FOLDER OPTIONS_FILE"
kelvo=$(realpath "$1") && folder=$(realpath "$2") && options=$(realpath "$3") || fail "no program, game folder or options"


# shellcheck source=tests/xvfb/virtual_screen.sh
. "$(dirname "$0")/virtual_screen.sh"
need_tools "xvfb, imagemagick" Xvfb import compare convert timeout
make_work_folder

start_xvfb
display_a=$DISPLAY
xvfb_a=$xvfb_pid
# The second server reports its number in the same file; the first's must not be read again.
rm -f "$work/display"
start_xvfb
display_b=$DISPLAY
[ "$display_a" != "$display_b" ] || fail "both servers report display $display_a"
pids=("$xvfb_a")
trap 'for p in "${pids[@]}"; do stop_process "$p"; done; remove_work_folder' EXIT

port=$((20000 + RANDOM % 20000))
play() {
  local name=$1 display=$2
  shift 2
  cp -r "$folder" "$work/$name" && cp "$options" "$work/$name/options.ini" || fail "cannot copy the game folder"
  (cd "$work/$name" && DISPLAY=$display exec timeout -k 5 $((play_s + 60)) "$kelvo" "$@") >"$work/$name.log" 2>&1 &
  pids+=($!)
}
play a "$display_a" --host --port "$port" --start-when 2 --computer 1 --level easy
play b "$display_b" --join "127.0.0.1:$port" --computer 1 --level easy

# The scoreboard stands in the window's top-left corner, left of the arena.
board() { convert "$work/$1.png" -crop 160x120+0+0 +repage "$work/$1_board.png" 2>/dev/null; }
shots() {
  import -display "$display_a" -window root "$work/a.png" 2>>"$work/import.log" &
  local shot_a=$!
  import -display "$display_b" -window root "$work/b.png" 2>>"$work/import.log" &
  local shot_b=$!
  wait "$shot_a" "$shot_b"
  board a && board b
}
# The arena's red frame, as a round shows it.
arena() { [ "$(convert "$work/$1.png" -format '%[hex:p{162,34}]' info: 2>/dev/null | cut -c1-6)" = "FF0000" ]; }
same_boards() { [ "$(compare -metric AE "$work/a_board.png" "$work/b_board.png" null: 2>&1)" = "0" ]; }

# The first scoreboard both show in a round.
deadline=$((SECONDS + play_s))
until shots && arena a && arena b && same_boards; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no scoreboard came up on both screens"
  sleep 0.5
done
cp "$work/a_board.png" "$work/first_board.png"

# Later the counts change; both screens then agree again.
agreed=""
while [ "$SECONDS" -lt "$deadline" ]; do
  sleep 1
  shots || continue
  if same_boards && [ "$(compare -metric AE "$work/a_board.png" "$work/first_board.png" null: 2>&1)" != "0" ]; then
    agreed=yes
    break
  fi
done
[ -z "${KEEP_SHOTS:-}" ] || for name in a b; do cp "$work/$name.png" "$PWD/network_game_$name.png"; done
[ -n "$agreed" ] || fail "the two screens never showed the same changed scoreboard within ${play_s} s"
echo "PASS: two real programs on two screens showed the same scoreboard after deaths"
