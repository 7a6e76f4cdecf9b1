# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""A question file that opens but cannot be read: an error box first, then
the window as usual.

usage: read_error.py PROGRAM

Query.txt is a link to /proc/self/mem: opening it succeeds, reading from
offset 0 fails with EIO, for nothing is mapped at address 0. The error box
is the only window until it is dismissed; then the main window comes up,
the one window on the screen, and «Выход» ends the program with status 0.
Of all windows mapped over the run, the box came first and the main window
after it, and nothing else.
"""

import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from desktop import Session, check, log, run_checks
from missing_file import application_title


def main(argv):
    program = argv[1]
    with Session(program, None, watch_screen=True, accessibility=False,
                 start=False) as session:
        os.symlink("/proc/self/mem", os.path.join(session.workdir, "Query.txt"))
        session.start_app()
        box = session.lone_window(application_title(program))
        session.press_return_in(box)

        win = session.main_window_id()
        _, _, w, h = session.geometry(win)
        check((w, h) == (design.CLIENT_W, design.CLIENT_H), "the client area is %dx%d" % (w, h))
        check(session.viewable_windows() == [win], "besides the main window, on the screen: %s"
              % session.viewable_windows())
        frames = session.mapped_frames()
        check(len(frames) == 2 and frames[1] == session.frame_of(win),
              "windows mapped during the run: %s (the box, then the main window %#x expected)"
              % (["%#x" % f for f in frames], session.frame_of(win)))

        session.click_control(win, "Button2")
        status = session.wait_exit()
        log("the program ended with status %d" % status)
        check(status == 0, "exit status %d, expected 0" % status)


if __name__ == "__main__":
    run_checks(main)
