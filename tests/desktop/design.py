# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The window's design as the program's own sources hold it, for checks that
must aim at a control or look at its part of the screen.

Places come from src/ui/form11_places.h, the fade's length from
src/ui/form11.h and Button1's captions from src/quiz/test_flow.h, read as
they stand, so that a control moved or a caption changed in the sources
changes for every check at once. All values are in design pixels, at a scale
of 1.
"""

import os
import re

_SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
_UI = os.path.join(_SRC, "ui")


def _definitions(header):
    """name -> tuple of ints, for every `inline constexpr TYPE kName{...}` or
    `... kName = N;` line of the header."""
    with open(os.path.join(_UI, header), encoding="utf-8") as f:
        text = f.read()
    found = {}
    for name, braced, single in re.findall(
            r"\bk(\w+)(?:\{([-\d, ]+)\}|\s*=\s*(-?\d+)\s*;)", text):
        found[name] = tuple(int(v) for v in (braced or single).split(","))
    return found


_PLACES = _definitions("form11_places.h")


def _value(name, size):
    value = _PLACES.get(name)
    if value is None or len(value) != size:
        raise RuntimeError("src/ui/form11_places.h has no %d-part value k%s" % (size, name))
    return value


CLIENT_W, CLIENT_H = _value("ClientSize", 2)
CONTROLS = ("Label1", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
            "Button1", "Button2")
# x, y, w, h of the controls with a fixed size.
GEOMETRY = {name: _value(name + "Geometry", 4) for name in CONTROLS}
# The hints size themselves to their text: their upper-left corners.
HINT_PLACE = {name: _value(name + "Place", 2) for name in ("Label2", "Label3")}
HINT_ENLARGED_LEFT = {name: _value(name + "EnlargedLeft", 1)[0] for name in ("Label2", "Label3")}

OPTIONS = ("RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4")
# Where an option's text may begin, from the option's left edge.
OPTION_TEXT_INDENT = _value("OptionTextIndent", 1)[0]


def centre(name):
    x, y, w, h = GEOMETRY[name]
    return x + w // 2, y + h // 2


def bottom(name):
    x, y, w, h = GEOMETRY[name]
    return y + h


def mark_of(x, y, w, h):
    """A place on the round mark of an option at x, y, w, h, as a person clicks it."""
    return x + min(8, w // 2), y + h // 2


def option_mark(name):
    """The place on an option's round mark in the design."""
    return mark_of(*GEOMETRY[name])


# Label1 alone, between the options and the buttons: the pointer rests here
# on the open window, away from every control (as in tests/tst_form11.cpp).
OPEN_AREA = (CLIENT_W * 3 // 4, (bottom("RadioButton4") + GEOMETRY["Button1"][1]) // 2)

# The open window below the buttons, between them.
BELOW_BUTTONS = ((GEOMETRY["Button1"][0] + GEOMETRY["Button1"][2] + GEOMETRY["Button2"][0]) // 2,
                 (bottom("Button1") + CLIENT_H) // 2)

# Where the question and the four options are written.
CAPTIONS = (0, 0, CLIENT_W, bottom("RadioButton4"))
# The four options, one above the other.
OPTIONS_AREA = (GEOMETRY["RadioButton1"][0], GEOMETRY["RadioButton1"][1],
                max(GEOMETRY[o][2] for o in OPTIONS),
                bottom("RadioButton4") - GEOMETRY["RadioButton1"][1])
# Label1's lines above the first option, where the result is written.
RESULT_AREA = (0, 0, CLIENT_W, GEOMETRY["RadioButton1"][1])


def _caption(name):
    """The text of `inline constexpr char16_t kNAME[] = u"...";` in test_flow.h."""
    with open(os.path.join(_SRC, "quiz", "test_flow.h"), encoding="utf-8") as f:
        found = re.search(r"\bk%s\[\]\s*=\s*u\"([^\"]*)\";" % name, f.read())
    if not found:
        raise RuntimeError("src/quiz/test_flow.h has no caption k%s" % name)
    return found.group(1)


# Button1 before the first press, and from then on.
START_CAPTION = _caption("StartCaption")
NEXT_CAPTION = _caption("NextCaption")


def exit_fade():
    """How long «Выход» fades the window out, in seconds."""
    with open(os.path.join(_UI, "form11.h"), encoding="utf-8") as f:
        found = re.search(r"\bkExitFade\{(\d+)\}", f.read())
    if not found:
        raise RuntimeError("src/ui/form11.h has no kExitFade{N}")
    return int(found.group(1)) / 1000
