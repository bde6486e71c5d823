#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Starts the window's program from the unpacked package, with no lang.omt anywhere but the package's, and reads
# its captions as a screen reader does (AT-SPI, on a session bus of our own): each installed language with its
# locale (English with LANG=en_US.UTF-8, German with de_DE.UTF-8...), French with LANG=fr_FR.UTF-8, LANGUAGE's list
# before the locale, and a lang.omt beside the program before the installed one.
#     langue-fenetre.sh ROOT        ROOT: the unpacked package (paquet-deb.sh leaves it)
# Exit status: 0 passed, 1 failed, 77 skipped (Xvfb, dbus-daemon, at-spi2-core or python3-dbus is not installed).
set -uo pipefail

[ $# -eq 1 ] || {
    echo "usage: $0 ROOT" >&2
    exit 2
}
racine=$1
lecteur=$(dirname "$0")/legendes-fenetre.py

source "$(dirname "$0")/../../tests/x11/commun.sh"

lanceur=/usr/libexec/at-spi-bus-launcher
exige Xvfb dbus-daemon
[ -x "$lanceur" ] || saute "$lanceur is missing (at-spi2-core; scripts/install-deps.sh installs it)"
/usr/bin/python3 -c 'import dbus' 2>/dev/null || saute "Python's dbus module is missing (python3-dbus)"
[ -x "$racine/usr/bin/ohmaton" ] || echoue "no program at $racine/usr/bin/ohmaton"

demarre_xvfb
demarre_bus_session
export XDG_RUNTIME_DIR=$temp/execution
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$lanceur" --launch-immediately >"$temp/accessibilite.log" 2>&1 &
pids+=($!)
etape "Xvfb on $DISPLAY, a session bus and its accessibility bus"

# An empty configuration folder, and no locale but the one each case names.
configuration=$temp/configuration
mkdir -p "$configuration"
# legendes LANG: the captions of the window started with that LANG (and LANGUAGE=$language when it is set), one a
# line.
language=
legendes() {
    env -u LD_LIBRARY_PATH -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u LANG -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME \
        ${language:+LANGUAGE="$language"} \
        LANG="$1" XDG_CONFIG_HOME="$configuration" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$racine/usr/bin/ohmaton" >"$temp/programme.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    /usr/bin/python3 "$lecteur" "$pid" 20 2>&1
    local statut=$?
    arrete "$pid"
    return $statut
}
# attend_legende DESCRIPTION LANG CAPTION [ABSENT]: CAPTION is read, ABSENT is not.
attend_legende() {
    local lues
    local comment="LANG=$2${language:+ LANGUAGE=$language}"
    lues=$(legendes "$2") || echoue "the window started with $comment could not be read: $lues"
    grep -qxF -- "$3" <<<"$lues" || echoue "the window started with $comment shows no '$3' ($1); it reads:
$lues"
    if [ $# -gt 3 ] && grep -qxF -- "$4" <<<"$lues"; then echoue "the window started with $comment shows '$4'"; fi
}
# cle FILE SECTION KEY: the key's text in a lang.omt.
cle() {
    sed -n "/^\[$2\]/,/^\[/ s/^$3=//p" "$1" | head -n 1
}
traductions=$racine/usr/share/ohmaton/translations

attend_legende "English, installed" en_US.UTF-8 "Value wanted" "Valeur recherchée"
attend_legende "English, installed" en_US.UTF-8 "Significant digits" "Chiffres significatifs"
etape "with LANG=en_US.UTF-8, the window reads 'Value wanted': the English translation the package installs"
# The locale a user of each shipped language has: a language installed without one here fails the test.
declare -A locales=([cs]=cs_CZ [de]=de_DE [en]=en_US [es]=es_ES [it]=it_IT [nl]=nl_NL [pl]=pl_PL [pt]=pt_PT
    [pt_BR]=pt_BR)
for fichier in "$traductions"/*/lang.omt; do
    langue=$(basename "$(dirname "$fichier")")
    locale=${locales[$langue]:-}
    [ -n "$locale" ] || echoue "the package installs a translation for '$langue', which this test has no locale for"
    [ "$langue" = en ] && continue # above
    # The standard values' title: Brazilian and European Portuguese name them differently.
    titre=$(cle "$fichier" Sheet1 Normalisees)
    attend_legende "$langue, installed" "$locale.UTF-8" "$titre" "Valeurs normalisées"
    etape "with LANG=$locale.UTF-8, the window reads '$titre'"
done

# gettext's LANGUAGE: its list before the locale, each entry down to its language; ignored in the C locale.
language=pt_BR:pt:en
attend_legende "Brazilian first" de_DE.UTF-8 "$(cle "$traductions/pt_BR/lang.omt" Sheet1 Normalisees)" \
    "$(cle "$traductions/de/lang.omt" Sheet1 Normalisees)"
language=eo:pt:en
attend_legende "no Esperanto, then Portuguese" de_DE.UTF-8 "$(cle "$traductions/pt/lang.omt" Sheet1 Normalisees)" \
    "$(cle "$traductions/pt_BR/lang.omt" Sheet1 Normalisees)"
language=de
attend_legende "the C locale" C.UTF-8 "Valeur recherchée" "$(cle "$traductions/de/lang.omt" Sheet1 Val)"
language=
etape "LANGUAGE's list comes before the locale, an entry without a translation passes to the next, and the C locale is French"

attend_legende "French, built in" fr_FR.UTF-8 "Valeur recherchée" "Value wanted"
etape "with LANG=fr_FR.UTF-8, the window reads 'Valeur recherchée'"

# The unpacked root is shared with the other package tests: the file goes on exit, even when a check fails.
a_retirer+=("$racine/usr/bin/lang.omt")
printf '[Sheet1]\nVal=Gesuchter Wert\n' >"$racine/usr/bin/lang.omt"
attend_legende "the lang.omt beside the program" en_US.UTF-8 "Gesuchter Wert" "Value wanted"
rm "$racine/usr/bin/lang.omt"
etape "a lang.omt beside the program comes before the installed translation"
