# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""A Windows-1251 file with CR LF and Notepad's "Unicode" file (UTF-16
little-endian behind its byte-order mark) that hold the same Russian test
show the same captions, read from the screen alone (so also for the Windows
program under Wine, which has no accessibility bridge): the first question
of each is the same picture to the pixel.

usage: same_captions.py PROGRAM
"""

import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from desktop import Session, check, log, run_checks
from quiz_run import file_bytes, same_record

# Every question alike, and its four answers too, so that the random order
# shows nothing.
QUESTION = "Съешь же ещё этих мягких французских булок, да выпей чаю?"
ANSWER = "-Ёж, щётка, «Юг», № 5, ъ"


def alike():
    return same_record(QUESTION, [ANSWER] * design.ANSWER_COUNT)


def first_question(session, questions):
    """Starts the program, shows the first question, and returns the pixels
    of the captions; then ends the program through «Выход»."""
    session.start_app(questions)
    win = session.main_window_id()
    shown = session.first_question(win, design.CAPTIONS)
    check(len({pixel for row in shown for pixel in row}) > 2, "no text in the captions")
    session.click_control(win, "Button2")
    check(session.wait_exit() == 0, "exit status %s after Выход" % session.exit_status)
    return shown


def main(argv):
    program = argv[1]
    with Session(program, start=False) as session:
        windows = first_question(session, file_bytes(alike(), "cp1251"))
        unicode = first_question(session, b"\xff\xfe" + file_bytes(alike(), "utf-16-le"))
    log("captions compared: %s" % ("the same" if windows == unicode else "different"))
    check(windows == unicode, "the Windows-1251 and the UTF-16 file show different captions")


if __name__ == "__main__":
    run_checks(main)
