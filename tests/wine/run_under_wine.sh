#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Runs one Windows test program under Wine in a Wine prefix of its own, then
# ends everything Wine started for it. CTest waits for the end of every
# process that holds the test's output open, and the helper processes that
# Wine starts (services.exe, explorer.exe, ...) inherit it; they live as long
# as their prefix's server, so each test has its own and stops it.
#
# usage: run_under_wine.sh PROGRAM.exe [ARGS...]
#   The prefix is a copy of WINE_PREFIX_TEMPLATE when that is set.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/wine-test.XXXXXX") || exit 1
export WINEPREFIX=$scratch/prefix
new_wine_prefix "$WINEPREFIX" || { rm -rf "$scratch"; exit 1; }
# The server, and the helpers it starts, get none of the test's output.
wineserver --persistent </dev/null >/dev/null 2>&1

wine "$@"
status=$?

wineserver --kill
wineserver --wait
rm -rf "$scratch"
exit $status
