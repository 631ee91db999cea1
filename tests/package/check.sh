#!/usr/bin/env bash
# Checks the package as a user gets it: validates the menu entry and the AppStream data,
# installs the .deb, starts the program from its menu entry under Xvfb and waits for its window,
# then removes the package and checks that nothing of it is left.
#   tests/package/check.sh path/to/kalorikon_*.deb
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

deb=$(realpath "$1")
id=org.kalorikon.Kalorikon
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

desktop-file-validate "resources/$id.desktop"
appstreamcli validate --no-net "resources/$id.metainfo.xml"

echo "Package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$deb" >/dev/null
echo "Installed size: $(dpkg-query -W -f='${Installed-Size}' kalorikon) KiB"
for file in $(dpkg -L kalorikon | grep -E '\.(desktop|xml|png|svg)$|/bin/'); do
    [ -f "$file" ] && echo "  $file"
done

command=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
# shellcheck disable=SC2016 # expanded by the inner shell
xvfb-run -a bash -c '
    $0 & program=$!
    for _ in $(seq 100); do
        if xwininfo -root -tree | grep -q "\"Калорикон\""; then
            echo "The menu entry started the program: its window is up."
            kill $program
            exit 0
        fi
        sleep 0.1
    done
    kill $program
    echo "No window from the menu entry in 10 s" >&2
    exit 1' "$command"

DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq kalorikon >/dev/null
if dpkg-query -W -f='${Status}' kalorikon 2>/dev/null | grep -q 'install ok installed'; then
    echo "The package is still installed" >&2
    exit 1
fi
for file in /usr/bin/kalorikon "/usr/share/applications/$id.desktop" \
    "/usr/share/metainfo/$id.metainfo.xml" "/usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    if [ -e "$file" ]; then
        echo "Left behind after removal: $file" >&2
        exit 1
    fi
done
echo "Removed cleanly."
