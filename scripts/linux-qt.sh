#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Builds Qt for the self-contained Linux program from Debian's own qt6-base
# source: static, release, built for size, with the xcb platform, fontconfig
# and FreeType, and accessibility over D-Bus. Two libraries that Debian has
# no usable static archive of are built first into the same prefix, also
# from Debian's source: xkbcommon (none at all) and libdbus (Debian's needs
# libsystemd, which has none). Built once per machine into a cache folder
# keyed by what the build depends on, as scripts/windows-qt.sh does, and
# reused from there. Prints the installed prefix on stdout, the rest on stderr.
# Usage: scripts/linux-qt.sh
set -euo pipefail
exec 3>&1 1>&2

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qt_version=6.4.2

options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    # Qt's build tools (moc, rcc, uic, qmake and the rest) are Debian's, of
    # the same version, as for Windows: building them would be a third of
    # the whole build.
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_FORCE_FIND_TOOLS=ON
    # Small rather than fast, and a section per function and datum, so that
    # the program's link keeps only what it reaches (as for Windows).
    -DFEATURE_optimize_size=ON
    "-DCMAKE_C_FLAGS=-ffunction-sections -fdata-sections"
    "-DCMAKE_CXX_FLAGS=-ffunction-sections -fdata-sections"
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF -DINPUT_opengl=no
    # Qt 6.4: the X platform alone, through xcb without Xlib. Linked
    # statically with Qt 6.4.2's xcb_xlib, Xlib's XCloseDisplay frees what it
    # does not own when Qt ends (abort, "double free or corruption").
    # Without Xlib Qt names a window only by _NET_WM_NAME, and
    # src/app/window_name_x11.cpp adds WM_NAME. With a Qt that ends cleanly
    # with Xlib linked in (the desktop suite on the self-contained program,
    # scripts/linux.sh, ends every run with status 0), both could go.
    -DFEATURE_xcb=ON -DFEATURE_xcb_xlib=OFF -DFEATURE_xlib=OFF -DFEATURE_xkbcommon=ON
    -DFEATURE_eglfs=OFF -DFEATURE_linuxfb=OFF -DFEATURE_vnc=OFF -DFEATURE_directfb=OFF
    -DFEATURE_libinput=OFF -DFEATURE_evdev=OFF -DFEATURE_tslib=OFF -DFEATURE_mtdev=OFF
    -DFEATURE_libudev=OFF -DFEATURE_kms=OFF -DFEATURE_glib=OFF -DFEATURE_gtk3=OFF
    -DFEATURE_journald=OFF -DFEATURE_zstd=OFF -DFEATURE_cups=OFF -DFEATURE_backtrace=OFF
    # Screen readers reach the window over D-Bus; libdbus linked in, not
    # loaded at run time.
    -DFEATURE_dbus=ON -DINPUT_dbus=linked -DFEATURE_accessibility_atspi_bridge=ON
    # Fontconfig finds the system's fonts; it and Qt share one FreeType, and
    # FreeType and Qt one libpng and zlib, all Debian's static archives.
    -DFEATURE_fontconfig=ON -DFEATURE_system_freetype=ON -DFEATURE_system_png=ON
    -DFEATURE_system_zlib=ON
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
)

source "$root/scripts/qt-switched-off.sh"
# What the Linux platform needs of the Windows build's list: the Fusion
# style (Qt's own on Linux, which the Debian build draws with) and the XML
# stream classes (D-Bus introspection, for the screen readers); and
# gestures (Qt 6.4: its xcb input code does not compile without them; a Qt
# that builds with gestures switched off lets them go); and the MDI area,
# whose background the desktop checks take as the system's workspace colour
# (tests/desktop/system_colours.cpp).
kept_on_linux=" style_fusion xmlstream xmlstreamreader xmlstreamwriter gestures mdiarea "
for feature in "${switched_off[@]}"; do
    [[ "$kept_on_linux" == *" $feature "* ]] || options+=("-DFEATURE_$feature=OFF")
done

xkbcommon_options=(
    --default-library=static -Denable-x11=true -Denable-wayland=false -Denable-docs=false
    -Denable-tools=false -Denable-xkbregistry=false
    # The keymap comes from the X server; these folders are only looked in
    # for the compose tables, and are where every system keeps them.
    -Dxkb-config-root=/usr/share/X11/xkb -Dx-locale-root=/usr/share/X11/locale
)
dbus_options=(
    --disable-shared --enable-static --with-pic --disable-systemd --disable-selinux
    --disable-apparmor --disable-libaudit --without-x --disable-tests --disable-xml-docs
    --disable-doxygen-docs --disable-ducktype-docs --disable-user-session
    # The system's D-Bus, whatever its build, listens where the protocol says.
    --localstatedir=/var --sysconfdir=/etc --runstatedir=/run
)

# What the build links or reads: Debian's static archives and headers
# (scripts/packages, job linux-qt).
"$root/scripts/install-packages.sh" --for linux-qt
mapfile -t build_packages < <("$root/scripts/install-packages.sh" --list linux-qt)

# The key stands for what the build depends on: the Qt version, every
# option, and the versions of the compiler and of the libraries built against.
key=$( { echo "$qt_version"; printf '%s\n' "${options[@]}" "${xkbcommon_options[@]}" "${dbus_options[@]}"
         dpkg-query -W "${build_packages[@]}"; } | sha256sum | cut -c1-12)
source "$root/scripts/qt-cache.sh"
prefix=$(qt_cache_prefix "$qt_version" linux-static "$key")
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

qt_source=$(qt_source "$qt_version")
source "$root/scripts/debian-source.sh"
debian_source "$work" libxkbcommon dbus
source_of() {
    local found
    found=$(find "$work" -maxdepth 1 -type d -name "$1-*" | head -n 1)
    [ -n "$found" ] || { echo "Debian's $1 source did not unpack" >&2; exit 1; }
    echo "$found"
}

started=$(date +%s)
jobs=${TESTIROVANIE_JOBS:-$(nproc)}
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"

meson setup "$work/xkbcommon" "$(source_of libxkbcommon)" --prefix="$prefix" --libdir=lib \
    --buildtype=release "${xkbcommon_options[@]}"
ninja -C "$work/xkbcommon" -j "$jobs" install

dbus_source=$(source_of dbus)
(cd "$dbus_source" && ./configure --prefix="$prefix" --libdir="$prefix/lib" "${dbus_options[@]}" \
    CFLAGS="-Os -ffunction-sections -fdata-sections")
make -C "$dbus_source/dbus" -j "$jobs" libdbus-1.la
make -C "$dbus_source/dbus" install-libLTLIBRARIES install-dbusincludeHEADERS \
    install-nodist_dbusarchincludeHEADERS
make -C "$dbus_source" install-pkgconfigDATA
echo "xkbcommon and libdbus built in $(( $(date +%s) - started )) s"

cmake -S "$qt_source" -B "$work/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" "${options[@]}"
cmake --build "$work/build" --parallel "$jobs"
cmake --install "$work/build"
touch "$prefix/.complete"
echo "Qt $qt_version for Linux built in $(( $(date +%s) - started )) s into $prefix"
echo "$prefix" >&3
