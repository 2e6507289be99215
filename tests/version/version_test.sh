#!/usr/bin/env bash
# Every program answers --version with its name and the project's version, and exits 0.
set -u
version=$1
shift
failed=0
for program in "$@"; do
  name=$(basename "$program")
  out=$("$program" --version 2>&1)
  code=$?
  if [[ $code -ne 0 || "$out" != "$name $version" ]]; then
    echo "FAIL: $name --version exited $code and printed: $out (wanted: $name $version)"
    failed=1
  fi
done
exit $failed
