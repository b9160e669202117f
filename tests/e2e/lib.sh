# Shared helpers of the end-to-end tests: a private Xvfb display, an optional
# window manager, and waiting for windows by their titles.
# shellcheck shell=bash

E2E_PIDS=()

e2e_cleanup() {
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_display WIDTH HEIGHT: starts Xvfb on a display of its own and exports
# DISPLAY once a client can connect to it. The number is drawn at random from
# a high range, so test runs started side by side do not race for the first
# free display; a number already taken is simply drawn again.
start_display() {
    local width=$1 height=$2 pid number
    for _ in $(seq 10); do
        number=$((RANDOM % 800 + 100))
        [ -e "/tmp/.X${number}-lock" ] && continue
        # -noreset: by default the server resets when its last client leaves,
        # and a client connecting during the reset is refused.
        Xvfb ":$number" -screen 0 "${width}x${height}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
        pid=$!
        for _ in $(seq 100); do
            if xdpyinfo -display ":$number" >/dev/null 2>&1; then
                E2E_PIDS+=("$pid")
                export DISPLAY=":$number"
                export QT_QPA_PLATFORM=xcb
                unset WAYLAND_DISPLAY
                return 0
            fi
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    fail "Xvfb did not start"
}

# start_wm: runs openbox on the display when E2E_WM=openbox.
start_wm() {
    if [ "${E2E_WM:-none}" = "openbox" ]; then
        openbox --sm-disable >/dev/null 2>&1 &
        E2E_PIDS+=($!)
        sleep 0.5
    fi
}

# wait_window TITLE-REGEX [SECONDS]: prints the id of the first visible window
# whose title matches.
wait_window() {
    local pattern=$1 seconds=${2:-10} id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# window_geometry ID: sets X, Y, WIDTH, HEIGHT.
window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

# wait_geometry ID X Y: waits up to 3 s for the window to stand at X,Y
# (leaves X, Y, WIDTH, HEIGHT as last read).
wait_geometry() {
    for _ in $(seq 30); do
        window_geometry "$1"
        if [ "$X" -eq "$2" ] && [ "$Y" -eq "$3" ]; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# wait_exit PID SECONDS: waits for the process and sets EXIT_CODE.
wait_exit() {
    local pid=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && EXIT_CODE=0 || EXIT_CODE=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}
