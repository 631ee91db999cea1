#!/usr/bin/env bash
# Runs a command as a desktop starts its programs: with a home and a runtime folder of its own,
# inside a D-Bus session of its own, on an X server of its own (Xvfb, 1280×1024, at a display
# number the server chose: see xvfb.sh).
#   x11-session.sh command [args...]
# The accessibility bus that the session starts puts its socket in the runtime folder, or, where
# there is none, in ~/.cache/at-spi: shared by every run of the user, where one run's bus ended
# another's. Here nothing of a run lies outside its own folder, which goes with it.
set -euo pipefail

if [ -z "${KALORIKON_X11_SESSION:-}" ]; then
    session=$(mktemp -d "${TMPDIR:-/tmp}/kalorikon-session-XXXXXX")
    trap 'rm -rf "$session"' EXIT
    mkdir -m 700 "$session/runtime"
    status=0
    KALORIKON_X11_SESSION=1 HOME=$session XDG_RUNTIME_DIR=$session/runtime \
        XDG_CONFIG_HOME=$session/.config XDG_CACHE_HOME=$session/.cache \
        XDG_DATA_HOME=$session/.local/share \
        dbus-run-session -- "$0" "$@" || status=$?
    exit $status
fi
unset KALORIKON_X11_SESSION

# shellcheck source=xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb 1280x1024x24
trap 'kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true' EXIT
status=0
"$@" || status=$?
exit $status
