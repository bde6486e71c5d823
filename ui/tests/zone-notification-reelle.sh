#!/usr/bin/env bash
# The program against a real notification area: an X server in memory (Xvfb) with trayer as the tray host.
# "&Réduire" must hide the window behind an icon embedded in the tray, a double-click on the icon must bring the
# window back where it was, and "Quitter" in the icon's menu must end the program and take the icon away.
# Usage: zone-notification-reelle.sh PATH-TO-OHMATON
# Exit status: 0 passed, 1 failed, 77 skipped (no X server or tray host could be started here).
set -uo pipefail

programme=${1:?usage: $0 PATH-TO-OHMATON}
readonly SAUTE=77
readonly TITRE='^Ohmaton 1\.1$'
# "&Réduire" sits at 176, 304 in the window and measures 105 x 25.
readonly REDUIRE_X=$((176 + 52)) REDUIRE_Y=$((304 + 12))

temp=$(mktemp -d)
pids=()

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
    rm -rf "$temp"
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

fenetre_visible() { fenetre=$(xdotool search --onlyvisible --name "$TITRE" 2>/dev/null | head -n 1) && [ -n "$fenetre" ]; }
fenetre_cachee() { ! xdotool search --onlyvisible --name "$TITRE" >/dev/null 2>&1; }
# The program's windows that are shown; the main window and the tray icon share the class name.
fenetres_du_programme() { xdotool search --onlyvisible --classname '^ohmaton$' 2>/dev/null; }
# Whether window $1 sits inside the tray's panel.
dans_le_panneau() { xwininfo -id "$panneau" -tree | grep -qi "$(printf '0x%x' "$1") "; }
icone_embarquee() {
    icone=$(fenetres_du_programme | head -n 1) && [ -n "$icone" ] && dans_le_panneau "$icone"
}
panneau_vide() { ! xwininfo -id "$panneau" -tree | grep -q '"ohmaton"'; }
position() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }
programme_fini() { ! kill -0 "$pid_programme" 2>/dev/null; }

for outil in Xvfb trayer xdotool xwininfo; do
    command -v "$outil" >/dev/null || saute "$outil is not installed (scripts/install-deps.sh installs it)"
done
[ -x "$programme" ] || echoue "no program at $programme"

# An X server of our own on a free display number, which it writes to the file once it listens.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$temp/display" >"$temp/xvfb.log" 2>&1 &
pid_xvfb=$!
pids+=($pid_xvfb)
ecoute() {
    kill -0 "$pid_xvfb" 2>/dev/null || return 2
    test -s "$temp/display"
}
attend 10 ecoute || saute "Xvfb did not start: $(tail -n 3 "$temp/xvfb.log")"
export DISPLAY=":$(cat "$temp/display")"
etape "Xvfb on $DISPLAY"

trayer --edge top --align right --widthtype request --height 24 --expand false --SetDockType true \
    >"$temp/trayer.log" 2>&1 &
pid_trayer=$!
pids+=($pid_trayer)
trouve_panneau() {
    kill -0 "$pid_trayer" 2>/dev/null || return 2
    panneau=$(xdotool search --classname '^panel$' 2>/dev/null | head -n 1) && [ -n "$panneau" ]
}
attend 10 trouve_panneau || saute "trayer did not start: $(tail -n 3 "$temp/trayer.log")"
etape "trayer's panel is window $panneau"

# Plain X11, and no session bus: Qt then embeds its icon in the X tray even where the developer's desktop would
# offer a StatusNotifierItem host.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME -u XDG_CURRENT_DESKTOP QT_QPA_PLATFORM=xcb \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$temp/aucun-bus" "$programme" >"$temp/programme.log" 2>&1 &
pid_programme=$!
pids+=($pid_programme)
attend 15 fenetre_visible || echoue "the window did not appear"
sleep 0.5 # let the window finish its first paint before it is clicked
avant=$(position "$fenetre")
etape "window $fenetre shown at $avant"

xdotool mousemove --window "$fenetre" $REDUIRE_X $REDUIRE_Y click 1
attend 5 fenetre_cachee || echoue "the window is still shown after a click on Réduire"
attend 5 icone_embarquee || echoue "no icon of the program embedded in the tray"
etape "Réduire hid the window; icon $icone is embedded in the tray"

# Two clicks 100 ms apart: well within the 400 ms double-click interval.
xdotool mousemove --window "$icone" 11 11 click --repeat 2 --delay 100 1
attend 5 fenetre_visible || echoue "a double-click on the icon did not bring the window back"
apres=$(position "$fenetre")
[ "$apres" = "$avant" ] || echoue "the window came back at $apres instead of $avant"
attend 5 panneau_vide || echoue "the icon stayed in the tray after the window came back"
etape "double-click brought the window back at $apres and took the icon away"

xdotool mousemove --window "$fenetre" $REDUIRE_X $REDUIRE_Y click 1
attend 5 icone_embarquee || echoue "no icon after the second click on Réduire"
xdotool mousemove --window "$icone" 11 11 click 3
menu_ouvert() { [ "$(fenetres_du_programme | wc -l)" -ge 2 ]; }
attend 5 menu_ouvert || echoue "the right button did not open the icon's menu"
# Up from no selection goes to the last item, "Quitter".
xdotool key Up Return
attend 5 programme_fini || echoue "Quitter in the icon's menu did not end the program"
wait "$pid_programme"
statut=$?
[ "$statut" -eq 0 ] || echoue "the program ended with status $statut"
panneau_vide || echoue "the icon stayed in the tray after the program ended"
etape "Quitter in the icon's menu ended the program and left no icon"
echo "PASSED"
