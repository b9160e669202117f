#!/usr/bin/env bash
# The real game killed (SIGKILL) at random moments of a scripted game, again
# and again on one data folder:
#   drag             in the middle of dragging a piece
#   pause            during the pause after a solved board (the first or the
#                    last of the package)
#   congratulations  while the congratulations are on screen
#   language         while the menu switches the language
# After every kill the game starts again without a message, every file it
# keeps reads back whole (no damaged file, no backup of one), and nothing
# completed before the kill is lost: each player made is stored, with at
# least the boards seen solved, and each finished package has its result.
#
#   kill_anywhere_test.sh GAME TOOL [KILLS] [SEED]
#
# Up to 12 kills (10 unless told) the moments take turns; with more each is
# drawn at random. When to kill within a moment is always drawn; the seed is
# printed.
set -euo pipefail
game=${1:?path of the game}
tool=${2:?path of tavora-data}
kills=${3:-10}
seed=${4:-$((RANDOM * 32768 + RANDOM))}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/game_lib.sh"

start_display 1280 1024
start_wm
XDG_DATA_HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_DATA_HOME XDG_RUNTIME_DIR
data="$XDG_DATA_HOME/Tarnel/Tavora"
RANDOM=$seed
echo "seed $seed, $kills kills"

two_boards_text
make_game_folder "$game" "$tool" "$boards" "Dwie"

# What the script saw completed: boards solved by each player it made (a
# board counts once its last piece was seen in place and a moment passed),
# and the players whose package it saw finished.
declare -A solved=()
declare -A finished=()
declare -A moments=()

# A pause of 0 to MAX milliseconds (at least MIN).
pause_ms() {
    local min=$1 max=$2
    local ms=$((min + RANDOM % (max - min + 1)))
    sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
}

kill_game() {
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    # A drag cut short leaves the button down.
    xdotool mouseup 1 2>/dev/null || true
}

# The pieces of a board in the order they are placed.
placing_order() {
    pieces_of "$1" | sort -n
}

# Checks what the game keeps, as the start before round $1 finds it.
check_files() {
    local when=$1 name board results
    if ls "$data"/*.bak >/dev/null 2>&1; then
        fail "$when: a damaged file was kept: $(ls "$data"/*.bak)"
    fi
    if [ -e "$data/Tavora.ini" ]; then
        "$tool" config read "$data/Tavora.ini" >/dev/null || fail "$when: Tavora.ini does not read"
    fi
    for file in Gracze.dat Stat.dat; do
        if [ -e "$data/$file" ]; then
            "$tool" dump "$data/$file" >"$folder/$file.json" 2>"$folder/dump.err" ||
                fail "$when: $file is damaged: $(cat "$folder/dump.err")"
        else
            echo '{"players":[],"entries":[]}' >"$folder/$file.json"
        fi
    done
    for name in "${!solved[@]}"; do
        board=$(jq -r --arg n "$name" '[.players[] | select(.name == $n) | .board] | first // ""' \
            "$folder/Gracze.dat.json")
        results=$(jq -r --arg n "$name" '[.entries[] | select(.player == $n)] | length' \
            "$folder/Stat.dat.json")
        if [ -n "${finished[$name]:-}" ]; then
            [ "$results" -eq 1 ] || fail "$when: $name finished, but has $results results"
            [ -z "$board" ] || fail "$when: $name finished, but is still stored"
        elif [ "$results" -eq 0 ]; then
            [ -n "$board" ] || fail "$when: $name was made, but is not stored"
            [ "$board" -ge "${solved[$name]}" ] ||
                fail "$when: $name solved ${solved[$name]} board(s), but $board are stored"
        fi
    done
}

start_checked() {
    launch_game
    wait_start
    [ "$started" = main ] || fail "$1: a message at start"
    main_in_place
    sleep 0.5
    no_warning_now "at start ($1)"
}

# solve_counted PLAYER BOARD: solves the board and counts it solved.
solve_counted() {
    solve_board "$2"
    pause_ms 50 50
    solved[$1]=$(($2 + 1))
}

kinds=(drag pause congratulations language)
for round in $(seq "$kills"); do
    if [ "$kills" -le 12 ]; then
        kind=${kinds[$(((round - 1) % 4))]}
    else
        kind=${kinds[$((RANDOM % 4))]}
    fi
    moments[$kind]=$((${moments[$kind]:-0} + 1))
    check_files "before kill $round"
    start_checked "kill $round"
    player="Gracz$round"
    new_player "$player"
    solved[$player]=0
    case $kind in
        drag)
            # Some pieces placed, then one dragged part of its way.
            placed=$((RANDOM % 3))
            sleep 0.5
            count=0
            while read -r n col row gx gy; do
                if [ "$count" -lt "$placed" ]; then
                    drag_piece "$n" "$col" "$row" "$gx" "$gy"
                    count=$((count + 1))
                    continue
                fi
                id=$(wait_window "^Tavora piece $n\$" 5) || fail "piece $n has no window"
                window_geometry "$id"
                xdotool mousemove $((X + gx)) $((Y + gy)) mousedown 1
                for step in $(seq $((1 + RANDOM % 8))); do
                    xdotool mousemove_relative -- $((10 + step)) $((5 + step))
                    sleep 0.02
                done
                break
            done < <(placing_order 0)
            ;;
        pause)
            solve_counted "$player" 0
            if [ $((RANDOM % 2)) -eq 1 ]; then
                wait_window '^Tavora piece 4$' 10 >/dev/null || fail "the second board did not follow"
                solve_counted "$player" 1
            fi
            pause_ms 0 900
            ;;
        congratulations)
            solve_counted "$player" 0
            wait_window '^Tavora piece 4$' 10 >/dev/null || fail "the second board did not follow"
            solve_counted "$player" 1
            wait_window '^Tavora congratulations$' 10 >/dev/null || fail "no congratulations"
            finished[$player]=1
            pause_ms 0 1000
            ;;
        language)
            # The menu's other language, Polish being the one the game starts in.
            menu_entry 2 32 99
            pause_ms 0 150
            ;;
    esac
    kill_game
done

check_files "after the last kill"
start_checked "after the last kill"
quit_game
check_files "after the last start"
# A write cut short may leave its temporary file, and the data folder's lock
# file (taken over by the next write, since its holder is gone): counted, not
# failed.
leftovers=$(find "$data" -type f ! -name Gracze.dat ! -name Stat.dat ! -name Tavora.ini \
    ! -name Tavora.lock | wc -l)
lock_left=no
[ -e "$data/Tavora.lock" ] && lock_left=yes
summary=""
for kind in "${kinds[@]}"; do
    summary="$summary $kind ${moments[$kind]:-0},"
done
echo "kills:${summary%,}; players made ${#solved[@]}, packages finished ${#finished[@]};" \
    "files left by writes cut short: $leftovers; lock file left: $lock_left"
echo "PASS: $kills kills at random moments lost nothing (seed $seed, wm: ${E2E_WM:-none})"
