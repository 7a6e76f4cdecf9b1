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
from desktop import SAMPLE, STUCK, Session, check, fail, log, run_checks, wait_until

OPAQUE = 0xFFFFFFFF
AGAIN_CLICKS, AGAIN_APART_MS = 3, 100
# From the fade's end to its window's end, what the program may take to
# close it: seconds. (Both ends are read from the window, so that neither
# how late the click reached the program nor how long the system takes to
# end a process counts.)
END_LATENESS = 1.0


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


class Look:
    """One reading of the window's opacity: when the reading was asked for
    and when it came back (seconds since the click), and what it was
    ("opaque" where the property is absent)."""

    def __init__(self, asked, answered, value):
        self.asked, self.answered, self.value = asked, answered, value

    def fraction(self):
        return 1.0 if self.value == "opaque" else self.value / OPAQUE


def opacities_until_exit(session, win, clicked):
    """Reads the window's opacity again and again, from the click until the
    program is gone; returns the looks that saw a new value, in order, and
    the time (since the click) by which the window was found gone, or None
    where the program ended first."""
    looks = []
    while session.app_running() and time.monotonic() < clicked + STUCK:
        asked = time.monotonic() - clicked
        status, line = session.run_status(["xprop", "-id", str(win), "_NET_WM_WINDOW_OPACITY"])
        answered = time.monotonic() - clicked
        if status != 0:
            return looks, answered   # the window is gone
        if "= " in line:
            value = int(line.rsplit("= ", 1)[1])
        elif "not found" in line:
            value = "opaque"
        else:
            fail("unexpected xprop output: %s" % line)
        if not looks or looks[-1].value != value:
            looks.append(Look(asked, answered, value))
    return looks, None


def fade_began_by(looks, fade):
    """The latest time (since the click) at which the fade can have begun,
    from the looks that saw it under way: the fade sets the opacity from the
    time since it began, so a look answered at time t that saw the fraction
    f came at least (1 - f) * fade after the fade began."""
    times = [look.answered - (1 - look.fraction()) * fade for look in looks
             if look.value != "opaque"]
    return min(times) if times else None


# How much later than its time a step of the fade may reach the screen: the
# fade sets the opacity every 15 ms, from the time since it began, and a
# busy machine delays a step but not the fade's clock.
STEP_LATENESS = 0.15


def check_never_rises(looks):
    """Once it fades, the window never grows more opaque again, as a second
    fade would make it: fully opaque may come first only, before the first
    step of the fade."""
    if looks and looks[0].value == "opaque":
        looks = looks[1:]
    for earlier, later in zip(looks, looks[1:]):
        check(isinstance(later.value, int), "the opacity became %r in the middle of the fade"
              % later.value)
        check(later.value < earlier.value, "the opacity rose from %d to %d during the fade"
              % (earlier.value, later.value))
    return looks


def check_fade(looks, fade):
    """What the user sees of the fade: the window grows fainter step by step
    from opaque to nearly nothing, and no faster than the fade's time. A
    busy machine only delays the looks and the steps, so each bound holds
    however late they come."""
    log("opacity went: %s" % ", ".join("%.3f at %.0f ms" % (look.fraction(), look.asked * 1000)
                                        for look in looks))
    looks = check_never_rises(looks)
    check(len(looks) >= 3, "opacity took %d values during the fade, expected several" % len(looks))
    first, last = looks[0].fraction(), looks[-1].fraction()
    # The fade starts from (nearly) opaque: the first look that sees it
    # comes a little into the fade.
    check(first >= 0.6, "the first opacity seen was %.3f; the fade did not start opaque" % first)
    # It runs to the end: the last look before the window went saw at most
    # a quarter of full opacity.
    check(last <= 0.25, "the lowest opacity seen was %.3f; the fade stopped early" % last)
    check(any(0.15 <= look.fraction() <= 0.85 for look in looks),
          "no look saw the window half faded: %s" % [round(look.fraction(), 3) for look in looks])
    # Between any two looks the opacity fell by what the fade takes that
    # long for: each saw a step at the earliest when the program made it,
    # and at the latest a step late. A fade held back and then hurried
    # fails here.
    for i, earlier in enumerate(looks):
        for later in looks[i + 1:]:
            drop = earlier.fraction() - later.fraction()
            apart = later.answered - earlier.asked
            check(apart >= drop * fade - STEP_LATENESS,
                  "the opacity fell from %.3f to %.3f within %.0f ms (from %.0f ms after the "
                  "click on); the fade takes %.0f ms for that"
                  % (earlier.fraction(), later.fraction(), apart * 1000, earlier.asked * 1000,
                     drop * fade * 1000))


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
        fade = design.exit_fade()
        clicked = time.monotonic()
        if args.state == "again":
            session.xdotool("click", "--repeat", AGAIN_CLICKS, "--delay", AGAIN_APART_MS, "1")
        else:
            session.xdotool("click", "1")
        looks, gone = opacities_until_exit(session, win, clicked)
        status = session.wait_exit()
        took = time.monotonic() - clicked
        log("program ended %.0f ms after the click, status %d" % (took * 1000, status))
        check(status == 0, "exit status %d, expected 0" % status)
        check(took >= fade * 0.9, "the program ended only %.0f ms after the click; the fade "
              "takes %.0f ms" % (took * 1000, fade * 1000))
        # The window ends with the fade, read from the window alone: from
        # the fade's beginning, as the looks place it, to the window's end
        # (or the program's, had it gone first) there is the fade and what
        # the program takes to close its window. A second fade would add a
        # whole fade, which no busy machine makes shorter.
        began = fade_began_by(looks, fade)
        check(began is not None, "no look saw the window fade")
        ended = gone if gone is not None else took
        after = ended - began - fade
        log("the window was gone %.0f ms after the fade's end" % (after * 1000))
        check(after <= END_LATENESS, "the window was still there %.0f ms after the fade's end"
              % (after * 1000))
        if args.state == "again":
            # The later clicks come during the fade; a further fade would
            # begin when the first ended, make the window opaque again and
            # keep it a whole fade longer after the first fade's end, which
            # the looks place at most a step late.
            check_never_rises(looks)
            check(after < fade - STEP_LATENESS, "the window was gone %.0f ms after the fade's "
                  "end: the later clicks faded the window again" % (after * 1000))
        else:
            check_fade(looks, fade)


if __name__ == "__main__":
    run_checks(main)
