#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The Windows program carries its icon and the version information that
# Explorer shows: product name, version, description and copyright.
#
# usage: icon_and_version.sh WINDRES PROGRAM.exe VERSION
set -u
windres=${1:?usage: $0 WINDRES PROGRAM.exe VERSION}
program=${2:?usage: $0 WINDRES PROGRAM.exe VERSION}
version=${3:?usage: $0 WINDRES PROGRAM.exe VERSION}

resources=$(mktemp -d) || exit 1
trap 'rm -rf "$resources"' EXIT
# windres reads the resources back out of the program as a resource script.
"$windres" -i "$program" -O rc -o "$resources/resources.rc" \
    || { echo "FAIL: windres cannot read the resources of $program" >&2; exit 1; }

exec /usr/bin/python3 - "$resources/resources.rc" "$version" <<'PY'
import re
import sys

script, version = open(sys.argv[1], encoding="latin-1").read(), sys.argv[2]

def text(literal):
    # windres writes wide strings with C escapes: \xNNNN and octal \NNN.
    return re.sub(r"\\x([0-9a-fA-F]{4})|\\([0-7]{3})",
                  lambda m: chr(int(m.group(1), 16) if m.group(1) else int(m.group(2), 8)), literal)

values = {name: text(value) for name, value in
          re.findall(r'VALUE "(\w+)", L?"((?:[^"\\]|\\.)*)"', script)}
major, minor, patch = version.split(".")
failures = []
# Explorer shows the first icon group; Qt's window class loads IDI_ICON1.
if not re.search(r'"IDI_ICON1" 14 /\* RT_GROUP_ICON \*/', script):
    failures.append("no icon named IDI_ICON1")
if not re.search(r"FILEVERSION %s, %s, %s, 0\b" % (major, minor, patch), script):
    failures.append("file version is not %s" % version)
expected = {"ProductName": "Тестирование", "FileDescription": "Тестирование",
            "ProductVersion": version, "FileVersion": version,
            "OriginalFilename": "testirovanie.exe"}
for name, want in expected.items():
    if values.get(name) != want:
        failures.append("%s is %r, expected %r" % (name, values.get(name), want))
if not values.get("LegalCopyright", "").startswith("© "):
    failures.append("copyright is %r" % values.get("LegalCopyright"))
if not re.search(r'VALUE "Translation", 0x419, 1200', script):
    failures.append("no Russian translation entry")
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print("version information:", values)
sys.exit(1 if failures else 0)
PY
