# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""scripts/exe_parts.py on small linker maps, of the Windows program and of
the self-contained Linux one: each input file is placed by the folder it
lies in (the build tree, the Qt prefix, the compiler's library folders), and
a file from anywhere else fails the run, named. The carried fonts are named
as the build tree's carried_fonts.txt lists them.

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


def run_case(exe_parts, compiler, scratch, exe_name, header, carried, placed, strays):
    """Runs exe_parts on a map of placed (origin, size, part) in a build tree
    that carries the fonts named, and checks each part's bytes; then with the
    strays added, which must fail it, named."""
    build = os.path.join(scratch, "build-" + exe_name)
    qt = os.path.join(scratch, "qt-" + exe_name)
    for folder in (build, qt):
        os.mkdir(folder)
    with open(os.path.join(build, "carried_fonts.txt"), "w") as f:
        f.write("".join(name + "\n" for name in carried))
    placed = [(origin.replace("QT", qt), size, label) for origin, size, label in placed]
    strays = [origin.replace("QT", qt) for origin in strays]
    total = sum(size for _, size, _ in placed)
    exe = os.path.join(build, exe_name)
    with open(exe, "wb") as f:
        f.write(header + b"\0" * (total + 4000 - len(header)))
    map_path = os.path.join(build, exe_name + ".map")
    command = [sys.executable, exe_parts, map_path, exe, "--build", build, "--qt", qt,
               "--compiler", compiler]

    write_map(map_path, [(origin, size) for origin, size, _ in placed])
    result = subprocess.run(command, capture_output=True, text=True)
    check(result.returncode == 0, "%s: a map with every file placed fails: %s" % (exe_name, result.stderr))
    rows = {}
    for line in result.stdout.splitlines():
        row = re.match(r"^(.*?)\s+(-?\d+\.\d{3}) MB", line)
        if row:
            rows[row.group(1)] = round(float(row.group(2)) * 1e6)
    expected = {}
    for _, size, label in placed:
        expected[label] = expected.get(label, 0) + size
    for label, size in expected.items():
        check(rows.get(label) == size, "%s: %s: %s bytes, not %d" % (exe_name, label, rows.get(label), size))
    check(rows.get("headers and alignment") == 4000,
          "%s: headers and alignment: %s, not 4000" % (exe_name, rows.get("headers and alignment")))

    write_map(map_path, [(origin, size) for origin, size, _ in placed] + [(s, 2000) for s in strays])
    result = subprocess.run(command, capture_output=True, text=True)
    check(result.returncode != 0, "%s: a map with files from elsewhere passes" % exe_name)
    for stray in strays:
        check(stray in result.stderr, "%s: the failure does not name %s: %s" % (exe_name, stray, result.stderr))
    check("the program's own" not in result.stdout, "%s: a failed run still prints its table" % exe_name)


def main():
    exe_parts, compiler = sys.argv[1:]
    run_time = run_time_folder(compiler)
    windows_fonts = ["Z003-MediumItalic.otf", "LiberationSans-Regular.ttf"]
    windows = [
        ("src/quiz/libquiz.a(test_flow.cpp.obj)", 17000, "the program's own: quiz"),
        ("src/ui/libwindow_text.a(text_fit.cpp.obj)", 33000, "the program's own: window_text"),
        ("CMakeFiles/testirovanie.dir/src/app/main.cpp.obj", 4000, "the program's own: testirovanie"),
        ("src/ui/CMakeFiles/window_text_resources_1.dir/.rcc/qrc_carried_fonts.cpp.obj", 16000,
         "the carried fonts (Z003-MediumItalic.otf, LiberationSans-Regular.ttf)"),
        ("CMakeFiles/testirovanie.dir/src/app/testirovanie.rc.res", 5000,
         "the program's icon and version"),
        ("QT/lib/libQt6Core.a(qstring.cpp.obj)", 97000, "Qt Core"),
        ("QT/lib/libQt6Core.a(inflate.c.obj)", 8000, "zlib"),
        ("QT/lib/libQt6Widgets.a(qwidget.cpp.obj)", 129000, "Qt Widgets"),
        ("QT/lib/libQt6BundledHarfbuzz.a(hb-ot-layout.cc.obj)", 10000, "HarfBuzz"),
        ("QT/plugins/platforms/libqwindows.a(qwindowsintegration.cpp.obj)", 3000,
         "the windows platform plugin"),
        ("QT/lib/objects-Release/Gui_resources_1/.rcc/qrc_gui_shaders.cpp.obj", 12000, "Qt Gui"),
        ("QT/lib/objects-Release/QWindowsVistaStylePlugin_init/"
         "QWindowsVistaStylePlugin_init.cpp.obj", 13000, "the Vista style"),
        (run_time + "/libstdc++.a(string-inst.o)", 14000, "libstdc++"),
        (run_time + "/libgcc.a(_chkstk_ms.o)", 15000, "C run-time (MinGW-w64, libgcc, winpthread)"),
        (run_time + "/libkernel32.a(dxxxxx.o)", 1000, "Windows import libraries"),
        ("linker stubs", 1000, "the linker's own (relocations, constructor lists)"),
    ]
    # A file from outside the three places, and one of the Qt prefix that
    # is no module, plugin or bundled library of Qt.
    windows_strays = ["/opt/elsewhere/libextra.a(extra.o)", "QT/lib/libstrange.a(odd.obj)"]
    # The self-contained Linux program (an ELF file): Debian's static archives
    # in the compiler's folders and the two libraries built into the Qt prefix,
    # each by library (glibc's libm by whichever version it has); an archive
    # of no known library there fails.
    linux_fonts = windows_fonts + ["DejaVuSans.ttf"]
    linux = [
        ("src/quiz/libquiz.a(test_flow.cpp.o)", 17000, "the program's own: quiz"),
        ("src/ui/CMakeFiles/window_text_resources_1.dir/.rcc/qrc_carried_fonts.cpp.o", 16000,
         "the carried fonts (Z003-MediumItalic.otf, LiberationSans-Regular.ttf, DejaVuSans.ttf)"),
        ("QT/lib/libQt6Gui.a(qfont.cpp.o)", 50000, "Qt Gui"),
        ("QT/lib/libQt6XcbQpa.a(qxcbconnection.cpp.o)", 9000, "Qt XcbQpa"),
        ("QT/plugins/platforms/libqxcb.a(qxcbmain.cpp.o)", 1000, "the xcb platform plugin"),
        ("QT/lib/libxkbcommon.a(keymap.c.o)", 7000, "xkbcommon"),
        ("QT/lib/libxkbcommon-x11.a(keymap.c.o)", 2000, "xkbcommon"),
        ("QT/lib/libdbus-1.a(dbus-message.o)", 6000, "libdbus"),
        (run_time + "/libc.a(malloc.o)", 20000, "C run-time (glibc, libgcc)"),
        (run_time + "/crt1.o", 1000, "C run-time (glibc, libgcc)"),
        (run_time + "/libm-2.36.a(s_sin.o)", 3000, "C run-time (glibc, libgcc)"),
        (run_time + "/libm-2.40.a(e_exp.o)", 2000, "C run-time (glibc, libgcc)"),
        (run_time + "/libstdc++.a(string-inst.o)", 14000, "libstdc++"),
        (run_time + "/libxcb-icccm.a(icccm.o)", 3000, "libxcb"),
        (run_time + "/libXdmcp.a(Wrap.o)", 1000, "libxcb"),
        (run_time + "/libfreetype.a(ftbase.o)", 11000, "FreeType"),
        (run_time + "/libpng16.a(png.o)", 4000, "libpng"),
        (run_time + "/libfontconfig.a(fcinit.o)", 5000, "fontconfig"),
    ]
    linux_strays = [run_time + "/libkernel32.a(dxxxxx.o)", "QT/lib/libstrange.a(odd.o)",
                    run_time + "/libmath.a(odd.o)"]
    with tempfile.TemporaryDirectory() as scratch:
        run_case(exe_parts, compiler, scratch, "testirovanie.exe", b"MZ", windows_fonts, windows,
                 windows_strays)
        run_case(exe_parts, compiler, scratch, "testirovanie", b"\x7fELF", linux_fonts, linux,
                 linux_strays)
    if failures:
        sys.exit(1)
    print("exe_parts: every place told apart, for Windows and for Linux; strays fail")


if __name__ == "__main__":
    main()
