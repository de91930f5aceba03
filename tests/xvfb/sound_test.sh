#!/usr/bin/env bash
# The real program's sound on a virtual X screen, through SDL's audio drivers
# that need no sound card: the demo plays a round with sound on through the
# dummy driver and ends with status 0 saying nothing about sound; through the
# disk driver, which writes the mixed output to a file, the demo is heard
# (samples that are not silent) and with --mute it is not; with a driver that
# does not exist the game plays silently and says so in one line, without a box.
# Usage: sound_test.sh path/to/kelvo path/to/game-folder
set -uo pipefail

readonly wait_s=${WAIT_S:-20}  # seconds for the server, the window, each screen and the end
readonly play_s=6              # seconds of demo in each run

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xvfb/game_screen.sh
. "$here/game_screen.sh"
take_program_and_folder "$@"
[ -f "$folder/Sounds/death.wav" ] || fail "$folder holds no Sounds folder"
need_tools "xvfb, xdotool, imagemagick" Xvfb xdotool import convert tail timeout od awk

make_work_folder
start_xvfb
win_x=0
win_y=0

# Plays the demo for play_s seconds with the arguments given, ends it with a
# key and checks that it ended with status 0 without a box.
play_demo() {
  rm -rf "$work/run"
  mkdir -p "$work/run"
  # A settings file, so that no box comes up for a missing one.
  cp "$here/../fixtures/options_default.ini" "$work/run/options.ini"
  start_game --demo "$@"
  wait_for "four trails" trails_shown
  sleep "$play_s"
  kill -0 "$kelvo_pid" 2>/dev/null || { show_log; fail "the demo ended by itself ($*)"; }
  take_shot && box_gone || fail "a box came up during the demo ($*)"
  xdotool key x || fail "xdotool could not press a key"
  wait_for_end "$wait_s"
  [ "$status" -eq 0 ] || { show_log; fail "the demo ($*) ended with status $status, expected 0"; }
}

# The largest sample magnitude of a raw file of signed 16-bit samples.
loudest_sample() {
  od -An -v -td2 -w2 "$1" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}

SDL_AUDIODRIVER=dummy play_demo --volume 100
grep -qi "sound" "$work/kelvo.log" && { show_log; fail "the dummy driver's run said something about sound"; }

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/heard.raw" play_demo
[ -s "$work/heard.raw" ] || { show_log; fail "the disk driver wrote no output"; }
heard=$(loudest_sample "$work/heard.raw")
[ "$heard" -gt 1000 ] || fail "the demo's mixed output is silent (loudest sample $heard)"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/muted.raw" play_demo --mute
[ -s "$work/muted.raw" ] || { show_log; fail "the disk driver wrote no output with --mute"; }
muted=$(loudest_sample "$work/muted.raw")
[ "$muted" -eq 0 ] || fail "the muted demo's output is not silent (loudest sample $muted)"

SDL_AUDIODRIVER=no_such_driver play_demo
[ "$(grep -c "no sound" "$work/kelvo.log")" -eq 1 ] || { show_log; fail "no single line about the missing sound"; }
[ "$(wc -l <"$work/kelvo.log")" -eq 1 ] || { show_log; fail "more than the one line about the missing sound"; }

echo "PASS: the demo heard through SDL's disk driver (loudest sample $heard), silent with --mute, quiet on the dummy driver, and one line without a driver"
