#!/usr/bin/env bash
# Plays a two-board package on a screen of twice the density, with real
# pointer events: every piece is dragged onto its target cell, and each board
# must count as solved. The game works in device-independent pixels; X and
# xdotool work in device pixels, so every place is converted here.
#
#   high_dpi_test.sh DRIVER scale-factor      QT_SCALE_FACTOR=2
#   high_dpi_test.sh DRIVER screen-dpi        the screen reports 192 dpi (Xft.dpi)
#   high_dpi_test.sh DRIVER scale-factor-1.5  QT_SCALE_FACTOR=1.5, the least
#                                             ratio that takes the 2x pictures
set -euo pipefail
driver=${1:?path of the play driver}
how=${2:?scale-factor or screen-dpi}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

# 2560 x 1600 device pixels: 1280 x 800 for the game.
start_display 2560 1600
start_wm
# The ratio of device pixels to layout pixels is NUM / DEN.
NUM=2 DEN=1
case "$how" in
    scale-factor) export QT_SCALE_FACTOR=2 ;;
    screen-dpi) echo "Xft.dpi: 192" | xrdb -merge ;;
    scale-factor-1.5) export QT_SCALE_FACTOR=1.5 NUM=3 DEN=2 ;;
    *) fail "unknown way to raise the density: $how" ;;
esac
# device LAYOUT: a length or place in layout pixels as device pixels, rounded.
device() {
    echo $((($1 * NUM * 2 + DEN) / (DEN * 2)))
}
# near A B: A and B differ by at most the one device pixel a fractional
# ratio may round off.
near() {
    [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]
}
export XDG_DATA_HOME=$(mktemp -d)
log=$(mktemp)

"$driver" >"$log" 2>&1 &
pid=$!
trap 'status=$?; [ $status -ne 0 ] && { echo "--- the driver said:"; cat "$log"; }; e2e_cleanup' EXIT
E2E_PIDS+=("$pid")

main=$(wait_window '^Tavora$' 15) || fail "main window did not appear"

wait_line() {
    for _ in $(seq $(($2 * 10))); do
        if grep -qE "$1" "$log"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

wait_line '^scale ' 10 || fail "the driver did not tell its scale"
grep -q '^scale 2$' "$log" || fail "the 1x pictures were chosen: $(grep '^scale' "$log")"

# The main window's 900 x 746 layout pixels cover NUM / DEN times as many
# device pixels each way.
window_geometry "$main"
near "$WIDTH" "$(device 900)" && near "$HEIGHT" "$(device 746)" ||
    fail "main window is ${WIDTH}x${HEIGHT} device pixels"

# drag_piece N COL ROW GRIPX GRIPY: drags piece N's window onto cell (COL, ROW);
# COL, ROW and the grip are in the game's layout pixels.
drag_piece() {
    local n=$1 col=$2 row=$3 gx=$4 gy=$5 id
    id=$(wait_window "^Tavora piece $n\$" 5) || fail "piece $n has no window"
    window_geometry "$main"
    local mx=$X my=$Y
    window_geometry "$id"
    near "$WIDTH" "$(device 320)" || fail "piece $n is ${WIDTH} device pixels wide"
    local fromx=$((X + $(device "$gx"))) fromy=$((Y + $(device "$gy")))
    # Aim a few pixels off the exact place: snapping must do the rest.
    local tox=$((mx + $(device $((342 + (col - 1) * 32 + 6 + gx)))))
    local toy=$((my + $(device $((248 + (row - 1) * 32 + 5 + gy)))))
    xdotool mousemove "$fromx" "$fromy" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((fromx + (tox - fromx) * step / 8)) $((fromy + (toy - fromy) * step / 8))
        sleep 0.03
    done
    xdotool mouseup 1
    local cellx=$((mx + $(device $((342 + (col - 1) * 32))))) celly=$((my + $(device $((248 + (row - 1) * 32)))))
    wait_near "$id" "$cellx" "$celly" ||
        fail "piece $n lies at $X,$Y device pixels, not on cell $col,$row ($cellx,$celly)"
}

# wait_near ID X Y: waits up to 3 s for the window to stand at X,Y, give or
# take the pixel a fractional ratio rounds off.
wait_near() {
    for _ in $(seq 30); do
        window_geometry "$1"
        if near "$X" "$2" && near "$Y" "$3"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# solve_board INDEX: drags every piece the driver listed for the board.
solve_board() {
    local board=$1
    wait_line "^state $board 1 1\$" 10 || fail "board $board did not start"
    sleep 0.3
    while read -r _ n _ col row _ gx gy; do
        drag_piece "$n" "$col" "$row" "$gx" "$gy"
    done < <(awk -v b="$board" '/^piece/ {p[++n]=$0} /^state/ { if ($2==b && $3==1 && $4==1) {for(i=1;i<=n;i++) print p[i]; exit} n=0 }' "$log")
}

solve_board 0
wait_line '^state 1 1 1$' 10 || fail "the first board was not solved"
# E2E_SCREENSHOT=FILE keeps a picture of the screen as the second board
# waits, for a person to look at.
if [ -n "${E2E_SCREENSHOT:-}" ]; then
    import -window root "$E2E_SCREENSHOT"
fi
solve_board 1
wait_line '^state 2 0 0$' 10 || fail "the second board was not solved"
if grep -q '^message' "$log"; then
    fail "unexpected message: $(grep '^message' "$log")"
fi
echo "PASS: two boards solved with real pointer drags at a higher density ($how, wm: ${E2E_WM:-none})"
