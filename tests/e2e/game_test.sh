#!/usr/bin/env bash
# Plays the real game from its menu with real pointer and key events:
#   1. a new player "Żaneta" solves a two-board package; the congratulations
#      and statistics windows follow; after a restart the statistics file
#      holds the result and the players file no longer holds her;
#   2. a new player solves one board and quits with the close button; after
#      a restart he continues at the second board, and his result counts the
#      time stored before the restart.
set -euo pipefail
game=${1:?path of the game}
tool=${2:?path of tavora-data}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

start_display 1280 1024
# The name typed below starts with Ż. Give it a key of its own before the game
# starts: xdotool otherwise maps a spare key for it while typing, and the
# game can see the key before it sees the new keyboard map.
xmodmap -e "keycode 255 = Zabovedot zabovedot"
start_wm
export XDG_DATA_HOME=$(mktemp -d)
data="$XDG_DATA_HOME/Tarnel/Tavora"

source "$here/game_lib.sh"

# The game runs from a folder of its own holding one small package.
two_boards_text
make_game_folder "$game" "$tool" "$boards" "Próba"

# ---- 1. A package played through -----------------------------------------
start_game
new_player "Żaneta"
solve_board 0
wait_window '^Tavora piece 4$' 10 >/dev/null || fail "the second board did not follow"
solve_board 1
close_results
quit_game

start_game
quit_game
"$tool" dump "$data/Stat.dat" >"$folder/stat.json"
"$tool" dump "$data/Gracze.dat" >"$folder/players.json"
[ "$(json_field "$folder/stat.json" '.entries | length')" = 1 ] || fail "the statistics hold no single entry"
[ "$(json_field "$folder/stat.json" '.entries[0].player')" = "Żaneta" ] ||
    fail "the result is not Żaneta's: $(json_field "$folder/stat.json" '.entries[0].player')"
[ "$(json_field "$folder/stat.json" '.entries[0].package')" = "Próba" ] ||
    fail "the result is not of the package played"
[ "$(json_field "$folder/players.json" '.players | length')" = 0 ] ||
    fail "the finished player is still stored"

# ---- 2. Continued after a restart -----------------------------------------
start_game
new_player "Olek"
solve_board 0
sleep 3  # the clock runs on the second board before the game is closed
quit_game
"$tool" dump "$data/Gracze.dat" >"$folder/players.json"
[ "$(json_field "$folder/players.json" '.players[0].board')" = 1 ] ||
    fail "the solved board was not stored"
stored=$(json_field "$folder/players.json" '.players[0].time')

start_game
menu_entry 1 16 26
wait_window '^Tavora continue$' 5 >/dev/null || fail "the continue window did not open"
sleep 0.3
xdotool key Return
# The second board has three pieces: piece 6 is its own.
wait_window '^Tavora piece 6$' 5 >/dev/null || fail "the game did not go on at the second board"
solve_board 1
close_results
quit_game
"$tool" dump "$data/Stat.dat" >"$folder/stat.json"
[ "$(json_field "$folder/stat.json" '.entries[1].player')" = "Olek" ] || fail "Olek's result is missing"
time=$(json_field "$folder/stat.json" '.entries[1].time')
[ "$time" -ge "$stored" ] || fail "the result ($time s) lost the stored time ($stored s)"
echo "PASS: a package played through from the menu, another continued after a restart (wm: ${E2E_WM:-none})"
