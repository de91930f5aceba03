#!/usr/bin/env bash
# Starts the real program on virtual X screens of 800x600, 1024x768, 1920x1080
# and 3840x2160 and checks, on screenshots, that the menu's START button and
# the arena's frame stand where the scaling puts them: 1024 x 768 shrunk to
# fit a smaller screen, a screen of its own size pixel for pixel, and each
# pixel shown 2 x 2 on 3840x2160 (the program sees 1920 x 1080); a click on
# START starts a round at every size.
# Usage: screen_sizes_test.sh path/to/kelvo path/to/game-folder
set -uo pipefail

readonly wait_s=${WAIT_S:-20}  # seconds for the server, the window, each screen and the end

fail() {
  echo "FAIL: ${size:+$size: }$*" >&2
  exit 1
}

here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xvfb/game_screen.sh
. "$here/game_screen.sh"
take_program_and_folder "$@"
need_tools "xvfb, xdotool, imagemagick" Xvfb xdotool import convert identify

make_work_folder
mkdir -p "$work/run"
# The slowest speed: nobody crashes before the arena is checked.
sed '3s/^50\r$/1000\r/' "$here/../fixtures/options_default.ini" >"$work/run/options.ini"

# The screen pixel that shows the program's pixel (x, y): the middle of its
# k x k block, or where the shrunk picture puts it. Sets sx and sy.
to_screen() {
  if [ "$shrink_num" -gt 0 ]; then
    sx=$(($1 * shrink_num / shrink_den))
    sy=$(($2 * shrink_num / shrink_den))
  else
    sx=$(($1 * factor + factor / 2))
    sy=$(($2 * factor + factor / 2))
  fi
}

# The START button's green triangle, in the middle of the program's screen.
start_shown() {
  to_screen $((515 + (program_w - 1024) / 2)) $((274 + (program_h - 768) / 2))
  local p
  p=$(screen_pixel "$sx" "$sy")
  [ -n "$p" ] && [ $((16#${p:2:2})) -gt 160 ] && [ $((16#${p:0:2})) -lt 100 ]
}

# The arena's red frame and its dark red inside, centred in the program's
# window (one pixel wider and higher than its screen). Pixel for pixel at a
# whole factor; shrunk, the frame is a blend and the inside stays dark red.
arena_in_place() {
  local left=$(((program_w + 1 - 700) / 2)) top=$(((program_h + 1 - 700) / 2)) p q
  to_screen $((left + 8)) $((top + 300))
  p=$(screen_pixel "$sx" "$sy")
  [ -n "$p" ] && [ $((16#${p:0:2})) -ge $((0x34)) ] && [ $((16#${p:0:2})) -le $((0x3A)) ] &&
    [ $((16#${p:2:4})) -le 3 ] || return 1
  to_screen $((left - 8)) $((top + 300))
  [ "$(screen_pixel "$sx" "$sy")" = "000000" ] || return 1
  if [ "$shrink_num" -gt 0 ]; then
    to_screen "$left" $((top + 300))
    p=$(screen_pixel "$sx" "$sy")
    q=$(screen_pixel $((sx + 1)) "$sy")
    [ $((16#${p:0:2})) -ge $((0x60)) ] || [ $((16#${q:0:2})) -ge $((0x60)) ]
  else
    # Every screen pixel of the frame's block is red, and the one left of it black.
    local x=$((left * factor)) y=$(((top + 300) * factor))
    [ "$(screen_pixel "$x" "$y")" = "FF0000" ] && [ "$(screen_pixel $((x + factor - 1)) $((y + factor - 1)))" = "FF0000" ] &&
      [ "$(screen_pixel $((x - 1)) "$y")" = "000000" ]
  fi
}

# size, the program's screen as it must see it, and the scaling: a whole
# factor, or shrink_num / shrink_den.
while read -r size program_w program_h factor shrink_num shrink_den; do
  screen_size=$size
  start_xvfb
  start_game
  wait_for "the menu's START button" start_shown
  to_screen $((515 + (program_w - 1024) / 2)) $((300 + (program_h - 768) / 2))
  xdotool mousemove "$sx" "$sy" sleep 0.2 click 1 || fail "xdotool could not click"
  wait_for "the arena in its place" arena_in_place
  keep_shot "screen_$size"
  stop_process "$kelvo_pid"
  kelvo_pid=""
  stop_process "$xvfb_pid"
  xvfb_pid=""
  rm -rf "$work/run/Resources"
done <<'EOF'
800x600 1024 768 1 25 32
1024x768 1024 768 1 0 1
1920x1080 1920 1080 1 0 1
3840x2160 1920 1080 2 0 1
EOF
size=""
echo "PASS: on 800x600, 1024x768, 1920x1080 and 3840x2160 the menu and the arena stand where the scaling puts them, and START starts a round"
