#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Runs a program of a root folder inside that folder, entered with chroot:
the program sees only the root's files. The folder it starts in is the
current one, which must be inside the root, and so is the program. The X
display's cookie goes in with it.

usage: in_root.py ROOT PROGRAM [ARG...]   (PROGRAM as a path outside the root)
"""

import os
import sys
import tempfile


def inside(root, path):
    path = os.path.realpath(path)
    if path != root and not path.startswith(root + os.sep):
        sys.exit("%s is not inside %s" % (path, root))
    inner = os.path.relpath(path, root)
    return "/" if inner == os.curdir else "/" + inner


def carry_cookie(root):
    """The X display's cookie (XAUTHORITY), where it lies outside the root,
    copied into the root's /tmp, for the program to reach its display."""
    cookie = os.environ.get("XAUTHORITY")
    if not cookie or os.path.realpath(cookie).startswith(root + os.sep):
        return
    os.makedirs(os.path.join(root, "tmp"), exist_ok=True)
    fd, copy = tempfile.mkstemp(prefix="xauthority.", dir=os.path.join(root, "tmp"))
    with os.fdopen(fd, "wb") as out, open(cookie, "rb") as f:
        out.write(f.read())
    os.environ["XAUTHORITY"] = inside(root, copy)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__.strip())
    root = os.path.realpath(sys.argv[1])
    program = inside(root, sys.argv[2])
    folder = inside(root, os.getcwd())
    carry_cookie(root)
    os.chroot(root)
    os.chdir(folder)
    os.execv(program, [program] + sys.argv[3:])


if __name__ == "__main__":
    main()
