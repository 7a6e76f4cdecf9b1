#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Fails when a Linux program needs more of the system than it may: a glibc
# symbol version above the floor (with the floor "none", any glibc at all,
# or a program loader), any symbol version of the C++ run-time (GLIBCXX_,
# CXXABI_), or a shared library not in the allowed list.
# Usage: scripts/abi-gate.sh --glibc FLOOR|none [--allow=LIB,LIB...] FILE...
set -euo pipefail

floor=
allowed=
files=()
while [ $# -gt 0 ]; do
    case $1 in
        --glibc) floor=$2; shift 2 ;;
        --allow=*) allowed=${1#--allow=}; shift ;;
        *) files+=("$1"); shift ;;
    esac
done
[ -n "$floor" ] && [ ${#files[@]} -gt 0 ] || { echo "usage: $0 --glibc FLOOR|none [--allow=LIB,...] FILE..." >&2; exit 2; }

# True when version a.b[.c] is above b's.
above() {
    [ "$1" != "$2" ] && [ "$(printf '%s\n%s\n' "$1" "$2" | sort -V | tail -n 1)" = "$1" ]
}

status=0
for file in "${files[@]}"; do
    problems=()
    interpreter=$(LC_ALL=C readelf --program-headers --wide "$file" |
                  sed -n 's/.*\[Requesting program interpreter: \(.*\)\]/\1/p')
    needed=$(LC_ALL=C readelf --dynamic --wide "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    versions=$(LC_ALL=C objdump --dynamic-syms "$file" 2>/dev/null |
               grep -oE '\b(GLIBC|GLIBCXX|CXXABI)_([0-9][0-9.]*|PRIVATE)' | sort -u -V || true)
    if [ "$floor" = none ] && [ -n "$interpreter" ]; then
        problems+=("needs the program loader $interpreter")
    fi
    for library in $needed; do
        [[ ",$allowed," == *",$library,"* ]] || problems+=("needs $library")
    done
    for version in $versions; do
        case $version in
            GLIBC_PRIVATE) problems+=("needs glibc's private $version") ;;
            GLIBC_*)
                if [ "$floor" = none ] || above "${version#GLIBC_}" "$floor"; then
                    problems+=("needs $version")
                fi ;;
            *) problems+=("needs $version") ;;
        esac
    done
    if [ ${#problems[@]} -gt 0 ]; then
        for problem in "${problems[@]}"; do echo "$file: $problem" >&2; done
        status=1
    else
        echo "$file: glibc floor $floor; shared libraries: ${needed:-none}"
    fi
done
exit $status
