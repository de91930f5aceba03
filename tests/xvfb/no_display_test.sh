#!/usr/bin/env bash
# Starts the real program where no window can be opened (no DISPLAY; the X11
# driver forced with no DISPLAY; a DISPLAY with no server behind it) and checks
# that it says "Window Creation failed" on standard error and ends with a
# non-zero status within a second, leaving its folder untouched. Then checks
# that SDL's offscreen driver is still used when the user asks for it.
# Usage: no_display_test.sh path/to/kelvo
set -uo pipefail

readonly limit_s=${LIMIT_S:-1}  # seconds the program may take to give up
readonly asked_s=3              # seconds a program that has a window is left running

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ $# -eq 1 ] || fail "usage: $0 path/to/kelvo"
kelvo=$(realpath "$1") || fail "no program at $1"
[ -x "$kelvo" ] || fail "$kelvo is not an executable"
command -v timeout >/dev/null || fail "timeout is missing (package coreutils)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

work=$(mktemp -d) || fail "cannot make a temporary folder"
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

# A display number with neither a server nor a server's lock file.
free_display=""
for n in $(seq 90 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    free_display=":$n"
    break
  fi
done
[ -n "$free_display" ] || fail "no free display number between 90 and 199"

# Runs the program in an empty folder with the given environment changes and
# the outside time limit; sets status, log and leftovers.
run() {  # limit env-arguments...
  local limit=$1
  shift
  rm -rf "$work/run"
  mkdir "$work/run"
  (cd "$work/run" &&
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" timeout -k 2 "$limit" "$kelvo") \
    >"$work/log" 2>&1
  status=$?
  log=$(cat "$work/log")
  leftovers=$(ls -A "$work/run")
}

problems=""
check_refused() {  # what env-arguments...
  local what=$1
  shift
  run "$limit_s" "$@"
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    problems+="  $what: still running after ${limit_s} s"$'\n'
  elif [ "$status" -eq 0 ]; then
    problems+="  $what: ended with status 0, expected a failure"$'\n'
  fi
  [[ "$log" == *"Window Creation failed"* ]] ||
    problems+="  $what: \"Window Creation failed\" not on standard error; output was: $log"$'\n'
  [ -z "$leftovers" ] || problems+="  $what: left files behind: $leftovers"$'\n'
}

check_refused "no DISPLAY"
check_refused "X11 driver forced, no DISPLAY" SDL_VIDEODRIVER=x11
check_refused "DISPLAY $free_display with no server" DISPLAY="$free_display"

# Asked for by name, the offscreen driver opens a window nobody sees, and the
# program waits there for a key: the outside limit has to end it.
run "$asked_s" SDL_VIDEODRIVER=offscreen
[ "$status" -eq 124 ] ||
  problems+="  offscreen driver asked for: status $status, expected to be still waiting after ${asked_s} s; output was: $log"$'\n'
[[ "$log" != *"Window Creation failed"* ]] ||
  problems+="  offscreen driver asked for: the window was refused"$'\n'

[ -z "$problems" ] || fail $'\n'"$problems"
echo "PASS: without a display the program says so and ends at once; an asked-for offscreen driver is used"
