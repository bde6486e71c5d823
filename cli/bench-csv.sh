#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

# Throughput of `ohmaton-cli --csv`, a bill of materials as KiCad exports it, which must keep above 100 000 rows per
# second, and its peak memory, which must not grow with the file (run it with two row counts to compare).
# A benchmark to run by hand, not a test: timings depend on the machine and its load.
# Usage: cli/bench-csv.sh [path/to/ohmaton-cli] [rows]
set -euo pipefail

cli=${1:-build/default/bin/ohmaton-cli}
lignes=${2:-200000}
entree=$(mktemp)
trap 'rm -f "$entree"' EXIT
source "$(dirname "$0")/bench-mesure.sh"

# KiCad's columns, every field quoted; mostly resistors, single and grouped, with capacitors and ICs between them,
# which are read and passed over.
awk -v n="$lignes" 'BEGIN {
    print "\"Reference\",\"Value\",\"Datasheet\",\"Footprint\",\"Qty\",\"DNP\"";
    split("4K7 10K 2M2 470 0.47 12.3k 1K5 100 33 68K 1M 220K", v, " ");
    for (i = 0; i < n; i++) {
        if (i % 10 == 9)
            printf "\"C%d\",\"100n\",\"~\",\"Capacitor_SMD:C_0603_1608Metric\",\"1\",\"\"\n", i;
        else if (i % 5 == 4)
            printf "\"R%d,R%d,R%d\",\"%s\",\"~\",\"Resistor_SMD:R_0603_1608Metric\",\"3\",\"\"\n", i, i + n, i + 2 * n, v[i % 12 + 1];
        else
            printf "\"R%d\",\"%s\",\"~\",\"Resistor_SMD:R_0603_1608Metric\",\"1\",\"\"\n", i, v[i % 12 + 1];
    }
}' >"$entree"

mesure "csv plain" "$lignes" rows "$entree" "$cli" --sep . --csv -
mesure "csv json" "$lignes" rows "$entree" "$cli" --sep . --json --csv -
mesure "csv require" "$lignes" rows "$entree" "$cli" --sep . --require E24 --csv -
