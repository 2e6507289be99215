#!/usr/bin/env bash
# Serves the web site (build/web/site/, written by `cmake --preset web && cmake --build
# --preset web`) on http://127.0.0.1:8014/. Options go to the server: --port N, --bind ADDRESS,
# --latency MS and --rate KBIT to answer like a mobile network, --log.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/web/site/index.html ]] || { echo "no build/web/site/: build the web preset first" >&2; exit 1; }
exec python3 scripts/serve-web.py build/web/site "$@"
