#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Builds the .deb as `make package` does, unpacks it into a scratch root as dpkg would install it, and runs
# ohmaton-cli from there: with the system's libraries only, in French, then with the English example translation
# copied beside it. The unpacked root is left in WORK_DIR/racine for the window's test.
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
attendu+='"smd": {"3": "472", "4": "4701", "EIA-96": null}, "series": ["E3", "E6", "E12", "E24", "E192"], "message": null}'
# The system's libraries only: whatever the calling shell points LD_LIBRARY_PATH at is not looked at.
lance() { env -u LD_LIBRARY_PATH LC_ALL=C.UTF-8 "$cli" --json 4K7 2>&1; }
sortie=$(lance) || echoue "ohmaton-cli --json 4K7 failed: $sortie"
[ "$sortie" = "$attendu" ] || echoue "ohmaton-cli --json 4K7 printed
  $sortie
instead of
  $attendu"
etape "the installed ohmaton-cli --json 4K7 prints the expected JSON"

# The example translation, copied from where the package puts it to where the program reads it.
cp "$racine/usr/share/doc/ohmaton/examples/en/lang.omt" "$racine/usr/bin/lang.omt" || echoue "no example translation"
sortie=$(lance) || echoue "ohmaton-cli in English failed: $sortie"
[ "$sortie" = "${attendu/jaune, violet, rouge, or/yellow, violet, red, gold}" ] ||
    echoue "with the English example beside it, ohmaton-cli --json 4K7 printed
  $sortie"
rm "$racine/usr/bin/lang.omt"
etape "with the packaged English example beside it, ohmaton-cli names the colours in English"
