# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

# Sourced by the list benchmarks: `mesure NAME COUNT UNIT INPUT COMMAND...` runs COMMAND on INPUT, output thrown
# away, and prints its wall-clock and CPU throughput and its peak memory. The CPU figure is the fairer one on a busy
# machine. Needs /usr/bin/time (Debian's package "time").
mesure() {
    local nom=$1 nombre=$2 unite=$3 entree=$4
    shift 4
    local chiffres
    # A refused line makes the exit status 1, which is no failure of the measurement.
    chiffres=$( { /usr/bin/time -f '%e %U %S %M' "$@" <"$entree" 2>&1 >/dev/null || true; } | tail -n 1)
    read -r reel utilisateur systeme memoire <<<"$chiffres"
    awk -v f="$nom" -v n="$nombre" -v u="$unite" -v r="$reel" -v c="$(awk -v u="$utilisateur" -v s="$systeme" \
        'BEGIN { print u + s }')" -v m="$memoire" 'BEGIN {
        if (r == 0) r = 0.01; if (c == 0) c = 0.01;
        printf "%-11s %8d %s: %.2f s wall (%.0f %s/s), %.2f s CPU (%.0f %s/s), %d KiB peak\n",
               f, n, u, r, n / r, u, c, n / c, u, m }'
}
