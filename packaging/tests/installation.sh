#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Installs the build into a staging root, as `cmake --install` does for a user, and checks it as the desktop reads
# it: exactly the expected files, a menu entry and a metainfo file that Debian's validators accept, and icons of
# the size their theme folder promises.
#     installation.sh CMAKE BUILD_DIR STAGING_DIR ID SOURCE_DIR
set -uo pipefail

[ $# -eq 5 ] || {
    echo "usage: $0 CMAKE BUILD_DIR STAGING_DIR ID SOURCE_DIR" >&2
    exit 2
}
cmake=$1 construction=$2 racine=$3 id=$4 sources=$5

echoue() {
    echo "FAILED: $*"
    exit 1
}
etape() { echo "ok: $*"; }

for outil in desktop-file-validate appstreamcli od; do
    command -v "$outil" >/dev/null || echoue "$outil is not installed (scripts/install-deps.sh installs it)"
done

rm -rf "$racine"
"$cmake" --install "$construction" --prefix "$racine/usr" >"$racine.log" 2>&1 || {
    cat "$racine.log"
    echoue "cmake --install failed"
}
etape "installed into $racine/usr"

attendus=$(
    cat <<EOF
usr/bin/ohmaton
usr/bin/ohmaton-cli
usr/share/applications/$id.desktop
usr/share/doc/ohmaton/changelog.Debian.gz
usr/share/doc/ohmaton/changelog.gz
usr/share/doc/ohmaton/copyright
usr/share/icons/hicolor/128x128/apps/$id.png
usr/share/icons/hicolor/16x16/apps/$id.png
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/lintian/overrides/ohmaton
usr/share/man/man1/ohmaton-cli.1.gz
usr/share/man/man1/ohmaton.1.gz
usr/share/metainfo/$id.metainfo.xml
EOF
    # Each translation of the sources, in its language's folder.
    for traduction in "$sources"/translations/*/lang.omt; do
        echo "usr/share/ohmaton/translations/$(basename "$(dirname "$traduction")")/lang.omt"
    done
)
attendus=$(LC_ALL=C sort <<<"$attendus")
installes=$(cd "$racine" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$installes" = "$attendus" ] || {
    diff <(echo "$attendus") <(echo "$installes") | sed 's/^/  /'
    echoue "the installed files differ from the expected ones ('<' missing, '>' unexpected)"
}
etape "the $(echo "$installes" | wc -l) expected files and no others"

entree=$racine/usr/share/applications/$id.desktop
metainfo=$racine/usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$entree" || echoue "desktop-file-validate refuses $entree"
etape "desktop-file-validate accepts the menu entry"
appstreamcli validate --no-net --pedantic "$metainfo" || echoue "appstreamcli refuses $metainfo"
# The tree check also finds the menu entry the metainfo launches and the icon it names.
appstreamcli validate-tree --no-net --pedantic "$racine" || echoue "appstreamcli refuses the installed tree"
etape "appstreamcli accepts the metainfo, alone and with the installed tree"

cle() { sed -n "s/^$1=//p" "$entree"; }
[ "$(cle Icon)" = "$id" ] || echoue "the menu entry's icon is '$(cle Icon)', not the id $id"
[ -x "$racine/usr/bin/$(cle Exec)" ] || echoue "the menu entry starts '$(cle Exec)', which is not installed in bin"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    echoue "the metainfo does not launch $id.desktop"
etape "the menu entry names the icon $id and starts an installed program"

# A PNG's width and height are the two big-endian 32-bit numbers from byte 16.
dimensions() {
    od -A n -t u1 -j 16 -N 8 "$1" |
        awk '{ printf "%dx%d", (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}
for cote in 16 32 48 64 128 256; do
    png=$racine/usr/share/icons/hicolor/${cote}x${cote}/apps/$id.png
    [ "$(dimensions "$png")" = "${cote}x${cote}" ] ||
        echoue "the ${cote}x${cote} icon measures $(dimensions "$png")"
done
etape "each theme icon has its folder's size"
# The window's own renderings are committed; they must still be the drawing's.
for cote in 16 32; do
    cmp -s "$racine/usr/share/icons/hicolor/${cote}x${cote}/apps/$id.png" "$sources/resources/ohmaton-$cote.png" ||
        echoue "resources/ohmaton-$cote.png is no longer the rendering of ohmaton.svg:" \
            "render it again (resources/README.md)"
done
etape "the window's committed 16 and 32 px icons are the drawing's renderings"
