#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Writes docs/checker-report.md anew from the checker's own report, through
# the build target checker-report (tests/check/CMakeLists.txt names the page
# and the question file, beside tst_check_process, which fails when the two
# differ). Run it after a change to the report's words, and read the page
# before committing it. Builds in BUILD_DIR (build/ by default).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$root/build"}

[ -f "$build_dir/CMakeCache.txt" ] || cmake -S "$root" --preset development -B "$build_dir"
cmake --build "$build_dir" --target checker-report --parallel "$(nproc)"
