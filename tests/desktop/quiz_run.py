# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Question files whose outcome is known in advance, and a person taking the test.

A fixture is a list of the test's questions (design.QUESTION_COUNT), each
(question text, [its design.ANSWER_COUNT answer lines with their markers]):
the one place where the desktop checks make a question file. take_test() starts nothing: it drives a session
already on screen through all 26 presses, reading each question off the
accessibility tree as a screen reader would, and returns what it saw.
"""

import time

import design
from desktop import Controls, check, log, wait_until

def file_bytes(fixture, encoding="utf-8", line_end="\r\n"):
    lines = []
    for question, answers in fixture:
        lines.append(question)
        lines.extend(answers)
    return (line_end.join(lines) + line_end).encode(encoding)


def distinct_fixture(double_correct=()):
    """One "+" answer a question, each text used once in the whole file.

    Questions listed in double_correct have a second answer marked "+".
    """
    fixture = []
    for q in range(1, design.QUESTION_COUNT + 1):
        answers = ["+Верный ответ %d" % q, "-Неверный ответ %d-а" % q,
                   "-Неверный ответ %d-б" % q, "-Неверный ответ %d-в" % q]
        if q in double_correct:
            answers[3] = "+Тоже верный ответ %d" % q
        fixture.append(("Вопрос номер %d: что выбрать?" % q, answers))
    return fixture


def all_or_none_fixture(all_marked):
    """The first all_marked questions have every answer marked "+", the rest none.

    Whatever option is picked, exactly all_marked answers score.
    """
    fixture = []
    for q in range(1, design.QUESTION_COUNT + 1):
        marker = "+" if q <= all_marked else "-"
        fixture.append(("Вопрос %d" % q, [marker + "Ответ %d.%d" % (q, k)
                                          for k in range(1, design.ANSWER_COUNT + 1)]))
    return fixture


def same_record(question, answers):
    """Every question the same: its text, then its answer lines with their markers."""
    if len(answers) != design.ANSWER_COUNT:
        raise ValueError("%d answer lines for questions of %d answers" % (len(answers), design.ANSWER_COUNT))
    return [(question, list(answers))] * design.QUESTION_COUNT


def shown_caption(line):
    return line[1:]


class Seen:
    def __init__(self):
        self.questions = []          # question texts in the order shown
        self.captions = {}           # question text -> the four option captions, in place order
        self.correct_places = []     # option (1..4) picked and scoring, per scoring pick
        self.first_line_places = []  # option showing the question's first answer line
        self.controls = None
        self.window = None


def read_when_changed(tree, node, previous, what):
    """The node's name once it differs from previous."""
    def probe():
        name = tree.name(node)
        return name if name != previous else None
    return wait_until(probe, 10, what)


