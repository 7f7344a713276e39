#!/usr/bin/env bash
# German and English say the same: the check passes on the tree and fails, naming the file and
# the number or path, on a copy with one fault.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
check="$top/tools/check_languages.py"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 "$check" --languages "$top/languages"

expect_failure() { # what, sed script, file, text the report must contain
    rm -rf "$tmp/languages"
    cp -r "$top/languages" "$tmp/languages"
    sed -i "$2" "$tmp/languages/$3"
    if python3 "$check" --languages "$tmp/languages" >"$tmp/out"; then
        echo "FAIL: $1 passed the check"
        exit 1
    fi
    if ! grep -qF "$4" "$tmp/out"; then
        echo "FAIL: $1 not named:"
        cat "$tmp/out"
        exit 1
    fi
    echo "ok: $1"
}

expect_failure "an English placeholder missing" 's/^210 Database %s$/210 Database/' \
    en/programtexts.txt 'en/programtexts.txt: text 210 has the placeholders (none) where German has %s'
expect_failure "placeholders swapped" 's/^417 .*$/417 Enter a number from 0 to %d in "%s"./' \
    en/programtexts_tanks.txt 'text 417 has the placeholders %d %s where German has %s %d'
expect_failure "a German text without English" '/^1113 /d' en/programtexts_language.txt \
    'en/programtexts_language.txt: text 1113 is missing'
expect_failure "an English text without German" '$a 9999 Only in English' en/programtexts_language.txt \
    'de/programtexts_language.txt: text 9999 is missing'
expect_failure "a window caption without English" '/^frmOptions.REDOX.text=/d' en/guitrans_dialogs.txt \
    'en/guitrans_dialogs.txt: path frmOptions.REDOX.text is missing'
expect_failure "a German text gone" '/^740 /d' de/programtexts_help.txt \
    'de/programtexts_help.txt: text 740 is missing'
rm -rf "$tmp/languages" && cp -r "$top/languages" "$tmp/languages" && rm "$tmp/languages/en/programtexts_help.txt"
if python3 "$check" --languages "$tmp/languages" >"$tmp/out" || ! grep -qF "en/programtexts_help.txt: missing" "$tmp/out"; then
    echo "FAIL: a missing English file not named:"
    cat "$tmp/out"
    exit 1
fi
echo "ok: a missing English file"
