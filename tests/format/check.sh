#!/usr/bin/env bash
# Every C++ source the repository holds, laid out as .clang-format says; the files it would
# change are named, and how.
#   check.sh CLANG-FORMAT
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
clang_format=$1
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
    find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
# One run over them all; file by file only to name those it would change.
"$clang_format" --dry-run -Werror "${sources[@]}" 2>/dev/null && exit 0
status=0
for source in "${sources[@]}"; do
    if ! "$clang_format" --dry-run -Werror "$source" 2>/dev/null; then
        echo "$source is not laid out as .clang-format says:"
        "$clang_format" "$source" | diff -u "$source" - || true
        status=1
    fi
done
exit $status
