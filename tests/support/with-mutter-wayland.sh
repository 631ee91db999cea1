#!/usr/bin/env bash
# Runs a command as a client of GNOME's compositor, mutter, headless on a virtual monitor of
# 1366x768, with no X server in its environment: Qt then takes its Wayland platform, as on a GNOME
# Wayland desktop. Nothing can be typed on it: the command runs what needs no keys. Inside
# x11-session.sh, whose runtime folder holds mutter's socket and whose bus mutter joins.
#   x11-session.sh with-mutter-wayland.sh command [args...]
set -euo pipefail

if ! command -v mutter >/dev/null; then
    echo "with-mutter-wayland.sh: mutter is needed (Debian: mutter)" >&2
    exit 1
fi
if [ -z "${KALORIKON_SESSION:-}" ]; then
    echo "with-mutter-wayland.sh: run it inside tests/support/x11-session.sh" >&2
    exit 1
fi

mutter=
cleanup() {
    [ -n "$mutter" ] && { kill "$mutter" 2>/dev/null || true; wait "$mutter" 2>/dev/null || true; }
}
trap cleanup EXIT
socket=kalorikon-mutter
env -u DISPLAY mutter --wayland --headless --no-x11 --virtual-monitor 1366x768 \
    --wayland-display=$socket >"$HOME/mutter.log" 2>&1 &
mutter=$!

for _ in $(seq 600); do
    if [ -S "$XDG_RUNTIME_DIR/$socket" ]; then
        status=0
        env -u DISPLAY WAYLAND_DISPLAY=$socket KALORIKON_WINDOW_MANAGER=mutter "$@" || status=$?
        exit $status
    fi
    if ! kill -0 "$mutter" 2>/dev/null; then
        cat "$HOME/mutter.log" >&2
        echo "with-mutter-wayland.sh: mutter ended before it was up" >&2
        exit 1
    fi
    sleep 0.1
done
cat "$HOME/mutter.log" >&2
echo "with-mutter-wayland.sh: mutter did not come up in 60 s" >&2
exit 1
