#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The ABI gate passes the self-contained programs and stops a program that
# needs the system: one made here with COMPILER as any program is, linked
# against the build machine's glibc and C++ run-time. It must fail the gate
# with the floor "none" and with a floor just below the newest glibc version
# it needs, each time naming every glibc version above the floor that the
# program's own symbols ask for (read from it here, whatever glibc the
# machine has), none at or below it, and the C++ run-time.
# Usage: tests/linux/abi_gate.sh GATE PROGRAM CHECKER COMPILER
set -euo pipefail
gate=$1 program=$2 checker=$3 compiler=$4
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$gate" --glibc none "$program" "$checker" || fail "the gate stops the self-contained programs"

other="$scratch/other"
"$compiler" -x c++ -o "$other" - <<'PROGRAM'
#include <iostream>
#include <string>
int main(int argc, char **) { std::cout << std::to_string(argc) << '\n'; }
PROGRAM
mapfile -t needed < <(LC_ALL=C objdump --dynamic-syms "$other" | grep -oE '\bGLIBC_[0-9][0-9.]*' | sort -u -V)
[ ${#needed[@]} -gt 0 ] || { echo "FAIL: $other needs no glibc version" >&2; exit 1; }
echo "$other needs ${needed[*]}"
floors=(none)
# Just below the newest: the newest is above it, the others are not.
[ ${#needed[@]} -lt 2 ] || floors+=("${needed[-2]#GLIBC_}")

for floor in "${floors[@]}"; do
    if out=$("$gate" --glibc "$floor" --allow=libc.so.6,libm.so.6,libstdc++.so.6,libgcc_s.so.1 \
                 "$other" 2>&1); then
        fail "the gate passes $other with the glibc floor $floor: $out"
    fi
    echo "$out"
    for version in "${needed[@]}"; do
        named=no
        grep -qF "needs $version" <<< "$out" && named=yes
        if [ "$floor" = none ] || [ "$(printf '%s\n%s\n' "${version#GLIBC_}" "$floor" | sort -V | tail -n 1)" != "$floor" ]; then
            [ $named = yes ] || fail "$version, above the floor $floor, not named"
        else
            [ $named = no ] || fail "$version named, which the floor $floor allows"
        fi
    done
    grep -q 'needs GLIBCXX_' <<< "$out" || fail "no C++ run-time version named"
done
out=$("$gate" --glibc 2.99 "$other" 2>&1) && fail "the gate passes $other's libraries unlisted"
grep -q 'needs libc.so.6' <<< "$out" || fail "an unlisted library not named: $out"

(( failures == 0 )) || exit 1
echo "the ABI gate passes the programs and stops $other"
