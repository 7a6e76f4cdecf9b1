# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""No question file: the message box as a screen reader reads it.

usage: missing_file.py PROGRAM

The box is an alert titled with the application's title (the executable's
name up to its first dot, lower case after the first letter), centred on
the screen; it says "Нет файла с вопросами!" and has one button, OK. The
main window is never on the screen, and the tree must not say it is. A
click on OK ends the program with status 1.

(That no main window is ever mapped, even for a moment, the X11 tests
already watch through the server's map events.)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from session import SCREEN_H, SCREEN_W, TITLE, Session, Tree, check, log, run_checks


def application_title(program):
    stem = os.path.basename(program).split(".")[0]
    return stem[:1] + stem[1:].lower()


def main(argv):
    program = argv[1]
    with Session(program, None) as session:
        tree = Tree(session)
        title = application_title(program)
        box = tree.window(title)
        check(tree.role(box) == "alert", "the box's role is %r, expected alert" % tree.role(box))

        def showing(node):
            return {"showing", "visible"} <= tree.states(node)

        check(showing(box), "the box is not showing: %s" % sorted(tree.states(box)))
        shown = [tree.name(w) for w in tree.windows() if showing(w)]
        check(shown == [title], "the windows showing are %s, expected the box alone" % shown)
        visible = session.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE],
                              check_status=False).split()
        check(not visible, "the main window is on the screen beside the box")

        parts = [(tree.role(n), tree.name(n)) for n in tree.descendants(box) if showing(n)]
        log("the box shows %s" % parts)
        texts = [name for role, name in parts if role == "label" and name]
        check(texts == ["Нет файла с вопросами!"], "the box says %s" % texts)
        buttons = [n for n in tree.descendants(box) if tree.role(n) == "push button" and showing(n)]
        check([tree.name(b) for b in buttons] == ["OK"],
              "the box's buttons are %s, expected OK alone" % [tree.name(b) for b in buttons])

        x, y, w, h = tree.extents(box)
        off = (2 * x + w - SCREEN_W, 2 * y + h - SCREEN_H)   # twice the offset from centre
        check(all(abs(d) <= 2 for d in off), "the box's centre is %.1f, %.1f off the screen's"
              % (off[0] / 2, off[1] / 2))

        bx, by, bw, bh = tree.extents(buttons[0])
        session.click_at(bx + bw // 2, by + bh // 2)
        status = session.wait_exit(5)
        log("the program ended with status %d" % status)
        check(status == 1, "exit status %d after OK, expected 1" % status)


if __name__ == "__main__":
    run_checks(main)
