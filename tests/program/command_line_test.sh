#!/usr/bin/env bash
# Starts the real program with command lines it must refuse, and with --help:
# a refusal says what is wrong on standard error and ends with status 2, help
# goes to standard output with status 0, and neither tries to open a window
# (there is no display here, so a try would say "Window Creation failed").
# Usage: command_line_test.sh path/to/kelvo
set -uo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ $# -eq 1 ] || fail "usage: $0 path/to/kelvo"
kelvo=$(realpath "$1") || fail "no program at $1"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
work=$(mktemp -d) || fail "cannot make a temporary folder"
trap 'rm -rf "$work"' EXIT

problems=""
run() {  # arguments...
  (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout -k 2 5 "$kelvo" "$@") \
    >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

check_refused() {  # expected-text arguments...
  local expected=$1
  shift
  run "$@"
  [ "$status" -eq 2 ] || problems+="  kelvo $*: status $status, expected 2"$'\n'
  [[ "$err" == *"$expected"* ]] || problems+="  kelvo $*: standard error lacks \"$expected\": $err"$'\n'
  [[ "$err" != *"Window Creation failed"* ]] || problems+="  kelvo $*: tried to open a window"$'\n'
  [ -z "$out" ] || problems+="  kelvo $*: wrote to standard output: $out"$'\n'
}

check_refused "unknown option '--bogus'" --bogus
check_refused "invalid player '5'" --computer 2,5
check_refused "invalid player '0'" -c 0
check_refused "invalid level 'expert'" --level expert
check_refused "needs a value" --computer
check_refused "invalid language 'fr'" --lang fr --demo
check_refused "invalid volume '101'" --volume 101
check_refused "invalid volume 'loud'" --volume=loud
check_refused "option '--mute' takes no value" --mute=1

run --help
[ "$status" -eq 0 ] || problems+="  kelvo --help: status $status, expected 0"$'\n'
[[ "$out" == "Usage: kelvo "* ]] || problems+="  kelvo --help: standard output is: $out"$'\n'
[ -z "$err" ] || problems+="  kelvo --help: wrote to standard error: $err"$'\n'
[ -z "$(ls -A "$work" | grep -v '^out$\|^err$')" ] || problems+="  left files behind"$'\n'

[ -z "$problems" ] || fail $'\n'"$problems"
echo "PASS: wrong command lines are refused with status 2 before any window; --help ends with status 0"
