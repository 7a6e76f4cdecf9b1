# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The keyboard from the start where no window manager hands it out, as in
a kiosk: the window takes the focus itself when it first shows.

usage: kiosk_keys.py PROGRAM

With the pointer away from the window and nothing clicked, the focus is on
«Начать тест!» and Space starts the test: the first question shows.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from quiz_run import distinct_fixture, file_bytes, read_when_changed
from desktop import Controls, Session, Tree, check, log, run_checks, wait_until


def main(argv):
    fixture = distinct_fixture()
    with Session(argv[1], file_bytes(fixture), window_manager=False) as session:
        session.pointer_to(0, 0)   # the screen's corner, away from the window
        tree = Tree(session)
        window = tree.window()
        controls = Controls(tree, window)
        wait_until(lambda: controls.focused(window) == "Button1", 5,
                   "the focus on Button1 with no window manager")
        label = tree.name(controls.Label1)
        session.key("space")
        question = read_when_changed(tree, controls.Label1, label, "a question after Space")
        log("Space shows %r" % question)
        check(question in {q for q, _ in fixture}, "Space shows %r, which is no question" % question)


if __name__ == "__main__":
    run_checks(main)
