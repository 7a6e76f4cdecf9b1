#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Every job of scripts/packages resolves to packages (no job brought in that
# is not there, none that brings in itself), and every job that a script or
# CI asks install-packages.sh for is one of them: a misspelt job would
# otherwise show only on a fresh machine.
# usage: package_jobs.sh SOURCE_DIR
set -euo pipefail
root=$1
install="$root/scripts/install-packages.sh"
failures=0

mapfile -t jobs < <(sed -n 's/^\([A-Za-z0-9_-]\+\):.*/\1/p' "$root/scripts/packages" | sort -u)
[ ${#jobs[@]} -gt 0 ] || { echo "FAIL: scripts/packages names no job" >&2; exit 1; }
for job in "${jobs[@]}"; do
    if ! listed=$(bash "$install" --list "$job"); then
        echo "FAIL: job $job does not resolve" >&2
        failures=$((failures + 1))
    elif [ -z "$listed" ]; then
        echo "FAIL: job $job has no packages" >&2
        failures=$((failures + 1))
    fi
done

# The jobs named after --for or --list, and the job=NAME that the scripts
# choose between.
asked=$(grep -hoE -- '(install-packages\.sh"? --(for|list)( [a-z][a-z0-9-]*)+|\bjob=[a-z][a-z0-9-]*)' \
            "$root"/scripts/* "$root/.ci/run" \
        | sed -E 's/.*--(for|list) //; s/^job=//' | tr ' ' '\n' | sort -u)
[ -n "$asked" ] || { echo "FAIL: no script asks for a job" >&2; exit 1; }
for job in $asked; do
    printf '%s\n' "${jobs[@]}" | grep -qx -- "$job" || {
        echo "FAIL: a script asks for job $job, which scripts/packages does not have" >&2
        failures=$((failures + 1))
    }
done
(( failures == 0 )) || exit 1
echo "package jobs: ${#jobs[*]} resolve; asked for: $(echo $asked)"
