#!/usr/bin/env bash
# Starts the real program under a window manager (openbox) on a virtual X
# screen of 1920x1080. Full screen: Alt+Enter makes it a framed window of
# 1024x768 showing the whole picture shrunk, and Alt+Enter again the whole
# screen; a round is started; the quit question is drawn on top, in the
# window; a click on No takes it away and the round goes on; Alt+Enter works
# during the round; Escape brings the question back (the keys are the game's
# again) and Enter answers Yes: status 0. Then --window: a framed window from
# the start, which the frame's close button ends with status 0.
# Usage: window_manager_test.sh path/to/kelvo path/to/game-folder
set -uo pipefail

readonly wait_s=${WAIT_S:-20}  # seconds for the server, the window, each screen and the end

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/xvfb/game_screen.sh
. "$here/game_screen.sh"
take_program_and_folder "$@"
need_tools "xvfb, xdotool, imagemagick, openbox, x11-utils" Xvfb xdotool import convert identify openbox xprop \
  xwininfo tail timeout

make_work_folder
screen_size=1920x1080
start_xvfb
start_window_manager
mkdir -p "$work/run"
# The slowest speed: nobody crashes while the boxes come and go.
sed '3s/^50\r$/1000\r/' "$here/../fixtures/options_default.ini" >"$work/run/options.ini"

# The window's client area on the screen: sets cx, cy, cw, ch.
client_area() {
  local info
  info=$(xwininfo -id "$window" 2>/dev/null) || return 1
  cx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  cy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  cw=$(awk '/Width:/ {print $2}' <<<"$info")
  ch=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Left, right, top and bottom of the frame the window manager draws round it.
frame_extents() {
  xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' '
}

full_screen() {
  client_area && [ "$cx $cy $cw $ch" = "0 0 1920 1080" ] && [ "$(frame_extents)" = "0,0,0,0" ]
}

# A 1024x768 window with a title bar; the 1920 x 1080 picture shrunk to 1024 x 576 between bars.
framed_window() {
  client_area && [ "$cw $ch" = "1024 768" ] && [ "$cy" -gt 0 ] || return 1
  local extents
  extents=$(frame_extents)
  [ -n "$extents" ] && [ "${extents##*,}" != "" ] && [ "$(cut -d, -f3 <<<"$extents")" -gt 0 ]
}

# The START button's green triangle at the program's (963, 430), shown as it is
# on the full screen or 8/15 of it 96 pixels down in the window.
green_at() {
  local p
  p=$(screen_pixel "$1" "$2")
  [ -n "$p" ] && [ $((16#${p:2:2})) -gt 160 ] && [ $((16#${p:0:2})) -lt 100 ]
}
menu_full() { full_screen && green_at 963 430; }
menu_windowed() { framed_window && green_at $((cx + 963 * 8 / 15)) $((cy + 96 + 430 * 8 / 15)); }

# The arena's frame at the program's left edge of it, (610, 490).
# Started in a window of 1024x768: the program's screen is that window.
menu_in_own_window() { framed_window && green_at $((cx + 515)) $((cy + 274)); }

arena_full() { full_screen && [ "$(screen_pixel 610 490)" = "FF0000" ] && [ "$(screen_pixel 618 490)" = "370000" ]; }
arena_windowed() {
  framed_window || return 1
  local p
  p=$(screen_pixel $((cx + 618 * 8 / 15)) $((cy + 96 + 490 * 8 / 15)))
  [ -n "$p" ] && [ $((16#${p:0:2})) -ge $((0x34)) ] && [ $((16#${p:0:2})) -le $((0x3A)) ]
}
box_up() { box_shown && arena_shown_beside_box; }
# Around the box the round's picture is still shown.
arena_shown_beside_box() { [ "$(screen_pixel 610 490)" = "FF0000" ]; }
box_away() { box_gone && arena_full; }

press() {
  xdotool key "$@" || fail "xdotool could not press $*"
}

start_game
wait_for "the menu on the whole screen" menu_full
press alt+Return
wait_for "the menu in a framed window" menu_windowed
keep_shot windowed_menu
press alt+Return
wait_for "the menu on the whole screen again" menu_full

xdotool mousemove 963 450 sleep 0.2 click 1 || fail "xdotool could not click"
wait_for "the arena" arena_full
press Escape
wait_for "the quit question on top of the round" box_up
keep_shot question
# No, the second of two buttons of 88 pixels 10 apart, in the middle of the
# box's bottom row.
read -r bx by bw bh <<<"$(box_outline)"
[ -n "${bh:-}" ] || fail "the box's outline was not found"
xdotool mousemove $((bx + bw / 2 + 5 + 44)) $((by + bh - 31)) sleep 0.2 click 1 || fail "xdotool could not click"
wait_for "the round without the box" box_away

press alt+Return
wait_for "the round in a framed window" arena_windowed
press alt+Return
wait_for "the round on the whole screen again" arena_full

press Escape
wait_for "the quit question again" box_up
press Return
wait_for_end "$wait_s"
[ "$status" -eq 0 ] || { show_log; fail "the program ended with status $status after Yes, expected 0"; }

# From the start in a window; the frame's close button ends the program.
rm -rf "$work/run/Resources"
start_game --window
wait_for "the menu pixel for pixel in a framed window" menu_in_own_window
xdotool mousemove $((cx + cw - 8)) $((cy - 10)) sleep 0.2 click 1 || fail "xdotool could not click"
wait_for_end "$wait_s"
[ "$status" -eq 0 ] || { show_log; fail "the program ended with status $status after the close button, expected 0"; }
echo "PASS: under openbox, Alt+Enter both ways in the menu and in a round, the quit question on top answered with the mouse and with Enter, --window closed by its frame"
