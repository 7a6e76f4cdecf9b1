# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The window and its text grow with the desktop's scale, as measured in the
screen's pixels.

usage: scaling.py PROGRAM FACTOR

The program runs twice, one after the other: unscaled and at FACTOR (Qt's
scale factor; for the Windows program, the resolution Windows reports, 96
pixels per inch times FACTOR, which the program is left to find). Scaled,
the window is its design size times FACTOR in device pixels, give or take
one, and «Выход» at its scaled place ends the program with status 0. Each
time the heights of the inked rows of three texts are measured: the two
hint labels (the calligraphic face) and Button1's caption (the sans serif
face); scaled, each is the unscaled height times FACTOR, within two pixels.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from quiz_run import distinct_fixture, file_bytes
from desktop import Session, check, log, run_checks, wine_wanted

# Rectangles in design pixels, each holding one text and nothing else
# inked: each hint from its top to the next control's, Button1 within its
# edge.
_label2, _label3 = design.HINT_PLACE["Label2"], design.HINT_PLACE["Label3"]
_button = design.GEOMETRY["Button1"]
TEXTS = {
    "Label2": (0, _label2[1], design.CLIENT_W, _label3[1] - _label2[1]),
    "Label3": (0, _label3[1], design.CLIENT_W, design.GEOMETRY["RadioButton1"][1] - _label3[1]),
    "Button1": (_button[0] + 4, _button[1] + 4, _button[2] - 8, _button[3] - 8),
}


def ink_bands(session, win):
    session.rest_pointer(win, settle=0)
    # Measure once the window's picture holds still above the buttons: the
    # first paint may come a moment after the window maps. (Windows' own
    # style lets the focused button pulse for a while, so not the buttons.)
    session.settled_region(session.area(win, design.RESULT_AREA))
    shot = session.screenshot()
    background = shot.pixel(*session.in_window(win, *design.OPEN_AREA))
    heights = {}
    for name, rect in TEXTS.items():
        box = session.area(win, rect)
        if name == "Button1":
            # The button's face, not the window's, lies behind its caption.
            background = shot.pixel(box[0] + 2, box[1] + 1)
        rows = shot.ink_rows(*box, background)
        check(rows, "no text seen where %s is at scale %s" % (name, session.scale_factor))
        heights[name] = rows[-1] - rows[0] + 1
    return heights


def main(argv):
    program, factor = argv[1], float(argv[2])
    questions = file_bytes(distinct_fixture())
    with Session(program, questions, accessibility=False) as plain:
        base = ink_bands(plain, plain.main_window_id())
    scaled_by = {"wine_dpi": round(96 * factor)} if wine_wanted() else {"scale": argv[2]}
    with Session(program, questions, accessibility=False, **scaled_by) as scaled:
        win = scaled.main_window_id()
        _, _, w, h = scaled.geometry(win)
        want = (round(design.CLIENT_W * factor), round(design.CLIENT_H * factor))
        log("at scale %s the window is %dx%d device pixels" % (factor, w, h))
        # Half a pixel may round either way.
        check(abs(w - want[0]) <= 1 and abs(h - want[1]) <= 1,
              "at scale %s the window is %dx%d device pixels, expected %dx%d"
              % (factor, w, h, *want))
        grown = ink_bands(scaled, win)

        scaled.click_control(win, "Button2")
        status = scaled.wait_exit()
        check(status == 0, "exit status %d after Выход at scale %s, expected 0" % (status, factor))
    for name in TEXTS:
        log("%s: %d pixels high unscaled, %d at %s (expected %.1f)"
            % (name, base[name], grown[name], factor, base[name] * factor))
        check(abs(grown[name] - base[name] * factor) <= 2,
              "%s's text is %d pixels high at scale %s, expected %.1f (%d unscaled)"
              % (name, grown[name], factor, base[name] * factor, base[name]))


if __name__ == "__main__":
    run_checks(main)
