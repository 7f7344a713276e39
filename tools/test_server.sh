#!/usr/bin/env bash
# A Firebird server of the tests' own, on the loopback address only, beside the system's (which is
# never started or changed). Its configuration, security database, lock folder and password live in
# one folder; the tests read address and password from server.env there (or from the environment).
#   bash tools/test_server.sh start [folder]   start it (again) and write folder/server.env
#   bash tools/test_server.sh stop [folder]    end the server started from that folder
# The folder defaults to build/fbserver; the port to FY_TEST_SERVER_PORT or 3057.
set -euo pipefail

mode=${1:-}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=${2:-$top/build/fbserver}
port=${FY_TEST_SERVER_PORT:-3057}

stop() {
    [ -d "$dir" ] && dir=$(cd "$dir" && pwd)
    if [ -f "$dir/server.pid" ]; then
        pid=$(cat "$dir/server.pid")
        # Only the server this folder started: its environment names the folder's root.
        if kill -0 "$pid" 2>/dev/null && tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "FIREBIRD=$dir/root"; then
            kill "$pid"
            for _ in $(seq 50); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
        fi
        rm -f "$dir/server.pid"
    fi
    rm -f "$dir/server.env"
}

case "$mode" in
stop)
    stop
    exit 0
    ;;
start) ;;
*)
    echo "usage: bash tools/test_server.sh start|stop [folder]" >&2
    exit 2
    ;;
esac

server=/usr/sbin/firebird
engine=$(ls -d /usr/lib/*/firebird/3.0 2>/dev/null | head -n 1)
if [ ! -x "$server" ] || [ -z "$engine" ]; then
    echo "test server: firebird3.0-server is not installed" >&2
    exit 1
fi

stop
mkdir -p "$dir"
chmod 700 "$dir"
dir=$(cd "$dir" && pwd) # the engine resolves its paths from its own folder
rm -rf "$dir/root" "$dir/lock" "$dir/security3.fdb"
mkdir -p "$dir/root" "$dir/lock"
for part in UDF firebird.msg intl lib plugins; do
    ln -s "$engine/$part" "$dir/root/$part"
done
cp "$engine/plugins.conf" "$dir/root/plugins.conf"
cat >"$dir/root/firebird.conf" <<EOF
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $port
IpcName = FinnoryTestServer$port
ServerMode = Super
AuthServer = Srp
UserManager = Srp
EOF
echo "security.db = $dir/security3.fdb" >"$dir/root/databases.conf"

# A fresh security database with a password made for this start; it is kept only in server.env.
password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 16)
export FIREBIRD="$dir/root" FIREBIRD_LOCK="$dir/lock"
unset ISC_USER ISC_PASSWORD
echo "create database '$dir/security3.fdb';" | isql-fb -q >/dev/null
isql-fb -q -user SYSDBA -i /usr/share/firebird/3.0/security.sql "$dir/security3.fdb" >/dev/null
printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" "$password" |
    isql-fb -q -user SYSDBA "$dir/security3.fdb" >/dev/null

setsid "$server" >"$dir/server.log" 2>&1 </dev/null &
echo $! >"$dir/server.pid"
for _ in $(seq 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
        umask 077
        printf 'FY_TEST_SERVER=localhost/%s\nFY_TEST_SERVER_PASSWORD=%s\n' "$port" "$password" >"$dir/server.env"
        echo "test server: Firebird listens on 127.0.0.1:$port (settings in $dir/server.env)"
        exit 0
    fi
    if ! kill -0 "$(cat "$dir/server.pid")" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
echo "test server: Firebird did not start; see $dir/server.log" >&2
cat "$dir/server.log" >&2 || true
stop
exit 1
