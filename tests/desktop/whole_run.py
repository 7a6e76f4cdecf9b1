# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""A whole test of 26 presses, read off the screen, and the locked result.

usage: whole_run.py PROGRAM CASE   (CASE: a name from CASES or DOUBLE_CLICKED)

Each case takes a file whose outcome is known in advance and a rule for
what to pick; the run checks every question shown, then the result text
(its three lines and numbers) and the colour it is drawn in, read from the
screen's pixels. Then it clicks the disabled controls and sees nothing move.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from quiz_run import all_or_none_fixture, distinct_fixture, file_bytes, take_test
from desktop import Session, Tree, check, hex_colour, log, parse_colour, run_checks, wait_until

LIME, NAVY, RED = (0, 255, 0), (0, 0, 128), (255, 0, 0)
WINDOW_TEXT = "window text"


def right_for_first(n, fixture):
    """Picks a "+" answer for the first n questions shown and a wrong one after."""
    by_question = dict(fixture)

    def choose(press, question, captions):
        lines = by_question[question]
        correct = [c for c in captions if "+" + c in lines]
        wrong = [c for c in captions if "+" + c not in lines]
        # Where a question has two right answers, take the last one shown.
        wanted = correct[-1] if press <= n else wrong[0]
        return captions.index(wanted) + 1
    return choose


def never(press, question, captions):
    return None


def round_the_options(press, question, captions):
    return (press - 1) % 4 + 1


DOUBLES = (2, 7, 11, 19, 23)

# name: (questions, how to pick, correct answers, colour of the result)
CASES = {
    "nothing_picked": (distinct_fixture(), never, 0, WINDOW_TEXT),
    "8_right": (distinct_fixture(DOUBLES), right_for_first(8, distinct_fixture(DOUBLES)), 8,
                WINDOW_TEXT),
    "9_right": (distinct_fixture(DOUBLES), right_for_first(9, distinct_fixture(DOUBLES)), 9, LIME),
    "14_right": (distinct_fixture(), right_for_first(14, distinct_fixture()), 14, NAVY),
    "15_right": (distinct_fixture(DOUBLES), right_for_first(15, distinct_fixture(DOUBLES)), 15,
                 RED),
    "18_right": (distinct_fixture(), right_for_first(18, distinct_fixture()), 18, WINDOW_TEXT),
    "all_right": (distinct_fixture(DOUBLES), right_for_first(25, distinct_fixture(DOUBLES)), 25,
                  WINDOW_TEXT),
    "12_all_marked": (all_or_none_fixture(12), round_the_options, 12, NAVY),
}

# Cases of CASES with every press of Button1 a double-click, which must count
# as one press: a second press would skip the next question unanswered.
DOUBLE_CLICKED = {"all_right_double_clicked": "all_right"}


def system_colours(session):
    """The platform's own workspace and window-text colours, from a Qt program of
    its own run on the same screen."""
    helper = os.environ.get("SYSTEM_COLOURS")
    check(helper and os.access(helper, os.X_OK), "SYSTEM_COLOURS names no helper program")
    out = subprocess.run([helper], env=session.env,
                         stdout=subprocess.PIPE, check=True, timeout=30).stdout.decode().split()
    return parse_colour(out[0]), parse_colour(out[1])


def text_colour(shot, rect, background):
    """The colour that most pixels of the text in rect have: the full colour of
    its strokes, where edges blend into the background."""
    counts = shot.colours(*rect)
    counts.pop(background, None)
    check(counts, "nothing but background in %s" % (rect,))
    return max(counts, key=counts.get)


def main(argv):
    program, case = argv[1], argv[2]
    clicks = 2 if case in DOUBLE_CLICKED else 1
    fixture, choose, correct, colour = CASES[DOUBLE_CLICKED.get(case, case)]
    grade = correct // 3
    with Session(program, file_bytes(fixture)) as session:
        tree = Tree(session)
        seen, result = take_test(session, tree, fixture, choose, clicks)
        controls = seen.controls

        lines = result.split("\n")
        want = ["Тест завершен!", "Правильных ответов - %d" % correct, "Ваша Оценка - %d" % grade]
        check(lines == want, "the result reads %r, expected %r" % (lines, want))

        win = session.main_window_id()
        session.rest_pointer(win)
        workspace, window_text = system_colours(session)
        expected = window_text if colour == WINDOW_TEXT else colour
        wx, wy, ww, wh = session.geometry(win)
        # The paint may trail the tree a little on a busy machine.
        def result_colour():
            return text_colour(session.screenshot(), session.area(win, design.RESULT_AREA),
                               workspace)
        wait_until(lambda: result_colour() == expected, 5, "", fail_on_timeout=False)
        seen_colour = result_colour()
        log("result drawn in %s, expected %s" % (hex_colour(seen_colour), hex_colour(expected)))
        check(seen_colour == expected, "the result is drawn in %s, expected %s"
              % (hex_colour(seen_colour), hex_colour(expected)))

        # Locked: Button1 and the options are greyed out, and clicks on them
        # change neither the tree nor a pixel of the window.
        for name, node in [("Button1", controls.Button1)] + [
                ("RadioButton%d" % k, o) for k, o in enumerate(controls.options, 1)]:
            states = tree.states(node)
            check("showing" in states, "%s is not showing after the result" % name)
            check("enabled" not in states and "sensitive" not in states,
                  "%s still takes input after the result: %s" % (name, sorted(states)))
        before_names = [tree.name(n) for n in [controls.Label1] + controls.options]
        before = session.screenshot().region(wx, wy, ww, wh)
        for option in controls.options:
            x, y, w, h = tree.extents(option)
            session.click_at(*design.mark_of(x, y, w, h))
        session.click_control(win, "Button1")
        session.rest_pointer(win)
        after_names = [tree.name(n) for n in [controls.Label1] + controls.options]
        check(after_names == before_names, "clicks after the result changed %s to %s"
              % (before_names, after_names))
        for k, option in enumerate(controls.options, 1):
            check("checked" not in tree.states(option),
                  "a click checked RadioButton%d after the result" % k)
        check(session.screenshot().region(wx, wy, ww, wh) == before,
              "clicks after the result changed the window's picture")
        check(session.app_running(), "the program ended after clicks on the locked test")


if __name__ == "__main__":
    run_checks(main)
