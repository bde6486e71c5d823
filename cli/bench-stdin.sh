#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Throughput of `ohmaton-cli -`, the bill-of-materials mode, which must keep above 20 000 lines per second.
# A benchmark to run by hand, not a test: timings depend on the machine and its load.
# Usage: cli/bench-stdin.sh [path/to/ohmaton-cli] [lines]
set -euo pipefail

cli=${1:-build/default/bin/ohmaton-cli}
lignes=${2:-200000}
entree=$(mktemp)
trap 'rm -f "$entree"' EXIT

# A mix of what a list of parts holds: plain ohms, K and M in both notations, decimals, and a few refused lines.
awk -v n="$lignes" 'BEGIN {
    split("4K7 10K 2M2 470 0,47 12,3K 1K5 100 33 68K 1M 220K 5,6 9K1 150M 1M2K", v, " ");
    for (i = 0; i < n; i++) print v[i % 16 + 1];
}' >"$entree"

TIMEFORMAT='%R %U %S'
for forme in plain json; do
    options=(--sep ,)
    [ "$forme" = json ] && options+=(--json)
    # Wall-clock, user and system seconds; the CPU time is the fairer figure on a busy machine.
    temps=$( { time "$cli" "${options[@]}" - <"$entree" >/dev/null 2>&1 || true; } 2>&1 )
    read -r reel utilisateur systeme <<<"$temps"
    awk -v n="$lignes" -v r="$reel" -v c="$(awk -v u="$utilisateur" -v s="$systeme" 'BEGIN { print u + s }')" \
        -v f="$forme" 'BEGIN { printf "%-5s %d lines: %.2f s wall (%.0f lines/s), %.2f s CPU (%.0f lines/s)\n",
                                      f, n, r, n / r, c, n / c }'
done
