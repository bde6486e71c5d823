#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Builds the .deb as `make package` does, unpacks it into a scratch root as dpkg would install it, and runs
# ohmaton-cli from there with the system's libraries only: its translation follows the user's language, and the
# user's own file and a file beside the program come first. The unpacked root is left in WORK_DIR/racine for the
# window's test.
#     paquet-deb.sh CPACK BUILD_DIR WORK_DIR ID
set -uo pipefail

[ $# -eq 4 ] || {
    echo "usage: $0 CPACK BUILD_DIR WORK_DIR ID" >&2
    exit 2
}
cpack=$1 construction=$2 travail=$3 id=$4

echoue() {
    echo "FAILED: $*"
    exit 1
}
etape() { echo "ok: $*"; }

for outil in dpkg-deb dpkg-shlibdeps readelf; do
    command -v "$outil" >/dev/null || echoue "$outil is not installed (scripts/install-deps.sh installs it)"
done

rm -rf "$travail"
mkdir -p "$travail"
"$cpack" -G DEB --config "$construction/CPackConfig.cmake" -B "$travail/sortie" >"$travail/cpack.log" 2>&1 || {
    cat "$travail/cpack.log"
    echoue "cpack failed"
}
paquets=("$travail"/sortie/*.deb)
if [ ${#paquets[@]} -ne 1 ] || [ ! -f "${paquets[0]}" ]; then echoue "cpack made no .deb, or more than one"; fi
deb=${paquets[0]}
etape "built $(basename "$deb")"

champ() { dpkg-deb --field "$deb" "$1"; }
[ "$(champ Package)" = ohmaton ] || echoue "the package is named '$(champ Package)'"
[ "$(champ Architecture)" = "$(dpkg --print-architecture)" ] || echoue "the package is for '$(champ Architecture)'"
# Depends is a comma-separated list of "name (>= version)" or "a | b" entries.
depend_de() { champ Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$1"; }
for paquet in qt6-qpa-plugins libqt6widgets6 libqt6core6 libstdc++6 libc6; do
    depend_de "$paquet" || echoue "the package does not depend on $paquet: Depends: $(champ Depends)"
done
etape "Depends: $(champ Depends)"

hors_usr=$(dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$hors_usr" ] || echoue "files outside /usr: $hors_usr"
dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -qx "./usr/share/applications/$id.desktop" ||
    echoue "no menu entry $id.desktop in the package"
etape "every file lies under /usr, the menu entry among them"

racine=$travail/racine
dpkg-deb --extract "$deb" "$racine" || echoue "dpkg-deb cannot unpack the package"
for programme in ohmaton ohmaton-cli; do
    chemins=$(readelf --dynamic "$racine/usr/bin/$programme" | grep -E 'R(UN)?PATH' || true)
    [ -z "$chemins" ] || echoue "usr/bin/$programme carries a library search path: $chemins"
done
etape "unpacked into $racine; neither program carries a library search path"

cli=$racine/usr/bin/ohmaton-cli
attendu='{"value": "4.7 K", "tolerance": "5 %", "range": {"min": 4465, "max": 4935}, '
attendu+='"colours": "jaune, violet, rouge, or", '
attendu+='"bands": {"count": 4, "digits": [4, 7, 0], "multiplier": 4, "tolerance": 1}, '
attendu+='"standard": {"E3": "4.7 K", "E6": "4.7 K", "E12": "4.7 K", "E24": "4.7 K", "E48": "4.64 K", '
attendu+='"E96": "4.75 K", "E192": "4.7 K"}, '
attendu+='"deviation": {"E3": 0, "E6": 0, "E12": 0, "E24": 0, "E48": -0.0127659574468085, '
attendu+='"E96": 0.0106382978723404, "E192": 0}, '
attendu+='"series": ["E3", "E6", "E12", "E24", "E192"], "message": null}'
# The system's libraries only: whatever the calling shell points LD_LIBRARY_PATH at is not looked at.
lance() { env -u LD_LIBRARY_PATH LC_ALL=C.UTF-8 "$cli" --json 4K7 2>&1; }
sortie=$(lance) || echoue "ohmaton-cli --json 4K7 failed: $sortie"
[ "$sortie" = "$attendu" ] || echoue "ohmaton-cli --json 4K7 printed
  $sortie
instead of
  $attendu"
etape "the installed ohmaton-cli --json 4K7 prints the expected JSON"

# The system's libraries only, and no locale, configuration or translation from the calling shell: the test
# names each one.
configuration=$travail/configuration
mkdir -p "$configuration"
lance() {
    env -u LD_LIBRARY_PATH -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANGUAGE -u LANG \
        XDG_CONFIG_HOME="$configuration" "$@" "$cli" 4K7 2>&1
}
attend() {
    local sortie
    sortie=$(lance "${@:3}") || echoue "ohmaton-cli 4K7 with ${*:3} failed: $sortie"
    grep -qx -- "$2" <<<"$sortie" || echoue "ohmaton-cli 4K7 with ${*:3}: no '$2' line (the $1) in
$sortie"
}
attend "French" "Valeur (Ohms) : 4,7 K" LANG=fr_FR.UTF-8
attend "French" "jaune, violet, rouge, or" LANG=fr_FR.UTF-8
attend "installed English" "Value (ohms): 4.7 K" LANG=en_US.UTF-8
attend "installed English" "yellow, violet, red, gold" LANG=en_US.UTF-8
attend "installed English" "yellow, violet, red, gold" LANG=fr_FR.UTF-8 LC_MESSAGES=en_GB.UTF-8
attend "French where the language has no translation" "jaune, violet, rouge, or" LANG=de_DE.UTF-8
etape "with LANG=en_US.UTF-8 and nothing else, the English translation the package installs; in French, French"

mkdir -p "$configuration/ohmaton"
printf '[Couleurs]\nC4=gelb\n' >"$configuration/ohmaton/lang.omt"
attend "user's own translation" "gelb, violet, rouge, or" LANG=en_US.UTF-8
printf '[Couleurs]\nC4=amarillo\n' >"$racine/usr/bin/lang.omt"
attend "translation beside the program" "amarillo, violet, rouge, or" LANG=en_US.UTF-8
rm "$racine/usr/bin/lang.omt" "$configuration/ohmaton/lang.omt"
etape "the user's lang.omt comes before the installed one, and a lang.omt beside the program before both"

# The window's program looks in the same places: started with an English locale, it opens the English file.
if command -v strace >/dev/null && strace -f -o /dev/null true 2>/dev/null; then
    journal=$travail/strace.log
    env -u LD_LIBRARY_PATH -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u LANG LANG=en_US.UTF-8 \
        XDG_CONFIG_HOME="$configuration" QT_QPA_PLATFORM=offscreen \
        strace -f -e trace=openat -o "$journal" "$racine/usr/bin/ohmaton" >/dev/null 2>&1 &
    pid_strace=$!
    anglais="usr/share/ohmaton/translations/en/lang.omt\", O_RDONLY"
    for _ in $(seq 300); do
        grep -q "$anglais" "$journal" 2>/dev/null && break
        kill -0 "$pid_strace" 2>/dev/null || break
        sleep 0.1
    done
    # The window runs until it is closed: end it, then strace.
    for pid in $(pgrep -P "$pid_strace") "$pid_strace"; do kill "$pid" 2>/dev/null; done
    wait "$pid_strace" 2>/dev/null
    grep -q "$anglais" "$journal" ||
        echoue "the window started with LANG=en_US.UTF-8 did not open the installed English translation"
    etape "the window started with LANG=en_US.UTF-8 opens usr/share/ohmaton/translations/en/lang.omt"
else
    echo "note: strace cannot run here; which translation the window opens was not watched"
fi
