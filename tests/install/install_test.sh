#!/usr/bin/env bash
# Installs Kelvo into a temporary prefix, moves the installed tree elsewhere
# and checks what a player gets: the files in their places, a valid desktop
# entry and icon, and a launcher that makes the player's own game folder under
# XDG_DATA_HOME (or ~/.local/share) with links to the installed files, starts
# the program there with its arguments unchanged, keeps the folder and the
# player's files on the next start, and refuses clearly, without starting the
# program, when the folder cannot be made or written. Then plays the real
# program through the launcher under Xvfb: splash, menu, the options screen
# saving "options.ini" in the player's folder, and a second start that finds
# the saved options.
# Usage: install_test.sh path/to/cmake BUILD-FOLDER
set -uo pipefail

readonly wait_s=${WAIT_S:-20}  # seconds for the server, the window and each screen

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ $# -eq 2 ] || fail "usage: $0 path/to/cmake BUILD-FOLDER"
cmake=$1
build=$(realpath "$2") || fail "no build folder at $2"
# shellcheck source=tests/xvfb/virtual_screen.sh
. "$(dirname "$(realpath "$0")")/../xvfb/virtual_screen.sh"
need_tools "desktop-file-utils, file, coreutils, sed" desktop-file-validate file readlink sed timeout

make_work_folder

problems=""
problem() { problems+="  $*"$'\n'; }
report() {  # what was being checked
  [ -z "$problems" ] || fail "$1:"$'\n'"$problems"
}

"$cmake" --install "$build" --prefix "$work/first" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
# Everything below runs from the moved tree: nothing may lean on the prefix
# the tree was installed to.
mv "$work/first" "$work/tree"
tree="$work/tree"

for f in bin/kelvo libexec/kelvo/kelvo; do
  [ -x "$tree/$f" ] || problem "$f is not an executable"
done
for f in share/kelvo/snake3.jpg share/kelvo/winner.aps share/kelvo/start0.aps \
  share/kelvo/Resources/skin1/Window/upleft.aps share/kelvo/Resources/Pointers/Arrow.cur \
  share/kelvo/Sounds/death.wav share/kelvo/Sounds/turn.wav share/applications/kelvo.desktop; do
  [ -f "$tree/$f" ] || problem "$f is missing"
