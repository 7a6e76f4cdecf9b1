#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The whole test suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer into a folder of its own. Any report fails the
# run, leaks included; scripts/lsan.supp holds the few that belong to the
# system's libraries, each with its reason.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SANITIZE_BUILD_DIR:-"$root/build-sanitize"}

"$root/scripts/setup.sh" test   # the packages; the plain build is left as it is

cmake -S "$root" --preset sanitize -B "$build"
cmake --build "$build" --parallel "$(nproc)"
# A build that lost the preset's flags would pass the suite all the same.
symbols=$(nm -D "$build/src/app/testirovanie")
[[ $symbols == *__asan_init* && $symbols == *__ubsan_handle_*_abort* ]] \
    || { echo "$build/src/app/testirovanie is built without the sanitizers" >&2; exit 1; }

# Reports go to files, which are printed at the end and fail the run: a report
# from a program that a test script started, and whose output it keeps to
# itself, must fail the run too.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/sanitizer.XXXXXX")
trap 'rm -rf -- "$scratch"' EXIT
# Some tests run the program as another user (nobody), who may not reach the
# project's folder: the suppressions are copied out, and that user's reports
# count too.
chmod 755 "$scratch"
install -m 644 "$root/scripts/lsan.supp" "$scratch/lsan.supp"
reports="$scratch/reports"
mkdir -m 1777 "$reports"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:exitcode=86:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=87:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$scratch/lsan.supp:print_suppressions=0"

# Qt 6.4's Wayland platform leaks at the program's end, in libwayland-client
# and in a plugin that it unloads first, whose frames LeakSanitizer can then
# no longer name: no suppression can tell that from a leak of ours. The run
# on Wayland is left to the plain suite; its fade is the one the offscreen
# window tests run here.
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" -E '^desktop_wayland_native$' "$@" || status=$?
if compgen -G "$reports/*" >/dev/null; then
    echo "Sanitizer reports:" >&2
    for report in "$reports"/*; do
        echo "--- $report" >&2
        cat -- "$report" >&2
    done
    status=1
fi
exit "$status"
