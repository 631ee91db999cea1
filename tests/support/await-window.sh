#!/usr/bin/env bash
# Starts a program as a desktop starts it, on an X server of its own inside a D-Bus session, and
# waits up to 60 s for a window with the given title. Ends the program either way; exits 0 once
# the window was up, 1 if it never came.
#   await-window.sh TITLE command [args...]
set -uo pipefail

# shellcheck disable=SC2016 # expanded by the inner shell
exec "$(dirname "$0")/x11-session.sh" \
    bash -c '
    title=$1
    shift
    "$@" &
    program=$!
    for _ in $(seq 600); do
        if xwininfo -root -tree | grep -qF "\"$title\""; then
            kill $program
            exit 0
        fi
        kill -0 $program 2>/dev/null || break
        sleep 0.1
    done
    kill $program 2>/dev/null
    exit 1' bash "$@"
