#!/usr/bin/env bash
# Runs the built data tool through each of its commands and its failures.
set -uo pipefail
tool=${1:?path of tavora-data}
fixtures=$(cd "$(dirname "$0")/fixtures" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME EXPECTED_STATUS EXPECTED_STDOUT -- ARGS...
check() {
    local name=$1 status=$2 expected=$3
    shift 4
    local actual rc
    actual=$("$tool" "$@" 2>"$work/stderr")
    rc=$?
    if [ "$rc" -ne "$status" ] || [ "$actual" != "$expected" ]; then
        echo "FAIL $name: status $rc (want $status), output:"
        printf '%s\n' "$actual" | head -20
        cat "$work/stderr"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

# stderr of the last check: exactly one line, holding TEXT
check_stderr_line() {
    local name=$1 text=$2
    if [ "$(wc -l <"$work/stderr")" -ne 1 ] || ! grep -q -- "$text" "$work/stderr"; then
        echo "FAIL $name: stderr was:"
        cat "$work/stderr"
        failures=$((failures + 1))
    fi
}

check "digest of abc" 0 2aa17baa76a4c4cd4b73a5f934b4cc1a -- digest abc
check "digest of the empty text" 0 0bd132aa831c56ac1f92e61084a342d2 -- digest ""
check "encipher" 0 'qrpflgAL1Rc=' -- encipher 'Zażółć'
check "encipher the empty text" 0 '8NvgZbPt1RE=' -- encipher ""
check "decipher" 0 'Zażółć' -- decipher 'qrpflgAL1Rc='
check "decipher an undecipherable text" 1 '' -- decipher 'not stored!'
check "decipher a text with a line break" 1 '' -- decipher $'qrpflgAL\n1Rc='
check "encipher refuses what Windows-1250 cannot hold" 2 '' -- encipher '日本'
check "a command without its argument" 2 '' -- digest
check "an unknown command" 2 '' -- frobnicate

# Its second row does not decipher and the other eight are missing: the game
# cannot read it, and the dump says so.
check "dump a package file" 1 "$(cat "$fixtures/package.json")" -- dump "$fixtures/package.dat"
check_stderr_line "dump a package file: message" "row 2 of board 0 cannot be deciphered"
check "dump a missing file" 2 '' -- dump "$work/missing.dat"
check_stderr_line "dump a missing file: message" "missing.dat"
check "dump a folder" 2 '' -- dump "$work"
check_stderr_line "dump a folder: message" "cannot read"
printf '<Zestaw><Il>wdvgZbPt1RA=</Il><Plan0></Zestaw>' >"$work/damaged.dat"
check "dump a damaged package shows the part read" 1 "$("$tool" dump "$work/damaged.dat" 2>/dev/null)" -- dump "$work/damaged.dat"
check_stderr_line "dump a damaged file: message" "damaged"

# Packages from text: packed, validated, dumped and built back byte for byte.
cat >"$work/boards.txt" <<'BOARDS'
= Pierwsza
..aab.....
..abb.....
..ccc.....
..........
..........
..........
..........
..........
..........
..........

= Druga
jjjjjjjjjj
..........
..........
..........
..........
..........
..........
..........
..........
.........i
BOARDS
check "pack-package" 0 '' -- pack-package "$work/p.dat" --name 'Zestaw żółty' --author 'Ala' "$work/boards.txt"
check "validate a sound package" 0 '' -- validate "$work/p.dat"
check "dump a sound package" 0 "$("$tool" dump "$work/p.dat" 2>/dev/null)" -- dump "$work/p.dat"
"$tool" dump "$work/p.dat" >"$work/p.json"
check "build from the dump" 0 '' -- build "$work/p.json" "$work/q.dat"
if ! cmp -s "$work/p.dat" "$work/q.dat"; then
    echo "FAIL build does not give back the packed file byte for byte"
    failures=$((failures + 1))
fi
if ! grep -q '"name": "Zestaw żółty"' "$work/p.json" || ! grep -q '"jjjjjjjjjj"' "$work/p.json"; then
    echo "FAIL the dump of a packed package"
    failures=$((failures + 1))
fi
printf '= Zła\n..a.a.....\n..........\n..........\n..........\n..........\n..........\n..........\n..........\n..........\n..........\n\n= Krótka\nabc\n' >"$work/bad.txt"
check "pack-package refuses boards with problems" 1 '' -- pack-package "$work/bad.dat" --name X --author Y "$work/bad.txt"
if ! grep -q 'bad.txt:1: board "Zła": the cells of piece a are not connected' "$work/stderr" ||
    ! grep -q 'bad.txt:14: row of 3 characters' "$work/stderr" || [ -e "$work/bad.dat" ]; then
    echo "FAIL pack-package problems:"; cat "$work/stderr"
    failures=$((failures + 1))
fi
expected_rows=$(for r in 1 2 3 4 5 6 7 8 9 10; do
    echo "$work/damaged.dat: board 0 (\"\"): row $r is missing or cannot be deciphered"
done)
check "validate names every unreadable row" 1 "$expected_rows" -- validate "$work/damaged.dat"
check "build refuses an unknown kind" 2 '' -- build "$fixtures/package.dat" "$work/x.dat"

# Players and statistics files: dumped in the form build takes, and built
# back byte for byte as the game writes the same values (the game's own
# writer is checked against the same files by the data tests).
data_fixtures=$(cd "$(dirname "$0")/../data/fixtures" && pwd)
for kind in players statistics; do
    check "dump a $kind file" 0 "$(cat "$fixtures/$kind.json")" -- dump "$data_fixtures/$kind.dat"
    check "build a $kind file" 0 '' -- build "$fixtures/$kind.json" "$work/$kind.dat"
    if ! cmp -s "$data_fixtures/$kind.dat" "$work/$kind.dat"; then
        echo "FAIL build does not write the $kind file as the game does"
        failures=$((failures + 1))
    fi
done
# Dates are kept as their stored text, whatever they say.
sed 's/"2012-03-15"/"15.03.2012"/; s/"last": "2024-05-06"/"last": "nie wiem"/' \
    "$fixtures/players.json" >"$work/dates.json"
"$tool" build "$work/dates.json" "$work/dates.dat"
check "stored date texts come back as they are" 0 "$(cat "$work/dates.json")" -- dump "$work/dates.dat"
# A count above the players present: the players there, and a damaged file.
"$tool" encipher 5 >"$work/five"
iconv -f UTF-16LE -t UTF-8 <"$data_fixtures/players.dat" | tail -c +4 |
    sed "s|<Ilosc>[^<]*</Ilosc>|<Ilosc>$(cat "$work/five")</Ilosc>|" >"$work/overstated.dat"
check "dump a players file that says it holds more" 1 "$(cat "$fixtures/players.json")" -- dump "$work/overstated.dat"
check_stderr_line "dump an overstated players file: message" "Gracz3 is missing"
printf '{"kind":"players","players":[{"name":"日本","package":"P","board":0,"time":0,"date":""}],"last":""}' >"$work/foreign.json"
check "build refuses a name the file cannot store" 2 '' -- build "$work/foreign.json" "$work/x.dat"
check_stderr_line "build refuses a name: message" "Windows-1250"
printf '{"kind":"statistics","entries":[{"package":"P","player":"A","time":3000000000,"date":""}],"last":""}' >"$work/big.json"
check "build refuses a time beyond 32 bits" 2 '' -- build "$work/big.json" "$work/x.dat"
check_stderr_line "build refuses a time: message" "time is not a 32-bit integer"
if [ -e "$work/x.dat" ]; then
    echo "FAIL a refused build wrote its file"
    failures=$((failures + 1))
fi

for command in "" digest encipher decipher dump build history pack-package validate config pak; do
    # shellcheck disable=SC2086
    if ! "$tool" $command --help | grep -q "Usage: tavora-data"; then
        echo "FAIL help of '${command:-the tool}'"
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ] && echo "all passed"
exit $((failures > 0))
