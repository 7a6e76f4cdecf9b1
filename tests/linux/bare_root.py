#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The self-contained program where nothing else is: in a root folder that
holds only a package's files, entered with chroot (tests/linux/in_root.py),
on a desktop of its own whose X display the root reaches.

usage: bare_root.py ROOT PROGRAM CHECKER SAMPLE_FOLDER SHOT.png [REFERENCE]

PROGRAM, CHECKER and SAMPLE_FOLDER are paths inside ROOT as seen from
outside. The checker reads the sample and finds it ready; the program
starts on the sample and shows its window, whose picture goes to SHOT.png;
then it runs a whole test to the result in a folder of the root (the first
question and the result go to SHOT-question.png and SHOT-result.png): the first
12 questions with every answer marked "+", the first option picked every
time, so that the result is drawn in navy, which nothing else in the window
is. With REFERENCE (the Debian build's program, on the same sample outside
any root) the two windows before the test must show the same texts in the
same faces: each line of text in the same rows, from the same column to the
same column, within LINE_SLACK pixels (the glyphs' own edges differ a little:
this build's Qt shapes with its own HarfBuzz, Debian's Qt with Debian's).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_HERE, "..", "desktop"))

import design
from quiz_run import all_or_none_fixture, file_bytes
from desktop import TITLE, Session, check, log, run_checks, wait_until

IN_ROOT = [sys.executable, os.path.join(_HERE, "in_root.py")]
# Pixels by which a line of text may end elsewhere: the glyphs' edges differ
# with the HarfBuzz that shapes them; another face or size moves them by
# many more over a line.
LINE_SLACK = 3
NAVY = (0, 0, 128)


def text_lines(pixels):
    """(top, bottom, left, right) of each band of rows with ink, in a window's
    pixels: ink is what differs from the window's background, its corner's
    colour, by more than an antialiased edge or the buttons' own shading."""
    background = pixels[2][2]

    def ink(p):
        return sum(abs(a - b) for a, b in zip(p, background)) > 300

    rows = [y for y, row in enumerate(pixels) if any(ink(p) for p in row)]
    lines, start = [], None
    for y, next_y in zip(rows, rows[1:] + [None]):
        start = y if start is None else start
        # A gap of a few rows is inside a line (a letter's dot, an accent).
        if next_y is None or next_y > y + 4:
            columns = [x for row in pixels[start:y + 1] for x, p in enumerate(row) if ink(p)]
            lines.append((start, y, min(columns), max(columns)))
            start = None
    return lines


def check_sample(root, checker, sample):
    # The file as the checker sees it, inside the root.
    inside = "/" + os.path.relpath(os.path.join(sample, "Query.txt"), root)
    done = subprocess.run(IN_ROOT + [root, checker, inside], cwd=root,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
    report = done.stdout.decode(errors="replace")
    log("the checker in the root says:\n" + report.strip())
    check(done.returncode == 0, "the checker in the root ends with %d" % done.returncode)
    check("Query.txt" in report, "the checker's report does not name the file it read")


def program_window(session):
    """The program's window, found by its class and checked by its title:
    in _NET_WM_NAME, which window managers and task bars show, and in
    WM_NAME, for the tools that read only that, which the self-contained
    build's Qt (without Xlib) does not write and the program writes itself."""
    def probe():
        out = session.run(["xdotool", "search", "--onlyvisible", "--classname", "^testirovanie$"],
                          check_status=False)
        for window in out.split():
            if session.window_name(int(window)) == TITLE:
                return int(window)
        return None
    win = wait_until(probe, 10, "a window titled %r showing" % TITLE)
    wm_name = session.xprop(win, "WM_NAME")
    log("its %s" % wm_name)
    # Whichever text type it is written in: UTF-8 by this program, compound
    # text by Xlib for the Debian build's.
    named = re.match(r'^WM_NAME\((?:UTF8_STRING|COMPOUND_TEXT|STRING)\) = "(.*)"$', wm_name)
    check(named is not None and named.group(1) == TITLE,
          "its WM_NAME is not the title %r: %s" % (TITLE, wm_name))
    return win


def idle_window(session, shot=None):
    """The window before the test: its pixels, once its first paint is in."""
    win = program_window(session)
    session.rest_pointer(win, settle=0)
    x, y, w, h = session.geometry(win)
    session.settled_region((x, y, w, h))
    if shot:
        session.save_screenshot(shot, (x, y, w, h))
    return session.screenshot().region(x, y, w, h)


def run_to_result(session, shot):
    win = program_window(session)
    result_area = session.area(win, design.RESULT_AREA)

    def navy():
        return session.screenshot().colours(*result_area).get(NAVY, 0)

    session.rest_pointer(win, settle=0)
    session.settled_region(result_area)
    check(navy() == 0, "navy pixels in the window before the test")
    for press in range(1, 27):
        if press > 1:
            session.click_at(*session.in_window(win, *design.option_mark("RadioButton1")))
            time.sleep(0.1)
        session.click_control(win, "Button1")
        time.sleep(0.5 if press == 1 else 0.15)
        if press == 1:
            session.rest_pointer(win)
            session.save_screenshot(shot.replace(".png", "-question.png"), session.geometry(win))
    session.rest_pointer(win, settle=0)
    count = wait_until(navy, 5, "", interval=0.1, fail_on_timeout=False)
    session.save_screenshot(shot.replace(".png", "-result.png"), session.geometry(win))
    log("%d navy pixels in the result" % count)
    check(count >= 500, "the result is not drawn in navy (%d pixels); not 12 right answers" % count)
    check(session.app_running(), "the program ended during the test")


def main(argv):
    check(len(argv) in (6, 7), __doc__.strip())
    root, program, checker, sample, shot = (os.path.realpath(a) for a in argv[1:6])
    reference = argv[6] if len(argv) == 7 else None

    check_sample(root, checker, sample)

    with Session(program, None, accessibility=False, launcher=IN_ROOT + [root],
                 workdir=sample) as session:
        seen = idle_window(session, shot)
        log("the window in the root, on the sample: %s" % shot)
    if reference:
        with open(os.path.join(sample, "Query.txt"), "rb") as f:
            questions = f.read()
        with Session(reference, questions, accessibility=False) as session:
            expected = idle_window(session, shot.replace(".png", "-debian-build.png"))
        check(len(seen) == len(expected) and len(seen[0]) == len(expected[0]),
              "the window in the root is %dx%d, the Debian build's %dx%d"
              % (len(seen[0]), len(seen), len(expected[0]), len(expected)))
        differing = sum(a != b for row_a, row_b in zip(seen, expected) for a, b in zip(row_a, row_b))
        log("%d of %d pixels differ from the Debian build's window (the glyphs' edges: Qt's own"
            " HarfBuzz against Debian's)" % (differing, len(seen) * len(seen[0])))
        ours, theirs = text_lines(seen), text_lines(expected)
        log("lines of text, top, bottom, left, right: %s; the Debian build's: %s" % (ours, theirs))
        check(len(ours) == len(theirs) and all(
                  all(abs(a - b) <= LINE_SLACK for a, b in zip(mine, its))
                  for mine, its in zip(ours, theirs)),
              "the texts in the root are not where the Debian build has them, in the same faces")

    work = tempfile.mkdtemp(prefix="run.", dir=os.path.join(root, "tmp"))
    try:
        with Session(program, file_bytes(all_or_none_fixture(12), "cp1251"), accessibility=False,
                     launcher=IN_ROOT + [root], workdir=work) as session:
            run_to_result(session, shot)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    run_checks(main)
