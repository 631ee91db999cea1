#!/usr/bin/env bash
# On a Wayland session without an X server, a Qt that has no Wayland plugin cannot open the
# window: the program must say that the plugin is what is missing, and name its Debian package,
# rather than that there is no graphical session. Run under with-weston.sh, so that the session
# is really there. The program is copied beside a qt.conf that sends Qt to an empty plugin
# folder, as if qt6-wayland were not installed.
#   tests/wayland/without-plugin.sh path/to/kalorikon
set -uo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/plugins"
cp "$program" "$work/kalorikon"
printf '[Paths]\nPlugins=%s\n' "$work/plugins" >"$work/qt.conf"

env -u QT_QPA_PLATFORM -u DISPLAY "$work/kalorikon" >"$work/out" 2>"$work/err"
code=$?

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
[ "$code" -eq 1 ] || fail "exit code $code, expected 1"
[ ! -s "$work/out" ] || fail "stdout is not empty"
for text in 'Калорикону нужен графический сеанс' 'пакет Debian qt6-wayland' \
    "Qt's Wayland plugin" 'Debian package qt6-wayland' "WAYLAND_DISPLAY=$WAYLAND_DISPLAY" \
    'DISPLAY не задана'; do
    grep -qF -- "$text" "$work/err" || fail "stderr lacks \"$text\""
done
! grep -qF 'Reinstalling' "$work/err" || fail "stderr has Qt's advice to reinstall"
if [ "$failures" -ne 0 ]; then
    echo "--- stderr:"
    cat "$work/err"
    exit 1
fi
echo "Without Qt's Wayland plugin the program names qt6-wayland."
