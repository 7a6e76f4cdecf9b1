#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Tells what testirovanie.exe, or the self-contained Linux testirovanie, is
made of, by part (the program's own
libraries, Qt Core, Qt Gui, the platform plugin, HarfBuzz, libstdc++, the
carried font, ...), from the map that the linker wrote beside it: the bytes
of every input section that the link kept in the file, summed by the part
its library or object belongs to. Where the file lies says whose it is: the
build tree holds the program's own, the static Qt's prefix Qt (by module,
plugin or bundled library), the cross compiler's library folders the
run-time and the Windows import libraries (for Linux: the C library and
Debian's static archives, by library). A part from anywhere else fails
the run, naming it, rather than being counted as something it is not.
The carried fonts are named as the build lists them, in carried_fonts.txt
in the build tree.
Uninitialised data takes no room in the file and is left out; what the map
does not account for (the file's headers, alignment) is the difference to
the file's size. With --top N it also lists the N object files that bring
the most.

usage: exe_parts.py MAP EXE --build DIR --qt PREFIX --compiler CXX [--top N]
  DIR: the build tree, which the map's relative paths start from;
  PREFIX: the static Qt; CXX: the (cross) compiler, asked for its library folders.
"""

import argparse
import os
import re
import subprocess
import sys

# Output sections that take no room in the file.
NOT_IN_FILE = (".bss", ".tbss", ".tls$ZZZ")

# Input section with its place, size and origin on one line, or on the line
# after its name when the name is long.
WHOLE = re.compile(r"^ (\S+)\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*)$")
NAME_ONLY = re.compile(r"^ (\S+)$")
PLACE = re.compile(r"^\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*)$")
OUTPUT_SECTION = re.compile(r"^(\.\S+|\S+\$\S*)(\s|$)")

# Qt Core carries zlib's own files.
ZLIB = {"adler32", "compress", "crc32", "deflate", "gzclose", "gzlib", "gzread", "gzwrite",
        "infback", "inffast", "inflate", "inftrees", "trees", "uncompr", "zutil"}
BUNDLED = {"Harfbuzz": "HarfBuzz", "Freetype": "FreeType", "Libpng": "libpng", "Pcre2": "PCRE2",
           "ZLIB": "zlib"}
# Qt's plugins by the name of their library or of their start-up object.
PLUGINS = {"qwindows": "the windows platform plugin", "QWindowsIntegrationPlugin": "the windows platform plugin",
           "qwindowsvistastyle": "the Vista style", "QWindowsVistaStylePlugin": "the Vista style",
           "qxcb": "the xcb platform plugin", "QXcbIntegrationPlugin": "the xcb platform plugin",
           "qoffscreen": "the offscreen platform plugin",
           "QOffscreenIntegrationPlugin": "the offscreen platform plugin"}
RUN_TIME = "C run-time (MinGW-w64, libgcc, winpthread)"
# The self-contained Linux program's libraries: Debian's static archives, and
# the two that scripts/linux-qt.sh builds into the Qt prefix.
LINUX_LIBRARIES = {"libxkbcommon": "xkbcommon", "libdbus-1": "libdbus", "libxcb": "libxcb",
                   "libXau": "libxcb", "libXdmcp": "libxcb", "libX11": "Xlib", "libbsd": "libbsd, libmd",
                   "libmd": "libbsd, libmd", "libfontconfig": "fontconfig", "libexpat": "expat",
                   "libfreetype": "FreeType", "libpng16": "libpng", "libz": "zlib",
                   "libbrotlicommon": "Brotli", "libbrotlidec": "Brotli"}
LINUX_RUN_TIME = "C run-time (glibc, libgcc)"
LINUX_RUN_TIME_LIBRARIES = {"libc.a", "libm.a", "libmvec.a", "libpthread.a", "libdl.a",
                            "librt.a", "libgcc.a", "libgcc_eh.a"}
# libm.a is a linker script naming the archive of glibc's version, libm-2.36.a say.
GLIBC_LIBM = re.compile(r"libm-\d+(\.\d+)+\.a")
RUN_TIME_LIBRARIES = {"libgcc.a", "libgcc_eh.a", "libwinpthread.a", "libpthread.a", "libmingw32.a", "libmingwex.a",
                      "libmsvcrt.a", "libmoldname.a"}


class Unplaced(Exception):
    pass


def linux_library(name):
    """The part that a Linux library archive such as libxcb-icccm.a belongs to."""
    stem = re.sub(r"\.a$", "", name)
    for prefix, label in LINUX_LIBRARIES.items():
        if stem == prefix or stem.startswith(prefix + "-"):
            return label
    return None


def inside(path, folder):
    return os.path.commonpath([path, folder]) == folder


def split_origin(origin):
    """(file, member) of an origin such as `dir/libQt6Core.a(qstring.cpp.obj)`."""
    origin = origin.split(" ")[0]
    archive, _, member = origin.partition("(")
    return archive, member.rstrip(")")


class Places:
    """Where each kind of input file lies, resolved as the file system has it."""

    def __init__(self, build, qt, compiler, linux=False):
        self.build = os.path.realpath(build)
        self.qt = os.path.realpath(qt)
        self.run_time = self._library_folders(compiler)
        # The self-contained Linux program, rather than the Windows one.
        self.linux = linux
        # The faces the build carries, as its CMake listed them.
        self.carried_list = os.path.join(self.build, "carried_fonts.txt")
        self.carried = None
        if os.path.isfile(self.carried_list):
            with open(self.carried_list) as f:
                self.carried = [line.strip() for line in f if line.strip()]

    @staticmethod
    def _library_folders(compiler):
        out = subprocess.run([compiler, "-print-search-dirs"], check=True, capture_output=True,
                             text=True).stdout
        line = next((l for l in out.splitlines() if l.startswith("libraries: =")), None)
        if line is None:
            raise SystemExit("%s -print-search-dirs names no library folders" % compiler)
        folders = {os.path.realpath(d) for d in line[len("libraries: ="):].split(":") if d}
        return sorted(d for d in folders if os.path.isdir(d))

    def resolve(self, path):
        return os.path.realpath(os.path.join(self.build, path))

    def part(self, origin):
        """The part of the program that an input file of the link belongs to."""
        archive, member = split_origin(origin)
        if not re.search(r"\.(a|o|obj|res)$", archive):
            if "/" not in archive:
                return "the linker's own (relocations, constructor lists)"
            raise Unplaced(origin)
        path = self.resolve(archive)
        name = os.path.basename(path)
        if inside(path, self.build):
            return self._own(path, name)
        if inside(path, self.qt):
            return self._qt(os.path.relpath(path, self.qt), name, member, origin)
        if any(inside(path, d) for d in self.run_time):
            if self.linux:
                return self._linux_run_time(name, origin)
            return self._run_time(name)
        raise Unplaced(origin)

    def _own(self, path, name):
        if name.endswith(".res"):
            return "the program's icon and version"
        if "carried_fonts" in path:
            if not self.carried:
                raise SystemExit("the map has carried fonts, and %s names none" % self.carried_list)
            return "the carried fonts (%s)" % ", ".join(self.carried)
        library = re.fullmatch(r"lib(.+)\.a", name)
        if library:
            return "the program's own: " + library.group(1)
        target = re.search(r"/CMakeFiles/([^/]+)\.dir/", path)
        return "the program's own: " + (target.group(1) if target else os.path.relpath(path, self.build))

    @staticmethod
    def _qt(relative, name, member, origin):
        bundled = re.fullmatch(r"libQt6Bundled(\w+)\.a", name)
        if bundled:
            return BUNDLED.get(bundled.group(1), "Qt's bundled " + bundled.group(1))
        module = re.fullmatch(r"libQt6(\w+)\.a", name)
        if module:
            if module.group(1) == "Core" and member.split(".")[0] in ZLIB:
                return "zlib"
            return "Qt " + module.group(1)
        for key, label in PLUGINS.items():
            if name in ("lib%s.a" % key, "lib%sd.a" % key) or "/%s_" % key in "/" + relative:
                return label
        # Objects that Qt's CMake links whole: a module's resources, a plugin's
        # start-up code.
        objects = re.match(r"lib/objects-\w+/(\w+?)_(resources|init)", relative)
        if objects:
            owner = objects.group(1)
            for key, label in PLUGINS.items():
                if owner.startswith(key):
                    return label
            return "Qt " + owner
        plugin = re.fullmatch(r"plugins/\w+/lib(\w+)\.a", relative)
        if plugin:
            return "Qt's plugin " + plugin.group(1)
        if relative.startswith("lib/") and linux_library(name):
            return linux_library(name)
        raise Unplaced(origin)

    @staticmethod
    def _linux_run_time(name, origin):
        if name in ("libstdc++.a", "libsupc++.a"):
            return "libstdc++"
        if name in LINUX_RUN_TIME_LIBRARIES or GLIBC_LIBM.fullmatch(name) or name.endswith(".o"):
            return LINUX_RUN_TIME
        if linux_library(name):
            return linux_library(name)
        raise Unplaced(origin)

    @staticmethod
    def _run_time(name):
        if name in ("libstdc++.a", "libsupc++.a"):
            return "libstdc++"
        if name in RUN_TIME_LIBRARIES or name.endswith(".o") or name.endswith(".obj"):
            return RUN_TIME
        if name.endswith(".a"):
            return "Windows import libraries"
        return RUN_TIME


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
    parser = argparse.ArgumentParser(usage=__doc__.strip().split("usage: ")[1].splitlines()[0])
    parser.add_argument("map")
    parser.add_argument("exe")
    parser.add_argument("--build", required=True)
    parser.add_argument("--qt", required=True)
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--top", type=int, default=0)
    args = parser.parse_args()
    with open(args.exe, "rb") as f:
        elf = f.read(4) == b"\x7fELF"
    places = Places(args.build, args.qt, args.compiler, linux=elf)
    sizes, objects, unplaced = {}, {}, {}
    for origin, size in input_sections(args.map):
        try:
            name = places.part(origin)
        except Unplaced:
            unplaced[origin] = unplaced.get(origin, 0) + size
            continue
        sizes[name] = sizes.get(name, 0) + size
        objects[origin] = (name, objects.get(origin, (name, 0))[1] + size)
    if unplaced:
        for origin, size in sorted(unplaced.items(), key=lambda item: -item[1]):
            print("cannot place %s (%d bytes): not in the build tree %s, the Qt prefix %s or the "
                  "toolchain's folders %s" % (origin, size, places.build, places.qt,
                                              " ".join(places.run_time)), file=sys.stderr)
        sys.exit(1)
    total = os.path.getsize(args.exe)
    counted = sum(sizes.values())
    rows = sorted(sizes.items(), key=lambda item: -item[1])
    rows.append(("headers and alignment", total - counted))
    width = max(len(name) for name, _ in rows)
    for name, size in rows:
        print("%-*s  %9.3f MB  %5.1f %%" % (width, name, size / 1e6, 100 * size / total))
    print("%-*s  %9.3f MB" % (width, os.path.basename(args.exe), total / 1e6))
    if args.top:
        print()
        for origin, (name, size) in sorted(objects.items(), key=lambda item: -item[1][1])[:args.top]:
            print("%9.3f MB  %-28s %s" % (size / 1e6, name, os.path.basename(origin)))


if __name__ == "__main__":
    main()
