#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Starts the window's program as the menu does, from the menu entry of the unpacked package, on an X server in
# memory (Xvfb): the window must appear with its icon, carry the window class the entry announces (docks and task
# bars tie the window to its entry by it) and end with status 0 when "Quitter" is clicked.
#     fenetre-installee.sh ROOT ID        ROOT: the unpacked package (paquet-deb.sh leaves it)
# Exit status: 0 passed, 1 failed, 77 skipped (Xvfb, xdotool or xprop is not installed).
set -uo pipefail

[ $# -eq 2 ] || {
    echo "usage: $0 ROOT ID" >&2
    exit 2
}
racine=$1 id=$2

source "$(dirname "$0")/../../tests/x11/commun.sh"

# "&Quitter" sits at 288, 340 in the window (304 above the drawing of the resistor) and measures 105 x 25.
readonly QUITTER_X=$((288 + 52)) QUITTER_Y=$((340 + 12))

exige Xvfb xdotool xprop
entree=$racine/usr/share/applications/$id.desktop
[ -f "$entree" ] || echoue "no menu entry at $entree"
cle() { sed -n "s/^$1=//p" "$entree"; }
read -r -a commande <<<"$(cle Exec)"
classe=$(cle StartupWMClass)
if [ ${#commande[@]} -eq 0 ] || [ -z "$classe" ]; then echoue "the menu entry lacks Exec or StartupWMClass"; fi

demarre_xvfb

# The entry's command, found on the PATH as the menu finds it, with the package's bin first.
env -u WAYLAND_DISPLAY -u LD_LIBRARY_PATH -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=xcb \
    PATH="$racine/usr/bin:$PATH" "${commande[@]}" >"$temp/programme.log" 2>&1 &
pid_programme=$!
pids+=("$pid_programme")
attend 15 fenetre_visible || echoue "'${commande[*]}' from the menu entry showed no window"
etape "'${commande[*]}' from the menu entry shows window $fenetre"

wm_class=$(xprop -id "$fenetre" WM_CLASS)
[[ "$wm_class" == *", \"$classe\"" ]] || echoue "the window's class is $wm_class, the entry announces '$classe'"
xprop -id "$fenetre" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || echoue "the window shows no 32 x 32 icon"
etape "the window's class is the entry's StartupWMClass ($classe) and it carries its icon"

sleep 0.5 # let the window finish its first paint before it is clicked
xdotool mousemove --window "$fenetre" $QUITTER_X $QUITTER_Y click 1
fini() { ! kill -0 "$pid_programme" 2>/dev/null; }
attend 5 fini || echoue "a click on Quitter did not end the program"
wait "$pid_programme"
statut=$?
[ "$statut" -eq 0 ] || echoue "the program ended with status $statut"
etape "Quitter ended the installed program with status 0"
