#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Builds the .deb as `make package` does (scripts/paquet.sh), twice, and checks it as a Debian sponsor would:
# the same bytes both times, lintian without a tag left unexplained, every hardening protection in both programs,
# manual pages that render, a machine-readable copyright file and a changelog naming the version. Then unpacks it
# into a scratch root as dpkg would install it, and runs ohmaton-cli from there with the system's libraries only:
# the translation follows the user's language, the user's own file and a file beside the program come first.
# The unpacked root is left in WORK_DIR/racine for the window's tests (fenetre-installee.sh, langue-fenetre.sh).
#     paquet-deb.sh SOURCE_DIR WORK_DIR ID
set -uo pipefail

[ $# -eq 3 ] || {
    echo "usage: $0 SOURCE_DIR WORK_DIR ID" >&2
    exit 2
}
sources=$1 travail=$2 id=$3

echoue() {
    echo "FAILED: $*"
    exit 1
}
etape() { echo "ok: $*"; }

for outil in dpkg-deb dpkg-shlibdeps dpkg-parsechangelog readelf lintian hardening-check man; do
    command -v "$outil" >/dev/null || echoue "$outil is not installed (scripts/install-deps.sh installs it)"
done

rm -rf "$travail"
mkdir -p "$travail"
# Each build starts from nothing, in a folder of its own; the second one really compiles again where ccache is at
# work (CCACHE_RECACHE), so that the comparison also covers the compiler's output.
construit() {
    local nom=$1
    shift
    env "$@" "$sources/scripts/paquet.sh" "$travail/construction-$nom" 2>"$travail/paquet-$nom.log" \
        >"$travail/deb-$nom" || {
        cat "$travail/paquet-$nom.log"
        echoue "scripts/paquet.sh failed"
    }
    [ "$(wc -l <"$travail/deb-$nom")" -eq 1 ] || echoue "scripts/paquet.sh made no .deb, or more than one"
    cp "$(cat "$travail/deb-$nom")" "$travail/$nom.deb"
}
construit premier
construit second CCACHE_RECACHE=1
deb=$travail/premier.deb
etape "built $(basename "$(cat "$travail/deb-premier")")"
cmp "$travail/premier.deb" "$travail/second.deb" || {
    command -v diffoscope >/dev/null && diffoscope "$travail/premier.deb" "$travail/second.deb" | head -n 60
    echoue "two builds of the package differ"
}
etape "a second build, in another folder, gives the same bytes"
# The build keeps the example.org defaults, so it must say so, in one line.
avertissements=$(grep -c 'example\.org' "$travail/paquet-premier.log")
[ "$avertissements" -eq 1 ] || echoue "the build warned $avertissements times about the example.org addresses"
etape "the build warns in one line: $(grep 'example\.org' "$travail/paquet-premier.log")"

