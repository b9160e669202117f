#!/usr/bin/env bash
# Measures the CPU the game's windows use while a board waits to be solved
# with the clock ticking: the play test program runs a player game on a
# private Xvfb display, and its user+system time is read over the interval.
#   tools/idle-cpu.sh PLAY_DRIVER [SECONDS]
set -euo pipefail
driver=${1:?path of tavora_play_driver}
seconds=${2:-30}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"
start_display 1280 1024
export XDG_DATA_HOME=$(mktemp -d)
"$driver" --watch-ms 60000 >/dev/null 2>&1 &
pid=$!
E2E_PIDS+=("$pid")
wait_window '^Tavora piece 1$' 15 >/dev/null || fail "the board did not appear"
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks "$pid")
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks "$pid")
end=$(date +%s.%N)
awk -v t=$((after - before)) -v hz="$hz" -v s="$start" -v e="$end" \
    'BEGIN { printf "idle CPU with the clock ticking: %.3f %% of one core over %.1f s (%d ticks)\n", 100 * t / hz / (e - s), e - s, t }'
