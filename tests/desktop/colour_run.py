# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""A whole test of 26 presses, read from the screen's pixels alone, for a
program without an accessibility bridge (the Windows one under Wine).

usage: colour_run.py PROGRAM [double-click]

The first 12 questions have every answer marked "+", the others none, and
the first option is picked every time. So 12 answers score, grade 4, and
the result is drawn in navy, which nothing else in the window is. With
double-click every press of Button1 is a double-click, which must count as
one press: were the second click a press, it would skip a question
unanswered, some dozen of the 25, and leave the result far below grade 4.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from quiz_run import all_or_none_fixture, file_bytes, pointer_run_to_navy
from desktop import Session, check, run_checks


def main(argv):
    clicks = 2 if argv[2:] == ["double-click"] else 1
    check(argv[2:] in ([], ["double-click"]), "usage: colour_run.py PROGRAM [double-click]")
    with Session(argv[1], file_bytes(all_or_none_fixture(12), "cp1251")) as session:
        win = session.main_window_id()
        count = pointer_run_to_navy(session, win, clicks)
        # Two lines of 26-point text in navy take thousands of pixels; a
        # stray anti-aliased pixel or two would not.
        check(count >= 500, "the result is not drawn in navy (%d pixels); not 12 right answers" % count)
        check(session.app_running(), "the program ended during the test")


if __name__ == "__main__":
    run_checks(main)
