#!/usr/bin/env bash
# Runs a command on the current X display under a window manager from Debian, started here and
# ended with the command: icewm (with its task bar) unless another is named. Inside
# x11-session.sh, whose home keeps the window manager's settings. KALORIKON_WINDOW_MANAGER names
# it to the command.
#   x11-session.sh with-wm.sh [--wm icewm|openbox|xfwm4|mutter|kwin_x11] command [args...]
set -euo pipefail

wm_name=icewm
if [ "${1:-}" = --wm ]; then
    wm_name=$2
    shift 2
fi
# Each as a user's session starts it, less what would outlive the test: no session manager and,
# for xfwm4, no compositor (Xvfb has no GL, and the checks are about the window manager).
case "$wm_name" in
icewm) wm_command=(icewm) ;;
openbox) wm_command=(openbox --sm-disable) ;;
xfwm4) wm_command=(xfwm4 --compositor=off --sm-client-disable) ;;
mutter) wm_command=(mutter --x11 --sm-disable) ;;
kwin_x11) wm_command=(kwin_x11) ;;
*)
    echo "with-wm.sh: unknown window manager \"$wm_name\"" >&2
    exit 2
    ;;
esac
if ! command -v "${wm_command[0]}" >/dev/null || ! command -v xprop >/dev/null ||
    ! command -v dbus-daemon >/dev/null; then
    echo "with-wm.sh: ${wm_command[0]}, xprop and dbus-daemon are needed" \
        "(Debian: the window manager's package, x11-utils, dbus-daemon)" >&2
    exit 1
fi

# The session's home, new for each run, so that no user's settings change what the tests see.
if [ -z "${KALORIKON_SESSION:-}" ]; then
    echo "with-wm.sh: run it inside tests/support/x11-session.sh" >&2
    exit 1
fi

# A session bus of its own, which mutter, kwin and xfwm4 want, ended with the window manager:
# a child of this script, not a forked daemon, so that ctest, ending a test that hung, ends it
# with the rest. What it starts (xfconfd, the accessibility bus) leaves this process tree and may
# outlive the test for a while, so it writes to a log: on the test's output it would hold ctest,
# which waits for every writer to close it.
wm=
bus=
cleanup() {
    [ -n "$wm" ] && { kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; }
    [ -n "$bus" ] && { kill "$bus" 2>/dev/null || true; wait "$bus" 2>/dev/null || true; }
}
trap cleanup EXIT
exec 3< <(exec dbus-daemon --session --nofork --print-address=3 3>&1 >>"$HOME/bus.log" 2>&1)
bus=$!
read -r bus_address <&3
exec 3<&-
log=$HOME/$wm_name.log
DBUS_SESSION_BUS_ADDRESS=$bus_address "${wm_command[@]}" >"$log" 2>&1 &
wm=$!

# The window manager is up once it names itself on the root window.
for _ in $(seq 600); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        status=0
        KALORIKON_WINDOW_MANAGER=$wm_name "$@" || status=$?
        exit $status
    fi
    if ! kill -0 "$wm" 2>/dev/null; then
        cat "$log" >&2
        echo "with-wm.sh: $wm_name ended before it was up" >&2
        exit 1
    fi
    sleep 0.1
done
cat "$log" >&2
echo "with-wm.sh: $wm_name did not come up in 60 s" >&2
exit 1
