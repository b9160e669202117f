#!/usr/bin/env bash
# Plays the real game with the keyboard alone: the pointer is put out of the
# way before the game starts and never used again. F10 opens the game menu,
# Enter starts a new player, his name is typed, and the board is solved by
# picking each piece (Tab, then its number), stepping it with the arrows and
# dropping it with Enter; Escape once sends a piece home on the way. The
# congratulations follow, Enter records the result, Escape closes the
# statistics, and F10, Up and Enter close the game.
set -euo pipefail
game=${1:?path of the game}
tool=${2:?path of tavora-data}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

start_display 1280 1024
# Out of every window the game opens (its main window stands at x 190).
xdotool mousemove 0 0
start_wm
export XDG_DATA_HOME=$(mktemp -d)
data="$XDG_DATA_HOME/Tarnel/Tavora"

source "$here/game_lib.sh"

boards=$(mktemp)
cat >"$boards" <<'BOARDS'
= Klawisze
..aab.....
..abb.....
..ccc..ff.
.......f..
..........
..........
..........
..........
..........
..........
BOARDS
make_game_folder "$game" "$tool" "$boards" "Klawiatura"

# floor_div A B: A / B rounded down, for negative A too.
floor_div() {
    local a=$1 b=$2
    if [ "$a" -ge 0 ]; then echo $((a / b)); else echo $(((a - b + 1) / b)); fi
}

# steps KEY COUNT: presses KEY COUNT times.
steps() {
    local key=$1 count=$2 keys=()
    [ "$count" -gt 0 ] || return 0
    for _ in $(seq "$count"); do keys+=("$key"); done
    xdotool key --delay 40 "${keys[@]}"
}

# move_picked N COL ROW: steps picked piece N from where it stands onto cell
# (COL, ROW), then drops it with Enter. Each arrow takes a piece one cell
# further from the cell a drop would snap it to (16 pixels before a cell's
# place up to 15 past it), whether or not it stands on the grid.
move_picked() {
    local n=$1 col=$2 row=$3 id tx ty dx dy
    id=$(wait_window "^Tavora piece $n\$" 5) || fail "piece $n has no window"
    window_geometry "$id"
    tx=$((MX + 342 + (col - 1) * 32))
    ty=$((MY + 248 + (row - 1) * 32))
    dx=$((col - 1 - $(floor_div $((X - MX - 342 + 16)) 32)))
    dy=$((row - 1 - $(floor_div $((Y - MY - 248 + 16)) 32)))
    if [ "$dx" -ge 0 ]; then steps Right "$dx"; else steps Left $((-dx)); fi
    if [ "$dy" -ge 0 ]; then steps Down "$dy"; else steps Up $((-dy)); fi
    xdotool key Return
    wait_geometry "$id" "$tx" "$ty" || fail "piece $n lies at $X,$Y, not on cell $col,$row"
}

start_game
xdotool key F10
wait_window '^Tavora menu$' 5 >/dev/null || fail "F10 did not open the game menu"
sleep 0.3
xdotool key Return
wait_window '^Tavora new player$' 5 >/dev/null || fail "Enter on the first entry did not open the new-player window"
sleep 0.3
xdotool type --delay 50 "Klawisz"
xdotool key Return
wait_window '^Tavora piece 1$' 5 >/dev/null || fail "the board did not start"
sleep 0.5

first=1
while read -r n col row _ _; do
    if [ "$first" -eq 1 ]; then
        # Tab picks the first piece of the board; it goes astray and Escape
        # sends it home before it is laid in its place.
        [ "$n" -eq 1 ] || fail "the board's first piece is $n"
        xdotool key Tab
        id=$(wait_window '^Tavora piece 1$' 5)
        window_geometry "$id"
        hx=$X hy=$Y
        steps Down 2
        sleep 0.3
        window_geometry "$id"
        [ "$Y" -gt "$hy" ] || fail "Down did not move piece 1"
        xdotool key Escape
        wait_geometry "$id" "$hx" "$hy" || fail "Escape did not send piece 1 home"
        first=0
    else
        xdotool key $((n % 10))
    fi
    move_picked "$n" "$col" "$row"
done < <(pieces_of 0 | sort -n)

wait_window '^Tavora congratulations$' 10 >/dev/null || fail "the solved board led to no congratulations"
sleep 0.3
xdotool key Return
wait_window '^Tavora statistics$' 10 >/dev/null || fail "no statistics after the congratulations"
sleep 0.3
xdotool key Escape
sleep 0.5
# The menu's last entry, Close, is one step up from its first.
xdotool key F10
wait_window '^Tavora menu$' 5 >/dev/null || fail "F10 did not open the game menu again"
sleep 0.3
xdotool key Up Return
wait_exit "$pid" 10 || fail "the game did not end from its menu's Close entry"
[ "$EXIT_CODE" -eq 0 ] || fail "the game ended with $EXIT_CODE"

"$tool" dump "$data/Stat.dat" >"$folder/stat.json"
[ "$(json_field "$folder/stat.json" '.entries[0].player')" = "Klawisz" ] ||
    fail "the statistics do not hold the keyboard player's result"
echo "PASS: a new player solved a board with the keyboard alone (wm: ${E2E_WM:-none})"
