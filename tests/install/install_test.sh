#!/usr/bin/env bash
# Installs into a temporary root, checks the menu entry and metadata, and starts the installed
# program with a fresh data home: the keeper's database is copied there and kept on the next start.
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >/dev/null
root="$tmp/root/usr"
for f in bin/finnory share/finnory/Database/FINNDB2.FDB share/finnory/Languages/language.pack \
    share/finnory/help/de/index.html share/finnory/help/en/index.html share/finnory/help/finnory.css share/applications/de.veltrano.Finnory.desktop \
    share/metainfo/de.veltrano.Finnory.metainfo.xml share/icons/hicolor/scalable/apps/de.veltrano.Finnory.svg \
    share/icons/hicolor/48x48/apps/de.veltrano.Finnory.png; do
    [ -e "$root/$f" ] || { echo "FAIL: $f not installed"; exit 1; }
done
desktop-file-validate "$root/share/applications/de.veltrano.Finnory.desktop"
appstreamcli validate --no-net "$root/share/metainfo/de.veltrano.Finnory.metainfo.xml"

export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run"
export FIREBIRD_LOCK="$tmp/lock" QT_QPA_PLATFORM=offscreen
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$FIREBIRD_LOCK"
db="$XDG_DATA_HOME/Veltrano/Finnory/FINNDB2.FDB"
timeout 180 "$root/bin/finnory" --quit-after-start
[ -s "$db" ] || { echo "FAIL: no database in the data home"; exit 1; }
[ "$(stat -c %a "$db")" = 600 ] || { echo "FAIL: the database is not private: $(stat -c %a "$db")"; exit 1; }
inode=$(stat -c %i "$db")
timeout 180 "$root/bin/finnory" --quit-after-start
[ "$(stat -c %i "$db")" = "$inode" ] || { echo "FAIL: the second start replaced the database"; exit 1; }
echo "installed program started twice with its own database"
