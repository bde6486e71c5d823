#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Renders the pictures that README.md and the metainfo show, with ohmaton-capture on an X server in memory (Xvfb),
# so that the window is drawn by the same X platform a desktop uses.
# Usage: scripts/screenshots.sh CAPTURE_TOOL OUT_DIR        (`make screenshot` runs it)
set -euo pipefail

[ $# -eq 2 ] || {
    echo "usage: $0 CAPTURE_TOOL OUT_DIR" >&2
    exit 2
}
capture=$1 sortie=$2

temp=$(mktemp -d)
pid_xvfb=
nettoie() {
    [ -z "$pid_xvfb" ] || kill "$pid_xvfb" 2>/dev/null || true
    rm -rf "$temp"
}
trap nettoie EXIT

Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$temp/display" 2>"$temp/xvfb.log" &
pid_xvfb=$!
for _ in $(seq 100); do
    [ -s "$temp/display" ] && break
    sleep 0.1
done
[ -s "$temp/display" ] || {
    echo "screenshots: Xvfb did not start: $(tail -n 3 "$temp/xvfb.log")" >&2
    exit 1
}

# 4,7 K with 4 bands: yellow, violet, red (multiplier x 100), gold.
valeur=(ComboBoxChiffre1=4 ComboBoxChiffre2=7 ComboBoxMultipl=4)
prend() {
    local image=$sortie/$1
    shift
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
        DISPLAY=":$(cat "$temp/display")" QT_QPA_PLATFORM=xcb "$capture" "$image" "$@"
    echo "screenshots: $image"
}
prend calculatrice.png "${valeur[@]}"
prend liste-couleurs.png "${valeur[@]}" ComboBoxMultipl
prend aide.png TabSheetAide
# The SMD page: a marking that reads two ways, and the markings of the calculator's 4,7 K.
prend cms.png "${valeur[@]}" TabSheetCms EditMarquage=10R BoutonLireMarquage
# The combinations page: 4,321 K from one to four E24 parts.
prend associations.png TabSheetAssociations EditCibleAssociations=4,321K ComboBoxPartiesAssociations=3
# The divider page: 3,3 V from 12 V, two E24 parts a leg.
prend diviseur.png TabSheetDiviseur ComboBoxBrancheDiviseur=1 EditVeDiviseur=12 EditVsDiviseur=3,3
