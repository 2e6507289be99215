#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine and runs the whole test suite:
# a Release build, then AddressSanitizer+UBSan and ThreadSanitizer builds, then the
# browser build with its checks.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc)
for preset in release asan tsan; do
  echo "=== ${preset} ==="
  cmake --preset "${preset}" >/dev/null
  cmake --build --preset "${preset}" -j "${jobs}"
  ctest --preset "${preset}" -j "${jobs}"
done

echo "=== web ==="
./scripts/test-web.sh
