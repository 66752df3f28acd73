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
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The files whose formatted text differs from what is stored. The formatter reports a difference
# as a warning and still ends well; any other end is its own failure, and fails the check.
if ! printf '%s\0' "${files[@]}" \
    | xargs -0 "$format" --style=file --dry-run --ferror-limit=1 >"$work/report" 2>&1; then
    echo "check-format: $format failed; the end of what it said:" >&2
    grep -v -e ': warning: code should be clang-formatted' -e '^ ' -e '^\s*\^' "$work/report" \
        | tail -n 20 >&2
    exit 2
fi
mapfile -t differing < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' \
    "$work/report" | sort -u)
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
    "$format" --style=file "$f" >"$work/formatted"
    # diff ends with 1 when the texts differ, which they do here.
    diff -u "$f" "$work/formatted" | sed -n '3,14p' || true
done
echo "check-format: run scripts/check-format.sh --fix to format them"
exit 1
