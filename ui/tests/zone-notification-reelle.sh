#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# The program against a real notification area, on an X server in memory (Xvfb), with one of the two kinds of
# area Linux desktops have:
#   embarquee PROGRAM       trayer, an X tray that embeds the icon's window. "&Réduire" must hide the window
#                           behind an icon embedded in the tray, a double-click on the icon must bring the window
#                           back where it was, and "Quitter" in the icon's menu must end the program.
#   statusnotifier PROGRAM HOST
#                           a private session bus where HOST (FauxHoteStatusNotifier) stands as the host of
#                           StatusNotifierItems, and this script calls the item's methods as a panel would: the
#                           primary activation, which is a single click, must bring the window back, and the
#                           menu asked for by the panel must quit the program.
# Exit status: 0 passed, 1 failed (a tool that is installed but does not start fails too), 77 skipped (a tool is
# missing).
set -uo pipefail

genre=${1:-}
programme=${2:-}
hote=${3:-}
case "$genre" in
embarquee) [ -n "$programme" ] ;;
statusnotifier) [ -n "$programme" ] && [ -n "$hote" ] ;;
*) false ;;
esac || {
    echo "usage: $0 embarquee PROGRAM | statusnotifier PROGRAM HOST" >&2
    exit 2
}

source "$(dirname "$0")/../../tests/x11/commun.sh"

# "&Réduire" sits at 176, 340 in the window (304 above the drawing of the resistor) and measures 105 x 25.
readonly REDUIRE_X=$((176 + 52)) REDUIRE_Y=$((340 + 12))

fenetre_cachee() { ! xdotool search --onlyvisible --name "$TITRE" >/dev/null 2>&1; }
# The program's windows that are shown: the main window, the tray icon's and the menu's share the class name.
fenetres_du_programme() { xdotool search --onlyvisible --classname '^ohmaton$' 2>/dev/null; }
menu_ouvert() { [ "$(fenetres_du_programme | wc -l)" -ge "$1" ]; }
position() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }
programme_fini() { ! kill -0 "$pid_programme" 2>/dev/null; }
reduit() { xdotool mousemove --window "$fenetre" $REDUIRE_X $REDUIRE_Y click 1; }

# Chooses "Quitter" in the open menu (Up from no selection goes to the last item) and checks the program ended.
quitte_par_le_menu() {
    xdotool key Up Return
    attend 5 programme_fini || echoue "Quitter in the icon's menu did not end the program"
    wait "$pid_programme"
    local statut=$?
    [ "$statut" -eq 0 ] || echoue "the program ended with status $statut"
}

outils=(Xvfb xdotool)
case "$genre" in
embarquee) outils+=(trayer xwininfo) ;;
statusnotifier) outils+=(dbus-daemon dbus-send) ;;
esac
exige "${outils[@]}"
[ -x "$programme" ] || echoue "no program at $programme"

demarre_xvfb
etape "Xvfb on $DISPLAY"

# Without a session bus Qt embeds its icon in the X tray, even where the developer's desktop would offer a
# StatusNotifierItem host; with our private bus it registers an item with our host.
bus="unix:path=$temp/aucun-bus"
if [ "$genre" = embarquee ]; then
    trayer --edge top --align right --widthtype request --height 24 --expand false --SetDockType true \
        >"$temp/trayer.log" 2>&1 &
    pid_trayer=$!
    pids+=($pid_trayer)
    trouve_panneau() {
        vivant "$pid_trayer" && panneau=$(xdotool search --classname '^panel$' 2>/dev/null | head -n 1) &&
            [ -n "$panneau" ]
    }
    attend 10 trouve_panneau || echoue "trayer did not start: $(tail -n 3 "$temp/trayer.log")"
    etape "trayer's panel is window $panneau"
else
    demarre_bus_session
    bus=$DBUS_SESSION_BUS_ADDRESS
    QT_QPA_PLATFORM=offscreen "$hote" >"$temp/items" 2>"$temp/hote.log" &
    pid_hote=$!
    pids+=($pid_hote)
    hote_pret() {
        vivant "$pid_hote" && dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher 2>/dev/null | grep -q 'boolean true'
    }
    attend 10 hote_pret || echoue "the StatusNotifierItem host did not start: $(tail -n 3 "$temp/hote.log")"
    etape "StatusNotifierItem host on a private session bus"
