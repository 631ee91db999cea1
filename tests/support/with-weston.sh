#!/usr/bin/env bash
# Runs a command as a client of weston, the reference Wayland compositor, with no X server in
# its environment: Qt then takes its Wayland platform, as on a Wayland desktop without XWayland.
# Weston's output is a window on the current X display (an Xvfb), so that keys and clicks can
# reach the compositor through XTest: KALORIKON_WESTON_X11_DISPLAY and KALORIKON_WESTON_X11_WINDOW
# name that window for the command. Inside x11-session.sh, whose runtime folder holds weston's
# socket. KALORIKON_WINDOW_MANAGER names weston to the command, KALORIKON_WESTON_SIZE its
# output's size.
#   [KALORIKON_WESTON_SIZE=WIDTHxHEIGHT] x11-session.sh with-weston.sh command [args...]
# KALORIKON_WESTON_SIZE gives weston's output another size than 1024×768; the X screen must
# hold it (KALORIKON_SCREEN_SIZE).
set -euo pipefail

if ! command -v weston >/dev/null || ! command -v xwininfo >/dev/null; then
    echo "with-weston.sh: weston and xwininfo are needed (Debian: weston, x11-utils)" >&2
    exit 1
fi
if [ -z "${KALORIKON_SESSION:-}" ]; then
    echo "with-weston.sh: weston's output needs the X display of tests/support/x11-session.sh" >&2
    exit 1
fi

# A configuration that leaves out what a test does not want: the on-screen keyboard weston
# offers for text fields, animations, and the lock screen weston shows after five idle minutes.
weston=
cleanup() {
    [ -n "$weston" ] && { kill "$weston" 2>/dev/null || true; wait "$weston" 2>/dev/null || true; }
}
trap cleanup EXIT
mkdir -p "$XDG_CONFIG_HOME"
cat >"$XDG_CONFIG_HOME/weston.ini" <<'EOF'
[core]
shell=desktop-shell.so
idle-time=0

[shell]
animation=none
close-animation=none
startup-animation=none
focus-animation=none

[input-method]
path=
EOF
socket=kalorikon-weston
export KALORIKON_WESTON_SIZE=${KALORIKON_WESTON_SIZE:-1024x768}
size=$KALORIKON_WESTON_SIZE
weston --backend=x11-backend.so --use-pixman --config="$XDG_CONFIG_HOME/weston.ini" \
    --socket=$socket --width="${size%x*}" --height="${size#*x}" >"$HOME/weston.log" 2>&1 &
weston=$!

# Weston is up once its output window is on the X display and its socket is there.
for _ in $(seq 600); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Weston Compositor/ { print $1; exit }')
    if [ -n "$window" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ]; then
        status=0
        env -u DISPLAY WAYLAND_DISPLAY=$socket KALORIKON_WINDOW_MANAGER=weston \
            KALORIKON_WESTON_X11_DISPLAY="$DISPLAY" KALORIKON_WESTON_X11_WINDOW="$window" \
            "$@" || status=$?
        exit $status
    fi
    if ! kill -0 "$weston" 2>/dev/null; then
        cat "$HOME/weston.log" >&2
        echo "with-weston.sh: weston ended before it was up" >&2
        exit 1
    fi
    sleep 0.1
done
cat "$HOME/weston.log" >&2
echo "with-weston.sh: weston did not come up in 60 s" >&2
exit 1
