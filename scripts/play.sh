#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the Release version and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

cmake --preset release >/dev/null
# Only the game: the tests and benchmarks wait for the test command.
cmake --build --preset release -j "$(nproc)" --target corvela

exec build/release/apps/desktop/corvela "$@"
