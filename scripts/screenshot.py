#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Takes a picture of the program on a desktop of its own, frame and all,
showing the question of the sample test whose answers hold the letters most
easily cut (Й and Ё above the capitals, р у д ф below the line), to be
looked at zoomed. The window draws the questions in a random order, so it
is given that question alone, 25 times. scripts/screenshot.sh runs it.

usage: screenshot.py PROGRAM OUTPUT.png   (DESKTOP_WINE=1: PROGRAM is the .exe)
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))

from desktop import Session, check, log, run_checks, sample_bytes

TALL_LETTERS = ("Й", "Ё")
TAILED_LETTERS = "рудфщц"


def tallest_question():
    """The sample's first question whose answers, together, have each of
    TALL_LETTERS and one of TAILED_LETTERS, as the sample's own bytes."""
    lines = sample_bytes().decode("cp1251").split("\r\n")
    for start in range(0, 125, 5):
        record = lines[start : start + 5]
        answers = "".join(record[1:])
        if all(c in answers for c in TALL_LETTERS) and any(c in answers for c in TAILED_LETTERS):
            return ("\r\n".join(record * 25) + "\r\n").encode("cp1251")
    check(False, "no question of the sample has answers with %s and one of %s"
          % (" and ".join(TALL_LETTERS), TAILED_LETTERS))


def main(argv):
    program, output = argv[1], os.path.abspath(argv[2])
    with Session(program, tallest_question(), accessibility=False) as session:
        window = session.main_window_id()
        time.sleep(0.5)
        session.click_control(window, "Button1")
        session.rest_pointer(window, settle=0.5)
        frame = session.geometry(session.frame_of(window))
        session.save_screenshot(output, frame)
        log("wrote %s (%dx%d)" % (output, frame[2], frame[3]))


if __name__ == "__main__":
    run_checks(main)
