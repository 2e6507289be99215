#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine and runs the whole test suite:
# a Release build, then AddressSanitizer+UBSan and ThreadSanitizer builds, then the
# fuzz targets built with clang, each run for a few seconds, then the browser build with its
# checks.
# With --ci the g++ builds fail on any compiler warning (the ci-* presets).
# Every build runs all its tests; the sanitizer builds are lighter to compile, not smaller:
# line tables only as debug information, and -O1 for AddressSanitizer (CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=""
if [[ "${1:-}" == "--ci" ]]; then
  prefix="ci-"
fi

./scripts/install-deps.sh

jobs=$(nproc)
# The fuzz targets are built with clang, whose warnings differ from g++'s: no ci- variant.
for preset in "${prefix}release" "${prefix}asan" "${prefix}tsan" fuzz; do
  echo "=== ${preset} ==="
  cmake --preset "${preset}" >/dev/null
  cmake --build --preset "${preset}" -j "${jobs}"
  ctest --preset "${preset}" -j "${jobs}"
done

echo "=== web ==="
./scripts/test-web.sh "build/${prefix}release/apps/desktop/corvela"
