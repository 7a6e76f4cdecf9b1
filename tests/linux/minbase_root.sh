#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The .deb on an older Debian than the one it is built on: a root made with
# `debootstrap --variant=minbase` (Debian 11 by default: glibc 2.31, its own
# dpkg), kept as a tarball in the cache folder after its first making. The
# package is installed with the root's own dpkg, and tests/linux/bare_root.py
# runs the checker and the program in it, entered with chroot.
# Usage: tests/linux/minbase_root.sh DEB SHOTS
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
deb=$1 shots=$2
release=${MINBASE_RELEASE:-bullseye}
mirror=${MINBASE_MIRROR:-http://deb.debian.org/debian}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/testirovanie
tarball="$cache/minbase-$release.tar"
mkdir -p "$shots" "$cache"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/minbase-root.XXXXXX")
bound=
cleanup() {
    [ -z "$bound" ] || umount "$bound" || true
    # A bind mount that would not go is the host's own X socket folder:
    # never to be emptied with the root.
    rm -rf --one-file-system "$scratch"
}
trap cleanup EXIT

if [ ! -f "$tarball" ]; then
    debootstrap --variant=minbase "$release" "$scratch/make" "$mirror"
    tar -C "$scratch/make" -cf "$tarball.partial" . && mv "$tarball.partial" "$tarball"
    rm -rf "$scratch/make"
fi
root="$scratch/root"
mkdir "$root"
tar -C "$root" -xf "$tarball"
echo "== $release minbase root: $(chroot "$root" ldd --version | head -n 1)"
cp "$deb" "$root/tmp/package.deb"
chroot "$root" dpkg -i /tmp/package.deb
rm "$root/tmp/package.deb"

mkdir -p "$root/tmp/.X11-unix"
if mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" 2>/dev/null; then
    bound="$root/tmp/.X11-unix"
fi
python3 "$here/bare_root.py" "$root" "$root/usr/bin/testirovanie" "$root/usr/bin/testirovanie-check" \
    "$root/usr/share/testirovanie" "$shots/minbase-$release.png"
