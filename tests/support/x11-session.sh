#!/usr/bin/env bash
# Runs a command as a desktop starts its programs: inside a D-Bus session, on an X server of its
# own (Xvfb, 1280×1024, at a display number the server chose: see xvfb.sh).
#   x11-session.sh command [args...]
set -euo pipefail

if [ -z "${KALORIKON_X11_SESSION:-}" ]; then
    KALORIKON_X11_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
unset KALORIKON_X11_SESSION

# shellcheck source=xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb 1280x1024x24
trap 'kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true' EXIT
status=0
"$@" || status=$?
exit $status
