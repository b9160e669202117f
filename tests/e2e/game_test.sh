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

# The game runs from a folder of its own holding one small package.
folder=$(mktemp -d)
cp "$game" "$folder/tavora"
mkdir -p "$folder/Zestawy" "$folder/Skins" "$folder/Puzzles" "$folder/Pomoc"
boards="$folder/boards.txt"
cat >"$boards" <<'BOARDS'
= Pierwsza
..........
..aab.....
..abb.....
..ccc.....
..........
..........
..........
..........
..........
..........

= Druga
..........
..........
....dd....
....de....
....ee....
......f...
..........
..........
..........
..........
BOARDS
"$tool" pack-package "$folder/Zestawy/proba.dat" --name "Próba" --author "Test" "$boards"

game_log=$(mktemp)
pid=""
trap 'status=$?; [ $status -ne 0 ] && { echo "--- the game said:"; cat "$game_log"; }; e2e_cleanup' EXIT

start_game() {
    "$folder/tavora" >>"$game_log" 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    main=$(wait_window '^Tavora$' 15) || fail "the main window did not appear"
    window_geometry "$main"
    wait_geometry "$main" "$X" 1 || fail "the main window is not in place"
    MX=$X
    MY=$Y
}

click_at() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.3
}

# menu_entry PAGE ENTRY_X ENTRY_Y: opens the menu page from the menu strip and
# clicks the entry at its place inside the page.
menu_entry() {
    local page=$1 ex=$2 ey=$3 stripx menux
    if [ "$page" -eq 1 ]; then stripx=60 menux=55; else stripx=120 menux=113; fi
    click_at $((MX + stripx)) $((MY + 42))
    wait_window '^Tavora menu$' 5 >/dev/null || fail "the menu did not open"
    click_at $((MX + menux + ex + 20)) $((MY + 55 + ey + 6))
}

# The piece lines of board INDEX of the source: letter, target column and row,
# and the grip (the middle of the piece's first cell, column by column).
pieces_of() {
    awk -v want="$1" '
        /^=/ { board++; row = 0; next }
        board == want + 1 && length($0) == 10 {
            row++
            for (c = 1; c <= 10; c++) {
                ch = substr($0, c, 1)
                if (ch == ".") continue
                if (!(ch in minc) || c < minc[ch]) minc[ch] = c
                if (!(ch in minr) || row < minr[ch]) minr[ch] = row
                cells[ch] = cells[ch] " " c ":" row
            }
        }
        END {
            for (ch in cells) {
                n = split(cells[ch], list, " ")
                bestc = 99; bestr = 99
                for (i = 1; i <= n; i++) {
                    split(list[i], cr, ":")
                    if (cr[1] + 0 < bestc || (cr[1] + 0 == bestc && cr[2] + 0 < bestr)) {
                        bestc = cr[1] + 0; bestr = cr[2] + 0
                    }
                }
                piece = index("abcdefghij", ch)
                printf "%d %d %d %d %d\n", piece, minc[ch], minr[ch],
                       (bestc - minc[ch]) * 32 + 16, (bestr - minr[ch]) * 32 + 16
            }
        }' "$boards"
}

drag_piece() {
    local n=$1 col=$2 row=$3 gx=$4 gy=$5 id
    id=$(wait_window "^Tavora piece $n\$" 5) || fail "piece $n has no window"
    window_geometry "$id"
    local fromx=$((X + gx)) fromy=$((Y + gy))
    local tox=$((MX + 342 + (col - 1) * 32 + 5 + gx)) toy=$((MY + 248 + (row - 1) * 32 + 6 + gy))
    xdotool mousemove "$fromx" "$fromy" mousedown 1
    for step in 1 2 3 4 5 6; do
        xdotool mousemove $((fromx + (tox - fromx) * step / 6)) $((fromy + (toy - fromy) * step / 6))
        sleep 0.03
    done
    xdotool mouseup 1
    wait_geometry "$id" $((MX + 342 + (col - 1) * 32)) $((MY + 248 + (row - 1) * 32)) ||
        fail "piece $n did not land on cell $col,$row"
}

solve_board() {
    sleep 0.5
    while read -r n col row gx gy; do
        drag_piece "$n" "$col" "$row" "$gx" "$gy"
    done < <(pieces_of "$1")
}

new_player() {
    menu_entry 1 16 11
    wait_window '^Tavora new player$' 5 >/dev/null || fail "the new-player window did not open"
    sleep 0.3
    xdotool type --delay 50 "$1"
    xdotool key Return
    wait_window '^Tavora piece 1$' 5 >/dev/null || fail "the first board did not start"
}

quit_game() {
    click_at $((MX + 877)) $((MY + 11))
    wait_exit "$pid" 10 || fail "the game did not end after its close button"
    [ "$EXIT_CODE" -eq 0 ] || fail "the game ended with $EXIT_CODE"
}

# json_field FILE FILTER: a value of the JSON the data tool printed.
json_field() {
    jq -r "$2" "$1"
}

# ---- 1. A package played through -----------------------------------------
start_game
new_player "Żaneta"
solve_board 0
wait_window '^Tavora piece 4$' 10 >/dev/null || fail "the second board did not follow"
solve_board 1
wait_window '^Tavora congratulations$' 10 >/dev/null || fail "no congratulations"
sleep 0.3
xdotool key Return
wait_window '^Tavora statistics$' 10 >/dev/null || fail "no statistics after the congratulations"
sleep 0.3
xdotool key Escape
sleep 0.3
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
wait_window '^Tavora congratulations$' 10 >/dev/null || fail "no congratulations after continuing"
sleep 0.3
xdotool key Return
wait_window '^Tavora statistics$' 10 >/dev/null || fail "no statistics"
xdotool key Escape
sleep 0.3
quit_game
"$tool" dump "$data/Stat.dat" >"$folder/stat.json"
[ "$(json_field "$folder/stat.json" '.entries[1].player')" = "Olek" ] || fail "Olek's result is missing"
time=$(json_field "$folder/stat.json" '.entries[1].time')
[ "$time" -ge "$stored" ] || fail "the result ($time s) lost the stored time ($stored s)"
echo "PASS: a package played through from the menu, another continued after a restart (wm: ${E2E_WM:-none})"
