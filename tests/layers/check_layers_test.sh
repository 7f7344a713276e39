#!/usr/bin/env bash
# The layer check passes on the tree and fails, naming the include, on a copy with a wrong one.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
check="$top/tools/check_layers.py"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 "$check" --src "$top/src"

expect_failure() { # what, file, line to add, text the report must contain
    rm -rf "$tmp/src"
    cp -r "$top/src" "$tmp/src"
    printf '%s\n' "$3" >>"$tmp/src/$2"
    if python3 "$check" --src "$tmp/src" >"$tmp/out"; then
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

expect_failure "db includes the main window" db/fy_Query.cpp '#include "app/frm_Main.h"' \
    'db/fy_Query.cpp'
expect_failure "core includes a dialog base" core/fy_Error.h '#include "ui/fy_FormBase.h"' \
    '#include "ui/fy_FormBase.h"'
expect_failure "a data library includes another's dialogs" stock/dm_Stock.cpp \
    '#include "events/frm_ConfigEventFrm.h"' 'stock/dm_Stock.cpp'
expect_failure "a data library includes Qt Widgets" tanks/dm_Tanks.cpp '#include <QWidget>' \
    'includes Qt Widgets'
expect_failure "a data library links Qt Widgets" trees/CMakeLists.txt \
    'target_link_libraries(fy_trees PUBLIC Qt6::Widgets)' 'fy_trees: a data library links'
