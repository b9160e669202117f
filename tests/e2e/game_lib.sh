# Helpers of the end-to-end tests that play the real game from its menu with
# real pointer and key events. Source lib.sh first; $game and $tool name the
# game and the data tool. The functions work on
# $folder (the game's own folder, made by make_game_folder) and $boards (the
# text source of its package, which pieces_of reads).
# shellcheck shell=bash

# make_game_folder GAME TOOL BOARDS NAME: a folder of its own holding a copy of
# the game and one package packed from the board text BOARDS; sets $folder.
make_game_folder() {
    local game=$1 tool=$2 source=$3 name=$4
    folder=$(mktemp -d)
    cp "$game" "$folder/tavora"
    mkdir -p "$folder/Zestawy" "$folder/Skins" "$folder/Puzzles" "$folder/Pomoc"
    "$tool" pack-package "$folder/Zestawy/proba.dat" --name "$name" --author "Test" "$source"
}

# one_board_package NAME: a game folder holding a package of one board of
# three pieces named NAME; sets $folder and $boards.
one_board_package() {
    boards=$(mktemp)
    cat >"$boards" <<'BOARDS'
= Jedyna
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
BOARDS
    make_game_folder "$game" "$tool" "$boards" "$1"
}

# two_boards_text: a new file holding the board text of a package of two
# boards (three pieces, then two and a one-cell piece); sets $boards.
two_boards_text() {
    boards=$(mktemp)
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
}

# close_results: the congratulations of a finished package closed with
# Enter, then the statistics window that follows with Escape.
close_results() {
    wait_window '^Tavora congratulations$' 10 >/dev/null || fail "no congratulations"
    sleep 0.3
    xdotool key Return
    wait_window '^Tavora statistics$' 10 >/dev/null || fail "no statistics after the congratulations"
    sleep 0.3
    xdotool key Escape
    sleep 0.3
}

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

