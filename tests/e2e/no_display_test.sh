#!/usr/bin/env bash
# Starts the game where it has no display to open its windows on, once with no
# window system at all and once in a Wayland session without XWayland, and
# expects one line that says what it needs and the exit status 1 (not an
# abort with a core dump).
set -euo pipefail
game=${1:?path of the game executable}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
output=$work/output
trap 'rm -rf "$work"' EXIT

# run_without_display EXPECTED-WORD [NAME=VALUE...]: runs the game with
# DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM cleared and the given variables
# set, and checks its output and status.
run_without_display() {
    local expected=$1 status=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/data" "$@" \
        timeout 20 "$game" >"$output" 2>&1 || status=$?
    [ "$status" -eq 1 ] || { cat "$output"; fail "exit status $status, expected 1 ($*)"; }
    [ "$(wc -l <"$output")" -eq 1 ] || { cat "$output"; fail "expected one line ($*)"; }
    grep -q "$expected" "$output" || { cat "$output"; fail "the line does not name $expected ($*)"; }
    echo "ok: $(cat "$output")"
}

run_without_display "X11 display"
run_without_display "XWayland" WAYLAND_DISPLAY=wayland-0
echo "PASS: without a display the game says what it needs and exits with status 1"
