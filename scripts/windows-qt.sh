#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Builds Qt for Windows from Debian's own qt6-base source: static, release,
# cross-compiled with MinGW-w64, with only what the program and its tests
# use. It is built once per machine into a cache folder keyed by the Qt
# version and the options, and reused from there; its build tree is deleted
# after installing. Prints the installed prefix on stdout, the rest on stderr.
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
    -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_libjpeg=OFF
    -DFEATURE_system_doubleconversion=OFF
)

key=$( { echo "$qt_version"; printf '%s\n' "${options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/testirovanie
prefix="$cache/qt-$qt_version-mingw-static-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi

"$root/scripts/install-packages.sh" g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 cmake ninja-build qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

# The source package through a private apt configuration: the machine's
# Debian entries as deb-src, with lists and downloads in the scratch folder,
# so the machine's own sources and lists stay as they are.
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/cache" "$apt_dir/sources.list.d"
: > "$apt_dir/sources.list"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian.*\)$/deb-src \1/p' "$list" >> "$apt_dir/sources.list"
done
for sources in /etc/apt/sources.list.d/*.sources; do
    [ -f "$sources" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
        "$sources" > "$apt_dir/sources.list.d/$(basename "$sources")"
done
apt_options=(
    -o "Dir::Etc::sourcelist=$apt_dir/sources.list"
    -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Dir::Cache::archives=$apt_dir/archives"
    -o "APT::Sandbox::User=$(id -un)"
)
apt-get "${apt_options[@]}" update
(cd "$work" && apt-get "${apt_options[@]}" source qt6-base)
source_dir=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
[ -n "$source_dir" ] || { echo "Debian's qt6-base source is not Qt $qt_version" >&2; exit 1; }

started=$(date +%s)
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
cmake --build "$work/build" --parallel "$(nproc)"
cmake --install "$work/build"
touch "$prefix/.complete"
echo "Qt $qt_version for Windows built in $(( $(date +%s) - started )) s into $prefix"
echo "$prefix" >&3
