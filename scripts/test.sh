#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine and runs the whole test suite:
# a Release build, then AddressSanitizer+UBSan and ThreadSanitizer builds.
# With --ci the same builds fail on any compiler warning (the ci-* presets).
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=""
if [[ "${1:-}" == "--ci" ]]; then
  prefix="ci-"
fi

./scripts/install-deps.sh

jobs=$(nproc)
for preset in release asan tsan; do
  preset="${prefix}${preset}"
  echo "=== ${preset} ==="
  cmake --preset "${preset}" >/dev/null
  cmake --build --preset "${preset}" -j "${jobs}"
  ctest --preset "${preset}" -j "${jobs}"
done
