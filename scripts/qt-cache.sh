# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Sourced by the scripts that build a static Qt once per machine
# (scripts/windows-qt.sh, scripts/linux-qt.sh). Plain functions: each prints
# the folder it names or makes, and leaves its caller's variables, output
# and traps alone; a failure is its non-zero status.

# The folder this project keeps its builds of other people's code in.
testirovanie_cache() {
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/testirovanie"
}

# qt_cache_prefix VERSION FLAVOUR KEY: where the Qt of that version, flavour
# and key is installed; it is complete once it holds .complete.
qt_cache_prefix() {
    echo "$(testirovanie_cache)/qt-$1-$2-$3"
}

# qt_cache_work KEY PREFIX: an empty work folder for building the Qt of that
# key into PREFIX, whose half-built remains, if any, it removes.
qt_cache_work() {
    local work
    work="$(testirovanie_cache)/work-$1"
    rm -rf -- "$work" "$2" && mkdir -p -- "$work" && echo "$work"
}

# qt_source VERSION: Debian's qt6-base source of that Qt version, unpacked
# once into the cache and shared by both static builds, which build outside
# it and write nothing into it.
qt_source() {
    local version=$1 cache folder scratch unpacked
    cache=$(testirovanie_cache)
    folder="$cache/source-qt6-base-$version"
    if [ ! -d "$folder" ]; then
        mkdir -p -- "$cache" || return 1
        scratch=$(mktemp -d "$cache/source-qt6-base.XXXXXX") || return 1
        # In a subshell: debian_source may end its shell on a failure.
        if ! (source "$(dirname "${BASH_SOURCE[0]}")/debian-source.sh" &&
              debian_source "$scratch" qt6-base) >&2; then
            rm -rf -- "$scratch"
            return 1
        fi
        unpacked=$(find "$scratch" -maxdepth 1 -type d -name "qt6-base-$version*" | head -n 1)
        if [ -z "$unpacked" ]; then
            echo "Debian's qt6-base source is not Qt $version" >&2
            rm -rf -- "$scratch"
            return 1
        fi
        # Moved into place whole, so that a folder by that name is complete.
        mv -T -- "$unpacked" "$folder" 2>/dev/null || [ -d "$folder" ]
        rm -rf -- "$scratch"
    fi
    echo "$folder"
}
