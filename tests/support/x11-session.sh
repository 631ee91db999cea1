#!/usr/bin/env bash
# Runs a command as a desktop starts its programs: inside a D-Bus session, on an X server of its
# own (Xvfb, 1280×1024).
#   x11-session.sh command [args...]
#
# xvfb-run -a takes the first display number without a lock file, from :99 up, and the server
# the last test ran on can still hold that number's socket for a moment after its lock file is
# gone: the next test's window manager then connects to a server going down ("Failed to open the
# display"). Starting each run at a number of its own keeps one run off the last one's server.
exec dbus-run-session -- xvfb-run -a -n $((200 + RANDOM % 700)) -s '-screen 0 1280x1024x24' "$@"
