#!/usr/bin/env bash
# The real game started on data and program folders made hostile, one way per
# case of the table below. In each the game shows its own message or goes on
# with its quiet default, never crashes, hangs or takes more memory than a
# game needs, and leaves what it found for the player to see: a damaged file
# stays (as it was, or kept beside itself as a .bak) and nothing of the
# player's is replaced by less.
#
# Each case starts the game on a fresh folder and, when the game goes on,
# plays the package through (a new player, the one board, the
# congratulations and the results) and closes it with its close button.
# Expectations:
#   quiet  no message at all
#   told   no message until the game closes; then at least one (the progress
#          or settings that could not be written)
#   ends   a message at start, after which the game ends
# The game runs without the superuser's right to read and write any file.
set -euo pipefail
game=${1:?path of the game}
tool=${2:?path of tavora-data}
only=${3:-}  # one case's name, to run it alone
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/game_lib.sh"

start_display 1280 1024
start_wm
run_as_user
skin=$(dirname "$game")/Skins/ivory.skn
[ -f "$skin" ] || fail "no skin archive beside the game: $skin"

one_board_text

# The most a game of one board may take (peak resident memory, KiB): a 50 MB
# file read into memory would pass it.
memory_limit=$((150 * 1024))

scratch=()
cleanup_scratch() {
    for dir in "${scratch[@]}"; do
        chmod -R u+rwX "$dir" 2>/dev/null || true
        rm -rf "$dir"
    done
}
trap 'status=$?; [ $status -ne 0 ] && { echo "--- the game said:"; cat "$game_log"; };
      e2e_cleanup; cleanup_scratch' EXIT

# ---- Files to start from ------------------------------------------------------

# stored_players FILE: a players file holding "Stary", two boards into a package.
stored_players() {
    echo '{"kind":"players","players":[{"name":"Stary","package":"Jedna","board":0,
           "time":42,"date":"2024-01-02"}],"last":"2024-01-02"}' >"$work/players.json"
    "$tool" build "$work/players.json" "$1" >/dev/null
}

# stored_statistics FILE: a statistics file of three results.
stored_statistics() {
    cat >"$work/stat.json" <<'JSON'
{"kind":"statistics","entries":[
 {"package":"Jedna","player":"Ala","time":61,"date":"2024-01-02"},
 {"package":"Jedna","player":"Bob","time":62,"date":"2024-01-03"},
 {"package":"Jedna","player":"Cyd","time":63,"date":"2024-01-04"}],"last":"2024-01-04"}
JSON
    "$tool" build "$work/stat.json" "$1" >/dev/null
}

# fingerprint PATH: what a file or folder is and holds, to tell it unchanged.
fingerprint() {
    if [ -p "$1" ]; then
        echo "pipe $(stat -c %a "$1")"
    elif [ -d "$1" ]; then
        echo "folder $(stat -c %a "$1") $(cd "$1" && find . -type f -exec sha256sum {} + | sort)"
    elif [ -e "$1" ]; then
        echo "file $(stat -c %a "$1") $(sha256sum <"$1")"
    else
        echo "none"
    fi
}

# players_in FILE / results_in FILE: the stored players' or results' names.
players_in() {
    "$tool" dump "$1" >"$work/dump.json" || fail "$1 does not read back"
    jq -r '[.players[].name] | join(",")' "$work/dump.json"
}
results_in() {
    "$tool" dump "$1" >"$work/dump.json" || fail "$1 does not read back"
    jq -r '[.entries[].player] | join(",")' "$work/dump.json"
}

# ---- The cases ----------------------------------------------------------------
# setup_NAME prepares $data (the data folder) and $folder (the game's own);
# check_NAME looks at what the game left.

setup_read_only_data_folder() {
    stored_players "$data/Gracze.dat"
    stored_statistics "$data/Stat.dat"
    "$tool" config write "$data/Tavora.ini" --language ang >/dev/null
    before=$(fingerprint "$data")
    chmod 555 "$data"
}
check_read_only_data_folder() {
    chmod 755 "$data"
    [ "$(fingerprint "$data")" = "$before" ] || fail "the read-only data folder changed"
}

setup_players_file_is_a_folder() {
    mkdir "$data/Gracze.dat"
    echo "mine" >"$data/Gracze.dat/notes.txt"
    before=$(fingerprint "$data/Gracze.dat")
}
check_players_file_is_a_folder() {
    [ "$(fingerprint "$data/Gracze.dat")" = "$before" ] || fail "the folder Gracze.dat changed"
    [ "$(results_in "$data/Stat.dat")" = "Nowy" ] || fail "the result was not stored"
}

