#!/usr/bin/env bash
# Runs a command on the current X display under a window manager from Debian (icewm, with its
# task bar), started here and ended with the command.
#   with-wm.sh command [args...]
set -euo pipefail

if ! command -v icewm >/dev/null || ! command -v xprop >/dev/null; then
    echo "with-wm.sh: icewm and xprop are needed (Debian: icewm, x11-utils)" >&2
    exit 1
fi

# A home of its own, so that no user's icewm settings change what the tests see.
home=$(mktemp -d)
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; rm -rf "$home"' EXIT
HOME=$home icewm >"$home/icewm.log" 2>&1 &
wm=$!

# The window manager is up once it names itself on the root window.
for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        "$@"
        exit $?
    fi
    if ! kill -0 "$wm" 2>/dev/null; then
        cat "$home/icewm.log" >&2
        echo "with-wm.sh: icewm ended before it was up" >&2
        exit 1
    fi
    sleep 0.1
done
echo "with-wm.sh: icewm did not come up in 10 s" >&2
exit 1
