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

# Sources by their name; scripts by their first line, whatever their name.
concernes=$(
    while IFS= read -r f; do
        case "$f" in
        *.cpp | *.h | *.h.in | *.sh | *.cmake | *.py | CMakeLists.txt | */CMakeLists.txt | Makefile) echo "$f" ;;
        *) head -n 1 "$f" | grep -q '^#!' && echo "$f" ;;
        esac
    done <<<"$fichiers"
)
[ "$(wc -l <<<"$concernes")" -gt 100 ] || {
    echo "FAILED: only $(wc -l <<<"$concernes") files found to check; is $1 the source tree?"
    exit 1
}
sans=$(
    while IFS= read -r f; do
        head -n 5 "$f" | grep -q '^\(//\|#\) SPDX-License-Identifier: GPL-3.0-or-later$' &&
            head -n 5 "$f" | grep -q '^\(//\|#\) SPDX-FileCopyrightText: 2002-2026 The Ohmaton team$' ||
            echo "$f"
    done <<<"$concernes"
)
if [ -n "$sans" ]; then
    echo "FAILED: these files lack the two SPDX lines at their top:"
    sed 's/^/  /' <<<"$sans"
    exit 1
fi
echo "ok: the $(wc -l <<<"$concernes") source files, scripts and CMake files carry the SPDX lines"
