#!/usr/bin/env bash
# Runs a command as a desktop starts its programs: in a home and a runtime folder of the
# session's own, inside a D-Bus session, on an X server of its own (Xvfb, 1280×1024, at a display
# number the server chose: see xvfb.sh). The folders are made here and removed when it ends.
#   [KALORIKON_SCREEN_SIZE=WIDTHxHEIGHT] x11-session.sh command [args...]
# KALORIKON_SCREEN_SIZE gives the screen another size, a laptop's for the screen tests.
# KALORIKON_SESSION names the session's folder to the command: with-wm.sh, with-weston.sh,
# with-atspi.sh and look/desktop.sh run only inside a session.
set -euo pipefail

if [ -z "${KALORIKON_X11_SESSION:-}" ]; then
    # HOME, XDG_RUNTIME_DIR and the XDG homes in a folder of this session's, for what the session
    # bus starts too: without a runtime folder the accessibility bus put its socket in
    # ~/.cache/at-spi/bus, one path for every run of the user, and the first run to end took it
    # from the others. No user's settings change what the tests see either.
    session=$(mktemp -d -t kalorikon-session.XXXXXX)
    # What the session bus started (xfconfd) can still be writing there a moment after the end:
    # once more after a second, then left to the system's cleaning of /tmp, not a failed test.
    trap 'rm -rf "$session" 2>/dev/null || { sleep 1; rm -rf "$session" 2>/dev/null; } || true' EXIT
    mkdir -m 700 "$session/runtime"
    mkdir "$session/home"
    export HOME=$session/home XDG_RUNTIME_DIR=$session/runtime
    export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache \
        XDG_DATA_HOME=$HOME/.local/share
    # What belongs to the desktop this was started from: its X cookies, its session manager,
    # and a Wayland socket named relative to the runtime folder left behind.
    unset XAUTHORITY ICEAUTHORITY SESSION_MANAGER WAYLAND_DISPLAY
    status=0
    KALORIKON_X11_SESSION=$session dbus-run-session -- "$0" "$@" || status=$?
    exit $status
fi
export KALORIKON_SESSION=$KALORIKON_X11_SESSION
unset KALORIKON_X11_SESSION

# shellcheck source=xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb "${KALORIKON_SCREEN_SIZE:-1280x1024}x24"
trap 'kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true' EXIT
status=0
"$@" || status=$?
exit $status