setup_statistics_file_is_a_folder() {
    mkdir "$data/Stat.dat"
    echo "mine" >"$data/Stat.dat/notes.txt"
    before=$(fingerprint "$data/Stat.dat")
}
check_statistics_file_is_a_folder() {
    [ "$(fingerprint "$data/Stat.dat")" = "$before" ] || fail "the folder Stat.dat changed"
    [ "$(players_in "$data/Gracze.dat")" = "" ] || fail "the finished player is still stored"
}

setup_configuration_file_is_a_folder() {
    mkdir "$data/Tavora.ini"
    before=$(fingerprint "$data/Tavora.ini")
}
check_configuration_file_is_a_folder() {
    [ "$(fingerprint "$data/Tavora.ini")" = "$before" ] || fail "the folder Tavora.ini changed"
    [ "$(results_in "$data/Stat.dat")" = "Nowy" ] || fail "the result was not stored"
}

setup_empty_players_file() {
    : >"$data/Gracze.dat"
}
check_empty_players_file() {
    [ "$(players_in "$data/Gracze.dat")" = "" ] || fail "the players file is not empty of players"
    [ "$(results_in "$data/Stat.dat")" = "Nowy" ] || fail "the result was not stored"
}

setup_random_50_mb_players_file() {
    head -c 50000000 /dev/urandom >"$data/Gracze.dat"
    before=$(fingerprint "$data/Gracze.dat")
}
check_random_50_mb_players_file() {
    [ "$(fingerprint "$data/Gracze.dat.bak")" = "$before" ] ||
        fail "the random players file was not kept as Gracze.dat.bak"
    [ "$(players_in "$data/Gracze.dat")" = "" ] || fail "the players file was not written anew"
}

setup_statistics_count_of_two_billion() {
    stored_statistics "$work/Stat3.dat"
    # Three results, stating two billion.
    iconv -f UTF-16 -t UTF-8 "$work/Stat3.dat" |
        sed "s|<Ilosc>.*</Ilosc>|<Ilosc>$("$tool" encipher 2000000000)</Ilosc>|" |
        { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; } >"$data/Stat.dat"
    grep -q . "$data/Stat.dat" || fail "the statistics file was not made"
    before=$(fingerprint "$data/Stat.dat")
}
check_statistics_count_of_two_billion() {
    [ "$(fingerprint "$data/Stat.dat.bak")" = "$before" ] ||
        fail "the damaged statistics file was not kept as Stat.dat.bak"
    [ "$(results_in "$data/Stat.dat")" = "Ala,Bob,Cyd,Nowy" ] ||
        fail "the three results read were not kept with the new one: $(results_in "$data/Stat.dat")"
}

setup_unreadable_skin_archive() {
    cp "$skin" "$folder/Skins/ivory.skn"
    chmod 000 "$folder/Skins/ivory.skn"
    before=$(fingerprint "$folder/Skins/ivory.skn")
}
check_unreadable_skin_archive() {
    [ "$(fingerprint "$folder/Skins/ivory.skn")" = "$before" ] || fail "the skin archive changed"
}

setup_package_file_is_a_pipe() {
    mkfifo "$folder/Zestawy/rura.dat"
}
check_package_file_is_a_pipe() {
    [ -p "$folder/Zestawy/rura.dat" ] || fail "the pipe is gone"
    [ "$(results_in "$data/Stat.dat")" = "Nowy" ] || fail "the result was not stored"
}

setup_bad_ini_names_a_file() {
    echo "not a folder" >"$work/plik"
    printf 'ScDoFolderu=%s\r\nWspolnie=Tak\r\n' "$work/plik" >"$folder/bad.ini"
    before=$(fingerprint "$work/plik")
}
check_bad_ini_names_a_file() {
    [ "$(fingerprint "$work/plik")" = "$before" ] || fail "the file bad.ini names changed"
    # The default data folder took the progress instead.
    [ "$(results_in "$data/Stat.dat")" = "Nowy" ] || fail "the result was not stored"
}

setup_players_file_is_a_pipe() {
    mkfifo "$data/Gracze.dat"
}
check_players_file_is_a_pipe() {
    [ -p "$data/Gracze.dat" ] || fail "the pipe Gracze.dat is gone"
    [ "$(results_in "$data/Stat.dat")" = "Nowy" ] || fail "the result was not stored"
}

setup_configuration_file_is_a_pipe() {
    mkfifo "$data/Tavora.ini"
}
check_configuration_file_is_a_pipe() {
    # Settings are no progress: the pipe gives way to the settings written.
    "$tool" config read "$data/Tavora.ini" >/dev/null || fail "the settings were not written"
    [ "$(results_in "$data/Stat.dat")" = "Nowy" ] || fail "the result was not stored"
}