def take_test(session, tree, fixture, choose, clicks=1):
    """Presses Button1 once for each question and once for the result,
    picking an option before every press but the first.

    choose(press, question, captions) returns the option (1..4) to pick for
    the question on screen, or None to pick nothing. clicks=2 makes every
    press a double-click, as students give.
    """
    window = tree.window()
    controls = Controls(tree, window)
    win = session.main_window_id()
    by_question = {q: answers for q, answers in fixture}
    seen = Seen()
    seen.controls, seen.window = controls, window

    previous_label = tree.name(controls.Label1)
    for press in range(1, design.QUESTION_COUNT + 2):
        session.click_control(win, "Button1", clicks=clicks)
        if press == design.QUESTION_COUNT + 1:
            break
        question = read_when_changed(tree, controls.Label1, previous_label,
                                     "a new question after press %d" % press)
        # Two questions may read alike only if the fixture has them so;
        # ours never do, so an unchanged text means nothing was shown.
        previous_label = question
        check(question in by_question, "press %d shows %r, which is no question of the file"
              % (press, question))
        check(question not in seen.captions, "press %d shows %r a second time" % (press, question))
        check(tree.name(controls.Button1) == design.NEXT_CAPTION,
              "Button1 reads %r during the test" % tree.name(controls.Button1))
        if press == 1:
            for hint in (controls.Label2, controls.Label3):
                check("showing" not in tree.states(hint),
                      "hint %r still shows after the first press" % tree.name(hint))

        captions = [tree.name(o) for o in controls.options]
        want = sorted(shown_caption(a) for a in by_question[question])
        check(sorted(captions) == want, "for %r the options read %s, expected %s in some order"
              % (question, captions, want))
        for k, option in enumerate(controls.options, 1):
            states = tree.states(option)
            check({"showing", "enabled"} <= states, "RadioButton%d is %s" % (k, sorted(states)))
            check("checked" not in states, "RadioButton%d is checked on a new question" % k)
        seen.questions.append(question)
        seen.captions[question] = captions
        seen.first_line_places.append(captions.index(shown_caption(by_question[question][0])) + 1)

        pick = choose(press, question, captions)
        if pick is not None:
            pick_option(session, tree, controls, pick)
            line = by_question[question][[shown_caption(a) for a in by_question[question]]
                                         .index(captions[pick - 1])]
            if line.startswith("+"):
                seen.correct_places.append(pick)

    result = read_when_changed(tree, controls.Label1, previous_label, "the result after the last press")
    log("result: %r" % result)
    log("correct picks landed on options %s" % sorted(set(seen.correct_places)))
    check(len(seen.questions) == design.QUESTION_COUNT and set(seen.questions) == set(by_question),
          "%d distinct questions shown of %d" % (len(set(seen.questions)), design.QUESTION_COUNT))
    # Each answer lands on each option with chance 1/4: 25 questions with the
    # first answer line always in one place happen once in 4**24 runs.
    check(len(set(seen.first_line_places)) > 1,
          "the first answer line of every question showed on option %d: no shuffle"
          % seen.first_line_places[0])
    return seen, result


def pick_option(session, tree, controls, k):
    """Clicks option k on its round mark, as a person would, and sees it checked."""
    x, y, w, h = tree.extents(controls.options[k - 1])
    check(w > 0 and h > 0, "RadioButton%d has no place on the screen" % k)
    session.click_at(*design.mark_of(x, y, w, h))
    wait_until(lambda: "checked" in tree.states(controls.options[k - 1]), 5,
               "RadioButton%d checked after a click on it" % k)
    for other in range(1, 5):
        if other != k:
            check("checked" not in tree.states(controls.options[other - 1]),
                  "RadioButton%d stays checked beside RadioButton%d" % (other, k))


# The grade-4 colour of the result, which nothing else in the window is.
NAVY = (0, 0, 128)


def pointer_run_to_navy(session, win, clicks=1):
    """Takes a whole test by the pointer alone on all_or_none_fixture(12),
    picking the first option each time, at the places session.scale_factor
    gives the controls; clicks=2 makes each press of Button1 a double-click.
    Returns how many pixels of the result's area are navy: none before the
    first press (checked), and the result's lines of grade 4 after the last.
    """
    result_area = session.area(win, design.RESULT_AREA)

    def navy():
        return session.screenshot().colours(*result_area).get(NAVY, 0)

    session.rest_pointer(win, settle=0)
    session.settled_region(result_area)   # the first paint is in
    check(navy() == 0, "navy pixels in the window before the test")
    session.click_control(win, "Button1", clicks=clicks)
    time.sleep(0.5)
    for _ in range(2, design.QUESTION_COUNT + 2):
        session.click_at(*session.in_window(win, *design.option_mark("RadioButton1")))
        time.sleep(0.1)
        session.click_control(win, "Button1", clicks=clicks)
        time.sleep(0.15)
    session.rest_pointer(win, settle=0)
    count = wait_until(navy, 5, "", interval=0.1, fail_on_timeout=False)
    log("%d navy pixels in the result" % count)
    return count
