# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Sourced by scripts/windows.sh and by the X11 helpers' Wine option.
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
    WINEPREFIX=$prefix wineboot -i >"$prefix.boot.log" 2>&1 || {
        cat "$prefix.boot.log" >&2
        echo "wineboot failed for $prefix" >&2
        return 1
    }
    # wineboot returns before its server has written everything out.
    WINEPREFIX=$prefix wineserver -w
    cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
    rm -f "$prefix.boot.log"
}
