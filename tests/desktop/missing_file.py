# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""No question file: a message box, and nothing else, ever.

usage: missing_file.py PROGRAM

The box is titled with the application's title (the executable's name up to
its first dot, lower case after the first letter). Over the whole run it is the only window ever mapped: no flash of
the main window before or after it. Dismissed, it ends the program with
status 1 at once.

Where the accessibility tree is there (not under Wine), the box is an alert,
centred on the screen, that says "Нет файла с вопросами!" and, on a second
line, which folder it looked in, and has one button, OK, which the check
clicks as a screen-reader user would; the tree must not show the main
window either. Under Wine the box is dismissed with Return.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from desktop import SCREEN_H, SCREEN_W, Session, Tree, check, log, run_checks


def application_title(program):
    stem = os.path.basename(program).split(".")[0]
    return stem[:1] + stem[1:].lower()


def read_box(tree, title, expected):
    """Checks the box as the tree shows it, saying the lines expected;
    returns the screen place of OK."""
    box = tree.window(title)
    check(tree.role(box) == "alert", "the box's role is %r, expected alert" % tree.role(box))

    def showing(node):
        return {"showing", "visible"} <= tree.states(node)

    check(showing(box), "the box is not showing: %s" % sorted(tree.states(box)))
    shown = [tree.name(w) for w in tree.windows() if showing(w)]
    check(shown == [title], "the windows showing are %s, expected the box alone" % shown)
    parts = [(tree.role(n), tree.name(n)) for n in tree.descendants(box) if showing(n)]
    log("the box shows %s" % parts)
    texts = [name for role, name in parts if role == "label" and name]
    lines = texts[0].split("\n") if len(texts) == 1 else []
    check(lines == expected, "the box says %s, expected %s" % (texts, expected))
    buttons = [n for n in tree.descendants(box) if tree.role(n) == "push button" and showing(n)]
    check([tree.name(b) for b in buttons] == ["OK"],
          "the box's buttons are %s, expected OK alone" % [tree.name(b) for b in buttons])
    x, y, w, h = tree.extents(box)
    off = (2 * x + w - SCREEN_W, 2 * y + h - SCREEN_H)   # twice the offset from centre
    check(all(abs(d) <= 2 for d in off), "the box's centre is %.1f, %.1f off the screen's"
          % (off[0] / 2, off[1] / 2))
    x, y, w, h = tree.extents(buttons[0])
    return x + w // 2, y + h // 2


def main(argv):
    program = argv[1]
    with Session(program, None, watch_screen=True) as session:
        title = application_title(program)
        box = session.lone_window(title)
        shown_after = time.monotonic() - session.app_started
        log("the message box is window %#x, %.0f ms after the start" % (box, shown_after * 1000))
        check(session.app_running(), "the program ended while its message box was up")

        if session.accessibility:
            ok = read_box(Tree(session), title, [design.said("NoQuestionFile"),
                                                 design.said("SearchedIn", "Query.txt", session.workdir) + "."])
            dismissed = time.monotonic()
            session.click_at(*ok)
        else:
            dismissed = time.monotonic()
            session.press_return_in(box)
        status = session.wait_exit()
        took = time.monotonic() - dismissed
        log("the program ended %.0f ms after the box was dismissed, status %d" % (took * 1000, status))
        check(status == 1, "exit status %d, expected 1" % status)
        # Ending asks less of the machine than starting and showing the box:
        # the time that took, measured here, is the bound on a busy machine.
        bound = max(1.5, shown_after)
        check(took <= bound, "the program took %.0f ms to end after the box was dismissed, "
              "more than the %.0f ms it took to start and show it" % (took * 1000, bound * 1000))

        # From start to exit the box was the only window mapped (under a
        # window manager, the one frame).
        frames = session.mapped_frames()
        check(len(frames) == 1, "windows mapped during the run: %s (only the box expected)"
              % ["%#x" % f for f in frames])


if __name__ == "__main__":
    run_checks(main)
