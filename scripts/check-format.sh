#!/usr/bin/env bash
# Checks every C++ file of the repository against .clang-format with Debian 12's clang-format
# 14 and lists the files that differ, with the first lines of the change for each.
# --fix formats those files in place.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
format="$(command -v clang-format-14 || true)"
if [ -z "$format" ]; then
    echo "check-format: clang-format-14 is missing (scripts/install-deps.sh installs it)" >&2
    exit 2
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) \
                              -type f -print | sed 's|^\./||' | sort)
fi
# The files whose formatted text differs from what is stored.
mapfile -t differing < <(printf '%s\0' "${files[@]}" \
    | xargs -0 "$format" --style=file --dry-run --ferror-limit=1 2>&1 \
    | sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#differing[@]} -eq 0 ]; then
    echo "check-format: all ${#files[@]} C++ files match .clang-format"
    exit 0
fi
if [ "${1:-}" = "--fix" ]; then
    "$format" -i --style=file "${differing[@]}"
    echo "check-format: formatted ${#differing[@]} files"
    exit 0
fi
echo "check-format: ${#differing[@]} of ${#files[@]} C++ files differ from .clang-format:"
printf '  %s\n' "${differing[@]}"
for f in "${differing[@]}"; do
    echo "--- $f (first lines of the change)"
    "$format" --style=file "$f" | diff -u "$f" - | sed -n '3,14p'
done
echo "check-format: run scripts/check-format.sh --fix to format them"
exit 1
