#!/usr/bin/env bash
# Starts the real program from a copy of its game folder on a virtual X screen
# of 1024x768, moves its window off the origin, waits for the main menu,
# clicks start, steers with a few keys, presses Escape and answers Yes to the
# quit question, drawn in the window, with Enter; checks screenshots of the
# menu and of the round, and that the program ends with status 0 and leaves a
# whole "options.ini".
# Usage: real_window_test.sh path/to/kelvo path/to/game-folder
set -uo pipefail

readonly wait_s=${WAIT_S:-20}  # seconds for the server, the window, each screen and the end
readonly off_x=40 off_y=30     # where the window is moved to

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xvfb/game_screen.sh
. "$here/game_screen.sh"
take_program_and_folder "$@"
need_tools "xvfb, xdotool, imagemagick" Xvfb xdotool import convert tail timeout

make_work_folder

start_xvfb -wr
# A settings file as the game writes it, with a slower speed, so that no box
# interrupts the round and nobody has crashed when the trails are counted.
mkdir -p "$work/run"
sed '3s/^50\r$/100\r/' "$here/../fixtures/options_default.ini" >"$work/run/options.ini"
start_game
move_window "$off_x" "$off_y"

wait_for "the main menu" menu_shown
# Left of and above the moved window the screen is the server's own.
[ "$(count_colour 0 0 "$off_x" 768 '#000000')" -eq 0 ] || fail "the window was not moved off the origin"

click_in_window 515 300
wait_for "the arena" arena_shown
# Player 1 turns up and player 2 down (W is up for player 2, so S).
xdotool key Up s || fail "xdotool could not press keys"
sleep 1
wait_for "four trails" trails_shown
keep_shot round

xdotool key Escape || fail "xdotool could not press Escape"
wait_for "the quit question in the window" box_shown
keep_shot question
xdotool key Return || fail "xdotool could not answer the box"

wait_for_end "$wait_s"
[ "$status" -eq 0 ] || { show_log; fail "the program ended with status $status, expected 0"; }
options_whole "$work/run/options.ini" || fail "options.ini is not whole after the game: $(wc -l <"$work/run/options.ini") rows"
echo "PASS: start-up to the menu, start clicked in a moved window, a round steered, Escape and Yes end with status 0"
