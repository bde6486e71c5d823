#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Every tracked source file, script and CMake file states its licence and copyright holder. Data files, pictures
# and documents are covered by packaging/debian/copyright instead.
#     spdx.sh SOURCE_DIR        Exit status: 0 passed, 1 failed, 77 skipped (not a git checkout).
set -uo pipefail

[ $# -eq 1 ] || {
    echo "usage: $0 SOURCE_DIR" >&2
    exit 2
}
cd "$1" || exit 1
fichiers=$(git ls-files 2>/dev/null) || {
    echo "SKIPPED: $1 is not a git checkout"
    exit 77
}

# Sources by their name; other files when their first line is a #! (one awk for all: the fuzzers' corpora hold
# about two thousand files, and a process for each would take most of a minute).
concernes=$(
    {
        git ls-files -- '*.cpp' '*.h' '*.h.in' '*.sh' '*.cmake' '*.py' 'CMakeLists.txt' '*/CMakeLists.txt' Makefile
        git ls-files -z | xargs -0 awk 'FNR == 1 { if (/^#!/) print FILENAME; nextfile }'
    } | sort -u
)
[ "$(wc -l <<<"$concernes")" -gt 100 ] || {
    echo "FAILED: only $(wc -l <<<"$concernes") files found to check; is $1 the source tree?"
    exit 1
}
# The files whose first five lines hold both lines; the others are listed.
avec=$(
    tr '\n' '\0' <<<"$concernes" | xargs -0 awk '
        FNR == 1 { licence = copyright = 0 }
        FNR > 5 { nextfile }
        /^(\/\/|#) SPDX-License-Identifier: GPL-3\.0-or-later$/ { licence = 1 }
        /^(\/\/|#) SPDX-FileCopyrightText: 2002-2026 The Ohmaton team$/ { copyright = 1 }
        licence && copyright { print FILENAME; nextfile }' | sort -u
)
sans=$(comm -23 <(echo "$concernes") <(echo "$avec"))
if [ -n "$sans" ]; then
    echo "FAILED: these files lack the two SPDX lines at their top:"
    sed 's/^/  /' <<<"$sans"
    exit 1
fi
echo "ok: the $(wc -l <<<"$concernes") source files, scripts and CMake files carry the SPDX lines"
