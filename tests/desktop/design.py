# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The window's design as the program's own sources hold it, for checks that
must aim at a control or look at its part of the screen or write a whole
test; and the words the suites expect the program to say of a question file
it cannot use.

The places, Button1's captions, the fade's length and the test's size are the
values that the compiler made of src/window_text/form11_places.h, src/quiz/test_flow.h,
src/ui/form11.h and src/quiz/question_table.h, and the words are those of
tests/support/question_file_words.h: design_values.cpp turns them into lines
of text at compile time, and they are read here from the library it is built
into, named by DESIGN_VALUES (CTest sets it). So a control moved or a caption
changed in the sources changes for every check at once. They are read on
first use, so that what imports the desktop harness without aiming at a
control (the benchmarks) needs no such build. All places are in design
pixels, at a scale of 1.
"""

import os

CONTROLS = ("Label1", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
            "Button1", "Button2")
OPTIONS = ("RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4")
RESULT_FIELDS = ("NameEdit", "ClassEdit")

_MARK = b"testirovanie-design-values\n"
_values = None


def _record():
    """name -> the rest of its line, from the compiled record."""
    path = os.environ.get("DESIGN_VALUES")
    if not path:
        raise RuntimeError("DESIGN_VALUES names no build of tests/desktop/design_values.cpp")
    with open(path, "rb") as f:
        data = f.read()
    records = []
    at = data.find(_MARK)
    while at >= 0:
        record = data[at + len(_MARK):data.find(b"\0", at)]
        if record:
            records.append(record)
        at = data.find(_MARK, at + 1)
    if len(records) != 1:
        raise RuntimeError("%s holds %d records of the design's values, not one" % (path, len(records)))
    found = {}
    for line in records[0].decode("utf-8").splitlines():
        name, _, value = line.partition(" ")
        found[name] = value
    return found


def _read():
    record = _record()

    def text(name):
        if name not in record:
            raise RuntimeError("the design's values have no %s" % name)
        return record[name]

    def numbers(name, size):
        value = tuple(int(v) for v in text(name).split())
        if len(value) != size:
            raise RuntimeError("the design's %s has %d numbers, not %d" % (name, len(value), size))
        return value

    v = {}
    v["CLIENT_W"], v["CLIENT_H"] = numbers("ClientSize", 2)
    client_w, client_h = v["CLIENT_W"], v["CLIENT_H"]
    # x, y, w, h of the controls with a fixed size.
    geometry = v["GEOMETRY"] = {name: numbers(name + "Geometry", 4) for name in CONTROLS}
    # The student's fields, where results are kept.
    geometry.update({name: numbers(name + "Geometry", 4) for name in RESULT_FIELDS})
    # The hints size themselves to their text: their upper-left corners.
    v["HINT_PLACE"] = {name: numbers(name + "Place", 2) for name in ("Label2", "Label3")}
    v["HINT_ENLARGED_LEFT"] = {name: numbers(name + "EnlargedLeft", 1)[0] for name in ("Label2", "Label3")}
    # Where an option's text may begin, from the option's left edge.
    v["OPTION_TEXT_INDENT"] = numbers("OptionTextIndent", 1)[0]
    # Button1 before the first press, and from then on.
    v["START_CAPTION"] = text("StartCaption")
    v["NEXT_CAPTION"] = text("NextCaption")
    v["EXIT_FADE_SECONDS"] = numbers("ExitFadeMilliseconds", 1)[0] / 1000
    # A test's questions, and the answers of each.
    v["QUESTION_COUNT"] = numbers("QuestionCount", 1)[0]
    # The grade is the number correct divided by this, the rest dropped.
    v["GRADE_DIVISOR"] = numbers("GradeDivisor", 1)[0]
    v["ANSWER_COUNT"] = numbers("AnswerCount", 1)[0]
    # The C++ suites' words, %1 and %2 where a file's name and folder go.
    v["WORDS"] = {name: text(name + "Words") for name in (
        "NoQuestionFile", "SearchedIn", "NotPlainText", "NotTextFile", "WordDocument", "SaveAsText",
        "SaveInWord", "SaveInWriter")}

    def bottom(name):
        x, y, w, h = geometry[name]
        return y + h

    # Label1 alone, between the options and the buttons: the pointer rests
    # here on the open window, away from every control (as in
    # tests/tst_form11.cpp).
    v["OPEN_AREA"] = (client_w * 3 // 4, (bottom("RadioButton4") + geometry["Button1"][1]) // 2)
    # The open window below the buttons, between them.
    v["BELOW_BUTTONS"] = ((geometry["Button1"][0] + geometry["Button1"][2] + geometry["Button2"][0]) // 2,
                          (bottom("Button1") + client_h) // 2)
    # Where the question and the four options are written.
    v["CAPTIONS"] = (0, 0, client_w, bottom("RadioButton4"))
    # The four options, one above the other.
    v["OPTIONS_AREA"] = (geometry["RadioButton1"][0], geometry["RadioButton1"][1],
                         max(geometry[o][2] for o in OPTIONS),
                         bottom("RadioButton4") - geometry["RadioButton1"][1])
    # Label1's lines above the first option, where the result is written.
    v["RESULT_AREA"] = (0, 0, client_w, geometry["RadioButton1"][1])
    return v


def _value(name):
    global _values
    if _values is None:
        _values = _read()
    return _values[name]


def __getattr__(name):
    """The design's values (CLIENT_W, GEOMETRY, OPEN_AREA ...), read on first use."""
    if name.isupper():
        try:
            return _value(name)
        except KeyError:
            pass
    raise AttributeError("module %r has no attribute %r" % (__name__, name))


def centre(name):
    x, y, w, h = _value("GEOMETRY")[name]
    return x + w // 2, y + h // 2


def bottom(name):
    x, y, w, h = _value("GEOMETRY")[name]
    return y + h


def mark_of(x, y, w, h):
    """A place on the round mark of an option at x, y, w, h, as a person clicks it."""
    return x + min(8, w // 2), y + h // 2


def option_mark(name):
    """The place on an option's round mark in the design."""
    return mark_of(*_value("GEOMETRY")[name])


def said(name, *fill):
    """The words of that name, %1, %2 ... filled in with fill."""
    text = _value("WORDS")[name]
    for number, value in enumerate(fill, 1):
        text = text.replace("%%%d" % number, value)
    return text


def save_as_text(name):
    """The three lines on saving a document as plain text named name."""
    return [said("SaveAsText", name), said("SaveInWord"), said("SaveInWriter")]


def exit_fade():
    """How long «Выход» fades the window out, in seconds."""
    return _value("EXIT_FADE_SECONDS")
