#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The ABI gate passes the self-contained programs and stops a program that
# needs the system: OTHER, linked against the build machine's glibc and C++
# run-time, must fail it with the floor "none" and with glibc 2.28, each
# time naming what it needs.
# Usage: tests/linux/abi_gate.sh GATE PROGRAM CHECKER OTHER
set -euo pipefail
gate=$1 program=$2 checker=$3 other=$4
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$gate" --glibc none "$program" "$checker" || fail "the gate stops the self-contained programs"

for floor in none 2.28; do
    if out=$("$gate" --glibc "$floor" --allow=libc.so.6,libm.so.6,libstdc++.so.6,libgcc_s.so.1 \
                 "$other" 2>&1); then
        fail "the gate passes $other with the glibc floor $floor: $out"
    fi
    echo "$out"
    grep -q 'needs GLIBC_2\.3[4-9]' <<< "$out" || fail "no glibc version above $floor named"
    grep -q 'needs GLIBCXX_' <<< "$out" || fail "no C++ run-time version named"
done
out=$("$gate" --glibc 2.99 "$other" 2>&1) && fail "the gate passes $other's libraries unlisted"
grep -q 'needs libc.so.6' <<< "$out" || fail "an unlisted library not named: $out"

(( failures == 0 )) || exit 1
echo "the ABI gate passes the programs and stops $other"
