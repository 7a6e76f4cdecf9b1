#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Tells what testirovanie.exe, or the self-contained Linux testirovanie, is
made of, by part (Qt Core, Qt Gui, the platform plugin, HarfBuzz, libstdc++,
the carried fonts, the C library, ...), from the map
that the linker wrote beside it: the bytes of every input section that the
link kept in the file, summed by the library or object they came from.
Uninitialised data takes no room in the file and is left out; what the map
does not account for (the file's headers, alignment) is the difference to
the file's size. With --top N it also lists the N object files that bring
the most.

usage: exe_parts.py MAP EXE [--top N]
"""

import os
import re
import sys

# Output sections that take no room in the file.
NOT_IN_FILE = (".bss", ".tbss", ".tls$ZZZ")

# Input section with its place, size and origin on one line, or on the line
# after its name when the name is long.
WHOLE = re.compile(r"^ (\S+)\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*)$")
NAME_ONLY = re.compile(r"^ (\S+)$")
PLACE = re.compile(r"^\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*)$")
OUTPUT_SECTION = re.compile(r"^(\.\S+|\S+\$\S*)(\s|$)")

ZLIB = {"adler32", "compress", "crc32", "deflate", "gzclose", "gzlib", "gzread", "gzwrite",
        "infback", "inffast", "inflate", "inftrees", "trees", "uncompr", "zutil"}


def part(origin):
    """The part of the program that an input file of the link belongs to."""
    if not re.search(r"\.(a|o|obj|res)(\(|$)", origin.split(" ")[0]):
        return "the linker's own (relocations, constructor lists)"
    archive, _, member = origin.partition("(")
    name = os.path.basename(archive)
    member = member.rstrip(")")
    if "carried_fonts" in origin:
        return "the carried fonts"
    if name == "libQt6Core.a" or "Core_resources" in origin:
        stem = member.split(".")[0]
        return "zlib" if stem in ZLIB else "Qt Core"
    if name == "libQt6Gui.a" or "Gui_resources" in origin:
        return "Qt Gui"
    if name == "libQt6Widgets.a" or "Widgets_resources" in origin:
        return "Qt Widgets"
    if name.startswith("libqwindows.") or "QWindowsIntegrationPlugin" in origin:
        return "the windows platform plugin"
    if name in ("libQt6XcbQpa.a", "libqxcb.a") or "QXcbIntegrationPlugin" in origin:
        return "the xcb platform plugin"
    if name == "libqoffscreen.a" or "QOffscreenIntegrationPlugin" in origin:
        return "the offscreen platform plugin"
    if name == "libQt6DBus.a":
        return "Qt D-Bus"
    for prefix, label in (("libxkbcommon", "xkbcommon"), ("libdbus-1", "libdbus"),
                          ("libxcb", "libxcb"), ("libXau", "libxcb"), ("libXdmcp", "libxcb"),
                          ("libbsd", "libbsd, libmd"), ("libmd.", "libbsd, libmd"),
                          ("libfontconfig", "fontconfig"), ("libexpat", "expat"),
                          ("libfreetype", "FreeType"), ("libpng", "libpng"), ("libz.", "zlib"),
                          ("libbrotli", "Brotli")):
        if name.startswith(prefix):
            return label
    if name in ("libc.a", "libm.a", "libpthread.a", "libdl.a", "librt.a", "libm-2.36.a",
                "libmvec.a", "libgcc.a", "libgcc_eh.a") or name.startswith("crt"):
        return "C run-time (glibc, libgcc)"
    if "windowsvistastyle" in name or "QWindowsVistaStyle" in origin:
        return "the Vista style"
    for bundled, label in (("Harfbuzz", "HarfBuzz"), ("Freetype", "FreeType"),
                           ("Libpng", "libpng"), ("Pcre2", "PCRE2"), ("ZLIB", "zlib")):
        if "Bundled" + bundled in name:
            return label
    if name in ("libstdc++.a", "libsupc++.a"):
        return "libstdc++"
    if name in ("libgcc.a", "libgcc_eh.a", "libwinpthread.a", "libmingw32.a", "libmingwex.a",
                "libmsvcrt.a", "libmoldname.a") or name.startswith("crt") or name.endswith(".o"):
        return "C run-time (MinGW-w64, libgcc, winpthread)"
    if name.endswith(".res"):
        return "the program's icon and version"
    if (name in ("libquiz.a", "libui.a", "libwindow_text.a", "libcheck.a")
            or "CMakeFiles/testirovanie" in archive):
        return "the program's own code"
    if name.endswith(".a"):
        return "Windows import libraries"
    return "other: " + name


def input_sections(map_path):
    """(origin, size) of every input section that the link kept in the file."""
    section = None
    pending = None
    in_map = False
    with open(map_path, errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if not in_map:
                in_map = line.startswith("Linker script and memory map")
                continue
            if line.startswith("/DISCARD/"):
                break
            out = OUTPUT_SECTION.match(line)
            if out and not line.startswith(" "):
                section, pending = out.group(1), None
                continue
            if section is None or section.startswith(".debug") or section in NOT_IN_FILE:
                continue
            size = origin = None
            whole = WHOLE.match(line)
            if whole:
                size, origin = int(whole.group(2), 16), whole.group(3)
            elif pending is not None:
                place = PLACE.match(line)
                if place:
                    size, origin = int(place.group(1), 16), place.group(2)
            pending = None
            if size is None:
                if NAME_ONLY.match(line):
                    pending = line.strip()
                continue
            if size:
                yield origin, size


def main():
    args = sys.argv[1:]
    top = 0
    if len(args) == 4 and args[2] == "--top":
        top = int(args[3])
        args = args[:2]
    if len(args) != 2:
        sys.exit(__doc__.strip())
    sizes, objects = {}, {}
    for origin, size in input_sections(args[0]):
        sizes[part(origin)] = sizes.get(part(origin), 0) + size
        objects[origin] = objects.get(origin, 0) + size
    total = os.path.getsize(args[1])
    counted = sum(sizes.values())
    rows = sorted(sizes.items(), key=lambda item: -item[1])
    rows.append(("headers and alignment", total - counted))
    width = max(len(name) for name, _ in rows)
    for name, size in rows:
        print("%-*s  %9.3f MB  %5.1f %%" % (width, name, size / 1e6, 100 * size / total))
    print("%-*s  %9.3f MB" % (width, os.path.basename(args[1]), total / 1e6))
    if top:
        print()
        for origin, size in sorted(objects.items(), key=lambda item: -item[1])[:top]:
            print("%9.3f MB  %-28s %s" % (size / 1e6, part(origin), os.path.basename(origin)))


if __name__ == "__main__":
    main()
