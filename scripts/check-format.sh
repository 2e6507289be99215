#!/usr/bin/env bash
# Fails when a tracked C++ source is not as clang-format leaves it with the repository's
# .clang-format; names every such file and the command that mends it.
set -uo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format is not installed (scripts/install-deps.sh installs it)"
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find src apps backends tools tests bench -name '*.cpp' -o -name '*.h' | sort)
fi

# One clang-format per file, in parallel; each prints the name of a file that drifted.
drifted=$(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -I{} sh -c \
    '[ ! -f "$1" ] || clang-format --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' _ {} |
  sort)

if [[ -n "$drifted" ]]; then
  echo "These files are not formatted with the repository's .clang-format:"
  sed 's/^/    /' <<<"$drifted"
  echo "Format them with:"
  echo "    clang-format -i $(tr '\n' ' ' <<<"$drifted")"
  exit 1
fi
echo "${#files[@]} C++ sources are formatted"
