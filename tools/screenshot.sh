#!/bin/bash
# Renders the main window, or one of its dialogs, into a picture:
#   bash tools/screenshot.sh [file.png] [view code]       the main window showing a view (default 1)
#   FY_SCREENSHOT_NODE=<node> bash tools/screenshot.sh ...  with the info page of a node: tank, kingdom,
#                                                          entry, measurement or a species' Latin name
#   bash tools/screenshot.sh file.png dialog:<name>        a dialog, opened the way a keeper opens it
#   bash tools/screenshot.sh folder dialogs                every dialog it knows, <folder>/<name>.png
#   bash tools/screenshot.sh --list                        the names of the dialogs it knows
#   FY_SCREENSHOT_LANGUAGE=2 bash tools/screenshot.sh ...  the same in English
# Needs a build (bash tools/setup.sh test, or ninja -C build). The window shows the shipped database
# with one tank, a little stock and a week of diary, in the German texts of the built language pack.
set -euo pipefail
cd "$(dirname "$0")/.."

shoot() { # file view
    local log tmp
    log="$(mktemp)"
    # A temporary folder of its own: the info pages' templates there are this build's defaults.
    tmp="$(mktemp -d)"
    if ! TMPDIR="$tmp" FY_SCREENSHOT="$1" FY_SCREENSHOT_VIEW="$2" \
        FY_SCREENSHOT_PACK="$PWD/build/bin/Languages/language.pack" \
        xvfb-run -a -s "-screen 0 1280x800x24" build/tests/test_app --gtest_filter=MainTreesTest.Screenshot \
        >"$log" 2>&1; then
        cat "$log" >&2
        rm -rf "$log" "$tmp"
        return 1
    fi
    rm -rf "$log" "$tmp"
}

dialog_names() {
    local list
    list="$(mktemp)"
    shoot "$list" dialogs
    cat "$list"
    rm -f "$list"
}

if [ "${1:-}" = "--list" ]; then
    dialog_names
    exit 0
fi
out="$(realpath -m "${1:-docs/main-window.png}")"
view="${2:-1}"
if [ "$view" = "dialogs" ]; then
    mkdir -p "$out"
    for name in $(dialog_names); do
        shoot "$out/${name//:/_}.png" "dialog:$name" || echo "$name: failed" >&2
        echo "$out/${name//:/_}.png"
    done
    exit 0
fi
mkdir -p "$(dirname "$out")"
shoot "$out" "$view"
echo "$out"
