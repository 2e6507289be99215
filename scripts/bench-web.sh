#!/usr/bin/env bash
# The web page's benchmark (bench/web/page-bench.js), run by hand: loading on localhost, fast
# and slow 3G as the local server paces them, the longest main-thread tasks, and the analysis
# of the heaviest levels in the page and natively. Builds the web preset and the native levels
# tool first. Options go to the benchmark: --networks localhost,fast3g,slow3g; a folder other
# than build/web/site may be given first.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
site=build/web/site
if [[ $# -gt 0 && "$1" != --* ]]; then
  site=$1
  shift
else
  cmake --preset web >/dev/null
  cmake --build --preset web -j "$(nproc)"
fi
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target corvela-levels
tools=build/web-tools
if [[ ! -d "${tools}/node_modules/playwright-core" ]]; then
  echo "bench-web: no playwright-core in ${tools}: run ./scripts/test-web.sh once first" >&2
  exit 1
fi
NODE_PATH="${tools}/node_modules" exec node bench/web/page-bench.js "${site}" \
  --levels-tool build/release/tools/levels/corvela-levels "$@"
