#!/usr/bin/env bash
# Builds the Debian package from the build folder into a temporary folder and
# checks it: installed under /usr with the launcher in /usr/games, the program,
# the game's files, the desktop entry, the icon, the manual page, the copyright
# file and the changelog; depending on the packages of every library the
# program loads and of the fonts it asks for by name; passed by lintian without
# errors; and, unpacked anywhere, its launcher finds its own files.
# Usage: package_test.sh path/to/cpack BUILD-FOLDER
set -uo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ $# -eq 2 ] || fail "usage: $0 path/to/cpack BUILD-FOLDER"
cpack=$1
build=$(realpath "$2") || fail "no build folder at $2"
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool is missing (package dpkg-dev)"
done
command -v lintian >/dev/null || fail "lintian is missing (package lintian)"

work=$(mktemp -d) || fail "cannot make a temporary folder"
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$work"/out/kelvo_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one kelvo_VERSION_ARCH.deb, found: $(ls "$work/out")"
deb=${debs[0]}

problems=""
problem() { problems+="  $*"$'\n'; }

[ "$(dpkg-deb -f "$deb" Package)" = kelvo ] || problem "the package is not named kelvo"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || problem "the package is not in the section games"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libenet7 libfreetype6 libfontconfig1 libjpeg62-turbo libpng16-16 libx11-6 fonts-liberation2; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || problem "Depends lacks $package: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/games/kelvo ./usr/libexec/kelvo/kelvo ./usr/share/applications/kelvo.desktop \
  ./usr/share/man/man6/kelvo.6.gz ./usr/share/doc/kelvo/copyright ./usr/share/doc/kelvo/changelog.gz \
  ./usr/share/icons/hicolor/256x256/apps/kelvo.png ./usr/share/icons/hicolor/48x48/apps/kelvo.png \
  ./usr/share/kelvo/snake3.jpg ./usr/share/kelvo/Resources/skin1/Window/upleft.aps \
  ./usr/share/kelvo/Resources/Pointers/Arrow.cur ./usr/share/kelvo/Sounds/death.wav; do
  grep -qxF "$f" <<<"$contents" || problem "$f is not in the package"
done
outside=$(grep -v '^\./usr/\|^\./$' <<<"$contents")
[ -z "$outside" ] || problem "files outside /usr: $outside"
grep -q '^\./usr/local' <<<"$contents" && problem "files under /usr/local"
# A game's command lies in /usr/games only.
grep -q '^\./usr/bin/' <<<"$contents" && problem "files under /usr/bin"
# Debug information stays out of the package.
dpkg-deb -x "$deb" "$work/root" || fail "the package cannot be unpacked"
file -b "$work/root/usr/libexec/kelvo/kelvo" | grep -q 'not stripped' && problem "the program is not stripped"
# The changelog's newest entry is this version.
version=$(dpkg-deb -f "$deb" Version)
newest=$(gzip -dc "$work/root/usr/share/doc/kelvo/changelog.gz" | head -n 1)
[[ "$newest" == "kelvo ($version) "* ]] || problem "the changelog's newest entry is not $version: $newest"

# lintian as root says so on standard error; its findings go to standard output.
findings=$(lintian --fail-on error "$deb" 2>/dev/null) || problem "lintian finds errors:"$'\n'"$findings"

# The launcher of the unpacked tree starts its own program in the player's folder.
printf '#!/bin/sh\necho "started in $PWD with $*"\n' >"$work/root/usr/libexec/kelvo/kelvo"
out=$(env -i PATH=/usr/bin:/bin XDG_DATA_HOME="$work/data" "$work/root/usr/games/kelvo" --demo 2>&1)
[ "$out" = "started in $work/data/kelvo with --demo" ] || problem "the unpacked launcher printed: $out"
[ "$(readlink "$work/data/kelvo/Resources")" = "$work/root/usr/share/kelvo/Resources" ] ||
  problem "the player's folder does not link the package's resources"

[ -z "$problems" ] || fail $'\n'"$problems"
echo "PASS: the package holds the game under /usr, depends on what it loads and passes lintian"
