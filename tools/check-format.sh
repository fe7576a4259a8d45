#!/usr/bin/env bash
# Keeps the tree in the house format (.clang-format): names every C++ file that
# clang-format would change and fails if there is one.
#   tools/check-format.sh          check the tracked C++ files
#   tools/check-format.sh --fix    format them in place
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "clang-format is missing: run tools/deps.sh" >&2
  exit 2
fi
mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h' '*.hpp' 2>/dev/null || find . -name build -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print)
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" -i
  exit 0
fi
differing=$({ printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" --dry-run 2>&1 || true; } |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$differing" ]; then
  echo "These files differ from the house format (tools/check-format.sh --fix formats them):" >&2
  echo "$differing" >&2
  exit 1
fi
