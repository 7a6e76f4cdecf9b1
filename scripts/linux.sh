#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The self-contained Linux program: builds the program and the checker
# statically, C library included, against a static Qt (scripts/linux-qt.sh
# builds it when its cache is empty), each link checked by
# scripts/abi-gate.sh, and makes its three packages with CPack: a .deb, an
# .rpm and a portable .tar.gz. Then, unless only the packages are asked for:
# the desktop suite on the self-contained program, what the packages depend
# on, lintian on the .deb, the packages in bare root folders
# (tests/linux/bare_roots.sh) and what the program is made of.
# Exits non-zero when anything fails.
# Usage: scripts/linux.sh [packages]   (packages: the three packages only)
set -euo pipefail

purpose=${1:-test}
[[ $purpose == test || $purpose == packages ]] || { echo "usage: $0 [packages]" >&2; exit 2; }
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${LINUX_BUILD_DIR:-"$root/build-linux-static"}

job=linux
[ "$purpose" = packages ] || job=linux-tests
"$root/scripts/install-packages.sh" --for "$job"

# The linux-static preset finds the static Qt through this variable.
TESTIROVANIE_LINUX_QT=$("$root/scripts/linux-qt.sh")
export TESTIROVANIE_LINUX_QT

# A build folder configured against another static Qt starts afresh: CMake
# would keep the Qt it found first.
if [ -f "$build_dir/CMakeCache.txt" ] &&
   ! grep -qF "Qt6_DIR:PATH=$TESTIROVANIE_LINUX_QT/" "$build_dir/CMakeCache.txt"; then
    rm -rf -- "$build_dir"
fi
cmake -S "$root" --preset linux-static -B "$build_dir" \
    -DBUILD_TESTING="$([ "$purpose" = test ] && echo ON || echo OFF)"
cmake --build "$build_dir" --parallel "$(nproc)"
rm -f "$build_dir"/testirovanie-*-linux-x86_64.*
(cd "$build_dir" && cpack)
ls -l "$build_dir"/testirovanie-*-linux-x86_64.*
[ "$purpose" = test ] || exit 0

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The desktop suite, the same checks as on the Debian build, and the ABI gate's own check.
# But the dark-theme checks: a desktop's dark theme reaches a Qt program
# through Qt's GTK platform theme, which this build cannot carry (GTK has no
# static archives), so the program always draws in Qt's own light palette,
# where the design's colours are kept exactly (the colour checks, run here).
ctest --test-dir "$build_dir" --label-regex 'desktop|linux' --exclude-regex '^desktop_dark_theme_' \
    --output-on-failure --parallel "$(nproc)" ||
    fail "the desktop suite on the self-contained program"

deb=$(ls "$build_dir"/testirovanie-*-linux-x86_64.deb)
rpm=$(ls "$build_dir"/testirovanie-*-linux-x86_64.rpm)
echo "== what the packages ask of the system"
dpkg-deb --info "$deb"
depends=$(dpkg-deb --field "$deb" Depends Pre-Depends Recommends)
[ -z "$depends" ] || fail "the .deb depends on: $depends"
# rpm's own features of the package format (rpmlib(...)) are all it may ask.
requires=$(rpm -qpR "$rpm")
echo "$requires"
grep -v '^rpmlib(' <<< "$requires" && fail "the .rpm requires more than rpm itself" || true

echo "== lintian"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian"

# The Debian build's program, where scripts/test built it, to compare the
# window drawn in the bare root with.
reference=
[ -x "$root/build/src/app/testirovanie" ] && reference="$root/build/src/app/testirovanie"
# The design's values, which the desktop harness reads, from this build.
DESIGN_VALUES="$build_dir/tests/desktop/libdesign_values.a" \
    bash "$root/tests/linux/bare_roots.sh" "$build_dir" "$build_dir/screenshots" $reference ||
    fail "the packages in bare roots"

# The .deb installed by an older Debian's own dpkg, in a root that
# debootstrap makes (once, then cached), and the program run there.
DESIGN_VALUES="$build_dir/tests/desktop/libdesign_values.a" \
    bash "$root/tests/linux/minbase_root.sh" "$deb" "$build_dir/screenshots" ||
    fail "the .deb in a minbase root"

echo "== what the program is made of"
stripped="$build_dir/testirovanie.stripped"
strip -o "$stripped" "$build_dir/src/app/testirovanie"
# The compiler as CMake found it, asked there for its library folders.
compiler=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$build_dir"/CMakeFiles/*/CMakeCXXCompiler.cmake | head -n 1)
python3 "$root/scripts/exe_parts.py" "$build_dir/src/app/testirovanie.map" "$stripped" \
    --build "$build_dir" --qt "$TESTIROVANIE_LINUX_QT" --compiler "$compiler"
for file in "$build_dir"/testirovanie-*-linux-x86_64.*; do
    echo "$(basename "$file"): $(stat -c %s "$file") bytes"
done

if (( failures )); then
    echo "$failures check(s) of the self-contained program failed" >&2
    exit 1
fi
echo "self-contained program and packages passed"
