# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Values written straight into a Wine prefix's registry files, before its
server starts and loads them: no Wine program runs to set them, so none
can fail or race with the prefix's first start (the desktop harness,
tests/desktop/desktop.py).

The files are Wine's own text format: a section per key,
    [Control Panel\\\\Colors] 1700000000
    "ActiveTitle"="128 0 128"
    "LogPixels"=dword:00000078
with the key's backslashes doubled, relative to the hive the file holds
(user.reg: HKEY_CURRENT_USER).
"""

import re
import time

_HIVES = {"HKCU": "user.reg", "HKEY_CURRENT_USER": "user.reg",
          "HKLM": "system.reg", "HKEY_LOCAL_MACHINE": "system.reg"}


def _quoted(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def _value_line(name, value):
    """A str is REG_SZ, an int REG_DWORD."""
    if isinstance(value, bool) or not isinstance(value, (str, int)):
        raise TypeError("%s: a registry value here is a str or an int, not %r" % (name, value))
    data = _quoted(value) if isinstance(value, str) else "dword:%08x" % value
    return "%s=%s\n" % (_quoted(name), data)


def _section_key(line):
    found = re.match(r"\[(.*)\](?:\s+\d+)?\s*$", line.rstrip("\n"))
    return found.group(1).replace("\\\\", "\\").lower() if found else None


def _value_name(line):
    found = re.match(r'"((?:[^"\\]|\\.)*)"=', line)
    return re.sub(r"\\(.)", r"\1", found.group(1)).lower() if found else None


def set_values(prefix, values):
    """values: {r"HKCU\\Control Panel\\Colors": {"ActiveTitle": "128 0 128"}, ...};
    each value replaces one of the same name or is added, a missing key is
    made. Only while no server runs for the prefix."""
    by_file = {}
    for key, named in values.items():
        hive, _, path = key.partition("\\")
        if hive.upper() not in _HIVES or not path:
            raise ValueError("%s: not a key of HKCU or HKLM" % key)
        by_file.setdefault(_HIVES[hive.upper()], {})[path] = named
    for name, keys in by_file.items():
        _write(prefix + "/" + name, keys)


def _write(path, keys):
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        lines = f.readlines()
    for key, named in keys.items():
        start = next((i for i, line in enumerate(lines) if _section_key(line) == key.lower()), None)
        if start is None:
            if lines and lines[-1].strip():
                lines.append("\n")
            lines.append("[%s] %d\n" % (key.replace("\\", "\\\\"), int(time.time())))
            lines.extend(_value_line(n, v) for n, v in named.items())
            continue
        end = start + 1
        while end < len(lines) and lines[end].strip() and not lines[end].startswith("["):
            end += 1
        section = lines[start + 1:end]
        for value_name, value in named.items():
            line = _value_line(value_name, value)
            at = next((i for i, old in enumerate(section) if _value_name(old) == value_name.lower()),
                      None)
            if at is None:
                section.append(line)
            else:
                section[at] = line
        lines[start + 1:end] = section
    with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
        f.writelines(lines)
