#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Builds Qt for Windows from Debian's own qt6-base source: static, release,
# cross-compiled with MinGW-w64, built for size, with only what the program
# and its tests use. It is built once per machine into a cache folder keyed
# by what the build depends on (below), and reused from there; its build
# tree is deleted after installing. Prints the installed prefix on stdout, the rest on stderr.
# Usage: scripts/windows-qt.sh
set -euo pipefail
exec 3>&1 1>&2

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
qt_version=6.4.2

options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    # Small rather than fast: -Os, and every function and datum in a section
    # of its own, so that the program's link keeps only what it reaches. The
    # bundled libraries (HarfBuzz, FreeType, libpng, PCRE2, zlib) do not link
    # Qt Core and get the sections only through these flags.
    -DFEATURE_optimize_size=ON
    "-DCMAKE_C_FLAGS=-ffunction-sections -fdata-sections"
    "-DCMAKE_CXX_FLAGS=-ffunction-sections -fdata-sections"
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF -DFEATURE_direct2d=OFF
    # Without Direct2D, Qt's source leaves out its DirectWrite font code, which
    # the windows plugin would still ask for; GDI's font database it is.
    -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF
    # Debian's source tarball leaves out the tablet headers.
    -DFEATURE_tabletevent=OFF
    # FEATURE_opengl=OFF alone fails late, in the windows platform plugin.
    -DINPUT_opengl=no
    # The copies inside Qt's source; the MinGW sysroot has none of these.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF
)

# What neither the program, the checker nor their tests use. Kept on
# purpose: accessibility (screen readers), the windows and offscreen
# platforms, the Windows and Vista styles (and the animations the Vista
# style needs), FreeType and HarfBuzz, PNG inside Qt Gui, labels, push
# and radio buttons, check boxes, dialogs and message boxes, shortcuts
# and mnemonics, high-DPI scaling, QProcess and temporary files (the
# tests), Qt Test. Kept because Qt's own code needs them whatever is
# switched off: QSettings, regular expressions, the clipboard and XPM
# images (the windows plugin); menus, menu bars, tool bars and main
# windows (the Widgets module's compatibility code); abstract sliders
# (its precompiled header); drag and drop (QApplication); button groups
# and group boxes (QAbstractButton); item models and views, scroll areas,
# scroll bars and sliders (the styles' headers); and the widgets that the
# Vista style's code names whether they are built or not: line edits,
# validators, spin boxes, combo boxes, list, tree and table views, tab
# bars, stacked widgets, text edits, input dialogs, progress bars, dock
# widgets, rubber bands, size grips. What the program does not reach of
# them, its link leaves out.

source "$root/scripts/qt-switched-off.sh"
for feature in "${switched_off[@]}"; do
    options+=("-DFEATURE_$feature=OFF")
done

"$root/scripts/install-packages.sh" --for windows-qt
mapfile -t toolchain_packages < <("$root/scripts/install-packages.sh" --list windows-toolchain)

# The key stands for what the build depends on: the Qt version, the options,
# the toolchain file's settings (its comments and blank lines left out, so a
# reworded comment builds nothing) and the versions of the cross compiler,
# its libraries and the host's Qt tools.
toolchain_settings() {
    sed -e 's/[[:space:]]*#.*$//' -e '/^[[:space:]]*$/d' "$toolchain"
}
key=$( { echo "$qt_version"; printf '%s\n' "${options[@]}"; toolchain_settings
         dpkg-query -W "${toolchain_packages[@]}"; } | sha256sum | cut -c1-12)
source "$root/scripts/qt-cache.sh"
prefix=$(qt_cache_prefix "$qt_version" mingw-static "$key")
# One build of a key at a time: another run of this script (.ci/run starts
# one in the background) waits here, then finds the Qt complete.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi
work=$(qt_cache_work "$key" "$prefix")
# The work folder goes when the script ends, but for a failed build with
# TESTIROVANIE_KEEP_QT_WORK=1, to look at.
trap '[ $? -ne 0 ] && [ -n "${TESTIROVANIE_KEEP_QT_WORK:-}" ] || rm -rf "$work"' EXIT
source_dir=$(qt_source "$qt_version")

started=$(date +%s)
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
cmake --build "$work/build" --parallel "$(nproc)"
cmake --install "$work/build"
touch "$prefix/.complete"
echo "Qt $qt_version for Windows built in $(( $(date +%s) - started )) s into $prefix"
echo "$prefix" >&3
