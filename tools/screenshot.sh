#!/bin/bash
# Renders the main window into a picture: bash tools/screenshot.sh [file.png] [view code]
# Needs a build (bash tools/setup.sh test, or ninja -C build). The window shows the shipped database
# with one tank, a little stock and a week of diary, in the German texts of the built language pack.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-docs/main-window.png}")"
view="${2:-1}"
FY_SCREENSHOT="$out" FY_SCREENSHOT_VIEW="$view" \
    FY_SCREENSHOT_PACK="$PWD/build/bin/Languages/language.pack" \
    xvfb-run -a build/tests/test_app --gtest_filter=MainTreesTest.Screenshot
echo "$out"
