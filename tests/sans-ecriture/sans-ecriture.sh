#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# The program writes nothing to disk: runs the driver (the real window through start-up with lang.omt beside it, a
# typed value and quit) under strace, and fails on any file opened for writing or creating, and on any file or
# folder created, renamed, linked or removed, except the few below that the Qt platform itself needs.
# Usage: sans-ecriture.sh DRIVER. Exit status 77 (skipped) when strace is missing or cannot trace here.
set -euo pipefail
pilote=$(realpath "$1")

if ! command -v strace >/dev/null; then
    echo "sans-ecriture: strace not found (scripts/install-deps.sh installs it): skipped"
    exit 77
fi
if ! strace -f -qq -o /dev/null true 2>/dev/null; then
    echo "sans-ecriture: strace cannot trace in this environment (ptrace refused): skipped"
    exit 77
fi

temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
# A session of its own, as a desktop gives one: the exceptions below can then name their folders exactly, and
# nothing the user has can hide a write.
mkdir -p "$temp/home" "$temp/runtime"
chmod 700 "$temp/runtime"
export HOME=$temp/home XDG_RUNTIME_DIR=$temp/runtime
export XDG_CACHE_HOME=$HOME/.cache XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
journal=$temp/strace.log
# Under the sanitize preset: LeakSanitizer cannot run under ptrace and would end the driver; the other widget tests
# check the window for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Every call that can write, make, rename or remove a file or folder by its name. Writing through a descriptor needs
# an open for writing first, which the open calls show.
appels=open,openat,openat2,creat,truncate,rename,renameat,renameat2,link,linkat,symlink,symlinkat
appels+=,unlink,unlinkat,rmdir,mkdir,mkdirat,mknod,mknodat
statut=0
(cd "$temp" && strace -f -qq -s 4096 -o "$journal" -e trace="$appels" "$pilote") || statut=$?
if [ "$statut" -ne 0 ]; then
    echo "sans-ecriture: the driver failed (status $statut)" >&2
    exit 1
fi

# Proof that the trace saw the program: the translation file was opened, for reading only.
if ! grep -qE "open(at)?\(.*\"$(dirname "$pilote")/lang\.omt\", O_RDONLY" "$journal"; then
    echo "sans-ecriture: the trace does not show lang.omt opened for reading" >&2
    exit 1
fi

# The exceptions, each a path pattern (extended regular expression) and why the platform needs it.
exceptions=(
    # fontconfig, which Qt's font database uses, writes its font cache there (making the cache folder on the way)
    # when the system's cache is missing or older than the fonts.
    "^$XDG_CACHE_HOME(/fontconfig(/.*)?)?$"
    # QStandardPaths makes sure the session's runtime folder exists (a mkdir that finds it there) before it hands
    # it to the platform plugin.
    "^$XDG_RUNTIME_DIR$"
)

ecritures=$(grep -E '(^|[0-9] )(open|openat|openat2)\(' "$journal" | grep -E 'O_(WRONLY|RDWR|CREAT|TRUNC)' || true)
changements=$(grep -E '(^|[0-9] )(creat|truncate|rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|rmdir|mkdir|mkdirat|mknod|mknodat)\(' "$journal" || true)

refus=0
permises=0
while IFS= read -r ligne; do
    [ -n "$ligne" ] || continue
    # Every quoted path of the call must fall under an exception.
    permis=true
    while IFS= read -r chemin; do
        correspond=false
        for motif in "${exceptions[@]}"; do
            if [[ "$chemin" =~ $motif ]]; then
                correspond=true
                break
            fi
        done
        $correspond || permis=false
    done < <(grep -oE '"[^"]*"' <<<"$ligne" | tr -d '"')
    if $permis; then
        permises=$((permises + 1))
    else
        echo "sans-ecriture: written, made or removed: $ligne" >&2
        refus=1
    fi
done <<<"$ecritures
$changements"

if [ "$refus" -ne 0 ]; then
    exit 1
fi
echo "sans-ecriture: $(grep -cE '(^|[0-9] )(open|openat)\(' "$journal") files opened; nothing written, made or removed" \
    "but $permises call(s) the platform's exceptions allow"
