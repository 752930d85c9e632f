#!/usr/bin/env bash
# Checks that every C++ file is as the committed .clang-format writes it, and names the files
# that are not (`clang-format -i <file>` fixes one). In a git checkout the tracked files are
# checked; elsewhere (an unpacked source tree) every .cpp and .h below the source folder,
# except inside build folders.
#   check-format.sh [source folder]   (default: the folder above this script)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"
if ! command -v clang-format >/dev/null; then
    echo "check-format.sh: clang-format is missing (scripts/deps.sh test installs it)" >&2
    exit 1
fi

files=()
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    while IFS= read -r -d '' f; do
        # A file deleted in the work tree but not yet in the index is no longer ours to check.
        [ -f "$f" ] && files+=("$f")
    done < <(git ls-files -z -- '*.cpp' '*.h')
else
    # A build folder holds generated sources (moc and the like); it is known by its cache.
    while IFS= read -r -d '' f; do
        files+=("$f")
    done < <(find . \( -name '.*' ! -name . -o -type d -exec test -e '{}/CMakeCache.txt' \; \) \
                 -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "check-format.sh: no C++ files found in $root" >&2
    exit 1
fi

# One run for all files; each finding starts with the file's name.
if out=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
    echo "${#files[@]} C++ files formatted as .clang-format says"
    exit 0
fi
bad=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$out" | sort -u)
if [ -n "$bad" ]; then
    echo "Not formatted as .clang-format says (fix with clang-format -i):"
    sed 's/^\.\//  /; t; s/^/  /' <<<"$bad"
else
    echo "$out" # clang-format failed for another reason: say what it said
fi
exit 1
