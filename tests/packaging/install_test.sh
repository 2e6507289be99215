#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the prefix elsewhere, and starts the installed
# program from an unrelated folder: it must find its assets and font beside itself.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved

fail() {
  echo "FAIL: $*"
  exit 1
}

for file in bin/corvela share/corvela/scenes/splash.json share/corvela/settings.json \
  share/corvela/fonts/DejaVuSans.ttf share/corvela/fonts/LICENSE \
  share/corvela/Levels/Classic5/1-1 share/corvela/sounds/music.ogg \
  share/applications/com.corvela.puzzle.desktop share/metainfo/com.corvela.puzzle.metainfo.xml \
  share/icons/hicolor/scalable/apps/com.corvela.puzzle.svg \
  share/icons/hicolor/256x256/apps/com.corvela.puzzle.png; do
  [[ -f "$prefix/$file" ]] || fail "the install lacks $file"
done

mkdir "$scratch/elsewhere" "$scratch/data"
cd "$scratch/elsewhere"
env -u CORVELA_ASSETS_DIR CORVELA_DATA_DIR="$scratch/data" \
  "$prefix/bin/corvela" --scene splash --screen 270x480 --time 0.4 --screenshot shot.png \
  >out.txt 2>&1 || fail "the moved install did not start: $(cat out.txt)"
[[ -s shot.png ]] || fail "no screenshot from the moved install"
echo "the moved install found its files and drew the splash"
