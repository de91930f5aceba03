#!/usr/bin/env bash
# Starts the real program from a copy of its game folder on a virtual X
# screen and ends the X server under it, twice: in the main menu and during a
# round. Each time the program must end within a second with status 1 and
# say that the connection to the display was lost (not abort inside the X
# library), leaving "options.ini" whole and as it was.
# Usage: display_lost_test.sh path/to/kelvo path/to/game-folder
set -uo pipefail

readonly wait_s=${WAIT_S:-20}   # seconds for the server, the window and each screen
readonly limit_s=${LIMIT_S:-1}  # seconds the program may take to end after the server

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xvfb/game_screen.sh
. "$here/game_screen.sh"
take_program_and_folder "$@"
need_tools "xvfb, xdotool, imagemagick" Xvfb xdotool import convert tail timeout cmp

make_work_folder

# A fresh server and a fresh copy of the game folder with a settings file,
# the program started in it.
start_run() {
  start_xvfb -wr
  rm -rf "$work/run"
  mkdir -p "$work/run"
  cp "$here/../fixtures/options_default.ini" "$work/run/options.ini"
  cp "$work/run/options.ini" "$work/options_before.ini"
  start_game
  win_x=0
  win_y=0
  wait_for "the main menu" menu_shown
}

end_server_and_check() {
  local where=$1
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
  wait_for_end "$limit_s"
  [ "$status" -eq 1 ] || { show_log; fail "$where: the program ended with status $status, expected 1"; }
  grep -qx 'kelvo: the connection to the display was lost' "$work/kelvo.log" ||
    { show_log; fail "$where: the program did not say that the display was lost"; }
  cmp -s "$work/run/options.ini" "$work/options_before.ini" || fail "$where: options.ini changed"
  options_whole "$work/run/options.ini" || fail "$where: options.ini is not whole"
}

start_run
end_server_and_check "in the main menu"

start_run
click_in_window 515 300
wait_for "the arena" arena_shown
end_server_and_check "during a round"

echo "PASS: the X server ended under the menu and under a round, the program ends at once with status 1 and says why"
