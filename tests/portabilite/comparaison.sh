#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# The portability matrix's comparison catches a change: fed a few lines of the table of texts, it passes an identical
# copy, and fails a copy with one digit changed or one text missing, naming the configuration and the text.
# Usage: comparaison.sh TEST-PORTABILITY-SCRIPT
set -uo pipefail
script=$1
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
nom="Clang, libc++"
echec=0

printf '%s\n' $'saisie 5 0,1005\t0 5 1 0 1 -1 1\t0,101\t0,1\t0,1\t0,1\t0,1\t0,102' \
    $'saisie 5 4K7\t0 5 4 7 0 3 1\t4,7 K\t4,7 K\t4,7 K\t4,7 K\t4,64 K\t4,75 K' \
    $'saisie 5 1K005\t0 5 1 0 0 3 1\t1 K\t1 K\t1 K\t1 K\t1 K\t1 K' >"$temp/reference.txt"
cp "$temp/reference.txt" "$temp/identique.txt"
sed '2s/4,7 K/4,8 K/' "$temp/reference.txt" >"$temp/chiffre.txt"
sed '3d' "$temp/reference.txt" >"$temp/manque.txt"

# Each case: its table, the exit status expected, and the lines the output must hold (blanks counted as one, so
# that the column the lines are aligned on does not matter).
verifie() {
    local table=$1 statut=$2 sortie recu
    shift 2
    sortie=$("$script" --compare "$nom" "$temp/reference.txt" "$temp/$table.txt")
    recu=$?
    sortie=$(sed 's/  */ /g' <<<"$sortie")
    if [ $recu -ne "$statut" ]; then
        echo "FAIL $table: exit status $recu, expected $statut; printed:"$'\n'"$sortie"
        echec=1
    fi
    for attendue in "$@"; do
        if ! grep -qxF -- "$attendue" <<<"$sortie"; then
            echo "FAIL $table: no line \"$attendue\" in:"$'\n'"$sortie"
            echec=1
        fi
    done
}

verifie identique 0 "$nom: 3 texts identical to the reference"
verifie chiffre 1 "$nom: FAILED: 1 of 3 texts differ from the reference" \
    $' line 2, reference: saisie 5 4K7\t0 5 4 7 0 3 1\t4,7 K\t4,7 K\t4,7 K\t4,7 K\t4,64 K\t4,75 K' \
    $' line 2, Clang, libc++: saisie 5 4K7\t0 5 4 7 0 3 1\t4,8 K\t4,7 K\t4,7 K\t4,7 K\t4,64 K\t4,75 K'
verifie manque 1 "$nom: FAILED: 1 of 3 texts differ from the reference" \
    $' line 3, reference: saisie 5 1K005\t0 5 1 0 0 3 1\t1 K\t1 K\t1 K\t1 K\t1 K\t1 K'
exit $echec
