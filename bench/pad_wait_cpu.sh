#!/usr/bin/env bash
# Processor time of the real program while it waits, with and without a game
# pad plugged in: on a virtual X screen, idle in the main menu and then in a
# round nobody steers, read from /proc/<pid>/stat (user + system time, in
# 1/100 s), and how often it woke (voluntary context switches a second,
# steadier than the time). With a joystick present SDL's own wait looks at the pads every
# millisecond; the backend's wait (host/sdl/sdl_event_wait.cpp) sleeps on the
# X connection in steps instead. Not a test: figures vary with the machine's
# load, so run it several times.
# Usage: pad_wait_cpu.sh path/to/kelvo path/to/game-folder [menu_s] [play_s]
set -uo pipefail

readonly wait_s=20
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

here=$(dirname "$(realpath "$0")")/../tests/xvfb
# shellcheck source=tests/xvfb/game_screen.sh
. "$here/game_screen.sh"
program_and_folder "$1" "$2"
readonly menu_s=${3:-10} play_s=${4:-6}
need_tools "xvfb, xdotool, imagemagick" Xvfb xdotool import convert mkfifo awk

cpu_ticks() { awk '{print $14 + $15}' "/proc/$kelvo_pid/stat"; }
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$kelvo_pid/status"; }
# Over s seconds: the processor time as a share of one core, in per cent, and
# the wakeups a second.
measure() {
  local a b wa wb
  a=$(cpu_ticks)
  wa=$(wakeups)
  sleep "$1"
  b=$(cpu_ticks)
  wb=$(wakeups)
  awk -v t=$((b - a)) -v w=$((wb - wa)) -v s="$1" 'BEGIN { printf "%.1f %% of a core, %d wakeups/s", t / s, w / s }'
}

make_work_folder
start_xvfb -wr
mkfifo "$work/pad" || fail "cannot make the pad's FIFO"
exec 3<>"$work/pad"
# 150 ms a tick, so that the round lasts while it is measured.
mkdir -p "$work/run"
sed '3s/^50\r$/150\r/' "$here/../fixtures/options_default.ini" >"$work/run/options.ini"
round_on() {
  [ "$(count_colour $((162 + 5 * 68)) $((34 + 5 * 74)) 15 100 '#F7F709')" -ge 20 ]
}

for with_pad in no yes; do
  if [ "$with_pad" = yes ]; then export KELVO_TEST_PAD="$work/pad"; else unset KELVO_TEST_PAD; fi
  start_game
  win_x=0
  win_y=0
  wait_for "the main menu" menu_shown
  sleep 1
  menu=$(measure "$menu_s")
  click_in_window 515 300
  wait_for "the round" round_on
  play=$(measure "$play_s")
  kill "$kelvo_pid"
  wait "$kelvo_pid" 2>/dev/null
  kelvo_pid=""
  echo "pad $with_pad: menu ${menu} over ${menu_s} s; round ${play} over ${play_s} s"
done
