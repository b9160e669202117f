#!/usr/bin/env bash
# Installs the build into a prefix of its own, as `cmake --install` does for
# a player, checks the tree a desktop reads (programs, content, menu entry,
# metainfo, icons, manual pages) and starts the installed game under Xvfb:
# it must find its content beside the executable's ../share/tavora, tell the
# window system its name and icon, and close cleanly.
set -euo pipefail
build=${1:?the build tree}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

prefix=$(mktemp -d)
game_log=$(mktemp)
trap 'status=$?; [ $status -ne 0 ] && { echo "--- the game said:"; cat "$game_log"; }; e2e_cleanup; rm -rf "$prefix" "$game_log"' EXIT
id=org.tavora.Tavora

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for path in bin/tavora bin/tavora-data \
    share/tavora/Zestawy share/tavora/Skins share/tavora/Puzzles share/tavora/Pomoc/index.htm \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/512x512/apps/$id.png \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man6/tavora.6.gz share/man/man1/tavora-data.1.gz; do
    [ -e "$prefix/$path" ] || fail "the installed tree lacks $path"
done
ls "$prefix"/share/tavora/Zestawy/*.dat >/dev/null 2>&1 || fail "no package is installed"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the installed entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "the installed metainfo does not validate"
for page in man6/tavora.6.gz man1/tavora-data.1.gz; do
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
done
"$prefix/bin/tavora-data" validate "$prefix"/share/tavora/Zestawy/*.dat >/dev/null ||
    fail "the installed data tool finds fault with the installed packages"

start_display 1280 1024
export XDG_DATA_HOME=$(mktemp -d)
"$prefix/bin/tavora" >"$game_log" 2>&1 &
pid=$!
E2E_PIDS+=("$pid")
main=$(wait_window '^Tavora$' 15) || fail "the installed game showed no main window"
window_geometry "$main"
wait_geometry "$main" "$X" 1 || fail "the main window is not in place"
# Desktops match the window to the entry's StartupWMClass, and show its icon.
class=$(xprop -id "$main" WM_CLASS)
[[ "$class" == *'"tavora"'* ]] || fail "the window's class is $class"
# The icon comes once the main window has been painted.
for _ in $(seq 50); do
    icons=$(xprop -id "$main" _NET_WM_ICON 2>/dev/null || true)
    [[ "$icons" == *'Icon (16 x 16)'* && "$icons" == *'Icon (48 x 48)'* ]] && break
    sleep 0.1
done
[[ "$icons" == *'Icon (16 x 16)'* && "$icons" == *'Icon (48 x 48)'* ]] ||
    fail "the main window has not the game's icon"
xdotool mousemove $((X + 877)) $((Y + 11)) click 1
wait_exit "$pid" 10 || fail "the installed game did not end after its close button"
[ "$EXIT_CODE" -eq 0 ] || fail "the installed game ended with $EXIT_CODE"
echo "PASS: installed into $prefix, validated, started and closed"
