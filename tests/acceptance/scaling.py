# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Text grows with Qt's scale factor, as measured in the screen's pixels.

usage: scaling.py PROGRAM FACTOR

The program runs twice, one after the other: at no scale and at FACTOR.
Each time the heights of the inked rows of three texts are measured: the
two hint labels (the calligraphic face) and Button1's caption (the sans
serif face). At FACTOR each is the unscaled height times FACTOR, within two
pixels. (The window's own device size at these factors the X11 tests check.)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from quiz_run import distinct_fixture, file_bytes
from session import OPEN_AREA_AT, Session, check, log, run_checks, wait_until

# Rectangles in design pixels, each holding one text and nothing else
# inked: the hints without their neighbours' rows, Button1 within its edge.
TEXTS = {
    "Label2": (150, 36, 650, 44),
    "Label3": (150, 84, 650, 44),
    "Button1": (252, 404, 169, 17),
}


def ink_bands(session):
    win = session.main_window_id()
    session.pointer_to(*session.in_window(win, *OPEN_AREA_AT))
    wx, wy, ww, wh = session.geometry(win)
    # Measure once the window's picture holds still: the first paint may
    # come a moment after the window maps.
    looks = []

    def settled():
        looks.append(session.screenshot())
        return len(looks) >= 2 and looks[-1].region(wx, wy, ww, wh) == looks[-2].region(wx, wy, ww, wh)
    wait_until(settled, 10, "the window's picture holding still", interval=0.2)
    shot = looks[-1]
    f = session.scale_factor
    background = shot.pixel(*session.in_window(win, *OPEN_AREA_AT))
    heights = {}
    for name, (x, y, w, h) in TEXTS.items():
        box = (wx + round(x * f), wy + round(y * f), round(w * f), round(h * f))
        if name == "Button1":
            # The button's face, not the window's, lies behind its caption.
            background = shot.pixel(box[0] + 2, box[1] + 1)
        rows = shot.ink_rows(*box, background)
        check(rows, "no text seen where %s is at scale %s" % (name, f))
        heights[name] = rows[-1] - rows[0] + 1
    return heights


def main(argv):
    program, factor = argv[1], float(argv[2])
    questions = file_bytes(distinct_fixture())
    with Session(program, questions, accessibility=False) as plain:
        base = ink_bands(plain)
    with Session(program, questions, accessibility=False, scale=argv[2]) as scaled:
        grown = ink_bands(scaled)
    for name in TEXTS:
        log("%s: %d pixels high unscaled, %d at %s (expected %.1f)"
            % (name, base[name], grown[name], factor, base[name] * factor))
        check(abs(grown[name] - base[name] * factor) <= 2,
              "%s's text is %d pixels high at scale %s, expected %.1f (%d unscaled)"
              % (name, grown[name], factor, base[name] * factor, base[name]))


if __name__ == "__main__":
    run_checks(main)
