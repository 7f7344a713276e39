#!/usr/bin/env bash
# Sets up a Debian 12 machine for Finnory, builds it, and then starts it or runs every test.
#   bash tools/setup.sh run    install what is missing, build, start Finnory
#   bash tools/setup.sh test   install what is missing, build, run all tests (ctest)
#   bash tools/setup.sh package   install what is missing, build, make the Debian package and install it
set -euo pipefail

mode=${1:-}
case "$mode" in
run | test | package) ;;
*)
    echo "usage: bash tools/setup.sh run|test|package" >&2
    exit 2
    ;;
esac

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${FY_BUILD_DIR:-$top/build}

packages=(build-essential cmake ninja-build pkg-config clang-format python3 ccache desktop-file-utils appstream
    qt6-base-dev qt6-charts-dev qt6-webengine-dev qt6-translations-l10n
    firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils firebird3.0-server
    zlib1g-dev libssl-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    adwaita-icon-theme
    xvfb xauth)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFY_WERROR=ON
cmake --build "$build" -j "$jobs"

if [ "$mode" = package ]; then
    (cd "$build" && cpack -G DEB -B "$build/package")
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$build"/package/finnory_*.deb
    echo "Installed: start Finnory from the menu or with: finnory"
    exit 0
fi

if [ "$mode" = test ]; then
    # The tests of a database on a server use a Firebird server of their own on 127.0.0.1; without
    # it they are skipped with a message, the rest still run.
    bash "$top/tools/test_server.sh" start "$build/fbserver" || echo "Tests against a Firebird server will be skipped."
    trap 'bash "$top/tools/test_server.sh" stop "$build/fbserver"' EXIT
    cd "$build"
    xvfb-run -a -s "-screen 0 1600x1000x24" ctest --output-on-failure -j "$jobs" --timeout 600
    exit
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/bin/finnory"
fi
echo "No display found: starting Finnory on a virtual one (xvfb-run)."
exec xvfb-run -a -s "-screen 0 1600x1000x24" "$build/bin/finnory"
