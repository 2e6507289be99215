#!/usr/bin/env bash
# Builds the Debian package and checks its files and dependencies.
set -euo pipefail
build=$1
assets=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB --config CPackConfig.cmake -B "$scratch" >"$scratch/cpack.log" 2>&1) || {
  cat "$scratch/cpack.log"
  echo "FAIL: cpack could not make the package"
  exit 1
}
debs=("$scratch"/corvela_*.deb)
[[ -f "${debs[0]}" ]] || { echo "FAIL: no corvela_*.deb in the cpack output"; exit 1; }
deb=${debs[0]}
echo "made $(basename "$deb")"

failed=0
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
# Every asset, the font and its licence among them.
missing=$(comm -23 <(cd "$assets" && find . -type f | sed 's|^\.|./usr/share/corvela|' | sort) \
  <(sort <<<"$listing"))
if [[ -n "$missing" ]]; then
  echo "FAIL: the package lacks these assets:"
  echo "$missing"
  failed=1
fi
for file in ./usr/bin/corvela ./usr/share/applications/com.corvela.puzzle.desktop \
  ./usr/share/metainfo/com.corvela.puzzle.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/com.corvela.puzzle.svg \
  ./usr/share/icons/hicolor/48x48/apps/com.corvela.puzzle.png \
  ./usr/share/icons/hicolor/64x64/apps/com.corvela.puzzle.png \
  ./usr/share/icons/hicolor/128x128/apps/com.corvela.puzzle.png \
  ./usr/share/icons/hicolor/256x256/apps/com.corvela.puzzle.png; do
  if ! grep -qxF "$file" <<<"$listing"; then
    echo "FAIL: the package lacks $file"
    failed=1
  fi
done
# Only the game and what it reads: no tools, tests, headers or build files.
if strays=$(grep -vE '^\./(usr/((bin|share)/?|bin/corvela|share/(corvela|applications|metainfo|icons|doc)(/.*)?)?)?$' <<<"$listing"); then
  echo "FAIL: the package holds what the game does not need:"
  echo "$strays"
  failed=1
fi
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 \
  libsqlite3-0 libcurl4; do
  if ! grep -qE "(^|, )$library( |,|$)" <<<"$depends"; then
    echo "FAIL: the package does not depend on $library (Depends: $depends)"
    failed=1
  fi
done
exit $failed
