#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The Windows program: builds one static testirovanie.exe with MinGW-w64
# against a static Qt (scripts/windows-qt.sh builds it when its cache is
# empty), runs the test suites under Wine through CTest, and makes the
# portable zip with CPack. Exits non-zero when anything fails.
# Usage: scripts/windows.sh [zip]   (zip: build the zip only, no tests)
set -euo pipefail

purpose=${1:-test}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${WINDOWS_BUILD_DIR:-"$root/build-windows"}

job=windows
[ "$purpose" != test ] || job=windows-tests
"$root/scripts/install-packages.sh" --for "$job"

# The windows preset finds the static Qt through this variable.
TESTIROVANIE_WINDOWS_QT=$("$root/scripts/windows-qt.sh")
export TESTIROVANIE_WINDOWS_QT

cmake -S "$root" --preset windows -B "$build_dir" \
    -DBUILD_TESTING="$([ "$purpose" = test ] && echo ON || echo OFF)"
cmake --build "$build_dir" --parallel "$(nproc)"

if [ "$purpose" = test ]; then
    # One booted Wine prefix for this run, thrown away at the end; every
    # test runs in a copy of its own.
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/testirovanie-wine.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    source "$root/tests/wine/wine_prefix.sh"
    make_wine_prefix "$scratch/prefix"
    export WINE_PREFIX_TEMPLATE="$scratch/prefix"
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
fi

(cd "$build_dir" && cpack -G ZIP)
ls -l "$build_dir"/testirovanie-*-windows-x86_64.zip
# The teacher's guide at the top of the unpacked folder, its pictures beside it.
unpacked=$(mktemp -d)
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
    "$build_dir"/testirovanie-*-windows-x86_64.zip "$unpacked"
python3 "$root/tests/scripts/guide_links.py" "$unpacked"/testirovanie-*/rukovodstvo-uchitelya.html
rm -rf "$unpacked"

# What the program is made of, and the bounds on what a user downloads.
exe="$build_dir/testirovanie.exe"
zip_file=$(ls "$build_dir"/testirovanie-*-windows-x86_64.zip)
# The cross compiler as CMake found it, asked there for its library folders.
compiler=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$build_dir"/CMakeFiles/*/CMakeCXXCompiler.cmake | head -n 1)
python3 "$root/scripts/exe_parts.py" "$build_dir/testirovanie.map" "$exe" \
    --build "$build_dir" --qt "$TESTIROVANIE_WINDOWS_QT" --compiler "$compiler"
exe_bytes=$(stat -c %s "$exe")
zip_bytes=$(stat -c %s "$zip_file")
exe_limit=12000000
# The checker measures questions and answers with the window's fonts, so it
# carries Qt Gui and the platform plugin too: some 3.5 MB of the zip.
zip_limit=9000000
echo "testirovanie.exe: $exe_bytes bytes (at most $exe_limit); zip: $zip_bytes bytes (at most $zip_limit)"
if [ "$exe_bytes" -gt "$exe_limit" ] || [ "$zip_bytes" -gt "$zip_limit" ]; then
    echo "The Windows program or its zip is over its bound" >&2
    exit 1
fi
