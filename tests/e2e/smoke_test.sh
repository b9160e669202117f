#!/usr/bin/env bash
# Starts the game on a private X display, checks where and how large its main
# window opens, closes it with its own close button and expects a clean exit.
set -euo pipefail
game=${1:?path of the game executable}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

screen_width=1280
start_display "$screen_width" 1024
start_wm
export XDG_DATA_HOME=$(mktemp -d)

game_log=$(mktemp)
"$game" >"$game_log" 2>&1 &
pid=$!
trap 'status=$?; [ $status -ne 0 ] && { echo "--- the game said:"; cat "$game_log"; }; e2e_cleanup' EXIT
E2E_PIDS+=("$pid")

id=$(wait_window '^Tavora$' 15) || fail "main window did not appear"
expected_left=$(((screen_width - 900) / 2))
wait_geometry "$id" "$expected_left" 1 || fail "main window at $X,$Y, expected $expected_left,1"
[ "$WIDTH" -eq 900 ] && [ "$HEIGHT" -eq 746 ] || fail "main window is ${WIDTH}x${HEIGHT}"

# The close button lies at (869, 3), 17 x 17, inside the window.
xdotool mousemove $((X + 877)) $((Y + 11)) click 1
wait_exit "$pid" 5 || fail "the game did not exit after its close button"
[ "$EXIT_CODE" -eq 0 ] || fail "the game exited with $EXIT_CODE"
echo "PASS: main window ${WIDTH}x${HEIGHT} at $X,$Y; closed cleanly (wm: ${E2E_WM:-none})"
