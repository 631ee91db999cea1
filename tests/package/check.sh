#!/usr/bin/env bash
# Checks the package as a user gets it, without installing it: unpacks the .deb into a
# throw-away root, validates the menu entry and the AppStream data it carries, checks that
# every file Debian and the desktop look for is there and that apt could install it here, then
# starts the program from its menu entry under Xvfb and waits for its window. The system's
# packages, a kalorikon of the user's among them, are never touched, so neither root nor sudo
# is needed.
#   tests/package/check.sh path/to/kalorikon_*.deb ICON-SIZE...
set -euo pipefail

deb=$(realpath "$1")
shift
icon_sizes=("$@")
id=org.kalorikon.Kalorikon
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

dpkg-deb -x "$deb" "$root"
echo "Package: $(basename "$deb"), $(stat -c %s "$deb") bytes, unpacked into $root"

desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"

missing=0
for file in usr/bin/kalorikon "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
    usr/share/doc/kalorikon/copyright usr/share/doc/kalorikon/changelog.gz \
    usr/share/man/man1/kalorikon.1.gz; do
    [ -f "$root/$file" ] || {
        echo "Missing from the package: /$file" >&2
        missing=1
    }
done
for size in "${icon_sizes[@]}"; do
    icon="usr/share/icons/hicolor/${size}x$size/apps/$id.png"
    if [ ! -f "$root/$icon" ]; then
        echo "Missing from the package: /$icon" >&2
        missing=1
    elif ! file -b "$root/$icon" | grep -q "PNG image data, $size x $size,"; then
        echo "Not a $size×$size PNG: /$icon ($(file -b "$root/$icon"))" >&2
        missing=1
    fi
done
[ "$missing" -eq 0 ]

# Its dependencies resolve here as apt resolves them; apt only simulates.
if ! apt_answer=$(apt-get install --simulate --no-install-recommends "$deb" 2>&1); then
    echo "$apt_answer" >&2
    echo "apt could not install the package here" >&2
    exit 1
fi

# The menu entry's command, found first in the throw-away root whatever else is installed.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
export PATH="$root/usr/bin:$PATH"
found=$(command -v "${command%% *}")
if [ "$found" != "$root/usr/bin/kalorikon" ]; then
    echo "The menu entry's command \"$command\" is $found, not the packaged program" >&2
    exit 1
fi
# shellcheck disable=SC2086 # the menu entry's command line, split into its words
if ! env -u QT_QPA_PLATFORM "$(dirname "$0")/../support/await-window.sh" Калорикон $command; then
    echo "No window from the menu entry" >&2
    exit 1
fi
echo "The menu entry started the program: its window is up."