setup_bad_ini_is_a_pipe() {
    mkfifo "$folder/bad.ini"
}
check_bad_ini_is_a_pipe() {
    [ -p "$folder/bad.ini" ] || fail "the pipe bad.ini is gone"
    [ "$(results_in "$data/Stat.dat")" = "Nowy" ] || fail "the result was not stored"
}

# The data folder's lock file, which every write of progress takes first.
setup_lock_file_is_a_pipe() {
    mkfifo "$data/Tavora.lock"
}
check_lock_file_is_a_pipe() {
    [ -p "$data/Tavora.lock" ] || fail "the pipe Tavora.lock is gone"
    # Without the lock no progress is written (and so told as the game closed).
    [ ! -e "$data/Stat.dat" ] || fail "a result was written without the lock"
}

setup_lock_file_is_a_folder() {
    mkdir "$data/Tavora.lock"
    echo "mine" >"$data/Tavora.lock/notes.txt"
    before=$(fingerprint "$data/Tavora.lock")
}
check_lock_file_is_a_folder() {
    [ "$(fingerprint "$data/Tavora.lock")" = "$before" ] || fail "the folder Tavora.lock changed"
    [ ! -e "$data/Stat.dat" ] || fail "a result was written without the lock"
}

cases=(
    # name                            expected
    "read_only_data_folder             told"
    "players_file_is_a_folder          told"
    "statistics_file_is_a_folder       told"
    "configuration_file_is_a_folder    told"
    "empty_players_file                quiet"
    "random_50_mb_players_file         quiet"
    "statistics_count_of_two_billion   quiet"
    "unreadable_skin_archive           ends"
    "package_file_is_a_pipe            quiet"
    "bad_ini_names_a_file              quiet"
    "players_file_is_a_pipe            told"
    "configuration_file_is_a_pipe      quiet"
    "bad_ini_is_a_pipe                 quiet"
    "lock_file_is_a_pipe               told"
    "lock_file_is_a_folder             told"
)

# ---- Running a case -------------------------------------------------------------

peak_memory() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status"
}

run_case() {
    local name=$1 expected=$2
    echo "--- $name (expected: $expected)"
    work=$(mktemp -d)
    scratch+=("$work")
    export XDG_DATA_HOME="$work/share"
    data="$XDG_DATA_HOME/Tarnel/Tavora"
    mkdir -p "$data"
    make_game_folder "$game" "$tool" "$boards" "Jedna" >/dev/null
    scratch+=("$folder")
    : >"$game_log"
    "setup_$name"

    launch_game
    wait_start
    if [ "$expected" = ends ]; then
        [ "$started" = warning ] || fail "no message at start"
        close_messages_until_exit 10
        [ "$warnings" -ge 1 ] || fail "no message at start"
    else
        [ "$started" = main ] || fail "a message at start"
        main_in_place
        sleep 0.5
        no_warning_now "at start"
        new_player "Nowy"
        no_warning_now "when the player was made"
        solve_board 0
        wait_window '^Tavora congratulations$' 10 >/dev/null || fail "no congratulations"
        sleep 0.3
        xdotool key Return
        wait_window '^Tavora statistics$' 10 >/dev/null || fail "no results after the congratulations"
        sleep 0.3
        xdotool key Escape
        sleep 0.3
        no_warning_now "during the game"
        local peak
        peak=$(peak_memory)
        [ "$peak" -lt "$memory_limit" ] || fail "the game took $peak KiB at its peak"
        click_at $((MX + 877)) $((MY + 11))
        close_messages_until_exit 15
        if [ "$expected" = quiet ]; then
            [ "$warnings" -eq 0 ] || fail "$warnings message(s) as the game closed"
        else
            [ "$warnings" -ge 1 ] || fail "nothing told as the game closed"
        fi
    fi
    [ "$EXIT_CODE" -eq 0 ] || fail "the game ended with $EXIT_CODE"
    if grep -Eiq 'segmentation|aborted|sanitizer|core dumped' "$game_log"; then
        fail "the game crashed: $(cat "$game_log")"
    fi
    "check_$name"
    echo "ok: $name ($warnings message(s))"
}

ran=0
for row in "${cases[@]}"; do
    read -r name expected <<<"$row"
    if [ -z "$only" ] || [ "$only" = "$name" ]; then
        run_case "$name" "$expected"
        ran=$((ran + 1))
    fi
done
[ "$ran" -gt 0 ] || fail "no case named $only"
echo "PASS: $ran hostile folder case(s) (wm: ${E2E_WM:-none})"
