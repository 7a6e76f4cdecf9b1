#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The self-contained packages where nothing else is. Three root folders,
# each holding only what one package brings: the .deb unpacked by dpkg-deb,
# the .rpm installed by `rpm --root` into an empty folder (rpm adds its
# database), and the .tar.gz unpacked (its folder as the root). In each,
# tests/linux/bare_root.py runs the checker and the program entered with
# chroot. The X display reaches the root through its socket folder, bound
# into the root's /tmp (where binding is not allowed, through the display's
# abstract socket, which a chroot does not hide). Screenshots go to SHOTS.
# The .tar.gz's menu-entry.sh is run too, into a menu of the test's own.
# Usage: tests/linux/bare_roots.sh PACKAGE_FOLDER SHOTS [REFERENCE_PROGRAM]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
packages=$1 shots=$2 reference=${3:-}
mkdir -p "$shots"

one() {
    local pattern=$1 found
    found=("$packages"/$pattern)
    [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] || { echo "FAIL: no single $pattern in $packages" >&2; exit 1; }
    echo "${found[0]}"
}
deb=$(one 'testirovanie-*-linux-x86_64.deb')
rpm=$(one 'testirovanie-*-linux-x86_64.rpm')
tgz=$(one 'testirovanie-*-linux-x86_64.tar.gz')

scratch=$(mktemp -d "${TMPDIR:-/tmp}/bare-roots.XXXXXX")
bound=()
cleanup() {
    local mount_point
    for mount_point in "${bound[@]}"; do umount "$mount_point" || true; done
    # A bind mount that would not go is the host's own X socket folder:
    # never to be emptied with the roots.
    rm -rf --one-file-system "$scratch"
}
trap cleanup EXIT

# The root's /tmp, for the X socket folder and the test's own folder.
give_tmp() {
    local root=$1
    mkdir -p "$root/tmp/.X11-unix"
    chmod 1777 "$root/tmp"
    if mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" 2>/dev/null; then
        bound+=("$root/tmp/.X11-unix")
    else
        echo "(binding the X socket folder is not allowed here: the abstract socket it is)"
    fi
}

failures=0
check_root() {
    local name=$1 root=$2 bin=$3 data=$4
    shift 4
    echo "== $name: $(find "$root" -mindepth 1 -not -path "$root/tmp*" | wc -l) files and folders in $root"
    find "$root" -mindepth 1 -not -path "$root/tmp*" -type f -printf '   %P\n' | sort
    give_tmp "$root"
    python3 "$here/bare_root.py" "$root" "$root/$bin/testirovanie" "$root/$bin/testirovanie-check" \
        "$root/$data" "$shots/bare-root-$name.png" "$@" || { echo "FAIL: $name root" >&2; failures=$((failures + 1)); }
}

dpkg-deb -x "$deb" "$scratch/deb"
check_root deb "$scratch/deb" usr/bin usr/share/testirovanie ${reference:+"$reference"}

mkdir "$scratch/rpm"
rpm --root "$scratch/rpm" --initdb
rpm --root "$scratch/rpm" -i "$rpm"
rpm --root "$scratch/rpm" -qi testirovanie | head -n 3
check_root rpm "$scratch/rpm" usr/bin usr/share/testirovanie

mkdir "$scratch/tgz"
tar -xzf "$tgz" -C "$scratch/tgz"
top=$(basename "$tgz" .tar.gz)
check_root tgz "$scratch/tgz/$top" . .
# The teacher's guide at the top of the folder, its pictures beside it; in
# the packages, among the documents.
python3 "$here/../scripts/guide_links.py" "$scratch/tgz/$top/rukovodstvo-uchitelya.html" ||
    failures=$((failures + 1))
for tree in deb rpm; do
    python3 "$here/../scripts/guide_links.py" \
        "$scratch/$tree/usr/share/doc/testirovanie/docs/rukovodstvo-uchitelya.html" || failures=$((failures + 1))
done
# The folder's menu entry, put into a menu of the test's own: valid, and
# naming this folder's program and this folder.
entry=$(XDG_DATA_HOME="$scratch/menu" sh "$scratch/tgz/$top/menu-entry.sh")
desktop-file-validate "$entry" || { echo "FAIL: the folder's menu entry" >&2; failures=$((failures + 1)); }
grep -qxF "Exec=\"$scratch/tgz/$top/testirovanie\" %f" "$entry" && grep -qxF "Path=$scratch/tgz/$top" "$entry" ||
    { echo "FAIL: the folder's menu entry names another program or folder: $(cat "$entry")" >&2
      failures=$((failures + 1)); }
# A folder whose name has what an entry's Exec must escape: a percent sign
# (a field code there), a dollar sign, a double quote.
odd="$scratch/Тесты 100% \$HOME \"q\""
mkdir "$odd"
cp "$scratch/tgz/$top/menu-entry.sh" "$scratch/tgz/$top/testirovanie.desktop" "$odd/"
entry=$(XDG_DATA_HOME="$scratch/menu-odd" sh "$odd/menu-entry.sh")
desktop-file-validate "$entry" &&
    grep -qxF "Exec=\"$scratch/Тесты 100%% \\\\\$HOME \\\\\"q\\\\\"/testirovanie\" %f" "$entry" ||
    { echo "FAIL: the menu entry of a folder with % \$ \" in its name: $(cat "$entry")" >&2
      failures=$((failures + 1)); }

if (( failures )); then
    echo "$failures bare root(s) failed" >&2
    exit 1
fi
echo "bare roots passed: deb, rpm, tar.gz"
