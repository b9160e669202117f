#!/usr/bin/env bash
# Builds the Debian package of a build tree, installs it with apt on this
# machine, starts /usr/bin/tavora under Xvfb, checks that its main window
# appears and closes cleanly, and removes the package again. Needs root (or
# sudo) and the build tree's programs built.
#   tools/test-deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?the build tree}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
# World-readable, so that apt's own user can read the package.
out=$(mktemp -d)
chmod 755 "$out"
game_log=$(mktemp)
installed=false
cleanup() {
    e2e_cleanup
    if $installed; then
        $sudo apt-get remove -y -qq tavora >/dev/null 2>&1 || true
    fi
    rm -rf "$out" "$game_log"
}
trap 'status=$?; [ $status -ne 0 ] && { echo "--- the game said:"; cat "$game_log"; }; cleanup' EXIT

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; fail "cpack failed"; }
deb=$(ls "$out"/tavora_*.deb)
echo "built $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libpulse0 qt6-qpa-plugins libjpeg62-turbo fonts-dejavu-core \
    fonts-dejavu-extra; do
    [[ "$depends" == *"$package"* ]] || fail "the package does not depend on $package: $depends"
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/tavora ./usr/bin/tavora-data ./usr/share/tavora/Zestawy/ \
    ./usr/share/applications/org.tavora.Tavora.desktop ./usr/share/man/man6/tavora.6.gz; do
    grep -q " $path" <<<"$contents" || fail "the package lacks $path"
done

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >"$out/apt.log" 2>&1 ||
    { cat "$out/apt.log"; fail "apt-get could not install the package"; }
installed=true

start_display 1280 1024
export XDG_DATA_HOME=$(mktemp -d)
/usr/bin/tavora >"$game_log" 2>&1 &
pid=$!
E2E_PIDS+=("$pid")
main=$(wait_window '^Tavora$' 15) || fail "the installed game showed no main window"
window_geometry "$main"
wait_geometry "$main" "$X" 1 || fail "the main window is not in place"
xdotool mousemove $((X + 877)) $((Y + 11)) click 1
wait_exit "$pid" 10 || fail "the game did not end after its close button"
[ "$EXIT_CODE" -eq 0 ] || fail "the game ended with $EXIT_CODE"

DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq tavora >"$out/apt.log" 2>&1 ||
    { cat "$out/apt.log"; fail "apt-get could not remove the package"; }
installed=false
[ ! -e /usr/bin/tavora ] && [ ! -e /usr/share/tavora ] || fail "the package left files behind"
echo "PASS: the Debian package installs, runs and removes cleanly"
