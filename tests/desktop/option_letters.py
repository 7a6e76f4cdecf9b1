# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""An answer's letters are drawn whole: on the real screen, the inked rows
of each option's caption are as many as those of the same letters in the
question above, within one pixel.

usage: option_letters.py PROGRAM

The question and its four answers hold the same text, with the letters that
reach highest and lowest: Й and Ё above the capitals, щ р у below the line.
An option too low for its font's line cuts them off at its edges, while the
question label, which is tall, shows them whole.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from desktop import Session, check, log, run_checks
from quiz_run import file_bytes, same_record

LETTERS = "Йогурт, Ёлка, щука, рыба"

_PITCH = design.GEOMETRY["RadioButton2"][1] - design.GEOMETRY["RadioButton1"][1]


def middle(option):
    _, y, _, h = design.GEOMETRY[option]
    return y + h / 2


# Rectangles in design pixels, each holding one text and nothing else
# inked: the question from the window's top to half a pitch above the first
# option's middle line; each option's text, past its round mark, half a
# pitch either side of its middle line.
TEXTS = {"Label1": (0, 0, design.CLIENT_W, int(middle("RadioButton1") - _PITCH / 2))}
for _option in design.OPTIONS:
    _x, _, _w, _ = design.GEOMETRY[_option]
    TEXTS[_option] = (_x + design.OPTION_TEXT_INDENT, int(middle(_option) - _PITCH / 2),
                      _w - design.OPTION_TEXT_INDENT, _PITCH)


def ink_height(shot, box):
    counts = shot.colours(*box)
    background = max(counts, key=counts.get)
    rows = shot.ink_rows(*box, background)
    check(rows, "no text seen in %s" % (box,))
    return rows[-1] - rows[0] + 1


def main(argv):
    questions = file_bytes(same_record(LETTERS + "?", ["-" + LETTERS] * design.ANSWER_COUNT), "cp1251")
    with Session(argv[1], questions, accessibility=False) as session:
        win = session.main_window_id()
        session.first_question(win, design.CAPTIONS)
        shot = session.screenshot()
        heights = {name: ink_height(shot, session.area(win, box)) for name, box in TEXTS.items()}
    log("ink heights: %s" % heights)
    question = heights.pop("Label1")
    for option, height in heights.items():
        check(abs(height - question) <= 1,
              "%s's caption is inked over %d rows, the same letters in the question over %d"
              % (option, height, question))


if __name__ == "__main__":
    run_checks(main)
