#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
# Installs the Debian packages the build and the tests need, and only those still missing.
# Usage: scripts/install-deps.sh [--portabilite] [extra-package ...]
set -euo pipefail

# The portability matrix's compilers and Wine (scripts/test-portability.sh), only when it is asked for: `make run`
# does not need them.
if [ "${1:-}" = --portabilite ]; then
    shift
    set -- g++-multilib libc++-dev libc++abi-dev g++-mingw-w64-x86-64 wine64 "$@"
fi

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-qpa-plugins fonts-dejavu-core
    libgtest-dev locales
    xvfb trayer xdotool x11-utils dbus-daemon dbus-bin
    librsvg2-bin dpkg-dev desktop-file-utils appstream
    help2man man-db lintian devscripts xz-utils at-spi2-core python3-dbus
    strace clang libclang-rt-14-dev
    libbenchmark-dev libxcb1-dev python3
    libcsv-dev
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi

# apt-get cannot find anything until the package lists exist; refresh them when absent or older than a day.
lists=/var/lib/apt/lists
if [ -z "$(find "$lists" -maxdepth 1 -name '*_Packages*' -mtime -1 2>/dev/null | head -n 1)" ]; then
    "${sudo[@]}" apt-get update -qq
fi

echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
