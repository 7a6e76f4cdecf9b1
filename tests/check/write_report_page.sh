#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Writes PAGE from what CHECKER prints for QUERY, so that the page shows the
# checker's own words. Run by the build target checker-report
# (tests/check/CMakeLists.txt), which names the three beside the test that
# compares them, tst_check_process.
# usage: write_report_page.sh CHECKER QUERY PAGE
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 CHECKER QUERY PAGE" >&2; exit 2; }
checker=$1 query=$2 page=$3
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
query_name=$(realpath --relative-to="$root" -- "$query")

scratch=$(mktemp -d "${TMPDIR:-/tmp}/checker-report.XXXXXX")
trap 'rm -rf -- "$scratch"' EXIT
cp -- "$query" "$scratch/Query.txt"
# Status 1: the file has mistakes, which is what the page is about.
status=0
(cd "$scratch" && QT_QPA_PLATFORM=offscreen "$checker" >report.txt) || status=$?
[ "$status" = 1 ] || { echo "the checker ended with status $status, expected 1" >&2; exit 1; }

{
    cat <<TEXT
# A checker report

What \`testirovanie-check\` prints for a \`Query.txt\` with three mistakes: no
answer of question 1 marked \`+\`, an answer of question 2 typed without its
marker, and a stray empty line after question 3. The file is
\`$query_name\`, the UTF-8 sample with those
mistakes; \`scripts/checker-report.sh\` writes this page from the checker's
output.

\`\`\`text
TEXT
    cat "$scratch/report.txt"
    echo '```'
} >"$page"
echo "wrote $page"
