#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Wine takes the Windows locale, and with it the ANSI code page, from the
# Unix locale it starts in: ru_RU.UTF-8 gives a Windows set up for Russian
# (code page 1251), where "MS Sans Serif" is the raster face with Cyrillic
# letters. Debian installs no locale but C, so the locale is compiled into a
# folder of the caller's and found through LOCPATH; nothing of the system's
# changes.
#
# Sourced (by tests/desktop/desktop.py): with_locale DIR NAME compiles the
# locale NAME (ru_RU.UTF-8) into DIR and exports LOCPATH, LANG and LC_ALL.
# Run: locale.sh NAME COMMAND [ARGS...] runs COMMAND in that locale, compiled
# into a scratch folder that is removed afterwards (the Windows build's unit
# suites in a Russian Windows).

with_locale() {
    local dir=$1 name=$2
    mkdir -p "$dir" || return 1
    # localedef warns about the locale sources' own style; a failure is what counts.
    localedef -i "${name%%.*}" -f "${name#*.}" "$dir/$name" >"$dir/localedef.log" 2>&1 || {
        cat "$dir/localedef.log" >&2
        echo "cannot compile the locale $name into $dir" >&2
        return 1
    }
    # Bash itself would try the locale without LOCPATH, and warn.
    export LOCPATH=$dir LANG=$name LC_ALL=$name 2>/dev/null
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -u
    name=${1:?usage: $0 LOCALE COMMAND [ARGS...]}
    shift
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/locale.XXXXXX") || exit 1
    ( with_locale "$scratch" "$name" && "$@" )
    status=$?
    rm -rf "$scratch"
    exit $status
fi
