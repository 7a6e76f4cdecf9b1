# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""scripts/exe_parts.py on a small linker map: each input file is placed by
the folder it lies in (the build tree, the Qt prefix, the compiler's library
folders), and a file from anywhere else fails the run, named.

usage: exe_parts_test.py EXE_PARTS COMPILER
"""

import os
import re
import subprocess
import sys
import tempfile

failures = 0


def check(condition, message):
    global failures
    if not condition:
        failures += 1
        print("FAIL: " + message, file=sys.stderr)


def run_time_folder(compiler):
    out = subprocess.run([compiler, "-print-search-dirs"], check=True, capture_output=True,
                         text=True).stdout
    line = next(l for l in out.splitlines() if l.startswith("libraries: ="))
    return os.path.realpath(line[len("libraries: ="):].split(":")[0])


def write_map(path, origins):
    with open(path, "w") as f:
        f.write("Archive member included to satisfy reference by file (symbol)\n\n")
        f.write("Linker script and memory map\n\n")
        f.write(".text           0x0000000140001000   0x100000\n")
        for i, (origin, size) in enumerate(origins):
            name = " .text$x%d" % i
            if i % 2:
                # A long name: place and size on the next line.
                f.write(name + "_a_long_section_name_that_does_not_fit\n")
                f.write("                0x%016x     0x%x %s\n" % (0x140001000 + i * 16, size, origin))
            else:
                f.write("%-16s0x%016x     0x%x %s\n" % (name, 0x140001000 + i * 16, size, origin))
        f.write(".bss            0x0000000140200000     0x1000\n")
        f.write(" .bss           0x0000000140200000     0x1000 src/quiz/libquiz.a(question_table.cpp.obj)\n")
        f.write("/DISCARD/\n")


def main():
    exe_parts, compiler = sys.argv[1:]
    with tempfile.TemporaryDirectory() as scratch:
        build = os.path.join(scratch, "build-windows")
        qt = os.path.join(scratch, "qt")
        for folder in (build, qt):
            os.mkdir(folder)
        run_time = run_time_folder(compiler)
        placed = [
            ("src/quiz/libquiz.a(test_flow.cpp.obj)", 17000, "the program's own: quiz"),
            ("src/ui/libwindow_text.a(text_fit.cpp.obj)", 33000, "the program's own: window_text"),
            ("CMakeFiles/testirovanie.dir/src/app/main.cpp.obj", 4000, "the program's own: testirovanie"),
            ("src/ui/CMakeFiles/window_text_resources_1.dir/.rcc/qrc_carried_fonts.cpp.obj", 16000,
             "the carried font (Z003)"),
            ("CMakeFiles/testirovanie.dir/src/app/testirovanie.rc.res", 5000,
             "the program's icon and version"),
            (qt + "/lib/libQt6Core.a(qstring.cpp.obj)", 97000, "Qt Core"),
            (qt + "/lib/libQt6Core.a(inflate.c.obj)", 8000, "zlib"),
            (qt + "/lib/libQt6Widgets.a(qwidget.cpp.obj)", 129000, "Qt Widgets"),
            (qt + "/lib/libQt6BundledHarfbuzz.a(hb-ot-layout.cc.obj)", 10000, "HarfBuzz"),
            (qt + "/plugins/platforms/libqwindows.a(qwindowsintegration.cpp.obj)", 3000,
             "the windows platform plugin"),
            (qt + "/lib/objects-Release/Gui_resources_1/.rcc/qrc_gui_shaders.cpp.obj", 12000, "Qt Gui"),
            (qt + "/lib/objects-Release/QWindowsVistaStylePlugin_init/"
                  "QWindowsVistaStylePlugin_init.cpp.obj", 13000, "the Vista style"),
            (run_time + "/libstdc++.a(string-inst.o)", 14000, "libstdc++"),
            (run_time + "/libgcc.a(_chkstk_ms.o)", 15000, "C run-time (MinGW-w64, libgcc, winpthread)"),
            (run_time + "/libkernel32.a(dxxxxx.o)", 1000, "Windows import libraries"),
            ("linker stubs", 1000, "the linker's own (relocations, constructor lists)"),
        ]
        total = sum(size for _, size, _ in placed)
        exe = os.path.join(build, "testirovanie.exe")
        with open(exe, "wb") as f:
            f.write(b"\0" * (total + 4000))
        map_path = os.path.join(build, "testirovanie.map")
        command = [sys.executable, exe_parts, map_path, exe, "--build", build, "--qt", qt,
                   "--compiler", compiler]

        write_map(map_path, [(origin, size) for origin, size, _ in placed])
        result = subprocess.run(command, capture_output=True, text=True)
        check(result.returncode == 0, "a map with every file placed fails: " + result.stderr)
        rows = {}
        for line in result.stdout.splitlines():
            row = re.match(r"^(.*?)\s+(-?\d+\.\d{3}) MB", line)
            if row:
                rows[row.group(1)] = round(float(row.group(2)) * 1e6)
        expected = {}
        for _, size, label in placed:
            expected[label] = expected.get(label, 0) + size
        for label, size in expected.items():
            check(rows.get(label) == size, "%s: %s bytes, not %d" % (label, rows.get(label), size))
        check(rows.get("headers and alignment") == 4000,
              "headers and alignment: %s, not 4000" % rows.get("headers and alignment"))

        # A file from outside the three places, and one of the Qt prefix that
        # is no module, plugin or bundled library of Qt.
        strays = ["/opt/elsewhere/libextra.a(extra.o)", qt + "/lib/libstrange.a(odd.obj)"]
        write_map(map_path, [(origin, size) for origin, size, _ in placed] + [(s, 2000) for s in strays])
        result = subprocess.run(command, capture_output=True, text=True)
        check(result.returncode != 0, "a map with files from elsewhere passes")
        for stray in strays:
            check(stray in result.stderr, "the failure does not name " + stray + ": " + result.stderr)
        check("the program's own" not in result.stdout, "a failed run still prints its table")
    if failures:
        sys.exit(1)
    print("exe_parts: every place told apart, strays fail")


if __name__ == "__main__":
    main()
