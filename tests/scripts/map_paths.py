# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The map at the top of docs/developing.md stays true: every file or folder
its tables name is there (a `*` standing for any ending), every test case
named `file::case` is a function of that file, and every other code name in
backticks (`FormShow`, `Label1` ...) occurs in the sources, tests or scripts.

usage: map_paths.py SOURCE_DIR
"""

import glob
import os
import re
import sys

SEARCHED = ("src", "tests", "scripts", "cmake", "fuzz", "bench")


def map_tables(text):
    """The rows of the tables in the page's sections up to its first
    '## Building' section."""
    end = text.find("\n## Building")
    if end < 0:
        raise SystemExit("docs/developing.md has no section '## Building ...' after its map")
    return [line for line in text[:end].splitlines() if line.startswith("| ") and "---" not in line]


def occurs(root, name, sources):
    pattern = re.compile(r"\b%s\b" % re.escape(name))
    return any(pattern.search(text) for text in sources)


def main():
    root = sys.argv[1]
    with open(os.path.join(root, "docs", "developing.md"), encoding="utf-8") as f:
        rows = map_tables(f.read())
    if len(rows) < 10:
        raise SystemExit("the map has %d rows, its tables seem lost" % len(rows))
    sources = []
    for folder in SEARCHED:
        for path in glob.glob(os.path.join(root, folder, "**", "*"), recursive=True):
            if os.path.isfile(path) and not path.endswith(".png"):
                with open(path, encoding="utf-8", errors="replace") as f:
                    sources.append(f.read())
    failures = []
    paths = names = cases = 0
    for row in rows:
        for token in re.findall(r"`([^`]+)`", row):
            if "::" in token:
                path, case = token.split("::", 1)
                full = os.path.join(root, path)
                cases += 1
                if not os.path.isfile(full):
                    failures.append("%s: no file %s" % (token, path))
                    continue
                with open(full, encoding="utf-8") as f:
                    if not re.search(r"\b%s\(\)" % re.escape(case), f.read()):
                        failures.append("%s: %s has no case %s" % (token, path, case))
            elif "/" in token:
                paths += 1
                if not glob.glob(os.path.join(root, token)):
                    failures.append("no file or folder %s" % token)
            elif re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", token):
                names += 1
                if not occurs(root, token, sources):
                    failures.append("the name %s occurs nowhere in %s" % (token, ", ".join(SEARCHED)))
    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print("the map: %d paths, %d test cases and %d names, all there" % (paths, cases, names))


if __name__ == "__main__":
    main()
