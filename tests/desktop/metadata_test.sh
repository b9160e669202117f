#!/usr/bin/env bash
# Checks the game's desktop metadata as desktops, software centres and man
# read it: the desktop entry, the AppStream description, the icon theme's
# files and the manual pages, all under the desktop id org.tavora.Tavora.
#   metadata_test.sh DESKTOP_FOLDER   (desktop/ of the source tree)
set -euo pipefail
folder=${1:?the desktop folder of the source tree}
id=org.tavora.Tavora

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

desktop-file-validate "$folder/$id.desktop" || fail "the desktop entry does not validate"
grep -qx "Icon=$id" "$folder/$id.desktop" || fail "the desktop entry names another icon"
grep -qx "Categories=Game;LogicGame;" "$folder/$id.desktop" || fail "the categories are not Game;LogicGame;"
appstreamcli validate --no-net "$folder/$id.metainfo.xml" || fail "the metainfo does not validate"
grep -q "<id>$id</id>" "$folder/$id.metainfo.xml" || fail "the metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$folder/$id.metainfo.xml" ||
    fail "the metainfo launches another desktop entry"

for size in 16 24 32 48 64 128 256 512; do
    icon="$folder/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done
python3 - "$folder/icons/hicolor/scalable/apps/$id.svg" <<'PY' || fail "the scalable icon is no SVG"
import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
sys.exit(0 if root.tag == "{http://www.w3.org/2000/svg}svg" else 1)
PY

for page in tavora.6 tavora-data.1; do
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$folder/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
done
echo "PASS: desktop entry, metainfo, icons and manual pages of $id"
