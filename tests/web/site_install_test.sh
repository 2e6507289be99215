#!/usr/bin/env bash
# Installs the web build into a scratch prefix: it must hold the site folder alone, the same
# files as the build wrote, byte for byte.
set -euo pipefail
cmake=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

[[ -f "$build/site/index.html" ]] || fail "no site in the build"
"$cmake" --install "$build" --prefix "$scratch" >/dev/null
[[ "$(ls -A "$scratch")" == site ]] || fail "the prefix holds more than the site: $(ls -A "$scratch")"
diff -r "$build/site" "$scratch/site" || fail "the installed site differs from the built one"
# Every file, its compressed copies included, or the check above compared nothing.
built=$(cd "$build/site" && find . -type f | sort)
[[ -n "$built" && "$built" == "$(cd "$scratch/site" && find . -type f | sort)" ]] ||
  fail "the installed files are not the built ones"
echo "the installed site is the built one: $(wc -l <<<"$built") files"