champ() { dpkg-deb --field "$deb" "$1"; }
version=$(champ Version)
[ "$(champ Package)" = ohmaton ] || echoue "the package is named '$(champ Package)'"
[ "$(champ Architecture)" = "$(dpkg --print-architecture)" ] || echoue "the package is for '$(champ Architecture)'"
# Depends is a comma-separated list of "name (>= version)" or "a | b" entries.
depend_de() { champ Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$1"; }
for paquet in qt6-qpa-plugins libqt6widgets6 libqt6core6 libstdc++6 libc6; do
    depend_de "$paquet" || echoue "the package does not depend on $paquet: Depends: $(champ Depends)"
done
etape "Depends: $(champ Depends)"
ar t "$deb" | grep -qx 'data.tar.xz' || echoue "the package's data is not compressed with xz: $(ar t "$deb" | xargs)"
etape "compressed with xz"

# Every tag lintian can give, down to the pedantic ones, either absent or overridden in the package with a reason.
# Its --fail-on would count the overridden tags too once they are shown: the lines are read instead.
lintian --pedantic -I --show-overrides --fail-on none "$deb" >"$travail/lintian.log" 2>"$travail/lintian-erreurs.log" ||
    echoue "lintian failed: $(cat "$travail/lintian-erreurs.log")"
sed 's/^/  /' "$travail/lintian.log"
! grep -q '^[EWIPX]: ' "$travail/lintian.log" || echoue "lintian reports the tags above (E, W, I, P) without an override"
etape "lintian --pedantic -I: no tag but the overridden ones (O:)"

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

# Control-flow protection (IBT and SHSTK) is marked in a program only when every object linked into it carries
# it; Debian 12's C library start files (crti.o) do not, so there the mark cannot be had, whatever the flags.
sans_cf=()
if ! readelf --notes "$(g++ -print-file-name=crti.o)" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
    sans_cf=(--nocfprotection)
    echo "note: this system's crti.o has no control-flow protection mark: no program linked here can have it"
fi
hardening-check "$racine"/usr/bin/* | sed 's/^/  /'
hardening-check --quiet "${sans_cf[@]}" "$racine"/usr/bin/* >/dev/null ||
    echoue "hardening-check finds a protection missing"
etape "hardening-check finds no protection missing in either program${sans_cf:+ (control-flow integrity aside)}"

doc=$racine/usr/share/doc/ohmaton
for page in ohmaton ohmaton-cli; do
    fichier=$racine/usr/share/man/man1/$page.1.gz
    [ -f "$fichier" ] || echoue "no manual page $page.1.gz"
    rendu=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$fichier" 2>"$travail/man.log") ||
        echoue "man cannot render $page.1.gz"
    [ ! -s "$travail/man.log" ] || echoue "man warns on $page.1.gz: $(cat "$travail/man.log")"
    for section in NAME SYNOPSIS TRANSLATIONS lang.omt LC_MESSAGES "SEE ALSO"; do
        grep -q "$section" <<<"$rendu" || echoue "$page.1.gz has no '$section': $rendu"
    done
done
grep -q -- '--tolerance' <<<"$rendu" || echoue "ohmaton-cli.1.gz does not describe its options"
etape "both manual pages render without a warning"

grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
    echoue "the copyright file is not machine-readable (DEP-5)"
grep -qx 'License: GPL-3.0-or-later' "$doc/copyright" || echoue "the copyright file grants no GPL-3.0-or-later"
grep -q 'Files: \*' "$doc/copyright" || echoue "the copyright file does not cover every file"
etape "the copyright file is DEP-5 and grants GPL-3.0-or-later"

entree=$(zcat "$doc/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version) ||
    echoue "dpkg-parsechangelog cannot read changelog.Debian.gz"
[ "$entree" = "$version" ] || echoue "changelog.Debian.gz's latest entry is $entree, the package $version"
zcat "$doc/changelog.gz" | grep -q "^${version%-*} " || echoue "the upstream changelog has no entry for ${version%-*}"
etape "changelog.Debian.gz's latest entry is $version; the upstream changelog has ${version%-*}"

# The system's libraries only, and no locale, configuration or translation from the calling shell: the test
# names each one.
cli=$racine/usr/bin/ohmaton-cli
configuration=$travail/configuration
mkdir -p "$configuration"
# lance VARIABLE=VALUE... PROGRAM ARGUMENT...
lance() {
    env -u LD_LIBRARY_PATH -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANGUAGE -u LANG \
        XDG_CONFIG_HOME="$configuration" "$@" 2>&1
}

attendu='{"ohms": 4700, "value": "4.7 K", "tolerance": "5 %", "range": {"min": 4465, "max": 4935}, '
attendu+='"colours": "jaune, violet, rouge, or", '
attendu+='"bands": {"count": 4, "digits": [4, 7, 0], "multiplier": 4, "tolerance": 1}, '
attendu+='"standard": {"E3": "4.7 K", "E6": "4.7 K", "E12": "4.7 K", "E24": "4.7 K", "E48": "4.64 K", '
attendu+='"E96": "4.75 K", "E192": "4.7 K"}, '
attendu+='"deviation": {"E3": 0, "E6": 0, "E12": 0, "E24": 0, "E48": -0.0127659574468085, '
attendu+='"E96": 0.0106382978723404, "E192": 0}, '
attendu+='"neighbours": {"E3": {"below": "2.2 K", "above": "10 K"}, "E6": {"below": "3.3 K", "above": "6.8 K"}, '
attendu+='"E12": {"below": "3.9 K", "above": "5.6 K"}, "E24": {"below": "4.3 K", "above": "5.1 K"}, '
attendu+='"E48": {"below": "4.64 K", "above": "4.87 K"}, "E96": {"below": "4.64 K", "above": "4.75 K"}, '
attendu+='"E192": {"below": "4.64 K", "above": "4.75 K"}}, '
attendu+='"smd": {"3": "472", "4": "4701", "EIA-96": null}, "series": ["E3", "E6", "E12", "E24", "E192"], "message": null}'
sortie=$(lance LC_ALL=C.UTF-8 "$cli" --json 4K7) || echoue "ohmaton-cli --json 4K7 failed: $sortie"
[ "$sortie" = "$attendu" ] || echoue "ohmaton-cli --json 4K7 printed
  $sortie
instead of
  $attendu"
etape "the installed ohmaton-cli --json 4K7 prints the expected JSON"

attend() {
    local sortie
    sortie=$(lance "${@:3}" "$cli" 4K7) || echoue "ohmaton-cli 4K7 with ${*:3} failed: $sortie"
    grep -qx -- "$2" <<<"$sortie" || echoue "ohmaton-cli 4K7 with ${*:3}: no '$2' line (the $1) in
$sortie"
}
attend "French" "Valeur (Ohms) : 4,7 K" LANG=fr_FR.UTF-8
attend "French" "jaune, violet, rouge, or" LANG=fr_FR.UTF-8
attend "installed English" "Value (ohms): 4.7 K" LANG=en_US.UTF-8
attend "installed English" "yellow, violet, red, gold" LANG=en_US.UTF-8
attend "installed English" "yellow, violet, red, gold" LANG=fr_FR.UTF-8 LC_MESSAGES=en_GB.UTF-8
attend "installed German" "gelb, violett, rot, gold" LANG=de_DE.UTF-8
attend "French where the language has no translation" "jaune, violet, rouge, or" LANG=fi_FI.UTF-8
etape "with LANG=en_US.UTF-8 and nothing else, the English translation the package installs (German with de_DE); in French, French"

mkdir -p "$configuration/ohmaton"
# The unpacked root stays for the window's tests: a lang.omt left beside the program by a failed check would change
# what they read.
trap 'rm -f "$racine/usr/bin/lang.omt"' EXIT
printf '[Couleurs]\nC4=gelb\n' >"$configuration/ohmaton/lang.omt"
attend "user's own translation" "gelb, violet, rouge, or" LANG=en_US.UTF-8
printf '[Couleurs]\nC4=amarillo\n' >"$racine/usr/bin/lang.omt"
attend "translation beside the program" "amarillo, violet, rouge, or" LANG=en_US.UTF-8
rm "$racine/usr/bin/lang.omt" "$configuration/ohmaton/lang.omt"
etape "the user's lang.omt comes before the installed one, and a lang.omt beside the program before both"
