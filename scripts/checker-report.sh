#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Writes docs/checker-report.md from what the checker prints for
# tests/check/checker-report-query.txt, so that the page shows the checker's
# own words; tst_check_process fails when the two differ. Run it after a
# change to the report's words, and read the page before committing it.
# Builds the checker into BUILD_DIR (build/ by default) first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$root/build"}

[ -f "$build_dir/CMakeCache.txt" ] || cmake -S "$root" --preset development -B "$build_dir"
cmake --build "$build_dir" --target testirovanie-check --parallel "$(nproc)"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/checker-report.XXXXXX")
trap 'rm -rf -- "$scratch"' EXIT
cp "$root/tests/check/checker-report-query.txt" "$scratch/Query.txt"
# Status 1: the file has mistakes, which is what the page is about.
status=0
(cd "$scratch" && QT_QPA_PLATFORM=offscreen "$build_dir/src/check/testirovanie-check" >report.txt) || status=$?
[ "$status" = 1 ] || { echo "the checker ended with status $status, expected 1" >&2; exit 1; }

{
    cat <<'TEXT'
# A checker report

What `testirovanie-check` prints for a `Query.txt` with three mistakes: no
answer of question 1 marked `+`, an answer of question 2 typed without its
marker, and a stray empty line after question 3. The file is
`tests/check/checker-report-query.txt`, the UTF-8 sample with those
mistakes; `scripts/checker-report.sh` writes this page from the checker's
output.

```text
TEXT
    cat "$scratch/report.txt"
    echo '```'
} >"$root/docs/checker-report.md"
echo "wrote $root/docs/checker-report.md"
