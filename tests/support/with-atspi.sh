#!/usr/bin/env bash
# Runs a command as on a desktop where a screen reader listens: the accessibility bus started in
# the D-Bus session of x11-session.sh, and Qt's AT-SPI bridge switched on.
#   x11-session.sh with-atspi.sh command [args...]
set -euo pipefail

for tool in dbus-send /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "with-atspi.sh: $tool is needed (Debian: dbus-bin, at-spi2-core)" >&2
        exit 1
    fi
done
# The bus launcher puts its socket in the runtime folder that the session made.
if [ -z "${KALORIKON_SESSION:-}" ]; then
    echo "with-atspi.sh: run it inside tests/support/x11-session.sh" >&2
    exit 1
fi

# A desktop session starts the accessibility bus; here its first caller does. Qt switches its
# bridge on once that bus is there.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$@"