fi

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME -u XDG_CURRENT_DESKTOP QT_QPA_PLATFORM=xcb \
    DBUS_SESSION_BUS_ADDRESS="$bus" "$programme" >"$temp/programme.log" 2>&1 &
pid_programme=$!
pids+=($pid_programme)
attend 15 fenetre_visible || echoue "the window did not appear"
sleep 0.5 # let the window finish its first paint before it is clicked
avant=$(position "$fenetre")
etape "window $fenetre shown at $avant"

if [ "$genre" = embarquee ]; then
    dans_le_panneau() { xwininfo -id "$panneau" -tree | grep -qi "$(printf '0x%x' "$1") "; }
    icone_embarquee() { icone=$(fenetres_du_programme | head -n 1) && [ -n "$icone" ] && dans_le_panneau "$icone"; }
    panneau_vide() { ! xwininfo -id "$panneau" -tree | grep -q '"ohmaton"'; }

    reduit
    attend 5 fenetre_cachee || echoue "the window is still shown after a click on Réduire"
    attend 5 icone_embarquee || echoue "no icon of the program embedded in the tray"
    etape "Réduire hid the window; icon $icone is embedded in the tray"

    # A single click does nothing here: it may be the start of a double-click.
    xdotool mousemove --window "$icone" 11 11 click 1
    sleep 0.6
    fenetre_cachee || echoue "a single click on the embedded icon brought the window back"
    # Two clicks 100 ms apart: well within the 400 ms double-click interval.
    xdotool mousemove --window "$icone" 11 11 click --repeat 2 --delay 100 1
    attend 5 fenetre_visible || echoue "a double-click on the icon did not bring the window back"
    apres=$(position "$fenetre")
    [ "$apres" = "$avant" ] || echoue "the window came back at $apres instead of $avant"
    attend 5 panneau_vide || echoue "the icon stayed in the tray after the window came back"
    a_le_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$fenetre" ]; }
    attend 5 a_le_focus || echoue "the window came back without the keyboard focus"
    etape "a single click did nothing; a double-click brought the window back at $apres, with the focus, and took the icon away"

    reduit
    attend 5 icone_embarquee || echoue "no icon after the second click on Réduire"
    xdotool mousemove --window "$icone" 11 11 click 3
    attend 5 menu_ouvert 2 || echoue "the right button did not open the icon's menu"
    quitte_par_le_menu
    panneau_vide || echoue "the icon stayed in the tray after the program ended"
    etape "Quitter in the icon's menu ended the program and left no icon"
else
    # The host's side: the item the program registered, and its methods.
    item() { [ "$(wc -l <"$temp/items")" -ge "$1" ] && service=$(sed -n "${1}p" "$temp/items"); }
    appelle() {
        dbus-send --session --print-reply --dest="$service" /StatusNotifierItem "org.kde.StatusNotifierItem.$1" \
            int32:0 int32:0 >/dev/null 2>&1
    }
    item_publie() {
        dbus-send --session --print-reply --dest="$service" /StatusNotifierItem \
            org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:ToolTip 2>/dev/null |
            grep -q '"Ohmaton"'
    }
    item_retire() { ! item_publie; }

    reduit
    attend 5 fenetre_cachee || echoue "the window is still shown after a click on Réduire"
    attend 5 item 1 || echoue "the program registered no item with the host"
    attend 5 item_publie || echoue "the item $service does not show the tip Ohmaton"
    etape "Réduire hid the window; item $service registered with the tip Ohmaton"

    # A panel's primary activation of the item, a single click: no double-click ever comes from such a host.
    appelle Activate || echoue "the item did not answer Activate"
    attend 5 fenetre_visible || echoue "the host's activation did not bring the window back"
    apres=$(position "$fenetre")
    [ "$apres" = "$avant" ] || echoue "the window came back at $apres instead of $avant"
    attend 5 item_retire || echoue "the item stayed published after the window came back"
    etape "the host's activation brought the window back at $apres and withdrew the item"

    reduit
    attend 5 item 2 || echoue "no item after the second click on Réduire"
    attend 5 item_publie || echoue "the item $service is not published after the second click on Réduire"
    xdotool mousemove 500 400
    appelle ContextMenu || echoue "the item did not answer ContextMenu"
    attend 5 menu_ouvert 1 || echoue "the host's ContextMenu did not open the icon's menu"
    quitte_par_le_menu
    etape "the menu asked for by the host quit the program"
fi
echo "PASSED"
