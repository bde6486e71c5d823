#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Builds the .deb as a distribution builds a package (`make package`): in a build of its own, so that the
# development build keeps its flags, with the distribution's compiler and linker flags and every hardening option
# (dpkg-buildflags), and with the last commit's time as the date of everything in it, so that building it again
# gives the same bytes. Prints the path of the .deb.
#     scripts/paquet.sh [BUILD_DIR]        (default: build/paquet)
set -euo pipefail

sources=$(cd "$(dirname "$0")/.." && pwd)
construction=$(realpath -m "${1:-$sources/build/paquet}")

# The date every file of the package carries: the last commit's, or for a tree without its history, the
# Debian changelog's, as dpkg-buildpackage takes it.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$sources" log -1 --format=%ct 2>/dev/null ||
        dpkg-parsechangelog -l "$sources/packaging/debian/changelog.in" -S Timestamp)
fi
export SOURCE_DATE_EPOCH

# dpkg-buildflags maps the current folder to "." in the debug information: the sources are that folder.
cd "$sources"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads no CPPFLAGS: the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's.
drapeaux_cxx="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
# hardening=+all also means stack clash protection and control-flow protection since dpkg 1.22 (Debian 13); the
# dpkg-buildflags of Debian 12 does not know them yet, so they are asked of the compiler directly.
fonctions=$(dpkg-buildflags --query-features hardening | sed -n 's/^Feature: //p')
case $(dpkg-architecture -qDEB_HOST_ARCH 2>/dev/null) in
amd64) protections=(-fstack-clash-protection -fcf-protection) ;;
arm64) protections=(-fstack-clash-protection -mbranch-protection=standard) ;;
*) protections=() ;;
esac
if ! grep -qx stackclash <<<"$fonctions" && [ ${#protections[@]} -gt 0 ]; then
    drapeaux_cxx+=" ${protections[*]}"
fi
# The build folder's name must not reach the programs either (through the debug information, before it is
# stripped, into the build id).
drapeaux_cxx+=" -ffile-prefix-map=$construction=build"
drapeaux_ld=$(dpkg-buildflags --get LDFLAGS)

cmake --preset paquet -B "$construction" -DCMAKE_CXX_FLAGS="$drapeaux_cxx" \
    -DCMAKE_EXE_LINKER_FLAGS="$drapeaux_ld" -DCMAKE_SHARED_LINKER_FLAGS="$drapeaux_ld" \
    -DCMAKE_STRIP="$sources/packaging/debian/strip" >/dev/null
rm -f "$construction"/*.deb
cmake --build "$construction" --target package >&2
ls "$construction"/*.deb