done
others=$(cd "$tree/share/kelvo" && find . ! -type d ! -name '*.aps' ! -name '*.jpg' ! -name '*.cur' ! -name '*.wav')
[ -z "$others" ] || problem "share/kelvo holds more than pictures, skin, cursors and sounds: $others"
for size in 32 48 64 128 256; do
  icon="$tree/share/icons/hicolor/${size}x${size}/apps/kelvo.png"
  kind=$(file -b "$icon" 2>/dev/null)
  [[ "$kind" == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] ||
    problem "icon ${size}x${size}: ${kind:-missing}"
done
validation=$(desktop-file-validate "$tree/share/applications/kelvo.desktop" 2>&1) ||
  problem "desktop-file-validate: $validation"
[ -z "$validation" ] || problem "desktop-file-validate says: $validation"
grep -qx 'Exec=kelvo' "$tree/share/applications/kelvo.desktop" || problem "the desktop entry does not start kelvo"
grep -qx 'Icon=kelvo' "$tree/share/applications/kelvo.desktop" || problem "the desktop entry does not name the icon"
report "the installed tree"

# A copy of the tree whose program only reports where and how it was
# started, and leaves an "options.ini" as the game's options screen would;
# its data folder holds settings that must not become the player's.
cp -a "$tree" "$work/stub"
stub="$work/stub"
printf '1\r\n' >"$stub/share/kelvo/options.ini"
printf '/elsewhere\n' >"$stub/share/kelvo/enviroment.nfo"
cat >"$stub/libexec/kelvo/kelvo" <<'STUB'
#!/bin/sh
echo "started in $PWD"
for a in "$@"; do echo "argument [$a]"; done
[ -e options.ini ] || printf '4\r\n' >options.ini
STUB
chmod +x "$stub/libexec/kelvo/kelvo"

# Runs the launcher with a clean environment plus the given settings.
# Sets status and out (standard output and error together).
launch() {  # launcher env-settings... -- arguments...
  local launcher=$1
  shift
  local settings=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    settings+=("$1")
    shift
  done
  shift
  out=$(env -i PATH="$work/fakebin:/usr/bin:/bin" "${settings[@]}" "$launcher" "$@" 2>&1 </dev/null)
  status=$?
}

mkdir -p "$work/fakebin" "$work/dialogs"
chmod 777 "$work/dialogs"
# A dialog tool that only notes what it was asked to show.
cat >"$work/fakebin/zenity" <<FAKE
#!/bin/sh
printf '%s\n' "\$*" >>"$work/dialogs/log"
FAKE
chmod +x "$work/fakebin/zenity"

expect_folder() {  # folder tree-data
  local folder=$1 data=$2 name
  [ -d "$folder" ] || { problem "$folder was not made"; return; }
  for name in snake3.jpg winner.aps smdanger.aps smbdlost.aps start0.aps exit1.aps Resources Sounds; do
    [ -L "$folder/$name" ] || { problem "$folder/$name is not a link"; continue; }
    [ "$(readlink "$folder/$name")" = "$data/$name" ] ||
      problem "$folder/$name points to $(readlink "$folder/$name"), not $data/$name"
  done
  [ -f "$folder/Resources/skin1/Window/upleft.aps" ] || problem "the skin cannot be reached through $folder/Resources"
  [ "$(sed -n 1p "$folder/enviroment.nfo" 2>/dev/null)" = "$data/Resources" ] ||
    problem "enviroment.nfo in $folder does not name $data/Resources"
}

# First start: the folder is made, the program starts there with every
# argument as it was given.
data_home="$work/home one/data"
launch "$stub/bin/kelvo" XDG_DATA_HOME="$data_home" HOME="$work/nohome" -- --computer 2 'two words' '' '*' '$HOME'
expected="started in $data_home/kelvo
argument [--computer]
argument [2]
argument [two words]
argument []
argument [*]
argument [\$HOME]"
[ "$status" -eq 0 ] || problem "first start: status $status"
[ "$out" = "$expected" ] || problem "first start printed:"$'\n'"$out"$'\n'"  expected:"$'\n'"$expected"
[ ! -L "$data_home/kelvo/options.ini" ] || problem "options.ini is a link to the installed one"
expect_folder "$data_home/kelvo" "$stub/share/kelvo"
[ ! -e "$work/nohome" ] || problem "HOME was used although XDG_DATA_HOME was set"
report "the first start"

# Second start: the same folder, the player's options and own files kept,
# a link left by an older installation pointed here again.
folder="$data_home/kelvo"
printf 'saved\r\n' >"$folder/options.ini"
rm "$folder/winner.aps"
echo "my own splash" >"$folder/winner.aps"
ln -sfn "$work/old-install/share/kelvo/Resources" "$folder/Resources"
ln -s "$stub/share/kelvo/removed-by-upgrade.aps" "$folder/removed-by-upgrade.aps"
before=$(stat -c %i "$folder")
launch "$stub/bin/kelvo" XDG_DATA_HOME="$data_home" --
[ "$status" -eq 0 ] || problem "second start: status $status"
[ "$out" = "started in $folder" ] || problem "second start printed: $out"
[ "$(stat -c %i "$folder")" = "$before" ] || problem "the folder was made anew"
[ "$(cat "$folder/options.ini")" = $'saved\r' ] || problem "options.ini was not kept"
[ "$(cat "$folder/winner.aps")" = "my own splash" ] || problem "the player's own file was replaced"
[ "$(readlink "$folder/Resources")" = "$stub/share/kelvo/Resources" ] ||
  problem "the old installation's link was not pointed at this one"
[ ! -L "$folder/removed-by-upgrade.aps" ] || problem "a link to a file the installation lost was kept"
report "the second start"
rm "$folder/winner.aps"

# The player's own "enviroment.nfo" stays; the launcher's follows the tree,
# and a link the player removed comes back.
printf '/somewhere/else\n' >"$folder/enviroment.nfo"
launch "$stub/bin/kelvo" XDG_DATA_HOME="$data_home" --
[ "$(cat "$folder/enviroment.nfo")" = "/somewhere/else" ] || problem "the player's enviroment.nfo was rewritten"
rm "$folder/enviroment.nfo"
mv "$stub" "$work/stub moved"
stub="$work/stub moved"
launch "$stub/bin/kelvo" XDG_DATA_HOME="$data_home" --
[ "$status" -eq 0 ] || problem "start from the moved tree: status $status"
expect_folder "$folder" "$stub/share/kelvo"
mv "$stub" "$work/stub"
stub="$work/stub"
report "a moved tree"

# Without XDG_DATA_HOME, or with a relative one, the folder is under HOME;
# found on the PATH or through a link elsewhere the launcher still finds the tree.
mkdir -p "$work/elsewhere"
ln -s "$stub/bin/kelvo" "$work/elsewhere/kelvo"
launch "$work/elsewhere/kelvo" HOME="$work/home two" --
[ "$out" = "started in $work/home two/.local/share/kelvo" ] || problem "no XDG_DATA_HOME: $out"
expect_folder "$work/home two/.local/share/kelvo" "$stub/share/kelvo"
out=$(cd "$work" && env -i PATH="$stub/bin:/usr/bin:/bin" HOME="$work/home three" XDG_DATA_HOME=relative \
  kelvo 2>&1 </dev/null)
[ "$out" = "started in $work/home three/.local/share/kelvo" ] || problem "relative XDG_DATA_HOME: $out"
[ ! -e "$work/relative" ] || problem "a relative XDG_DATA_HOME was used"
report "the fallback to HOME"

# Refusals: a message naming the folder, a failure status, no program started.
expect_refusal() {  # what
  [ "$status" -ne 0 ] || problem "$1: status 0"
  [[ "$out" != *"started in"* ]] || problem "$1: the program was started"
  [[ "$out" == *"kelvo: cannot use the game folder"*"Kelvo keeps your options there"* ]] ||
    problem "$1: no clear message; output was: $out"
}
mkdir -p "$work/file home"
echo "not a folder" >"$work/file home/kelvo"
launch "$stub/bin/kelvo" XDG_DATA_HOME="$work/file home" --
expect_refusal "a file in the folder's place"
[[ "$out" == *"$work/file home/kelvo (it is a file, not a folder)"* ]] || problem "the file's case is not named: $out"

# A data home nobody may write to; root may write anywhere, so as root the
# launcher runs as nobody.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || fail "setpriv is missing (package util-linux)"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 755 "$work"
  chmod -R a+rX "$stub" "$work/fakebin"
fi
mkdir -p "$work/read-only"
chmod 555 "$work/read-only"
out=$(env -i PATH="$work/fakebin:/usr/bin:/bin" XDG_DATA_HOME="$work/read-only" \
  "${as_user[@]}" "$stub/bin/kelvo" 2>&1 </dev/null)
status=$?
expect_refusal "a read-only data home"
[[ "$out" == *"$work/read-only/kelvo (Permission denied)"* ]] || problem "the reason is not given: $out"
[ ! -e "$work/dialogs/log" ] || problem "a dialog was shown without a display"

# A folder that exists but cannot be written, started from the desktop: the
# message shows in a dialog as well.
mkdir -p "$work/read-only folder/kelvo"
chmod 555 "$work/read-only folder/kelvo"
out=$(env -i PATH="$work/fakebin:/usr/bin:/bin" XDG_DATA_HOME="$work/read-only folder" DISPLAY=:99 \
  "${as_user[@]}" "$stub/bin/kelvo" 2>&1 </dev/null)
status=$?
expect_refusal "a read-only game folder"
[[ "$(cat "$work/dialogs/log" 2>/dev/null)" == *"--error"*"cannot use the game folder $work/read-only folder/kelvo"* ]] ||
  problem "no dialog with the message; the dialog tool got: $(cat "$work/dialogs/log" 2>/dev/null)"
report "the refusals"

# The real program through the launcher of the moved tree, on a virtual
# screen of 1024x768: the splash, the main menu, the options screen (the
# warning that "options.ini" is missing, a name changed and saved), exit; then
# a second start that finds the saved options.
need_tools "xvfb, xdotool, x11-utils, imagemagick" Xvfb xdotool xwininfo import convert compare
start_xvfb

real_home="$work/real/data"
game_folder="$real_home/kelvo"
window=""
step="the start"

give_up() {
  cp "$work/shot.png" "$PWD/install_test_failure.png" 2>/dev/null &&
    echo "last screenshot kept as $PWD/install_test_failure.png" >&2
  echo "--- program output:" >&2
  cat "$work/kelvo.log" >&2
  fail "$step: $*"
}

start_game() {
  (cd / && exec env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_DATA_HOME="$real_home" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" "$tree/bin/kelvo") >"$work/kelvo.log" 2>&1 &
  kelvo_pid=$!
  window=$(timeout "$wait_s" xdotool search --sync --name '^KelvoGame$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || give_up "no window named KelvoGame appeared within ${wait_s} s"
}

take_screenshot() { import -window root "$work/shot.png" 2>/dev/null; }

# Mean of one channel (r, g or b, 0..1) and the brightest value in an area.
mean_of() { convert "$work/shot.png" -crop "$2" +repage -format "%[fx:mean.$1]" info:; }
brightest_in() { convert "$work/shot.png" -crop "$1" +repage -format '%[fx:maxima]' info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# The splash picture, centred in the window of 1025x769, pixel for pixel
# (within the JPEG decoder's rounding) above the version row.
splash_shown() {
  convert "$tree/share/kelvo/snake3.jpg" -crop 800x500+0+0 +repage "$work/splash.png" 2>/dev/null
  convert "$work/shot.png" -crop 800x500+113+85 +repage "$work/shot_splash.png" 2>/dev/null
  local differing
  differing=$(compare -metric AE -fuzz 6% "$work/shot_splash.png" "$work/splash.png" null: 2>&1)
  [ "${differing%%.*}" -lt 4000 ] 2>/dev/null
}

# Black but for the column of three buttons: start green, options yellow,
# exit red.
readonly start_area=140x80+442+244 options_area=140x80+442+344 exit_area=140x80+442+444
menu_shown() {
  above 0.01 "$(brightest_in 400x700+0+30)" && above 0.01 "$(brightest_in 360x700+630+30)" &&
    above "$(mean_of g "$start_area")" "$(mean_of r "$start_area")" &&
    above "$(mean_of r "$exit_area")" "$(mean_of g "$exit_area")" &&
    above "$(mean_of r "$options_area")" "$(mean_of b "$options_area")"
}

# The options screen: captions on the left, text boxes framed in blue.
options_shown() {
  above "$(brightest_in 140x20+30+95)" 0.9 && above "$(mean_of b 3x20+183+93)" 0.6 &&
    above 0.3 "$(mean_of r 3x20+183+93)"
}

wait_until() {  # seconds what check
  local deadline=$((SECONDS + $1))
  until take_screenshot && "$3"; do
    kill -0 "$kelvo_pid" 2>/dev/null || give_up "the program ended while $2 was awaited"
    [ "$SECONDS" -lt "$deadline" ] || give_up "$2 did not show within $1 s"
    sleep 0.3
  done
}

# A click as a hand gives it: the pointer comes to rest on the spot, the
# button goes down and up. Like a player, the test clicks again (up to four
# times) when nothing came of it within two seconds.
click_until() {  # x y what check
  local try
  for try in 1 2 3 4; do
    [ "$try" -eq 1 ] || echo "clicking again at ($1, $2) for $3" >&2
    xdotool mousemove "$1" "$2" && sleep 0.4 && xdotool click 1
    for _ in $(seq 10); do
      sleep 0.2
      take_screenshot && "$4" && return 0
        if [ "$3" != "the end" ]; then
        kill -0 "$kelvo_pid" 2>/dev/null || give_up "the program ended while $3 was awaited"
      fi
    done
  done
  give_up "$3 did not come of four clicks at ($1, $2)"
}

# A message box drawn in the window: its caption bar's colour, which nothing else shows.
box_shown() {
  [ "$(convert "$work/shot.png" -fill black +opaque '#28305C' -fill white -opaque '#28305C' -colorspace gray \
    -format '%[fx:round(mean*w*h)]' info: 2>/dev/null)" -ge 1000 ]
}
box_or_options_shown() { box_shown || options_shown; }
name_box_editing() {
  above "$(mean_of r 3x20+183+93)" 0.6 && above "$(mean_of g 3x20+183+93)" 0.6 &&
    above 0.3 "$(mean_of b 3x20+183+93)"
}
name_saved() { [ "$(sed -n 32p "$game_folder/options.ini" 2>/dev/null)" = $'zed\r' ]; }
program_ended() { ! kill -0 "$kelvo_pid" 2>/dev/null; }

ends_with_status_0() {
  timeout "$wait_s" tail --pid="$kelvo_pid" -s 0.1 -f /dev/null || give_up "the program did not end"
  wait "$kelvo_pid"
  local status=$?
  kelvo_pid=""
  [ "$status" -eq 0 ] || give_up "the program ended with status $status"
}

start_game
step="the first start"
[ "$(readlink "/proc/$kelvo_pid/cwd")" = "$game_folder" ] ||
  problem "the program runs in $(readlink "/proc/$kelvo_pid/cwd"), not in $game_folder"
[ "$(readlink "/proc/$kelvo_pid/exe")" = "$tree/libexec/kelvo/kelvo" ] ||
  problem "the running program is $(readlink "/proc/$kelvo_pid/exe")"
expect_folder "$game_folder" "$tree/share/kelvo"
report "the real program"
# The splash stays four seconds.
wait_until 4 "the splash" splash_shown
wait_until "$wait_s" "the main menu" menu_shown
[ ! -e "$game_folder/options.ini" ] || give_up "options.ini was there before the options screen opened"
click_until 512 384 "the options screen" box_or_options_shown

# The warning that "options.ini" is missing, drawn in the window; the file
# is written from the defaults once it has been answered.
wait_until "$wait_s" "the warning that options.ini is missing" box_shown
xdotool key Return
wait_until "$wait_s" "the options screen" options_shown
[ "$(sed -n 32p "$game_folder/options.ini" 2>/dev/null)" = $'Doran\r' ] ||
  give_up "options.ini was not written from the defaults after the warning"

# Player 1's name becomes "zed" and is saved.
click_until 280 102 "the name box framed in yellow for editing" name_box_editing
sleep 0.5
xdotool key BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 60 zed
xdotool key Return
sleep 0.5
click_until 80 311 "the saved name in options.ini" name_saved
[ "$(wc -l <"$game_folder/options.ini")" -eq 58 ] || give_up "options.ini does not have 58 rows"
saved=$(md5sum <"$game_folder/options.ini")

# Leave, then exit from the menu.
click_until 300 311 "the main menu again" menu_shown
click_until 512 484 "the end" program_ended
ends_with_status_0

# The second start finds the folder and the saved options: no warning, and
# the file as it was.
start_game
step="the second start"
wait_until "$wait_s" "the main menu" menu_shown
click_until 512 384 "the options screen" box_or_options_shown
sleep 1
[ -z "$(message_box)" ] || give_up "a message box came although options.ini was there"
wait_until "$wait_s" "the options screen" options_shown
[ "$(md5sum <"$game_folder/options.ini")" = "$saved" ] || give_up "options.ini changed"
expect_folder "$game_folder" "$tree/share/kelvo"
report "the second start"
click_until 300 311 "the main menu again" menu_shown
click_until 512 484 "the end" program_ended
ends_with_status_0
echo "PASS: installed tree, desktop entry, icons, launcher, per-player game folder and the game played from it"
