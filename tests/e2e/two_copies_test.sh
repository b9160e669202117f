#!/usr/bin/env bash
# Two copies of the real game on one data folder, each on a display of its
# own, played from the menu with real pointer and key events. Both start on
# an empty folder; in turn, each copy's first new player finishes a
# one-board package and its second new player solves the first board of a
# two-board package; then both quit. Whatever the order, the players file
# holds both unfinished players and the statistics file both results: no
# copy writes over what the other stored.
set -euo pipefail
game=${1:?path of the game}
tool=${2:?path of tavora-data}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/game_lib.sh"

declare -A display_of pid_of mx_of my_of
for copy in A B; do
    start_display 1280 1024
    start_wm
    display_of[$copy]=$DISPLAY
done

one_board_package "Jedna"
one=$boards
two_boards_text
two=$boards
"$tool" pack-package "$folder/Zestawy/proba2.dat" --name "Dwie" --author "Test" "$two"

start_copy() {
    export DISPLAY=${display_of[$1]}
    start_game
    pid_of[$1]=$pid
    mx_of[$1]=$MX
    my_of[$1]=$MY
}

use_copy() {
    export DISPLAY=${display_of[$1]}
    pid=${pid_of[$1]}
    MX=${mx_of[$1]}
    MY=${my_of[$1]}
}

# new_player_for ROW NAME: a new player for the package in row ROW of the
# list (0: "Jedna", 1: "Dwie").
new_player_for() {
    local row=$1 name=$2
    menu_entry 1 16 11
    wait_window '^Tavora new player$' 5 >/dev/null || fail "the new-player window did not open"
    sleep 0.3
    xdotool type --delay 50 "$name"
    for ((i = 0; i < row; i++)); do
        xdotool key Down
    done
    xdotool key Return
    wait_window '^Tavora piece 1$' 5 >/dev/null || fail "$name's first board did not start"
}

# finish_package COPY NAME: the copy's new player finishes "Jedna".
finish_package() {
    use_copy "$1"
    new_player_for 0 "$2"
    boards=$one
    solve_board 0
    close_results
}

# solve_first_board COPY NAME: the copy's new player solves the first board of
# "Dwie" and the second one starts.
solve_first_board() {
    use_copy "$1"
    new_player_for 1 "$2"
    boards=$two
    solve_board 0
    wait_window '^Tavora piece 4$' 10 >/dev/null || fail "$2's second board did not follow"
}

# round FIRST SECOND QUITTING_FIRST: the two copies play in turn, FIRST
# before SECOND at every step, and QUITTING_FIRST quits first.
round() {
    local first=$1 second=$2 quitting=$3 other
    XDG_DATA_HOME=$(mktemp -d)
    export XDG_DATA_HOME
    local data="$XDG_DATA_HOME/Tarnel/Tavora"
    start_copy "$first"
    start_copy "$second"
    finish_package "$first" "${first}1"
    finish_package "$second" "${second}1"
    solve_first_board "$first" "${first}2"
    solve_first_board "$second" "${second}2"
    [ "$quitting" = "$first" ] && other=$second || other=$first
    use_copy "$quitting"
    quit_game
    use_copy "$other"
    quit_game

    "$tool" dump "$data/Gracze.dat" >"$folder/players.json" || fail "Gracze.dat does not read back"
    "$tool" dump "$data/Stat.dat" >"$folder/stat.json" || fail "Stat.dat does not read back"
    local players results
    players=$(json_field "$folder/players.json" '[.players[] | "\(.name):\(.board)"] | sort | join(" ")')
    results=$(json_field "$folder/stat.json" '[.entries[] | "\(.player):\(.package)"] | sort | join(" ")')
    [ "$players" = "A2:1 B2:1" ] || fail "players stored ($first first, $quitting quit first): $players"
    [ "$results" = "A1:Jedna B1:Jedna" ] ||
        fail "results stored ($first first, $quitting quit first): $results"
    [ ! -e "$data/Tavora.lock" ] || fail "the data folder's lock was left behind"
}

round A B A
round B A A
echo "PASS: two copies on one data folder keep each other's players and results (wm: ${E2E_WM:-none})"
