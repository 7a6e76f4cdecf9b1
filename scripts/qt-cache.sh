# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Sourced by the scripts that build a static Qt once per machine
# (scripts/windows-qt.sh, scripts/linux-qt.sh).
#
# qt_cache FLAVOUR KEY: sets `prefix` to the cached Qt of that flavour and
# key and, when it is complete, prints it on file descriptor 3 and ends the
# script. Otherwise sets `work` to an empty work folder beside it, with the
# half-built prefix gone, and removes the work folder when the script ends
# (but for a failed build with TESTIROVANIE_KEEP_QT_WORK=1, to look at).
qt_cache() {
    local flavour=$1 key=$2
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/testirovanie
    prefix="$cache/qt-$qt_version-$flavour-$key"
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix" >&3
        exit 0
    fi
    work="$cache/work-$key"
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    trap '[ $? -ne 0 ] && [ -n "${TESTIROVANIE_KEEP_QT_WORK:-}" ] || rm -rf "$work"' EXIT
}
