# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

# Shared by the tests that run the real program on an X server in memory (Xvfb). Source it after `set -uo pipefail`.
# It gives: a temporary folder $temp, a list $pids of processes and a list $a_retirer of files written outside
# $temp (into a folder other tests share), all cleaned up on exit, whatever the outcome, processes newest first;
# saute / echoue / etape for the test's outcome (exit 77 is CTest's "skipped"); attend to retry a check until a
# deadline; demarre_xvfb; demarre_bus_session; fenetre_visible to find the main window by its title.

readonly SAUTE=77
readonly TITRE='^Ohmaton 1\.1$'

temp=$(mktemp -d)
pids=()
a_retirer=()

arrete() {
    local pid
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
}
nettoie() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do arrete "${pids[i]}"; done
    rm -rf "$temp" "${a_retirer[@]}"
}
trap nettoie EXIT
trap 'exit 1' INT TERM HUP

saute() {
    echo "SKIPPED: $*"
    exit $SAUTE
}
echoue() {
    echo "FAILED: $*"
    if [ -s "$temp/programme.log" ]; then sed 's/^/  ohmaton: /' "$temp/programme.log"; fi
    exit 1
}
etape() { echo "ok: $*"; }

# Retries a command every 0.1 s until it succeeds, for at most $1 seconds of the clock; a status of 2 from the
# command means it never will.
attend() {
    local fin=$((SECONDS + $1)) statut
    shift
    while true; do
        "$@"
        statut=$?
        ((statut == 0)) && return 0
        ((statut == 2 || SECONDS >= fin)) && return 1
        sleep 0.1
    done
}
vivant() { kill -0 "$1" 2>/dev/null || return 2; }

# Skips the test when one of the named commands is missing.
exige() {
    local outil
    for outil in "$@"; do
        command -v "$outil" >/dev/null || saute "$outil is not installed (scripts/install-deps.sh installs it)"
    done
}

# An X server of our own on a free display number, which it writes to the file once it listens; exports DISPLAY.
# -noreset: without it the server resets when its last client leaves, and a program still connecting at that moment
# is refused. A server that is installed but does not start is a failure, not a skip: only a missing tool skips.
demarre_xvfb() {
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$temp/display" >"$temp/xvfb.log" 2>&1 &
    pid_xvfb=$!
    pids+=("$pid_xvfb")
    ecoute() { vivant "$pid_xvfb" && test -s "$temp/display"; }
    attend 10 ecoute || echoue "Xvfb did not start: $(tail -n 3 "$temp/xvfb.log")"
    export DISPLAY=":$(cat "$temp/display")"
}

# A session bus of our own, as a desktop session has one; exports DBUS_SESSION_BUS_ADDRESS.
demarre_bus_session() {
    dbus-daemon --session --nofork --address="unix:path=$temp/bus" --print-address=3 3>"$temp/adresse" \
        >"$temp/dbus.log" 2>&1 &
    pid_bus=$!
    pids+=("$pid_bus")
    bus_pret() { vivant "$pid_bus" && test -s "$temp/adresse"; }
    attend 10 bus_pret || echoue "dbus-daemon did not start: $(tail -n 3 "$temp/dbus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$temp/adresse")
    export DBUS_SESSION_BUS_ADDRESS
}

fenetre_visible() {
    fenetre=$(xdotool search --onlyvisible --name "$TITRE" 2>/dev/null | head -n 1) && [ -n "$fenetre" ]
}
