#!/usr/bin/env bash
# The browser build and its checks: the game and the platform-independent test suites as wasm
# (the suites run under node), then the page in headless Chromium with touch emulation.
# The page is compared with a screenshot of the desktop program: the one given, else the
# Release build's (made when missing).
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's emscripten finds its JavaScript tools (acorn) only here.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)

cmake --preset web >/dev/null
cmake --build --preset web -j "${jobs}"
ctest --preset web -j "${jobs}"

# playwright-core from the npm registry, kept in the build folder; Debian's Chromium runs.
tools=build/web-tools
if [[ ! -d "${tools}/node_modules/playwright-core" ]]; then
  npm install --prefix "${tools}" --no-audit --no-fund --silent playwright-core@1.66.1
fi

native=${1:-build/release/apps/desktop/corvela}
if [[ ! -x "${native}" ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j "${jobs}" --target corvela
fi
"${native}" --level Bridges7 60 --screen 540x960 --time 1.5 \
  --screenshot "${tools}/native-bridges7-60.png" >/dev/null

NODE_PATH="${tools}/node_modules" node tests/web/page-checks.js build/web \
  "${tools}/native-bridges7-60.png"
