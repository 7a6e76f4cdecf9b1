# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The window from the keyboard alone.

usage: keyboard.py PROGRAM

Tab and Shift+Tab go round the controls in the design's order (the options
as one group, Button1, Button2), skipping the options while they are hidden;
Escape does nothing anywhere, for the window has no cancel button; Return
presses the focused button as Space does, and does nothing on an option,
for there is no default button either; the Up and Down keys move among the
options, which lie one above the other, and move the check along once one
is checked.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from quiz_run import distinct_fixture, file_bytes
from desktop import Controls, Session, Tree, check, log, run_checks, wait_until

# Keys pressed in turn, from the focus on Button1 after the first question
# showed, with where the focus must then be and which option is checked.
AMONG_OPTIONS = [
    ("Tab", "Button2", None),
    ("Tab", "RadioButton1", None),
    ("Down", "RadioButton2", None),
    ("Down", "RadioButton3", None),
    ("Up", "RadioButton2", None),
    ("space", "RadioButton2", "RadioButton2"),
    ("Down", "RadioButton3", "RadioButton3"),
    ("Down", "RadioButton4", "RadioButton4"),
    ("Up", "RadioButton3", "RadioButton3"),
    # Back into the group, Tab comes to the checked option.
    ("Tab", "Button1", "RadioButton3"),
    ("shift+Tab", "RadioButton3", "RadioButton3"),
    ("shift+Tab", "Button2", "RadioButton3"),
    ("shift+Tab", "Button1", "RadioButton3"),
]


def main(argv):
    with Session(argv[1], file_bytes(distinct_fixture())) as session:
        tree = Tree(session)
        window = tree.window()
        controls = Controls(tree, window)


        def checked():
            hits = [k for k, o in enumerate(controls.options, 1) if "checked" in tree.states(o)]
            check(len(hits) <= 1, "options %s are checked at once" % hits)
            return "RadioButton%d" % hits[0] if hits else None

        def press(key, focus_to, what):
            session.key(key)
            wait_until(lambda: controls.focused(window) == focus_to, 5,
                       "%s: the focus on %s (it is on %s)" % (what, focus_to, controls.focused(window)))

        check(controls.focused(window) == "Button1", "the focus is on %s at start, expected Button1" % controls.focused(window))
        # Before the first press the options are hidden, and Tab passes them by.
        for key, to in [("Tab", "Button2"), ("Tab", "Button1"), ("shift+Tab", "Button2"),
                        ("shift+Tab", "Button1")]:
            press(key, to, "%s before the first question" % key)

        # Escape does nothing, on either button.
        label1 = tree.name(controls.Label1)
        for key, on in [("Escape", "Button1"), ("Tab", "Button2"), ("Escape", "Button2"),
                        ("Tab", "Button1")]:
            session.key(key)
            if key == "Tab":
                wait_until(lambda: controls.focused(window) == on, 5, "Tab to %s (the focus is on %s)" % (on, controls.focused(window)))
                continue
            time.sleep(0.5)
            check(session.app_running(), "Escape on %s ended the program" % on)
            check(tree.name(controls.Label1) == label1 and
                  tree.name(controls.Button1) == design.START_CAPTION,
                  "Escape on %s started the test" % on)

        # Return on «Начать тест!» starts the test.
        session.key("Return")
        question = wait_until(lambda: tree.name(controls.Label1) or None, 5,
                              "a question after Return on Button1")
        log("Return showed %r" % question)
        check(tree.name(controls.Button1) == design.NEXT_CAPTION,
              "Button1 reads %r after Return" % tree.name(controls.Button1))
        check(controls.focused(window) == "Button1", "the focus moved to %s when Button1 was pressed" % controls.focused(window))

        for key, focus_to, checked_now in AMONG_OPTIONS:
            press(key, focus_to, key)
            check(checked() == checked_now,
                  "after %s the checked option is %s, expected %s" % (key, checked(), checked_now))

        # Return and Escape on an option change nothing.
        press("shift+Tab", "RadioButton3", "back to the options")
        for key in ("Return", "KP_Enter", "Escape"):
            session.key(key)
            time.sleep(0.3)
            check(session.app_running(), "%s on an option ended the program" % key)
            check(tree.name(controls.Label1) == question, "%s on an option moved the test on" % key)
            check(controls.focused(window) == "RadioButton3" and checked() == "RadioButton3",
                  "%s on an option left the focus on %s and %s checked" % (key, controls.focused(window), checked()))
        press("Tab", "Button1", "Tab from the options")

        # Space on Button1: the next question, with nothing checked.
        session.key("space")
        wait_until(lambda: tree.name(controls.Label1) not in ("", question), 5,
                   "the next question after Space on Button1")
        check(checked() is None, "%s stays checked on the next question" % checked())


if __name__ == "__main__":
    run_checks(main)
