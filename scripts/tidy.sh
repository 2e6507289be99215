#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every C++ source (or the files
# named) and fails on any finding. Needs the Debian package clang-tidy. The tidy preset only
# configures: clang cannot read GCC's precompiled headers, so it has none. TIDY_JOBS sets how
# many files are checked at once (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v run-clang-tidy >/dev/null 2>&1; then
  echo "tidy: run-clang-tidy is missing; as root: apt-get install clang-tidy" >&2
  exit 1
fi
cmake --preset tidy >/dev/null
if (($# > 0)); then
  files=("$@")
else
  files=('/(src|apps|backends|tools|tests|bench)/')
fi
run-clang-tidy -p build/tidy -quiet -j "${TIDY_JOBS:-$(nproc)}" "${files[@]}"
