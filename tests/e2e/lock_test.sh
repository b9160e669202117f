#!/usr/bin/env bash
# Another copy of the game holds the data folder's lock, as in the middle of
# a write: a new player is created, the game says the folder is busy and
# writes nothing yet. That copy is then killed (SIGKILL), leaving its lock
# file behind; the next save takes the lock over and stores the player with
# his solved board, without another message.
set -euo pipefail
game=${1:?path of the game}
tool=${2:?path of tavora-data}
holder=${3:?path of tavora_lock_holder}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/game_lib.sh"

start_display 1280 1024
start_wm
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
data="$XDG_DATA_HOME/Tarnel/Tavora"
mkdir -p "$data"

two_boards_text
make_game_folder "$game" "$tool" "$boards" "Dwie"

held=$(mktemp)
"$holder" "$data/Tavora.lock" >"$held" &
other=$!
E2E_PIDS+=("$other")
for _ in $(seq 50); do
    grep -q held "$held" && break
    sleep 0.1
done
grep -q held "$held" || fail "the other copy did not take the lock"

start_game
menu_entry 1 16 11
wait_window '^Tavora new player$' 5 >/dev/null || fail "the new-player window did not open"
sleep 0.3
xdotool type --delay 50 "Kuba"
xdotool key Return
wait_window '^Tavora warning$' 15 >/dev/null || fail "no message about the busy data folder"
[ ! -e "$data/Gracze.dat" ] || fail "the players file was written under another copy's lock"

kill -KILL "$other"
wait "$other" 2>/dev/null || true
[ -e "$data/Tavora.lock" ] || fail "the killed copy left no lock behind"

sleep 0.3
xdotool key Return
wait_window '^Tavora piece 1$' 5 >/dev/null || fail "the first board did not start"
solve_board 0
wait_window '^Tavora piece 4$' 10 >/dev/null || fail "the second board did not follow"
if wait_window '^Tavora warning$' 1 >/dev/null; then
    fail "the killed copy's lock was not taken over"
fi
"$tool" dump "$data/Gracze.dat" >"$folder/players.json" || fail "Gracze.dat does not read back"
[ "$(json_field "$folder/players.json" '[.players[] | "\(.name):\(.board)"] | join(" ")')" = "Kuba:1" ] ||
    fail "the player and his board were not stored: $(cat "$folder/players.json")"
[ ! -e "$data/Tavora.lock" ] || fail "the lock was not let go after the write"
quit_game
echo "PASS: a busy data folder is told and written later; a killed copy's lock is taken over"
