#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Takes docs/rukovodstvo/okno-linux.png: the real program on a private desktop (the
# tests' own, tests/desktop/desktop.py), showing the first question of the
# sample test. With --windows, docs/rukovodstvo/okno-windows.png of the Windows
# program under Wine.
# usage: scripts/screenshot.sh [--windows] [OUTPUT.png]
#   (needs a build in build/, or for --windows in build-windows/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
program=$build/src/app/testirovanie
default_output=$root/docs/rukovodstvo/okno-linux.png
job=screenshot
if [[ ${1:-} == --windows ]]; then
    shift
    export DESKTOP_WINE=1
    build=${WINDOWS_BUILD_DIR:-$root/build-windows}
    program=$build/testirovanie.exe
    default_output=$root/docs/rukovodstvo/okno-windows.png
    job=screenshot-windows
fi
"$root/scripts/install-packages.sh" --for "$job"
# Where the controls are: the design's values as the build compiled them.
export DESIGN_VALUES=$build/tests/desktop/libdesign_values.a
PYTHONDONTWRITEBYTECODE=1 exec /usr/bin/python3 "$root/scripts/screenshot.py" "$program" "${1:-$default_output}"
