# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The map at the top of docs/developing.md stays true: every file or folder
its tables name is there (a `*` standing for any ending), every test case
named `file::case` is a function of that file, and every other code name in
backticks (`FormShow`, `Label1` ...) occurs in the sources, tests or scripts.
And it leaves nothing out: every file of the program, its scripts and its
tests (MAPPED below) is named in some row, itself or by a folder or a `*`
that takes it in; a folder's CMakeLists.txt and the tests' data files
(UNMAPPED_ENDINGS) go without.

usage: map_paths.py SOURCE_DIR
"""

import fnmatch
import glob
import os
import re
import sys

SEARCHED = ("src", "tests", "scripts", "cmake", "fuzz", "bench")
# Where every file is code that some row of the map must name.
MAPPED = ("src", "scripts", "cmake", "fuzz", "bench", "tests", ".ci")
# Fixtures the tests read (question files, documents, pictures), and what
# Python leaves behind when it runs the desktop checks.
UNMAPPED_ENDINGS = (".txt", ".doc", ".docx", ".odt", ".pdf", ".rtf", ".lnk", ".png", ".pyc")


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


def files_to_map(root):
    """Every file under MAPPED that a row must name, relative to root."""
    found = []
    for folder in MAPPED:
        for path in glob.glob(os.path.join(root, folder, "**", "*"), recursive=True):
            name = os.path.basename(path)
            if (os.path.isfile(path) and name != "CMakeLists.txt"
                    and not name.endswith(UNMAPPED_ENDINGS) and "__pycache__" not in path):
                found.append(os.path.relpath(path, root).replace(os.sep, "/"))
    return sorted(found)


def named_by(token, path):
    """Whether the map's path `token` names the file `path`: as itself, by a
    `*`, or as a folder it lies in."""
    pattern = token.rstrip("/")
    return fnmatch.fnmatchcase(path, pattern) or path.startswith(pattern + "/")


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
    path_tokens = []
    for row in rows:
        for token in re.findall(r"`([^`]+)`", row):
            if "::" in token:
                path, case = token.split("::", 1)
                full = os.path.join(root, path)
                cases += 1
                path_tokens.append(path)
                if not os.path.isfile(full):
                    failures.append("%s: no file %s" % (token, path))
                    continue
                with open(full, encoding="utf-8") as f:
                    if not re.search(r"\b%s\(\)" % re.escape(case), f.read()):
                        failures.append("%s: %s has no case %s" % (token, path, case))
            elif "/" in token:
                paths += 1
                path_tokens.append(token)
                if not glob.glob(os.path.join(root, token)):
                    failures.append("no file or folder %s" % token)
            elif re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", token):
                names += 1
                if not occurs(root, token, sources):
                    failures.append("the name %s occurs nowhere in %s" % (token, ", ".join(SEARCHED)))
    for path in files_to_map(root):
        if not any(named_by(token, path) for token in path_tokens):
            failures.append("%s is in no row of the map" % path)
    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print("the map: %d paths, %d test cases and %d names, all there" % (paths, cases, names))


if __name__ == "__main__":
    main()
