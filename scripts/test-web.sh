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
# 1.49.1 is the last version whose declared engines take Debian 12's Node.js 18.
driver=playwright-core@1.49.1
tools=build/web-tools
installed=$(node -p "require('./${tools}/node_modules/playwright-core/package.json').version" \
  2>/dev/null || true)
if [[ "playwright-core@${installed}" != "${driver}" ]]; then
  if ! npm install --prefix "${tools}" --no-audit --no-fund --loglevel=error "${driver}"; then
    echo "test-web: npm could not install ${driver} from the npm registry (its reason is above)." >&2
    echo "Check the network and npm's registry setting (npm config get registry), then run" >&2
    echo "    ./scripts/test-web.sh" >&2
    exit 1
  fi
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
