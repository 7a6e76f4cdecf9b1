#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Builds the Debian package, checks it with lintian, installs it with
# apt-get, runs the installed checker on the installed sample, and starts the
# installed program under a private Xvfb: from its menu entry, in a folder
# with a question file, and in one without. A package
# that was not installed before is removed again at the end.
# Exits non-zero when any step fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${PACKAGE_BUILD_DIR:-"$root/build-package"}

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

"$root/scripts/install-packages.sh" --for package

# Debian's own compiler and linker hardening, as a package build would use.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
rm -rf -- "$build_dir"
cmake -S "$root" --preset package -B "$build_dir"
cmake --build "$build_dir" --parallel "$(nproc)"
(cd "$build_dir" && cpack -G DEB)

debs=("$build_dir"/testirovanie_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single .deb in $build_dir" >&2; exit 1; }
deb=$(readlink -f -- "${debs[0]}")
echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-urw-base35 fonts-liberation2; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done

echo "== lintian"
lintian --fail-on error --display-info "$deb" || fail "lintian found errors"

# The system's one installed copy is this run's until it is removed: a
# second run on the machine waits here, as apt waits for dpkg's lock.
exec 8>/run/lock/testirovanie-package.lock
flock 8
apt_wait=(-o DPkg::Lock::Timeout=600)
was_installed=0
dpkg-query -W -f='${Status}' testirovanie 2>/dev/null | grep -q 'ok installed' && was_installed=1
"${sudo[@]}" apt-get "${apt_wait[@]}" install -y --no-install-recommends "$deb"
remove_package() {
    (( was_installed )) || "${sudo[@]}" apt-get "${apt_wait[@]}" purge -y testirovanie
}
trap remove_package EXIT

# The installed copy, not a build folder's.
program=/usr/bin/testirovanie
entry=/usr/share/applications/testirovanie.desktop
[[ $(dpkg -S "$program") == testirovanie:* ]] || fail "$program does not come from the package"
checker=/usr/bin/testirovanie-check
[[ $(dpkg -S "$checker") == testirovanie:* ]] || fail "$checker does not come from the package"
# A teacher on a Russian desktop gets the Russian manual pages.
for page in testirovanie testirovanie-check; do
    MANWIDTH=80 man -L ru -E UTF-8 "$page" 2>&1 | grep -q "ОПИСАНИЕ" \
        && echo "man -L ru $page: the Russian page" || fail "man -L ru $page does not show the Russian page"
done
echo "== $checker on the installed sample"
"$checker" /usr/share/testirovanie/Query.txt || fail "$checker does not find the installed sample ready"

# The desktop checks are the source tree's own; they leave no byte code in it.
# They aim at the window's controls by its design's compiled values, which
# the package's build (without tests) lacks: from the development build.
export PYTHONDONTWRITEBYTECODE=1
values_build=${BUILD_DIR:-"$root/build"}
[ -f "$values_build/CMakeCache.txt" ] || cmake -S "$root" --preset development -B "$values_build"
cmake --build "$values_build" --target design_values --parallel "$(nproc)"
export DESIGN_VALUES="$values_build/tests/desktop/libdesign_values.a"
run_check() {
    echo "== $*"
    "$@" || fail "$*"
}
run_check bash "$root/tests/install/desktop_entry_start.sh" "$entry"
run_check /usr/bin/python3 "$root/tests/desktop/exit_button.py" "$program" question \
    --questions "$root/examples/utf8/Query.txt"
run_check /usr/bin/python3 "$root/tests/desktop/missing_file.py" "$program"

if (( failures )); then
    echo "$failures package check(s) failed" >&2
    exit 1
fi
echo "package checks passed: $deb"
