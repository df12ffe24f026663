#!/usr/bin/env bash
# installed_game BUILD_DIR VERSION: installs the build into a fresh prefix and runs the installed
# programs as a player would, without VARN_CONTENT_DIR and away from the build tree: they must
# find the content installed with them, and everything the desktop needs must be in place.
set -euo pipefail
build=$1 version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "installed_game: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$root/usr" >/dev/null
unset VARN_CONTENT_DIR
export VARN_DATA_DIR=$root/data
cd "$root"
share=$root/usr/share

"$root/usr/bin/varn" --headless --frames 1 'varn://open?origin=test' >game.out 2>&1 ||
  { cat game.out; fail "the installed varn --headless --frames 1 failed"; }
grep -qxF "[App] Content from $share/varn" game.out || { cat game.out; fail "varn did not read $share/varn"; }
grep -qF "[App] Opened with the link 'varn://open?origin=test'." game.out || fail "varn did not take the link"
if grep -q "synthesising the clips" game.out; then fail "varn did not find its clip bank"; fi

# The records only: the rated curve of the same catalogue is catalogue_check's, and takes long.
"$root/usr/bin/varn-levels" check --records-only >check.out 2>&1 ||
  { cat check.out; fail "varn-levels check failed"; }
grep -qE "^$share/varn/levels/catalogue.json: [0-9]+ levels, all sound$" check.out ||
  { cat check.out; fail "varn-levels checked something else than the installed catalogue"; }

for program in varn varn-levels; do
  "$root/usr/bin/$program" --version | grep -qE "^$program $version \(commit ([0-9a-f]+(-dirty)?|unknown)\)$" ||
    fail "$program --version"
  "$root/usr/bin/$program" --help | grep -q -- "--version" || fail "$program --help leaves out --version"
  gzip -t "$share/man/man6/$program.6.gz" || fail "no manual page for $program"
done

desktop=$share/applications/varn.desktop
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "the desktop entry's categories"
grep -qx 'MimeType=x-scheme-handler/varn;' "$desktop" || fail "the desktop entry does not open varn:// links"
grep -qx 'Exec=varn %u' "$desktop" || fail "the desktop entry does not pass the link on"
for size in 16 22 24 32 48 64 128 256 512; do
  file "$share/icons/hicolor/${size}x$size/apps/varn.png" | grep -q "PNG image data, $size x $size" ||
    fail "no ${size}x$size icon"
done
