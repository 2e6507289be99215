#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the Release version and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

# Until the game's window exists, the Release build checks the shipped levels.
exec build/release/tools/corvela-levels check assets/Levels "$@"
