#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Builds the fuzz targets with clang (CMake preset "fuzz") and runs each one for a bounded time on its corpus.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET [TARGET...]]   (default: 20 seconds, every target)
# Targets: saisie, fichier_ini, traduction, csv, marquage. New inputs go to build/fuzz/corpus/TARGET, never into the
# committed corpus; an input that breaks an invariant or crashes is kept in build/fuzz/artefacts and fails the run.
# Without clang or its libFuzzer runtime the fuzzers are skipped with a message (exit status 0).
set -euo pipefail
cd "$(dirname "$0")/.."

secondes=${1:-20}
shift || true
cibles=("$@")
[ ${#cibles[@]} -gt 0 ] || cibles=(saisie fichier_ini traduction csv marquage)

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ not found, fuzzers skipped (scripts/install-deps.sh installs clang and libclang-rt-14-dev)"
    exit 0
fi
essai=$(mktemp -d)
trap 'rm -rf "$essai"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$essai/essai.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$essai/essai.cpp" -o "$essai/essai" 2>/dev/null; then
    echo "fuzz: clang++ cannot link libFuzzer with the sanitizers, fuzzers skipped (install libclang-rt-14-dev)"
    exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build/fuzz/artefacts
for cible in "${cibles[@]}"; do
    travail=build/fuzz/corpus/$cible
    journal=build/fuzz/$cible.log
    mkdir -p "$travail"
    statut=0
    build/fuzz/bin/fuzz_"$cible" -max_total_time="$secondes" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -artifact_prefix=build/fuzz/artefacts/"$cible"- "$travail" tests/fuzz/corpus/"${cible//_/-}" \
        >"$journal" 2>&1 || statut=$?
    if [ "$statut" -ne 0 ]; then
        tail -n 40 "$journal" >&2
        echo "fuzz: $cible failed (status $statut); the input is in build/fuzz/artefacts, the log in $journal" >&2
        echo "fuzz: replay it with build/fuzz/bin/fuzz_$cible build/fuzz/artefacts/<file>" >&2
        exit 1
    fi
    echo "fuzz: $cible: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$journal" | tail -n 1 | sed -E 's/^#([0-9]+)[[:space:]]+DONE[[:space:]]+/\1 runs, /')"
done
