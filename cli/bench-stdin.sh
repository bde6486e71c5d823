#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Throughput of `ohmaton-cli -`, one value per line, which must keep above 200 000 values per second, and its peak
# memory, which must not grow with the input (run it with two line counts to compare).
# A benchmark to run by hand, not a test: timings depend on the machine and its load.
# Usage: cli/bench-stdin.sh [path/to/ohmaton-cli] [lines]
set -euo pipefail

cli=${1:-build/default/bin/ohmaton-cli}
lignes=${2:-200000}
entree=$(mktemp)
trap 'rm -f "$entree"' EXIT
source "$(dirname "$0")/bench-mesure.sh"

# A mix of what a list of parts holds: plain ohms, K and M in both notations, decimals, 0 ohm, and a few refused
# lines, whose messages go to standard error.
awk -v n="$lignes" 'BEGIN {
    split("4K7 10K 2M2 470 0,47 12,3K 1K5 100 33 68K 1M 220K 5,6 9K1 150M 1M2K 0", v, " ");
    for (i = 0; i < n; i++) print v[i % 17 + 1];
}' >"$entree"

mesure "- plain" "$lignes" values "$entree" "$cli" --sep , -
mesure "- json" "$lignes" values "$entree" "$cli" --sep , --json -
mesure "- require" "$lignes" values "$entree" "$cli" --sep , --require E24 -
