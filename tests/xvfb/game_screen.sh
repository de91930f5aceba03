# shellcheck shell=bash
# Shell helpers for the real-window tests of the whole game: the program
# started from a copy of its game folder on the virtual screen, screenshots
# and what the game's screens show. Sourced by the test scripts, which set
# work, kelvo, folder, wait_s and the pid variables and define fail.

# shellcheck source=tests/xvfb/virtual_screen.sh
. "$(dirname "${BASH_SOURCE[0]}")/virtual_screen.sh"

# Reads the test's two arguments, the program and its game folder, into
# kelvo and folder; fails unless both are there.
take_program_and_folder() {
  [ $# -eq 2 ] || fail "usage: $0 path/to/kelvo path/to/game-folder"
  kelvo=$(realpath "$1") || fail "no program at $1"
  folder=$(realpath "$2") || fail "no game folder at $2"
  [ -x "$kelvo" ] || fail "$kelvo is not an executable"
  [ -d "$folder/Resources" ] || fail "$folder holds no Resources folder"
}

# Copies the game folder to $work/run (keeping a settings file already
# there), starts the program in it with the arguments given and waits for its
# window.
start_game() {
  mkdir -p "$work/run"
  cp -r "$folder/." "$work/run/" || fail "cannot copy the game folder"
  rm -f "$work/run/kelvo"
  (cd "$work/run" && exec "$kelvo" "$@") >"$work/kelvo.log" 2>&1 &
  kelvo_pid=$!
  window=$(timeout "$wait_s" xdotool search --sync --name '^KelvoGame$' 2>/dev/null | head -n 1)
  if [ -z "$window" ]; then
    show_log
    fail "no window named KelvoGame appeared within ${wait_s} s"
  fi
}

show_log() {
  echo "--- program output:" >&2
  cat "$work/kelvo.log" >&2
}

move_window() {
  xdotool windowmove "$window" "$1" "$2" || fail "xdotool could not move the window"
  win_x=$1
  win_y=$2
}

take_shot() {
  import -window root "$work/shot.png" 2>>"$work/import.log"
}

# Keeps the last screenshot as $work/<name>.png, and beside the test's working
# folder when KEEP_SHOTS is set.
keep_shot() {
  cp "$work/shot.png" "$work/$1.png"
  [ -z "${KEEP_SHOTS:-}" ] || cp "$work/shot.png" "$PWD/real_window_$1.png"
}

# Pixels of exactly that colour in the w x h rectangle at (x, y) of the last shot.
count_colour() {
  # Through a marker colour the game never draws, so that black and white count too.
  convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -fill '#FE01FD' -opaque "$5" \
    -fill black +opaque '#FE01FD' -fill white -opaque '#FE01FD' -colorspace gray \
    -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}

# The last shot's pixel at window coordinates, as RRGGBB.
window_pixel() {
  convert "$work/shot.png" -format "%[hex:p{$((win_x + $1)),$((win_y + $2))}]" info: 2>/dev/null | cut -c1-6
}

# The start button's green triangle.
menu_shown() {
  local p
  p=$(window_pixel 515 274)
  [ -n "$p" ] && [ $((16#${p:2:2})) -gt 160 ] && [ $((16#${p:0:2})) -lt 100 ]
}

# The arena's red frame, centred in the window, filled dark red.
arena_shown() {
  [ "$(window_pixel 162 34)" = "FF0000" ] && [ "$(window_pixel 170 40)" = "370000" ]
}

# Every player's colour inside the arena.
trails_shown() {
  local colour
  for colour in '#FF0000' '#00FF00' '#0000FF' '#F7F709'; do
    [ "$(count_colour $((win_x + 167)) $((win_y + 39)) 690 690 "$colour")" -ge 100 ] || return 1
  done
}

# Takes screenshots until the check holds; fails after wait_s seconds or when
# the program ends.
wait_for() {
  local what=$1 check=$2 deadline=$((SECONDS + wait_s))
  until take_shot && $check; do
    kill -0 "$kelvo_pid" 2>/dev/null || { show_log; fail "the program ended while $what was awaited"; }
    if [ "$SECONDS" -ge "$deadline" ]; then
      cp "$work/shot.png" "$PWD/real_window_failure.png" 2>/dev/null &&
        echo "last screenshot kept as $PWD/real_window_failure.png" >&2
      show_log
      fail "$what did not show within ${wait_s} s"
    fi
    sleep 0.2
  done
}

click_in_window() {
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1 || fail "xdotool could not click"
}

# The last shot's pixel at screen coordinates, as RRGGBB.
screen_pixel() {
  convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: 2>/dev/null | cut -c1-6
}

# A message box drawn in the window: its caption bar's colour, which nothing
# else shows; box_outline finds a question box (the quit question) by the
# colour of its frame.
readonly caption_colour='#28305C' question_colour='#5AAAFF'
caption_pixels() {
  local size
  size=$(identify -format '%wx%h' "$work/shot.png" 2>/dev/null) || return 1
  count_colour 0 0 "${size%x*}" "${size#*x}" "$caption_colour"
}
box_shown() { [ "$(caption_pixels)" -ge 1000 ]; }
box_gone() { [ "$(caption_pixels)" -eq 0 ]; }

# The box's outline in the last shot as "x y w h" in screen coordinates.
box_outline() {
  convert "$work/shot.png" -fill black +opaque "$question_colour" -format '%@' info: 2>/dev/null |
    sed 's/^\([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\)$/\3 \4 \1 \2/'
}

# Waits up to $1 seconds for the program's end and sets status.
wait_for_end() {
  if ! timeout "$1" tail --pid="$kelvo_pid" -s 0.05 -f /dev/null; then
    show_log
    fail "the program did not end within $1 s"
  fi
  wait "$kelvo_pid"
  status=$?
  kelvo_pid=""
}

# 58 rows, each ending in CR LF.
options_whole() {
  [ -f "$1" ] || return 1
  [ "$(wc -l <"$1")" -eq 58 ] || return 1
  [ "$(tr -cd '\r' <"$1" | wc -c)" -eq 58 ] || return 1
  [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' \n')" = "0d0a" ]
}
