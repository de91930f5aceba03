#!/usr/bin/env bash
# Network games of two to four headless game processes on 127.0.0.1, the
# joining machines connected through a relay that delays, drops, duplicates
# and reorders datagrams. Every machine must end every round with the same
# hash of the game and the same scoreboard; a machine that vanishes leaves the
# others playing; the host leaving ends the game for the others with a
# message; a desync put into one machine ends the game for all with a log.
# Every process runs under a time limit.
# Usage: network_game_test.sh path/to/kelvo_net_probe path/to/udp_relay GAME_FOLDER
set -uo pipefail

readonly limit_s=${LIMIT_S:-150}  # seconds one game process may run

fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/*.out; do [ -f "$f" ] && { echo "--- $f" >&2; tail -n 8 "$f" >&2; }; done
  exit 1
}

[ $# -eq 3 ] || { echo "usage: $0 PROBE RELAY GAME_FOLDER" >&2; exit 1; }
probe=$(realpath "$1") && relay=$(realpath "$2") && folder=$(realpath "$3") || { echo "missing program" >&2; exit 1; }
command -v timeout >/dev/null || { echo "timeout is missing (package coreutils)" >&2; exit 1; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

work=$(mktemp -d) || exit 1
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# A port for the host, different in each scenario and each run.
host_port() { echo $((20000 + (RANDOM % 2000) * 10 + $1)); }

# machine NAME PROBE-OPTIONS... -- KELVO-OPTIONS...: runs one machine in a
# copy of the game folder, in the background.
machine() {
  local name=$1
  shift
  rm -rf "${work:?}/$name"
  cp -r "$folder" "$work/$name" || fail "cannot copy the game folder"
  (cd "$work/$name" && exec timeout -k 5 "$limit_s" "$probe" "$@" >"$work/$name.out" 2>"$work/$name.err") &
  pids+=($!)
  eval "pid_$name=$!"
}

# relay TO-PORT OPTIONS...: starts a relay to the host's port; sets relay_port.
relay() {
  local to=$1
  shift
  "$relay" --to "$to" --lifetime $((limit_s + 10)) "$@" >"$work/relay.port" 2>"$work/relay.err" &
  pids+=($!)
  relay_pid=$!
  relay_port=""
  for _ in $(seq 1 100); do
    relay_port=$(head -n 1 "$work/relay.port" 2>/dev/null)
    [ -n "$relay_port" ] && return 0
    sleep 0.05
  done
  fail "the relay did not start"
}

stop_relay() { kill "$relay_pid" 2>/dev/null; wait "$relay_pid" 2>/dev/null; }

# Waits for a machine; fails when it ran out of time or ended badly.
finish() {
  local name=$1 pid_var="pid_$1"
  wait "${!pid_var}"
  local status=$?
  [ "$status" -eq 0 ] || fail "$name ended with status $status"
  grep -q '^exhausted' "$work/$name.out" && fail "$name waited for input no one gives"
  return 0
}

rounds() { grep '^round ' "$work/$1.out"; }

# The boxes a machine may show in a game that went on to its last round: the
# first-run notice about the options file it writes, and, as every machine
# leaves after that round, the host's leaving seen by a machine still in the
# result's pause.
only_options_box() {
  if grep '^box' "$work/$1.out" | grep -v 'options.ini' | grep -vq 'The host has left the game'; then
    fail "$1 showed a box: $(grep '^box' "$work/$1.out")"
  fi
}

same_rounds() {
  local first=$1 count=$2
  shift 2
  [ "$(rounds "$first" | wc -l)" -eq "$count" ] || fail "$first played $(rounds "$first" | wc -l) rounds, not $count"
  for other in "$@"; do
    [ "$(rounds "$other")" = "$(rounds "$first")" ] || fail "$other and $first disagree: $(rounds "$other") | $(rounds "$first")"
  done
}

# Two machines, two players each, computer players on both, over a link of
# 50 ms round trip with 5 % loss, duplicates and reordering.
port=$(host_port 1)
machine a --rounds 3 -- --host --port "$port" --start-when 2 --local 2 --computer 1,2 --level easy
relay "$port" --delay 25 --jitter 20 --drop 5 --duplicate 3 --seed 11
machine b --rounds 3 -- --join "127.0.0.1:$relay_port" --local 2 --computer 1,2 --level easy
finish a && finish b
stop_relay
same_rounds a 3 b
only_options_box a
only_options_box b
echo "two machines through the relay: 3 rounds alike"

# Four machines, one player each, three of them through the relay.
port=$(host_port 2)
machine a --rounds 2 -- --host --port "$port" --start-when 4 --computer 1 --level easy
relay "$port" --delay 10 --jitter 15 --drop 3 --duplicate 3 --seed 12
for m in b c d; do machine "$m" --rounds 2 -- --join "127.0.0.1:$relay_port" --computer 1 --level easy; done
for m in a b c d; do finish "$m"; done
stop_relay
same_rounds a 2 b c d
echo "four machines through the relay: 2 rounds alike"

# Three machines; the third vanishes without a word in round 2. The others
# wait for it at most the silence limit, then play on to round 3.
port=$(host_port 3)
machine a --rounds 3 -- --host --port "$port" --start-when 3 --computer 1 --level easy
machine b --rounds 3 -- --join "127.0.0.1:$port" --computer 1 --level easy
machine c --vanish-after-round 1 -- --join "127.0.0.1:$port" --computer 1 --level easy
finish a && finish b && finish c
grep -q '^vanished' "$work/c.out" || fail "the third machine did not vanish"
same_rounds a 3 b
[ "$(rounds c)" = "$(rounds a | head -n 1)" ] || fail "the vanished machine's first round differs"
only_options_box a
only_options_box b
echo "a machine that vanished: the others played on alike"

# The host leaves after round 1: the joining machine is told and ends.
port=$(host_port 4)
machine a --rounds 1 -- --host --port "$port" --start-when 2 --computer 1 --level easy
machine b --rounds 5 -- --join "127.0.0.1:$port" --computer 1 --level easy
finish a && finish b
same_rounds a 1 b
grep -q '^box: The host has left the game; it is over.$' "$work/b.out" || fail "the joining machine was not told the host left"
echo "the host left: the joining machine said so and ended"

# A wrong arena cell put into the joining machine at tick 15 is found at the
# hash of tick 20; both machines end with the message and write the log.
port=$(host_port 5)
machine a --rounds 5 -- --host --port "$port" --start-when 2 --computer 1 --level hard
machine b --rounds 5 --force-desync-at 15 -- --join "127.0.0.1:$port" --computer 1 --level hard
finish a && finish b
for m in a b; do
  grep -q '^box: The machines.* games went out of step at tick 20; the game has ended for all.' "$work/$m.out" ||
    fail "$m did not report the desync at tick 20"
  grep -q 'out of step at tick 20' "$work/$m/kelvo-desync.log" || fail "$m wrote no desync log"
  grep -q '^tick 20:' "$work/$m/kelvo-desync.log" || fail "$m's log lacks the presses of tick 20"
done
[ "$(rounds a)" = "" ] || fail "a round ended after the desync"
echo "a forced desync: found at tick 20 on both machines, logs written"

echo "PASS: network games of headless processes agree, survive leaving machines and find desyncs"
