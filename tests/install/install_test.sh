#!/usr/bin/env bash
# Installs Kelvo into a temporary prefix, moves the installed tree elsewhere
# and checks what a player gets: the files in their places, a valid desktop
# entry and icon, and a launcher that makes the player's own game folder under
# XDG_DATA_HOME (or ~/.local/share) with links to the installed files, starts
# the program there with its arguments unchanged, keeps the folder and the
# player's files on the next start, and refuses clearly, without starting the
# program, when the folder cannot be made or written. Then starts the real
# program through the launcher under Xvfb and checks that its window appears.
# Usage: install_test.sh path/to/cmake BUILD-FOLDER
set -uo pipefail

readonly wait_s=${WAIT_S:-20}  # seconds for the server and the window, each

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ $# -eq 2 ] || fail "usage: $0 path/to/cmake BUILD-FOLDER"
cmake=$1
build=$(realpath "$2") || fail "no build folder at $2"
for tool in desktop-file-validate file readlink sed timeout; do
  command -v "$tool" >/dev/null || fail "$tool is missing (packages desktop-file-utils, file, coreutils, sed)"
done
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

work=$(mktemp -d) || fail "cannot make a temporary folder"
xvfb_pid=""
kelvo_pid=""
cleanup() {
  if [ -n "$kelvo_pid" ]; then
    kill "$kelvo_pid" 2>/dev/null
    wait "$kelvo_pid" 2>/dev/null
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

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
  share/applications/kelvo.desktop; do
  [ -f "$tree/$f" ] || problem "$f is missing"
done
[ ! -e "$tree/share/kelvo/kelvo" ] && [ ! -L "$tree/share/kelvo/kelvo" ] ||
  problem "the game folder's link to the program was installed with the data"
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
# started, and leaves an "options.ini" as the game's options screen would.
cp -a "$tree" "$work/stub"
stub="$work/stub"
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
  for name in snake3.jpg winner.aps smdanger.aps smbdlost.aps start0.aps exit1.aps Resources; do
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

# The real program through the launcher of the moved tree, on a virtual screen.
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (packages xvfb, xdotool)"
done
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq $((wait_s * 10))); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb reported no display number within ${wait_s} s"
display=":$(head -n 1 "$work/display")"

real_home="$work/real/data"
(cd / && exec env -i PATH=/usr/bin:/bin DISPLAY="$display" XDG_DATA_HOME="$real_home" \
  ASAN_OPTIONS="$ASAN_OPTIONS" "$tree/bin/kelvo") >"$work/kelvo.log" 2>&1 &
kelvo_pid=$!
window=$(DISPLAY="$display" timeout "$wait_s" xdotool search --sync --name '^KelvoGame$' 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
  cat "$work/kelvo.log" >&2
  fail "no window named KelvoGame appeared within ${wait_s} s"
fi
[ "$(readlink "/proc/$kelvo_pid/cwd")" = "$real_home/kelvo" ] ||
  problem "the program runs in $(readlink "/proc/$kelvo_pid/cwd"), not in $real_home/kelvo"
[ "$(readlink "/proc/$kelvo_pid/exe")" = "$tree/libexec/kelvo/kelvo" ] ||
  problem "the running program is $(readlink "/proc/$kelvo_pid/exe")"
expect_folder "$real_home/kelvo" "$tree/share/kelvo"
report "the real program"

# A key ends the program once it waits for one; until then keys are taken
# by its start-up, so one is pressed every two seconds, the first once the
# window has been up for two.
sleep 2
deadline=$((SECONDS + wait_s))
while kill -0 "$kelvo_pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || { cat "$work/kelvo.log" >&2; fail "the program did not end on a key"; }
  DISPLAY="$display" xdotool key space 2>/dev/null
  sleep 2
done
wait "$kelvo_pid"
status=$?
kelvo_pid=""
[ "$status" -eq 0 ] || { cat "$work/kelvo.log" >&2; fail "the program ended with status $status"; }
echo "PASS: installed tree, desktop entry, icons, launcher and per-player game folder"
