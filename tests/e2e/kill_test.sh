#!/usr/bin/env bash
# The result of a finished package is stored before the congratulations
# show it: a game killed (SIGKILL) while they are on screen leaves the result
# in "Stat.dat" and the finished player gone from "Gracze.dat".
set -euo pipefail
game=${1:?path of the game}
tool=${2:?path of tavora-data}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/game_lib.sh"

start_display 1280 1024
start_wm
export XDG_DATA_HOME=$(mktemp -d)
data="$XDG_DATA_HOME/Tarnel/Tavora"

one_board_package "Jedna"

start_game
new_player "Kuba"
solve_board 0
wait_window '^Tavora congratulations$' 10 >/dev/null || fail "no congratulations"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true

"$tool" dump "$data/Stat.dat" >"$folder/stat.json" || fail "Stat.dat does not read back"
"$tool" dump "$data/Gracze.dat" >"$folder/players.json" || fail "Gracze.dat does not read back"
[ "$(json_field "$folder/stat.json" '.entries | length')" = 1 ] || fail "the result was not stored"
[ "$(json_field "$folder/stat.json" '.entries[0].player')" = "Kuba" ] || fail "the result is not Kuba's"
[ "$(json_field "$folder/players.json" '.players | length')" = 0 ] ||
    fail "the finished player is still stored"
echo "PASS: killed during the congratulations, the result is kept and the player gone (wm: ${E2E_WM:-none})"
