#!/usr/bin/env bash
# The English help has a page for every German one and no link leads nowhere: the check passes on
# the tree and fails, naming the page, on a copy with one fault.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
check="$top/tools/check_help.py"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 "$check" --help-folder "$top/help"

expect_failure() { # what, command run in the copy, text the report must contain
    rm -rf "$tmp/help"
    cp -r "$top/help" "$tmp/help"
    (cd "$tmp/help" && eval "$2")
    if python3 "$check" --help-folder "$tmp/help" >"$tmp/out"; then
        echo "FAIL: $1 passed the check"
        exit 1
    fi
    if ! grep -qF "$3" "$tmp/out"; then
        echo "FAIL: $1 not named:"
        cat "$tmp/out"
        exit 1
    fi
    echo "ok: $1"
}

expect_failure "an English page missing" 'rm en/topic-1030.html' 'en/topic-1030.html: missing'
expect_failure "a page only in English" 'cp en/topic-1030.html en/topic-9999.html' 'de/topic-9999.html: missing'
expect_failure "no German pages at all" 'rm de/*.html' 'no German pages'
expect_failure "an English link to no page" \
    "sed -i 's/href=\"topic-1030.html\"/href=\"topic-1303.html\"/' en/index.html" \
    'en/index.html: href="topic-1303.html" leads to no file'
expect_failure "a German link to no page" \
    "sed -i 's/href=\"topic-1043.html\"/href=\"kontakte.html\"/' de/topic-1044.html" \
    'de/topic-1044.html: href="kontakte.html" leads to no file'
expect_failure "a link to a place the page lacks" \
    "sed -i 's/href=\"topic-1043.html\"/href=\"topic-1043.html#fehlt\"/' en/topic-1044.html" \
    'en/topic-1044.html: href="topic-1043.html#fehlt" names no place'
expect_failure "a style sheet that is gone" 'rm finnory.css' 'href="../finnory.css" leads to no file'
expect_failure "a link out of the help" \
    "sed -i 's/href=\"topic-1043.html\"/href=\"..\/..\/README.md\"/' en/topic-1044.html" \
    'leads out of the help folder'
expect_failure "a German page in the English folder" 'cp de/topic-1030.html en/topic-1030.html' \
    'en/topic-1030.html: marked as lang="de" in the folder en'
expect_failure "a style sheet the help window ignores" "sed -i 's# type=\"text/css\"##' de/topic-1011.html" \
    'de/topic-1011.html: the style sheet ../finnory.css lacks type="text/css"'
