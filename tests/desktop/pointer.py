# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The hint labels grow under the pointer, as the accessibility tree shows them.

usage: pointer.py PROGRAM

The pointer goes from place to place; after each move the places and sizes
of Label2 and Label3 are read from the tree: at their design place and size,
or enlarged (25 points instead of 20, moved left as the design says). Only the
open window brings them back; the hints themselves and the world outside
the window change nothing.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from quiz_run import distinct_fixture, file_bytes
from desktop import Controls, Session, Tree, check, log, run_checks

DESIGN_LEFT = {name: x for name, (x, _) in design.HINT_PLACE.items()}
ENLARGED_LEFT = design.HINT_ENLARGED_LEFT
TOP = {name: y for name, (_, y) in design.HINT_PLACE.items()}
GROWTH = 25 / 20   # the font's points, enlarged to design

# Where the pointer goes, in turn, and how Label2 and Label3 must then be.
# A hint's text is aimed at where it lies at the start, in its design place.
D, E = "design", "enlarged"
MOVES = [
    ("open window", design.OPEN_AREA, D, D),
    ("Button1", design.centre("Button1"), E, D),
    ("Label2's text", "Label2", E, D),
    ("Button2", design.centre("Button2"), E, E),
    ("Label3's text", "Label3", E, E),
    ("open window", design.OPEN_AREA, D, D),
    ("Button2", design.centre("Button2"), D, E),
    ("outside the window", "outside", D, E),
    ("open window, below the buttons", design.BELOW_BUTTONS, D, D),
]


def main(argv):
    with Session(argv[1], file_bytes(distinct_fixture())) as session:
        tree = Tree(session)
        controls = Controls(tree, tree.window())
        win = session.main_window_id()
        wx, wy, _, _ = session.geometry(win)
        design_size = {}

        def problems(where, label2, label3):
            """What differs from the expected places and sizes; empty when all hold."""
            found = []
            for name, want in (("Label2", label2), ("Label3", label3)):
                x, y, w, h = tree.extents(getattr(controls, name))
                place = (x - wx, y - wy)
                if name not in design_size:
                    check(want == D, "the moves must start on the open window")
                    design_size[name] = (w, h)
                left = DESIGN_LEFT[name] if want == D else ENLARGED_LEFT[name]
                if place != (left, TOP[name]):
                    found.append("%s lies at %d,%d, expected %d,%d (%s)"
                                 % (name, *place, left, TOP[name], want))
                dw, dh = design_size[name]
                if want == D and (w, h) != (dw, dh):
                    found.append("%s is %dx%d, expected its design size %dx%d"
                                 % (name, w, h, dw, dh))
                if want == E:
                    # A label sized to its text grows with its font, give or
                    # take what rounding the font's metrics brings.
                    for size, base, what in ((w, dw, "wide"), (h, dh, "high")):
                        if abs(size - base * GROWTH) > base * 0.06:
                            found.append("%s is %d pixels %s, expected about %.0f (%d x 25/20)"
                                         % (name, size, what, base * GROWTH, base))
            return found

        previous = None
        texts = {}
        for name in ("Label2", "Label3"):
            x, y, w, h = tree.extents(getattr(controls, name))
            texts[name] = (x - wx + w // 2, y - wy + h // 2)
        for where, at, label2, label3 in MOVES:
            at = texts.get(at, at)
            if at == "outside":
                session.pointer_to(wx // 2, wy // 2)
            else:
                # Come from a step aside, so that the move ends on the place.
                session.pointer_to(*session.in_window(win, at[0] - 3, at[1]))
                session.pointer_to(*session.in_window(win, *at))
            if (label2, label3) == previous:
                time.sleep(0.5)   # where nothing may change, give it time to go wrong
            limit = time.monotonic() + 5   # the program may be slow on a busy machine
            while problems(where, label2, label3) and time.monotonic() < limit:
                time.sleep(0.05)
            found = problems(where, label2, label3)
            check(not found, "with the pointer over %s: %s" % (where, "; ".join(found)))
            log("pointer over %s: Label2 %s, Label3 %s" % (where, label2, label3))
            previous = (label2, label3)

if __name__ == "__main__":
    run_checks(main)
