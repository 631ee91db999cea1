#!/usr/bin/env bash
# Starts a program as a desktop starts it, on an X server of its own inside a D-Bus session, and
# waits up to 30 s for a window with the given title. Ends the program either way; exits 0 once
# the window was up, 1 if it never came.
#   await-window.sh TITLE command [args...]
set -uo pipefail

# xvfb-run -a starts looking at :99, as every other xvfb-run on the machine does; a server there
# that is still going down can take a new program's first connection. So start elsewhere.
# shellcheck disable=SC2016 # expanded by the inner shell
exec dbus-run-session -- xvfb-run -a -n $((200 + RANDOM % 700)) -s '-screen 0 1280x1024x24' \
    bash -c '
    title=$1
    shift
    "$@" &
    program=$!
    for _ in $(seq 300); do
        if xwininfo -root -tree | grep -qF "\"$title\""; then
            kill $program
            exit 0
        fi
        kill -0 $program 2>/dev/null || break
        sleep 0.1
    done
    kill $program 2>/dev/null
    exit 1' bash "$@"
