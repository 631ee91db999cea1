#!/usr/bin/env bash
# Runs a command as on a desktop where a screen reader listens: a D-Bus session of its own, the
# accessibility bus started in it, and Qt's AT-SPI bridge switched on.
#   with-atspi.sh command [args...]
set -euo pipefail

if [ -z "${KALORIKON_ATSPI_SESSION:-}" ]; then
    for tool in dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
        if ! command -v "$tool" >/dev/null; then
            echo "with-atspi.sh: $tool is needed (Debian: dbus-daemon, dbus-bin, at-spi2-core)" >&2
            exit 1
        fi
    done
    KALORIKON_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

# A desktop session starts the accessibility bus; here its first caller does. Qt switches its
# bridge on once that bus is there.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$@"
