#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

# The portability matrix: the engine and translation tests (the exhaustive engine test included) on x86-64 GCC,
# the reference, and on i386, Clang with libc++, the extended type as double and MinGW-w64 under Wine. Each
# configuration also writes the table of every text the engine shows (engine/tests/TableTextes.cpp), which must be
# the reference's byte for byte. Where the target has a Qt (the reference and the double configuration: this
# machine's Qt is built for x86-64 and libstdc++ alone), ohmaton-cli is built too and its tests run it, holding
# its whole output to theirs. One line per configuration; the exit status fails if any one does.
# Usage: scripts/test-portability.sh [REFERENCE-BUILD-DIR [CONFIGURATION...]]
#   REFERENCE-BUILD-DIR: an x86-64 GCC build, configured (default build/default);
#   CONFIGURATION: i386, libcxx, double or mingw (default all four).
#        scripts/test-portability.sh --compare NAME REFERENCE-TABLE TABLE
#   compares one table with the reference's alone and prints its line (the step the matrix's own test feeds).
set -uo pipefail

ligne() { printf '%-42s %s\n' "$1:" "$2"; }

# Holds a configuration's table to the reference's and prints its line, then the first differing texts of both,
# each with its line number; $1 the configuration, $2 and $3 the two tables, $4 what the line says first (its
# tests). Fails when one text differs, or one is missing or added.
compare() {
    local nom=$1 reference=$2 table=$3 avant=${4:-} textes rapport
    textes=$(wc -l <"$reference")
    if cmp -s "$reference" "$table"; then
        ligne "$nom" "${avant:+$avant, }$textes texts identical to the reference"
        return 0
    fi
    # One pass over diff's output, which holds only the differences: how many on each side, then the first three.
    rapport=$(diff --unchanged-line-format= --old-line-format="<%dn%c'\011'%L" --new-line-format=">%dn%c'\011'%L" \
        "$reference" "$table" | awk -F '\t' -v nom="$nom" '
            { n = ++compte[substr($1, 1, 1)] }
            n <= 3 { premieres[++montrees] = sprintf("    line %s, %s: %s", substr($1, 2),
                substr($1, 1, 1) == "<" ? "reference" : nom, substr($0, length($1) + 2)) }
            END {
                print (compte["<"] > compte[">"] ? compte["<"] : compte[">"]) + 0
                for (i = 1; i <= montrees; ++i) print premieres[i]
            }')
    ligne "$nom" "${avant:+$avant; }FAILED: ${rapport%%$'\n'*} of $textes texts differ from the reference"
    [ "$rapport" = "${rapport#*$'\n'}" ] || printf '%s\n' "${rapport#*$'\n'}"
    return 1
}

if [ "${1:-}" = --compare ]; then
    [ $# -eq 4 ] || { echo "usage: $0 --compare NAME REFERENCE-TABLE TABLE" >&2; exit 2; }
    compare "$2" "$3" "$4"
    exit
fi

racine=$(cd "$(dirname "$0")/.." && pwd)
reference=$(cd "${1:-$racine/build/default}" && pwd) || exit 1
shift $(($# > 0 ? 1 : 0))
choisies=("$@")
dossier=$racine/build/portabilite
cibles=(engine_tests i18n_tests ohmaton-table-textes)
testsCli=(TestOhmatonCli TestListesCli TestSortieCli)
mkdir -p "$dossier"

"$racine/scripts/install-deps.sh" --portabilite || exit 1

echec=0

# Runs one configuration's tests and table and prints its line; $1 its label, $2 its build dir, the rest the
# emulator if any. The two test programs run beside the writing of the table, each with its own log: under an
# emulator each takes minutes. The table is compared even when a test failed: the line tells both.
verifie() {
    local nom=$1 build=$2 base statut=0 suffixe= test textes ecrite tests="tests passed" echoues=()
    base=$(basename "$2")
    shift 2
    local lance=("$@") table=$dossier/table-$base.txt journal=$dossier/$base.log
    local -A processus=()
    [ -e "$build/bin/ohmaton-table-textes.exe" ] && suffixe=.exe # a Windows build's programs
    local programmes=(engine_tests i18n_tests) cli="no ohmaton-cli: no Qt for the target"
    for test in engine_tests i18n_tests; do
        (cd "$build" && exec env LOCPATH="$build/locale" "${lance[@]}" "bin/$test$suffixe" --gtest_brief=1) \
            >"$dossier/$base-$test.log" 2>&1 &
        processus[$test]=$!
    done
    # ohmaton-cli's tests run the tool in the locale their ctest entries give them, the build's French one at hand.
    if [ -e "$build/bin/ohmaton-cli$suffixe" ]; then
        cli="ohmaton-cli's too"
        programmes+=("${testsCli[@]}")
        for test in "${testsCli[@]}"; do
            (cd "$build" && exec env LC_ALL=C.UTF-8 LOCPATH="$build/locale" "${lance[@]}" "bin/$test$suffixe") \
                >"$dossier/$base-$test.log" 2>&1 &
            processus[$test]=$!
        done
    fi
    textes=$(cd "$build" && "${lance[@]}" "bin/ohmaton-table-textes$suffixe" "$table" 2>>"$journal" | tr -d '\r')
    ecrite=$?
    for test in "${programmes[@]}"; do
        wait "${processus[$test]}" || echoues+=("$test")
    done
    tests="$tests ($cli)"
    if [ ${#echoues[@]} -gt 0 ]; then
        tests="FAILED: ${echoues[*]} (see $dossier/$base-*.log)"
        statut=1
    fi
    if [ $ecrite -ne 0 ] || [ -z "$textes" ]; then
        ligne "$nom" "$tests; FAILED: the table could not be written (see $journal)"
        return 1
    fi
    if [ "$table" = "$dossier/table-reference.txt" ]; then
        ligne "$nom" "$tests, $textes texts written as the reference"
    else
        compare "$nom" "$dossier/table-reference.txt" "$table" "$tests" || statut=1
    fi
    return $statut
}

# The reference: today's build. Its table is the one every other configuration is held to.
ln -sfn "$reference" "$dossier/reference"
if ! cmake --build "$reference" --target "${cibles[@]}" ohmaton-cli "${testsCli[@]}" >"$dossier/reference.log" 2>&1; then
    ligne "x86-64, GCC (reference)" "FAILED: build (see $dossier/reference.log)"
    exit 1
fi
verifie "x86-64, GCC (reference)" "$dossier/reference" || exit 1

for configuration in i386:"i386, GCC -m32" libcxx:"Clang, libc++" double:"extended type = double" \
    mingw:"MinGW-w64 x86-64, under Wine"; do
    preset=portabilite-${configuration%%:*}
    nom=${configuration#*:}
    if [ ${#choisies[@]} -gt 0 ] && [[ " ${choisies[*]} " != *" ${configuration%%:*} "* ]]; then
        continue
    fi
    build=$dossier/$preset
    : >"$dossier/$preset.log"
    if ! { cmake --preset "$preset" && cmake --build --preset "$preset"; } >>"$dossier/$preset.log" 2>&1; then
        ligne "$nom" "FAILED: build (see $dossier/$preset.log)"
        echec=1
        continue
    fi
    # A Windows build runs under the Wine its toolchain found (cmake/mingw-w64.cmake), in the build's own prefix.
    # A kernel built without 32-bit support (some virtual machines) runs the i386 programs under qemu-i386.
    lance=()
    wine=$(sed -n 's/^OHMATON_WINE64:FILEPATH=//p' "$build/CMakeCache.txt")
    if [ -n "$wine" ]; then
        lance=(env WINEPREFIX="$build/wine" WINEDEBUG=-all "$wine")
        # The prefix made before the three programs start together, which would each begin making it.
        "${lance[@]}" wineboot --init >>"$dossier/$preset.log" 2>&1
    elif [ -e "$build/bin/ohmaton-table-textes" ] && { "$build/bin/ohmaton-table-textes" >/dev/null 2>&1; [ $? -eq 126 ]; }; then
        if [ "$preset" != portabilite-i386 ] || ! "$racine/scripts/install-deps.sh" qemu-user >>"$dossier/$preset.log" 2>&1; then
            ligne "$nom" "FAILED: its programs cannot run here"
            echec=1
            continue
        fi
        lance=(qemu-i386)
        nom="$nom (qemu-i386)"
    fi
    verifie "$nom" "$build" "${lance[@]}" || echec=1
done
exit $echec
