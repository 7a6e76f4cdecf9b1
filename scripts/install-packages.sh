#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Installs the Debian packages that the given jobs need, as scripts/packages
# lists them, when any is missing: through sudo when not root. Nothing
# happens, and nothing is fetched, when all are there.
# Usage: scripts/install-packages.sh --for JOB...
#        scripts/install-packages.sh --list JOB...   (prints them, one a line)
set -euo pipefail
list="$(dirname "${BASH_SOURCE[0]}")/packages"

mode=${1:-}
shift || true
[[ ($mode == --for || $mode == --list) && $# -gt 0 ]] || {
    echo "usage: $0 --for JOB... | --list JOB..." >&2
    exit 2
}

# The job's packages in the order the list names them, other jobs' expanded
# where they are named, each package once.
declare -A seen=() expanding=()
packages=()
add_job() {
    local job=$1 found=0 line item
    [[ -z ${expanding[$job]:-} ]] || { echo "$list: job $job brings in itself" >&2; exit 1; }
    expanding[$job]=1
    while IFS= read -r line; do
        line=${line%%#*}
        [[ $line =~ ^[[:space:]]*([A-Za-z0-9_-]+):(.*)$ ]] || continue
        [[ ${BASH_REMATCH[1]} == "$job" ]] || continue
        found=1
        for item in ${BASH_REMATCH[2]}; do
            if [[ $item == @* ]]; then
                add_job "${item#@}"
            elif [[ -z ${seen[$item]:-} ]]; then
                seen[$item]=1
                packages+=("$item")
            fi
        done
    done <"$list"
    (( found )) || { echo "$list has no job $job" >&2; exit 1; }
    expanding[$job]=
}
for job in "$@"; do
    add_job "$job"
done

if [[ $mode == --list ]]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -gt 0 ] || exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
# Another apt at work on the machine is waited for, not failed on.
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
