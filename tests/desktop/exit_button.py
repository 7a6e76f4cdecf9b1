# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""«Выход» fades the window out over its fade, then the program ends with
status 0, in each state of the test.

usage: exit_button.py PROGRAM STATE [--questions FILE | --workdir DIR] [--wm-class CLASS]
  idle      before the test is started
  question  after «Начать тест!» was pressed once, with a question showing
  result    after all 26 presses, with the result showing and the test locked
  again     idle, and «Выход» clicked twice more during the fade: the later
            clicks must not fade the window again
  --questions  the question file to give the program (the sample unless set)
  --workdir start the program in DIR as it is (it must hold Query.txt), as a
            desktop entry does, rather than with the sample in a scratch folder
  --wm-class the window's WM_CLASS must name CLASS, as the desktop entry says

The window is the one top-level window on the screen. Its opacity is read
from the window property that the window manager composites by, from the
click until the program is gone: it falls step by step from opaque to
nearly nothing.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from desktop import SAMPLE, Session, check, fail, log, run_checks, wait_until

OPAQUE = 0xFFFFFFFF
AGAIN_CLICKS, AGAIN_APART_MS = 3, 100


def show_question(session, win):
    """Presses Button1 once and sees the answer options appear."""
    options = session.area(win, design.OPTIONS_AREA)
    # Rest the pointer on the button first, so that nothing the pointer
    # does is mistaken for the question appearing.
    session.pointer_to(*session.in_window(win, *design.centre("Button1")))
    before = session.settled_region(options)
    session.xdotool("click", "1")
    wait_until(lambda: session.screenshot().region(*options) != before, 5,
               "answer options appearing after Button1 was pressed")
    check(session.app_running(), "the program ended after pressing Button1")
    log("answer options are showing")


def press_on_to_result(session, win):
    """Presses Button1 for questions 2 to 25 and the result; the result locks
    the test, and Button1 greys out."""
    button = session.area(win, design.GEOMETRY["Button1"])
    session.rest_pointer(win)
    before = session.screenshot().region(*button)
    for _ in range(2, 27):
        session.click_control(win, "Button1")
        time.sleep(0.05)
    session.rest_pointer(win, settle=0)
    # Greyed out, it holds still: a focused button may pulse in Windows' own
    # style, and a pulse alone must not pass for the result.
    check(session.settled_region(button) != before,
          "Button1 looks the same after press 26; no result")
    check(session.app_running(), "the program ended before Выход was clicked")
    log("the result is showing")


def opacities_until_exit(session, win, clicked):
    """The window's opacity values in the order seen, until the program is
    gone ("opaque" where the property is absent), and the value seen first
    from a quarter of a second after the click on."""
    samples, middle = [], None
    while session.app_running() and time.monotonic() < clicked + 4:
        status, line = session.run_status(["xprop", "-id", str(win), "_NET_WM_WINDOW_OPACITY"])
        seen = time.monotonic()
        if status != 0:
            break   # the window is gone
        if "= " in line:
            value = int(line.rsplit("= ", 1)[1])
        elif "not found" in line:
            value = "opaque"
        else:
            fail("unexpected xprop output: %s" % line)
        if not samples or samples[-1] != value:
            samples.append(value)
        if middle is None and seen - clicked >= 0.25 and isinstance(value, int):
            middle = value
            log("opacity %d at %.0f ms" % (value, (seen - clicked) * 1000))
    return samples, middle


def check_fade(samples, middle):
    # Fully opaque may come first, before the first step of the fade.
    if samples and samples[0] == "opaque":
        samples = samples[1:]
    check(len(samples) >= 3, "opacity took %d values during the fade, expected several" % len(samples))
    previous = OPAQUE + 1
    for value in samples:
        check(isinstance(value, int), "the opacity became %r in the middle of the fade" % value)
        check(value < previous, "the opacity rose from %d to %d during the fade" % (previous, value))
        previous = value
    # The fade starts from (nearly) opaque; xdotool itself takes a while to
    # return from the click, so the first look comes a little into the fade.
    check(samples[0] >= OPAQUE * 0.6,
          "the first opacity seen was %d of %d; the fade did not start opaque" % (samples[0], OPAQUE))
    # It spreads over the fade: a look from 250 ms on, at first, still sees
    # the window partly there.
    check(middle is not None, "no opacity seen from 250 ms after the click on")
    check(OPAQUE * 0.1 <= middle <= OPAQUE * 0.7,
          "opacity %d of %d at the middle of the fade" % (middle, OPAQUE))
    # A fade runs to the end: the last look before the window went saw at
    # most a quarter of full opacity (a look every few milliseconds sees that).
    check(previous <= OPAQUE / 4,
          "the lowest opacity seen was %d of %d; the fade stopped early" % (previous, OPAQUE))


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("state", choices=("idle", "question", "result", "again"))
    parser.add_argument("--questions", default=SAMPLE)
    parser.add_argument("--workdir")
    parser.add_argument("--wm-class")
    args = parser.parse_args(argv[1:])
    questions = None
    if not args.workdir:
        with open(args.questions, "rb") as f:
            questions = f.read()
    with Session(args.program, questions, workdir=args.workdir) as session:
        win = session.main_window_id()
        x, y, w, h = session.geometry(win)
        log("main window %#x at %d,%d size %dx%d" % (win, x, y, w, h))
        check((w, h) == (design.CLIENT_W, design.CLIENT_H), "the client area is %dx%d, expected %dx%d"
              % (w, h, design.CLIENT_W, design.CLIENT_H))
        shown = session.viewable_windows()
        check(shown == [win], "windows on the screen besides the main one: %s"
              % ["%#x" % s for s in shown])
        if args.wm_class:
            # Desktops match the running window to its entry by this class.
            wm_class = session.xprop(win, "WM_CLASS")
            check('"%s"' % args.wm_class in wm_class,
                  "the window's WM_CLASS is %r, the entry says %r" % (wm_class, args.wm_class))

        if args.state in ("question", "result"):
            show_question(session, win)
        if args.state == "result":
            press_on_to_result(session, win)

        session.pointer_to(*session.in_window(win, *design.centre("Button2")))
        time.sleep(0.3)
        clicked = time.monotonic()
        if args.state == "again":
            session.xdotool("click", "--repeat", AGAIN_CLICKS, "--delay", AGAIN_APART_MS, "1")
            samples = None
        else:
            session.xdotool("click", "1")
            samples, middle = opacities_until_exit(session, win, clicked)
        status = session.wait_exit(4)
        took = time.monotonic() - clicked
        log("program ended %.0f ms after the click, status %d" % (took * 1000, status))
        check(status == 0, "exit status %d, expected 0" % status)
        fade = design.exit_fade()
        check(took >= fade * 0.9, "the program ended only %.0f ms after the click; the fade "
              "takes %.0f ms" % (took * 1000, fade * 1000))
        if args.state == "again":
            # Each further fade would add a whole one.
            check(took < 2 * fade, "the program ended %.2f s after the first click: the later "
                  "clicks faded the window again" % took)
        else:
            check(took <= 3, "the program took %.0f ms to end after the click" % (took * 1000))
            log("opacity went: %s" % samples)
            check_fade(samples, middle)


if __name__ == "__main__":
    run_checks(main)
