# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""«Выход» clicked again while the window fades out.

usage: exit_again.py PROGRAM

The first click fades the window out and ends the program; the clicks that
follow it during the fade must not start a fade of their own, so the
program is gone about one fade after the first click, with status 0.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from quiz_run import distinct_fixture, file_bytes
from session import BUTTON2_AT, Session, check, exit_fade, log, run_checks

CLICKS = 3
APART_MS = 100


def main(argv):
    with Session(argv[1], file_bytes(distinct_fixture()), accessibility=False) as session:
        win = session.main_window_id()
        session.pointer_to(*session.in_window(win, *BUTTON2_AT))
        time.sleep(0.3)
        clicked = time.monotonic()
        session.xdotool("click", "--repeat", CLICKS, "--delay", APART_MS, "1")
        status = session.wait_exit(10)
        took = time.monotonic() - clicked
        log("%d clicks on Выход: status %d after %.2f s" % (CLICKS, status, took))
        check(status == 0, "exit status %d, expected 0" % status)
        check(took >= exit_fade() * 0.9, "the program ended %.2f s after the first click, "
              "before its %.2f s fade" % (took, exit_fade()))
        # Each further fade would add a whole one.
        check(took < 2 * exit_fade(), "the program ended %.2f s after the first click: "
              "the later clicks faded the window again" % took)


if __name__ == "__main__":
    run_checks(main)
