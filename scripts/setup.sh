#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Installs what is missing from Debian's archive, then configures and builds.
# Usage: scripts/setup.sh [run|test]   (test also brings the desktop test tools)
set -euo pipefail

purpose=${1:-run}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$root/build"}

packages=(cmake g++ make pkgconf qt6-base-dev libxcb1-dev qt6-qpa-plugins fonts-urw-base35 fonts-dejavu-core
          fonts-liberation2)
if [ "$purpose" = test ]; then
    packages+=(xvfb xdotool x11-utils python3)
    # A desktop's own packages: with dbus-x11, a program started without a
    # session bus launches one, which the tests must never depend on.
    packages+=(dbus dbus-x11)
    # The reliability checks: a trace of the program's file calls, fuzzing.
    packages+=(strace clang libclang-rt-14-dev)
    # The desktop suite: a window manager, screenshots, the accessibility tree.
    packages+=(openbox imagemagick at-spi2-core python3-pyatspi)
    # The checks of the installed menu entry, icon, AppStream data and manual page.
    packages+=(desktop-file-utils appstream libxml2-utils man-db)
fi

"$root/scripts/install-packages.sh" "${packages[@]}"

cmake -S "$root" --preset development -B "$build_dir"
cmake --build "$build_dir" --parallel "$(nproc)"
