#!/usr/bin/env bash
# Every C++ source of the tree is laid out as .clang-format says, so that a change
# shows only what it changes.   tests/check_formatting.sh CLANG_FORMAT
# The layout is that of Debian 12's clang-format 14; another version may lay some
# lines out differently, and is told rather than trusted.
set -euo pipefail
format=${1:-}
if [[ -z "$format" || ! -x "$(command -v "$format" || true)" ]]; then
  echo "FAIL: clang-format is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
version=$("$format" --version)
if [[ "$version" != *"version 14."* ]]; then
  echo "FAIL: the layout is clang-format 14's; this is $version" >&2
  exit 1
fi
cd "$(dirname "$0")/.."
mapfile -t files < <(find text report calc study note plot document maskdata soundtrack \
                          sound platform ui app cli assets tools bench tests \
                          -type f \( -name '*.cpp' -o -name '*.h' \) \
                          -not -path 'tests/data/*' -not -path 'tests/fuzz/corpus/*' | sort)
if (( ${#files[@]} < 300 )); then
  echo "FAIL: only ${#files[@]} sources found under $(pwd)" >&2
  exit 1
fi
unformatted=()
for f in "${files[@]}"; do
  "$format" --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if (( ${#unformatted[@]} > 0 )); then
  echo "FAIL: ${#unformatted[@]} of ${#files[@]} sources are not laid out as .clang-format says:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "lay them out with: $format -i FILE..." >&2
  exit 1
fi
echo "all ${#files[@]} sources laid out as .clang-format says"
