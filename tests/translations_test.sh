#!/usr/bin/env bash
# The desktop's catalogues: every text the sources pass through translation
# is in them (lupdate finds nothing new), lrelease finds every one translated, and none
# of the program's own texts (the buttons' captions, the diagrams'
# captions, the window's title), which stand as they are in every language,
# is in a catalogue at all.
#
#   translations_test.sh LRELEASE LUPDATE SOURCE_DIR FILE.ts...
set -euo pipefail
lrelease=$1
lupdate=$2
sources=$3
shift 3
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
own='<source>(Draw|Exit|MRYG|RYGC|YGCB|GCBM|CBMR|BMRY|Tloris|Stranski ris|HSV)</source>'
for catalogue in "$@"; do
    name=$(basename "$catalogue")
    cp "$catalogue" "$work/$name"
    found=$(cd "$sources" && "$lupdate" -tr-function-alias translate+=Translated -locations none app ui gui -ts "$work/$name" 2>&1)
    if [[ $found =~ \(0\ new\ and ]]; then
        echo "ok: $name: lupdate finds no text of the sources missing"
    else
        echo "FAIL: $name: texts of the sources are missing (cmake --build build --target update_translations, then translate them): $found"
        failures=$((failures + 1))
    fi
    said=$("$lrelease" "$catalogue" -qm "$work/$name.qm" 2>&1)
    if [[ $said =~ Generated\ ([0-9]+)\ translation\(s\)\ \(([0-9]+)\ finished\ and\ 0\ unfinished\) ]] \
        && ((BASH_REMATCH[1] > 0)) && ! grep -q 'type="unfinished"' "$catalogue"; then
        echo "ok: $name: ${BASH_REMATCH[1]} texts, every one translated"
    else
        echo "FAIL: $name: $said"
        failures=$((failures + 1))
    fi
    if grep -qE "$own" "$catalogue"; then
        echo "FAIL: $name holds the program's own texts: $(grep -oE "$own" "$catalogue" | sort -u | tr '\n' ' ')"
        failures=$((failures + 1))
    else
        echo "ok: $name holds none of the program's own texts"
    fi
done
exit $((failures > 0))
