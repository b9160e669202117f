#!/usr/bin/env bash
# Plays a two-board package with real pointer events: every piece is dragged
# from its start place onto its target cell; after the first board the next
# one must appear, after the second the game must end. Between the boards the
# main window is dragged by its title strip and the pieces must move along.
set -euo pipefail
driver=${1:?path of the play driver}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

start_display 1280 1024
start_wm
export XDG_DATA_HOME=$(mktemp -d)
log=$(mktemp)

"$driver" >"$log" 2>&1 &
pid=$!
trap 'status=$?; [ $status -ne 0 ] && { echo "--- the driver said:"; cat "$log"; }; e2e_cleanup' EXIT
E2E_PIDS+=("$pid")

main=$(wait_window '^Tavora$' 15) || fail "main window did not appear"

# wait_line PATTERN SECONDS: waits until the driver has printed a matching line.
wait_line() {
    for _ in $(seq $(($2 * 10))); do
        if grep -qE "$1" "$log"; then
            return 0
        fi
        sleep 0.1
    done
    cat "$log" >&2
    return 1
}

# drag_piece N COL ROW GRIPX GRIPY: drags piece N's window onto cell (COL, ROW).
drag_piece() {
    local n=$1 col=$2 row=$3 gx=$4 gy=$5 id
    id=$(wait_window "^Tavora piece $n\$" 5) || fail "piece $n has no window"
    window_geometry "$main"
    local mx=$X my=$Y
    window_geometry "$id"
    local fromx=$((X + gx)) fromy=$((Y + gy))
    # Aim a few pixels off the exact place: snapping must do the rest.
    local tox=$((mx + 342 + (col - 1) * 32 + 6 + gx)) toy=$((my + 248 + (row - 1) * 32 + 5 + gy))
    xdotool mousemove "$fromx" "$fromy" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((fromx + (tox - fromx) * step / 8)) $((fromy + (toy - fromy) * step / 8))
        sleep 0.03
    done
    xdotool mouseup 1
    wait_geometry "$id" $((mx + 342 + (col - 1) * 32)) $((my + 248 + (row - 1) * 32)) ||
        fail "piece $n lies at $X,$Y, not on cell $col,$row"
}

# solve_board INDEX: drags every piece the driver listed for the board.
solve_board() {
    local board=$1
    wait_line "^state $board 1 1\$" 10 || fail "board $board did not start"
    sleep 0.3
    # The piece lines printed right before the state line of this board.
    while read -r _ n _ col row _ gx gy; do
        drag_piece "$n" "$col" "$row" "$gx" "$gy"
    done < <(awk -v b="$board" '/^piece/ {p[++n]=$0} /^state/ { if ($2==b && $3==1 && $4==1) {for(i=1;i<=n;i++) print p[i]; exit} n=0 }' "$log")
}

solve_board 0
wait_line '^state 1 1 1$' 10 || fail "the second board did not follow the first"

# Drag the main window by its title strip; a piece must move along.
piece=$(wait_window '^Tavora piece 4$' 5) || fail "piece 4 of the second board is not shown"
window_geometry "$main"
mx=$X my=$Y
window_geometry "$piece"
px=$X py=$Y
xdotool mousemove $((mx + 300)) $((my + 10)) mousedown 1
for step in 1 2 3 4; do
    xdotool mousemove $((mx + 300 + 10 * step)) $((my + 10 + 8 * step))
    sleep 0.05
done
xdotool mouseup 1
wait_geometry "$main" $((mx + 40)) $((my + 32)) || fail "main window at $X,$Y after the drag"
wait_geometry "$piece" $((px + 40)) $((py + 32)) || fail "piece 4 did not follow the main window"

solve_board 1
wait_line '^state 2 0 0$' 10 || fail "the game did not end after the last board"

# The finished package is congratulated beside the main window; Enter records
# it and the statistics window opens on it; Escape closes that.
window_geometry "$main"
mx=$X my=$Y
dialog=$(wait_window '^Tavora congratulations$' 5) || fail "no congratulations window"
wait_geometry "$dialog" $((mx + 333)) $((my + 138)) || fail "congratulations window at $X,$Y"
xdotool key Return
dialog=$(wait_window '^Tavora statistics$' 5) || fail "no statistics window after Enter"
wait_geometry "$dialog" $((mx + 254)) $((my + 110)) || fail "statistics window at $X,$Y"
xdotool key Escape
for _ in $(seq 30); do
    xdotool search --onlyvisible --name '^Tavora statistics$' >/dev/null 2>&1 || break
    sleep 0.1
done
! xdotool search --onlyvisible --name '^Tavora statistics$' >/dev/null 2>&1 ||
    fail "the statistics window stayed open after Escape"

# The menu strip's game entry drops the game menu down under it.
xdotool mousemove $((mx + 60)) $((my + 42)) click 1
menu=$(wait_window '^Tavora menu$' 5) || fail "the game menu did not open"
wait_geometry "$menu" $((mx + 55)) $((my + 55)) || fail "game menu at $X,$Y"

if grep -q '^message' "$log"; then
    fail "unexpected message: $(grep '^message' "$log")"
fi
echo "PASS: two boards solved with real pointer drags, result recorded (wm: ${E2E_WM:-none})"
