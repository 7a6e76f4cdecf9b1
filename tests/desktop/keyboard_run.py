# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""A whole test taken with the Space bar alone, and the keys after it.

usage: keyboard_run.py PROGRAM

The focus starts on Button1, so Space presses it 26 times: every question
once, then the result. Someone who goes on pressing keys after that must
neither end the program nor change the result: Space, Return and keypad
Enter do nothing. «Выход» is still a Tab away, and Return on it fades the
window out and ends the program with status 0.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from quiz_run import distinct_fixture, file_bytes, read_when_changed
import design
from desktop import Controls, Session, Tree, check, log, run_checks, wait_until

KEYS_AFTER_THE_RESULT = ["space", "space", "Return", "KP_Enter", "space", "Return"]


def main(argv):
    fixture = distinct_fixture()
    with Session(argv[1], file_bytes(fixture)) as session:
        tree = Tree(session)
        window = tree.window()
        controls = Controls(tree, window)


        wait_until(lambda: controls.focused(window) == "Button1", 5, "the focus on Button1 at start")
        questions = {q for q, _ in fixture}
        seen = []
        label = tree.name(controls.Label1)
        for press in range(1, design.QUESTION_COUNT + 2):
            session.key("space")
            label = read_when_changed(tree, controls.Label1, label,
                                      "Label1 changing after Space number %d" % press)
            if press <= design.QUESTION_COUNT:
                check(label in questions and label not in seen,
                      "Space number %d shows %r" % (press, label))
                seen.append(label)
        result = label
        log("result: %r" % result)
        check(result.split("\n") == ["Тест завершен!", "Правильных ответов - 0", "Ваша Оценка - 0"],
              "the result reads %r after %d questions with nothing picked" % (result, design.QUESTION_COUNT))
        check(controls.focused(window) is None, "after the result the focus is on %s" % controls.focused(window))

        for key in KEYS_AFTER_THE_RESULT:
            session.key(key)
            time.sleep(0.2)
        time.sleep(0.5)   # a fade, had one begun, would be under way by now
        check(session.app_running(), "keys after the result ended the program")
        check(tree.name(controls.Label1) == result,
              "keys after the result changed Label1 to %r" % tree.name(controls.Label1))
        check(controls.focused(window) is None, "keys after the result put the focus on %s" % controls.focused(window))

        session.key("Tab")
        wait_until(lambda: controls.focused(window) == "Button2", 5,
                   "Tab after the result bringing the focus to Выход (it is on %s)" % controls.focused(window))
        pressed = time.monotonic()
        session.key("Return")
        status = session.wait_exit()
        took = time.monotonic() - pressed
        log("Return on Выход: status %d after %.2f s" % (status, took))
        check(status == 0, "exit status %d after Return on Выход, expected 0" % status)
        check(took >= design.exit_fade() * 0.9,
              "the program ended %.2f s after Return on Выход, before its %.2f s fade"
              % (took, design.exit_fade()))


if __name__ == "__main__":
    run_checks(main)
