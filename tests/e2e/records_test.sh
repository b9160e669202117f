#!/usr/bin/env bash
# Plays one board twice in the real game, faster the second time, and sees
# the game tell a new best:
#   1. a new player "Ala" solves the one board of a package slowly; while
#      the congratulations show, the line beside the board caption says the
#      time of a first solve;
#   2. after the results, a new "Ala" (the name is free again) solves it
#      quickly, and the line says "New best!" with that time;
#   3. tavora-data history lists both solves with their seconds, and F3
#      opens the records window.
# The line is read from the screen: its inside must be what the game draws
# for the expected words (tavora_note_render), and not what it draws for the
# other verdict.
set -euo pipefail
game=${1:?path of the game}
tool=${2:?path of tavora-data}
render=${3:?path of tavora_note_render}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

start_display 1280 1024
start_wm
export XDG_DATA_HOME=$(mktemp -d)
data="$XDG_DATA_HOME/Tarnel/Tavora"

source "$here/game_lib.sh"
one_board_package "Rekordy"
shots=$(mktemp -d)

# seconds_of INDEX: the seconds of solve INDEX in the history file.
seconds_of() {
    "$tool" history "$data/Historia.dat" >"$shots/history.json" || fail "the history cannot be read"
    json_field "$shots/history.json" ".solves[$1].seconds"
}

# line_shows NAME VERDICT SECONDS BEST: whether the line on screen is what
# the game draws for the verdict (the screen's picture kept as NAME.png).
line_shows() {
    local name=$1
    "$render" ang "$2" "$3" "$4" "$shots/expected-$name.png" || fail "cannot draw the expected line"
    local width height
    read -r width height < <(identify -format '%w %h\n' "$shots/expected-$name.png")
    import -window root -crop "${width}x${height}+$((MX + 456 + 4))+$((MY + 97 + 4))" +repage \
        "$shots/$name.png"
    local differ
    differ=$(compare -metric AE -fuzz 8% "$shots/$name.png" "$shots/expected-$name.png" null: 2>&1 || true)
    [ "${differ%% *}" -le 6 ]
}

# The game speaks English: its settings file says so before the first start.
start_game
menu_entry 2 16 99  # Help page: English
quit_game

# ---- 1. A first, slow solve ------------------------------------------------
start_game
new_player "Ala"
sleep 6  # the clock counts before the pieces move
solve_board 0
wait_window '^Tavora congratulations$' 10 >/dev/null || fail "no congratulations"
first=$(seconds_of 0)
[ "$first" -ge 6 ] || fail "the first solve took $first seconds"
line_shows first first "$first" 0 || fail "the line does not tell a first solve of $first seconds"
close_results

# ---- 2. The same board again, faster ----------------------------------------
new_player "Ala"
solve_board 0
wait_window '^Tavora congratulations$' 10 >/dev/null || fail "no congratulations"
second=$(seconds_of 1)
[ "$second" -lt "$first" ] || fail "the second solve ($second s) was not faster than $first s"
line_shows best best "$second" "$first" || fail "the line does not tell a new best of $second s"
if line_shows best-as-first first "$second" 0; then
    fail "the new best reads as a first solve"
fi
close_results

# ---- 3. Both solves stored, and the records window ---------------------------
[ "$(json_field "$shots/history.json" '.solves | length')" = 2 ] || fail "the history holds no two solves"
for i in 0 1; do
    [ "$(json_field "$shots/history.json" ".solves[$i].player")" = "Ala" ] || fail "solve $i is not Ala's"
    [ "$(json_field "$shots/history.json" ".solves[$i].package")" = "Rekordy" ] || fail "solve $i is of another package"
    [ "$(json_field "$shots/history.json" ".solves[$i].board")" = 1 ] || fail "solve $i is of another board"
done
"$tool" history "$data/Historia.dat" --csv | grep -q "^Ala,false,Rekordy,1,Jedyna,$second," ||
    fail "the CSV lacks the second solve"
xdotool mousemove $((MX + 600)) $((MY + 400)) click 1  # the main window has the keyboard
sleep 0.3
xdotool key F3
wait_window '^Tavora records$' 5 >/dev/null || fail "F3 did not open the records"
xdotool key Escape
sleep 0.5
quit_game
echo "records: first $first s, then $second s, told as a new best"
