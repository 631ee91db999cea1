#!/usr/bin/env bash
# The committed pictures are what their script draws: it draws them again into a temporary
# folder, and every SVG and PNG must come out byte for byte the same.
set -euo pipefail
resources=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../resources" && pwd)

for tool in python3 rsvg-convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (Debian: python3, librsvg2-bin)"
        exit 77
    fi
done

drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT
python3 "$resources/draw_images.py" "$drawn"

status=0
count=0
while IFS= read -r file; do
    count=$((count + 1))
    if ! cmp -s "$drawn/$file" "$resources/$file"; then
        echo "differs from what the script draws: resources/$file" >&2
        status=1
    fi
done < <(cd "$drawn" && find . -type f \( -name '*.png' -o -name '*.svg' \) | sed 's|^\./||' | sort)
# And no picture is committed that the script no longer draws (the icon sizes the package
# installs are the icons/N.png found there).
while IFS= read -r file; do
    if [ ! -e "$drawn/$file" ]; then
        echo "committed but no longer drawn by the script: resources/$file" >&2
        status=1
    fi
done < <(cd "$resources" && find . -type f -name '*.png' | sed 's|^\./||' | sort)
echo "compared $count drawn images with resources/"
exit $status
