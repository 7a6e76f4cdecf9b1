# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Sourced by scripts/windows.sh, by run_under_wine.sh and by the desktop
# harness's Wine option (tests/desktop/desktop.py).
# Wine's settings for running the Windows program and its tests.

# No prompts to install .NET or a browser engine, and Wine's own chatter off.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=${WINEDEBUG:--all}
# None of the build machine's fonts: Z003 from fonts-urw-base35, say, would
# hide that the program did not bring its own.
export FONTCONFIG_FILE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/no-host-fonts.conf

# Makes a fresh Wine prefix in $1 and puts Wine's fonts in its Fonts folder:
# Debian's Wine does not find them where the package installs them.
make_wine_prefix() {
    local prefix=$1
    mkdir -p "$prefix"
    # Wine's first start in a new prefix has failed now and then on a busy
    # machine ("could not load kernel32.dll") and then worked in a fresh
    # folder: one more try, the failure shown, before giving up.
    if ! WINEPREFIX=$prefix wineboot -i >"$prefix.boot.log" 2>&1; then
        cat "$prefix.boot.log" >&2
        echo "wineboot failed for $prefix; once more in a fresh folder" >&2
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
        rm -rf "$prefix"
        mkdir -p "$prefix"
        WINEPREFIX=$prefix wineboot -i >"$prefix.boot.log" 2>&1 || {
            cat "$prefix.boot.log" >&2
            echo "wineboot failed for $prefix" >&2
            return 1
        }
    fi
    # wineboot returns before its server has written everything out.
    WINEPREFIX=$prefix wineserver -w
    cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
    rm -f "$prefix.boot.log"
}

# A prefix of a test's own in $1: a copy of WINE_PREFIX_TEMPLATE when the
# caller made one (scripts/windows.sh does), else a fresh one. Hard links:
# a prefix is some 700 MB, nearly all of it DLLs that Wine only reads. The
# registry, which Wine writes, is copied.
new_wine_prefix() {
    local prefix=$1
    if [[ -n ${WINE_PREFIX_TEMPLATE:-} ]]; then
        cp -al -- "$WINE_PREFIX_TEMPLATE" "$prefix" \
            && cp --remove-destination -- "$WINE_PREFIX_TEMPLATE"/*.reg "$prefix/" \
            || { echo "cannot copy $WINE_PREFIX_TEMPLATE" >&2; return 1; }
    else
        make_wine_prefix "$prefix"
    fi
}
