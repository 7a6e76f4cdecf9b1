#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Takes a picture of the program on a desktop of its own, showing the first
question of the sample test, frame and all. scripts/screenshot.sh runs it.

usage: screenshot.py PROGRAM OUTPUT.png   (DESKTOP_WINE=1: PROGRAM is the .exe)
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))

from desktop import Session, log, run_checks, sample_bytes


def main(argv):
    program, output = argv[1], os.path.abspath(argv[2])
    with Session(program, sample_bytes(), accessibility=False) as session:
        window = session.main_window_id()
        time.sleep(0.5)
        session.click_control(window, "Button1")
        session.rest_pointer(window, settle=0.5)
        frame = session.geometry(session.frame_of(window))
        session.save_screenshot(output, frame)
        log("wrote %s (%dx%d)" % (output, frame[2], frame[3]))


if __name__ == "__main__":
    run_checks(main)
