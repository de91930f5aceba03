#!/usr/bin/env bash
# Starts the real program on a virtual X screen with a virtual game pad of
# SDL's plugged in (the program's KELVO_TEST_PAD hook, fed through a FIFO),
# and uses only the pad: the D-pad and A start a round from the menu, the
# D-pad turns player 1 up, and Back asks the quit question, which the pad
# answers: D-pad Right and A give No (the round goes on), then A on the
# focused Yes ends the program. Checks that player 1's trail goes up, where
# no trail runs without the turn, and that the program ends with status 0.
# Usage: pad_test.sh path/to/kelvo path/to/game-folder
set -uo pipefail

readonly wait_s=${WAIT_S:-20}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xvfb/game_screen.sh
. "$here/game_screen.sh"
take_program_and_folder "$@"
need_tools "xvfb, xdotool, imagemagick" Xvfb xdotool import convert tail timeout mkfifo

make_work_folder
start_xvfb -wr

mkfifo "$work/pad" || fail "cannot make the pad's FIFO"
# Read and write, so that opening it never waits for the program's reader.
exec 3<>"$work/pad"
pad() {
  echo "$*" >&3 || fail "cannot write to the pad's FIFO"
  sleep 0.15
}
press() {
  pad down "$1"
  pad up "$1"
}

# Cell (x, y) of the arena is at window (162 + 5 (x - 1), 34 + 5 (y - 1)).
# Half a second a tick, so that the round is still on when the screenshots,
# slow on a busy machine, have seen the arena and the turn.
mkdir -p "$work/run"
sed '3s/^50\r$/500\r/' "$here/../fixtures/options_default.ini" >"$work/run/options.ini"
export KELVO_TEST_PAD="$work/pad"
start_game
win_x=0
win_y=0
wait_for "the main menu" menu_shown

# The first object is the start button.
press down
press a
# Player 4 starts at cell (70, 74) going down.
round_on() {
  [ "$(count_colour $((162 + 5 * 68)) $((34 + 5 * 74)) 15 100 '#F7F709')" -ge 20 ]
}
wait_for "the round" round_on
press up

# Player 1 starts at cell (66, 70) going left; turned up, its trail fills the
# cells above its start row.
trail_up() {
  [ "$(count_colour $((162 + 5 * 55)) $((34 + 5 * 30)) 55 190 '#FF0000')" -ge 20 ]
}
wait_for "player 1's trail going up" trail_up
keep_shot pad_round

press back
wait_for "the quit question in the window" box_shown
keep_shot pad_box
# Right moves the focus from the default Yes to No; without it A would quit.
press right
press a
wait_for "the quit question answered No from the pad" box_gone
press back
wait_for "the quit question again" box_shown
press a
wait_for_end "$wait_s"
[ "$status" -eq 0 ] || { show_log; fail "the program ended with status $status, expected 0"; }
grep -q "no test pad\|no game pads" "$work/kelvo.log" && { show_log; fail "the program reported a pad fault"; }
echo "PASS: a virtual pad started a round from the menu, turned player 1 up and answered the quit question No, then Yes"
