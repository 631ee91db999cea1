# Starts an Xvfb of the caller's own and exports its DISPLAY; sourced by the scripts that need a
# server (bash). The server picks a free display number itself and tells it through -displayfd
# once it accepts connections: a number guessed here could be taken by a server starting at the
# same moment, and the caller would then talk to the other one's window manager.
#   start_xvfb [SCREEN [XVFB OPTION...]]    SCREEN as Xvfb's -screen 0 takes it, 1280x1024x24
# Sets XVFB_PID; the caller ends the server (kill "$XVFB_PID").
start_xvfb() {
    local screen=${1:-1280x1024x24}
    shift || true
    local answer
    answer=$(mktemp)
    # -noreset: by default the server resets once its last client has gone, and in that reset it
    # drops the connections still being opened; a window manager that connected just as xprop
    # left was told «Can't open display» on a live server.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$answer" >/dev/null 2>&1 &
    XVFB_PID=$!
    local number=
    for _ in $(seq 1200); do
        number=$(head -n 1 "$answer")
        [ -n "$number" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$answer"
    if [ -z "$number" ]; then
        echo "Xvfb did not come up" >&2
        kill "$XVFB_PID" 2>/dev/null || true
        return 1
    fi
    export DISPLAY=:$number
}
