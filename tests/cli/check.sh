#!/usr/bin/env bash
# Runs the built program as a person at a terminal does: --help and --version, wrong options,
# no graphical session or one that is gone, and Qt's own options, which must reach Qt. Checks
# the exit codes, the words on each stream, and that --help and the manual page agree.
#   tests/cli/check.sh path/to/kalorikon version path/to/kalorikon.1
set -uo pipefail

program=$1
version=$2
manual=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
name=
code=

fail() {
    echo "FAIL: $name: $*"
    echo "--- stdout:"
    cat "$work/out"
    echo "--- stderr:"
    cat "$work/err"
    failures=$((failures + 1))
}

# run NAME EXPECTED-CODE COMMAND...: runs the command and checks its exit code; the checks
# after it look at what it wrote.
run() {
    name=$1
    local expected=$2
    shift 2
    "$@" >"$work/out" 2>"$work/err"
    code=$?
    [ "$code" -eq "$expected" ] || fail "exit code $code, expected $expected"
}
stdout_is() { [ "$(cat "$work/out")" = "$1" ] || fail "stdout is not \"$1\""; }
stderr_is_empty() { [ ! -s "$work/err" ] || fail "stderr is not empty"; }
stdout_is_empty() { [ ! -s "$work/out" ] || fail "stdout is not empty"; }
stderr_has() {
    for text in "$@"; do
        grep -qF -- "$text" "$work/err" || fail "stderr lacks \"$text\""
    done
}
stdout_has() {
    for text in "$@"; do
        grep -qF -- "$text" "$work/out" || fail "stdout lacks \"$text\""
    done
}
stderr_lacks() { ! grep -qF -- "$1" "$work/err" || fail "stderr has \"$1\""; }

# No session of any kind: neither display is named and no platform is chosen.
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# --help and --version need no session and open no window.
run 'help' 0 "${bare[@]}" "$program" --help
stdout_has 'Использование:' '-h, --help' '-v, --version' '-platform'
stderr_is_empty
cp "$work/out" "$work/help"
run 'help, short' 0 "${bare[@]}" "$program" -h
cmp -s "$work/out" "$work/help" || fail "-h says something else than --help"

for arguments in '--version' '-v' '-platform offscreen --version' '-style=fusion -v'; do
    # shellcheck disable=SC2086 # the words are the arguments
    run "version: $arguments" 0 "${bare[@]}" "$program" $arguments
    stdout_is "kalorikon $version"
    stderr_is_empty
done

# A wrong command line says what is wrong and where the help is, with exit code 2.
for arguments in '--frobnicate' '-x' '-platform offscreen --frobnicate' 'file.txt' '-platform'; do
    # shellcheck disable=SC2086
    run "wrong: $arguments" 2 "${bare[@]}" "$program" $arguments
    stdout_is_empty
    stderr_has 'kalorikon --help'
done
run 'unknown option named' 2 "${bare[@]}" "$program" --frobnicate
stderr_has 'frobnicate'
run 'stray argument named' 2 "${bare[@]}" "$program" file.txt
stderr_has 'file.txt'

# No session: a message in Russian and English that names what was looked at, exit code 1,
# not Qt's abort (134) with its advice to reinstall. Qt's own options still count: -platform
# goes before QT_QPA_PLATFORM, as it does in Qt.
no_session() {
    stdout_is_empty
    stderr_has 'Калорикону нужен графический сеанс' 'Kalorikon needs a graphical session' "$@"
    stderr_lacks 'Reinstalling'
}
run 'no session' 1 "${bare[@]}" "$program"
no_session 'QT_QPA_PLATFORM не задана' 'DISPLAY не задана' 'WAYLAND_DISPLAY not set'
run 'no session, with a Qt option' 1 "${bare[@]}" "$program" -style fusion
no_session 'DISPLAY не задана'
run 'X11 chosen, no DISPLAY' 1 "${bare[@]}" QT_QPA_PLATFORM=xcb "$program"
no_session 'QT_QPA_PLATFORM=xcb'
run 'Wayland then X11 chosen, neither named' 1 "${bare[@]}" 'QT_QPA_PLATFORM=wayland;xcb' "$program"
no_session 'QT_QPA_PLATFORM=wayland;xcb'
run '-platform over QT_QPA_PLATFORM' 1 \
    "${bare[@]}" QT_QPA_PLATFORM=offscreen "$program" -platform xcb
no_session '-platform xcb' 'QT_QPA_PLATFORM=offscreen'

# A display that is named but has no X server behind it: only Qt can find that out.
run 'DISPLAY without a server' 1 "${bare[@]}" DISPLAY=:4711 "$program"
no_session 'подключиться к нему не удалось' 'DISPLAY=:4711'
run '-display without a server' 1 "${bare[@]}" "$program" -display :4711
no_session '-display :4711'
run 'platform that does not exist' 1 "${bare[@]}" "$program" -platform nosuchplatform
no_session '-platform nosuchplatform'

# Qt's options reach Qt: with the environment asking for the offscreen platform, the window
# appears on the X server only if -platform got through, with its title from -qwindowtitle.
name='Qt options reach Qt'
if ! env QT_QPA_PLATFORM=offscreen "$(dirname "$0")/../support/await-window.sh" 'Проба заголовка' \
    "$program" -platform xcb -qwindowtitle 'Проба заголовка' -style fusion -reverse \
    >"$work/out" 2>"$work/err"; then
    fail 'no window with the title given by -qwindowtitle on the X server'
fi

# The manual page lists every option of --help with the same words, and its description opens
# with the lines that --help shows under the usage line.
name='manual page agrees with --help'
: >"$work/out"
: >"$work/err"
manual_options=$(awk '/^\.TP$/ { getline names; getline words; sub(/^\.B /, "", names);
                      gsub(/\\-/, "-", names); print names "|" words }' "$manual")
while IFS= read -r line; do
    entry=$(sed -E 's/^ +//; s/ {2,}/|/' <<<"$line")
    grep -qxF -- "$entry" <<<"$manual_options" ||
        fail "the manual page has no option entry \"$entry\""
done < <(grep -E '^  -' "$work/help")
while IFS= read -r line; do
    grep -qxF -- "$line" "$manual" || fail "the manual page lacks the line \"$line\""
done < <(sed -n '2,/^$/p' "$work/help" | sed '/^$/d')

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "All command-line checks passed."
