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

# one_board_text: a new file holding the board text of a package of one
# board of three pieces; sets $boards.
one_board_text() {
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
}

# one_board_package NAME: a game folder holding a package of one board of
# three pieces named NAME; sets $folder and $boards.
one_board_package() {
    one_board_text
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
# Words put before the game's command line (run_as_user sets them).
game_prefix=()
trap 'status=$?; [ $status -ne 0 ] && { echo "--- the game said:"; cat "$game_log"; }; e2e_cleanup' EXIT

# run_as_user: the game runs without the superuser's right to read and write
# any file, as a player's account does, so that modes such as a read-only
# folder take effect under root too.
run_as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        game_prefix=(setpriv --inh-caps=-dac_override,-dac_read_search
                     --bounding-set=-dac_override,-dac_read_search)
    fi
}

# launch_game: starts the game in the background; sets pid.
launch_game() {
    "${game_prefix[@]}" "$folder/tavora" >>"$game_log" 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
}

# main_in_place: waits for the main window $main to stand where the game puts
# it; sets MX, MY.
main_in_place() {
    window_geometry "$main"
    wait_geometry "$main" "$X" 1 || fail "the main window is not in place"
    MX=$X
    MY=$Y
}

start_game() {
    launch_game
    main=$(wait_window '^Tavora$' 15) || fail "the main window did not appear"
    main_in_place
}

# wait_start: waits for the main window or a message, whichever comes first;
# sets started to "main" or "warning".
wait_start() {
    for _ in $(seq 150); do
        if xdotool search --onlyvisible --name '^Tavora warning$' >/dev/null 2>&1; then
            started=warning
            return 0
        fi
        main=$(xdotool search --onlyvisible --name '^Tavora$' 2>/dev/null | head -n1 || true)
        if [ -n "$main" ]; then
            started=main
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || fail "the game ended before showing anything"
        sleep 0.1
    done
    fail "the game showed nothing within 15 s: it hangs"
}

# no_warning_now: fails when a message is on screen.
no_warning_now() {
    if xdotool search --onlyvisible --name '^Tavora warning$' >/dev/null 2>&1; then
        fail "a message appeared $1"
    fi
}

# close_messages_until_exit SECONDS: closes every message shown until the game
# has ended; sets warnings to their number and EXIT_CODE.
close_messages_until_exit() {
    warnings=0
    for _ in $(seq $(($1 * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && EXIT_CODE=0 || EXIT_CODE=$?
            return 0
        fi
        if xdotool search --onlyvisible --name '^Tavora warning$' >/dev/null 2>&1; then
            warnings=$((warnings + 1))
            sleep 0.2
            xdotool key Return
            sleep 0.3
            continue
        fi
        sleep 0.1
    done
    fail "the game did not end"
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

