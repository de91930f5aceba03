#!/usr/bin/env bash
# Starts the real program from a copy of its game folder on a virtual X screen
# and closes its window from outside as a window manager does (a
# WM_DELETE_WINDOW message): during a round, in the main menu with the pointer
# resting outside every button, on the options screen during a name edit, and
# then CLOSES times (40 unless set) during the splash. Each time the program
# must end within a second with exit status 0, its window gone, no box shown
# and "options.ini" whole and as it was. An X error that ending the program
# may cause once ended a few closes in a hundred with status 1; the repeated
# closes show that none does now.
# Usage: closed_from_outside_test.sh path/to/kelvo path/to/send_close_request path/to/game-folder
set -uo pipefail

readonly wait_s=${WAIT_S:-20}   # seconds for the server, the window and each screen
readonly limit_s=${LIMIT_S:-1}  # seconds the program may take to end after the close
readonly closes=${CLOSES:-40}   # closes during the splash

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ $# -eq 3 ] || fail "usage: $0 path/to/kelvo path/to/send_close_request path/to/game-folder"
kelvo=$(realpath "$1") || fail "no program at $1"
close_request=$(realpath "$2") || fail "no program at $2"
folder=$(realpath "$3") || fail "no game folder at $3"
[ -x "$kelvo" ] || fail "$kelvo is not an executable"
[ -x "$close_request" ] || fail "$close_request is not an executable"
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xvfb/game_screen.sh
. "$here/game_screen.sh"
need_tools "xvfb, xdotool, imagemagick" Xvfb xdotool import convert tail timeout cmp

make_work_folder

# The caption buttons' grey face: the options screen is up.
options_screen_shown() {
  [ "$(window_pixel 40 310)" = "C0C0C0" ]
}

# A fresh copy of the game folder with a settings file, the program started in it.
start_run() {
  rm -rf "$work/run"
  mkdir -p "$work/run"
  cp "$here/../fixtures/options_default.ini" "$work/run/options.ini"
  cp "$work/run/options.ini" "$work/options_before.ini"
  start_game
  win_x=0
  win_y=0
  wait_for "the main menu" menu_shown
}

# Closes the window from outside and checks how the program ends.
close_and_check() {
  local where=$1
  "$close_request" "$window" || fail "$where: the close request could not be sent to window $window"
  wait_for_end "$limit_s"
  [ "$status" -eq 0 ] || { show_log; fail "$where: the program ended with status $status, expected 0"; }
  if xdotool search --name '^KelvoGame$' >/dev/null 2>&1; then
    fail "$where: the window is still there after the program ended"
  fi
  cmp -s "$work/run/options.ini" "$work/options_before.ini" || fail "$where: options.ini changed"
  options_whole "$work/run/options.ini" || fail "$where: options.ini is not whole"
}

start_xvfb -wr

start_run
click_in_window 515 300
wait_for "the arena" arena_shown
close_and_check "during a round"

start_run
xdotool mousemove --window "$window" 20 20 || fail "xdotool could not move the pointer"
sleep 0.5
close_and_check "in the main menu, the pointer outside every button"

start_run
click_in_window 515 385
wait_for "the options screen" options_screen_shown
click_in_window 190 95
sleep 0.3
xdotool type abc || fail "xdotool could not type"
sleep 0.3
close_and_check "on the options screen during a name edit"

# The splash waits 4 s; a close while it waits ends the program at once.
for ((run = 1; run <= closes; run++)); do
  rm -rf "$work/run"
  mkdir -p "$work/run"
  cp "$here/../fixtures/options_default.ini" "$work/run/options.ini"
  start_game
  sleep 0.3
  close_and_check "during the splash (close $run of $closes)"
done

echo "PASS: closed from outside during a round, in the menu, during a name edit and $closes times during the splash, the program ends at once with status 0"
