#!/usr/bin/env bash
# Serves the browser build (build/web/, made by `cmake --preset web && cmake --build --preset
# web`) on http://127.0.0.1:8014/. Options go to the server: --port N, --bind ADDRESS.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/web/corvela.wasm ]] || { echo "no build/web/corvela.wasm: build the web preset first" >&2; exit 1; }
exec python3 scripts/serve-web.py build/web "$@"
