#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Builds the question file's fuzz target with clang and libFuzzer into its own
# folder and runs it from the seed corpus for a bounded time, FUZZ_SECONDS
# (60 unless told). Exits non-zero on a crash, a hang, a sanitizer report or
# a broken line rule. New inputs it finds go to a scratch copy of the corpus,
# not into the repository.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${FUZZ_BUILD_DIR:-"$root/build-fuzz"}
seconds=${FUZZ_SECONDS:-60}

"$root/scripts/setup.sh" test   # clang and libFuzzer's runtime come with the test tools

cmake -S "$root" --preset fuzz -B "$build"
cmake --build "$build" --parallel "$(nproc)"

work=$(mktemp -d "${TMPDIR:-/tmp}/fuzz.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cp -r -- "$root/fuzz/corpus" "$work/corpus"
# The shipped samples seed it too, in both encodings.
cp -- "$root/examples/Query.txt" "$work/corpus/sample-cp1251-crlf.txt"
cp -- "$root/examples/utf8/Query.txt" "$work/corpus/sample-utf8-lf.txt"
# And the documents a word processor saves, which the loader refuses.
cp -- "$root"/tests/documents/document.* "$root"/tests/documents/shortcut.lnk "$work/corpus/"

status=0
# Inputs of up to 64 KiB: long lines, and files that take the loader many
# reads.
"$build/fuzz/question_file_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" 2>"$work/log" || status=$?
grep -v '^#' "$work/log" | tail -n 40 >&2
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
echo "fuzzing: ${runs:-no} executions in ${seconds} s, exit status $status"
for input in "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-*; do
    [[ -e $input ]] || continue
    echo "--- input that failed, as hex: $(basename "$input")" >&2
    od -A d -t x1 -v "$input" | head -n 40 >&2
done
(( status == 0 )) || exit "$status"
[[ ${runs:-0} -gt 0 ]] || { echo "the fuzzer ran no input" >&2; exit 1; }
