#!/usr/bin/env bash
# On an account whose home holds nothing yet (no ~/.local/share) and without
# XDG_DATA_HOME, the game makes its data folder itself: a new player solves
# the one board of a package, and after the game is closed the players,
# statistics and configuration files are there and read back.
set -euo pipefail
game=${1:?path of the game}
tool=${2:?path of tavora-data}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/game_lib.sh"

start_display 1280 1024
start_wm
export HOME=$(mktemp -d)
unset XDG_DATA_HOME
data="$HOME/.local/share/Tarnel/Tavora"

one_board_package "Jedna"

start_game
new_player "Ola"
solve_board 0
close_results
quit_game

for file in Gracze.dat Stat.dat Tavora.ini; do
    [ -f "$data/$file" ] || fail "$data/$file was not written"
done
"$tool" dump "$data/Stat.dat" >"$folder/stat.json" || fail "Stat.dat does not read back"
"$tool" dump "$data/Gracze.dat" >"$folder/players.json" || fail "Gracze.dat does not read back"
"$tool" config read "$data/Tavora.ini" >"$folder/config.txt" || fail "Tavora.ini does not read back"
[ "$(json_field "$folder/stat.json" '.entries[0].player')" = "Ola" ] || fail "Ola's result is missing"
[ "$(json_field "$folder/players.json" '.players | length')" = 0 ] || fail "the finished player is still stored"
grep -q "Klasyk" "$folder/config.txt" || fail "the configuration lost its piece set: $(cat "$folder/config.txt")"
echo "PASS: a fresh home gets its data folder and keeps the progress (wm: ${E2E_WM:-none})"
