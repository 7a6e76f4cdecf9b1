# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""A whole test taken with Orca, the keyboard alone, as a blind student takes it.

usage: screen_reader_run.py PROGRAM

What Orca says is read from its debug file (screen_reader.py):
- at the start, the start button;
- after each of the 25 presses, the question that has just appeared, with
  nothing asked of Orca;
- moving into the answers (Shift+Tab from Button1), the question they
  answer, then the answer with its place among the four ("k of 4"); moving
  on among them, the next answer's place, the question not again;
- at the result, the number of correct answers and the grade; and after
  it nothing that is focused speaks an answer of the last question.

The first PICKED questions have every answer marked "+", the rest none: an
answer picked on every question scores exactly PICKED.
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from desktop import Controls, Session, Tree, check, log, run_checks, wait_until
from quiz_run import file_bytes
from screen_reader import ScreenReader

PICKED = 14
CORRECT, GRADE = PICKED, PICKED // 3
# Long enough for Orca and the keys it hears first on a busy machine; each
# wait ends as soon as it is met.
SPEECH_WAIT = 15


def fixture():
    marker = lambda q: "+" if q <= PICKED else "-"
    # The colon after the number: no question's text begins another's.
    return [("Вопрос номер %d: что выбрать?" % q,
             [marker(q) + "Ответ %d.%d" % (q, k) for k in range(1, design.ANSWER_COUNT + 1)])
            for q in range(1, design.QUESTION_COUNT + 1)]


def main(argv):
    questions = {q: [a[1:] for a in answers] for q, answers in fixture()}
    with Session(argv[1], file_bytes(fixture()), start=False) as session:
        reader = ScreenReader(session)
        try:
            run(session, reader, questions)
        except BaseException:
            # All that was said, for a failure on a machine far away.
            print("--- Orca said ---\n%s" % "\n".join(repr(u) for u in reader.spoken()),
                  file=sys.stderr)
            raise


def run(session, reader, questions):
    # Accessibility as Orca has switched it on, not forced on.
    session.start_app(env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": None})
    tree = Tree(session)
    window = tree.window()
    controls = Controls(tree, window)

    def said(since, what, probe):
        """The first utterance after since that probe accepts, waited for."""
        found = wait_until(lambda: next((u for u in reader.spoken()[since:] if probe(u)), None),
                           SPEECH_WAIT, "Orca saying %s; it said %s"
                           % (what, reader.spoken()[since:]), fail_on_timeout=False)
        check(found, "Orca did not say %s; after it it said %s" % (what, reader.spoken()[since:]))
        return found

    said(0, "the start button", lambda u: "Начать тест!" in u and "push button" in u)
    log("at the start: %r" % reader.spoken())

    heard = []
    for press in range(1, design.QUESTION_COUNT + 2):
        mark = len(reader.spoken())
        session.key("space")
        if press == design.QUESTION_COUNT + 1:
            break
        question = said(mark, "the question after press %d" % press,
                        lambda u: any(q in u for q in questions if q not in heard))
        question = next(q for q in questions if q in question)
        heard.append(question)
        on_screen = wait_until(lambda: tree.name(controls.Label1) == question or None, SPEECH_WAIT,
                               "%r on the screen when Orca says it (the screen shows %r)"
                               % (question, tree.name(controls.Label1)), fail_on_timeout=False)
        check(on_screen, "Orca said %r, the screen shows %r" % (question, tree.name(controls.Label1)))
        if press == 1:
            log("press 1: %r" % reader.spoken()[mark:])

        # Into the answers: the question as their context, an answer with its place.
        mark = len(reader.spoken())
        session.key("shift+Tab")
        answer = said(mark, "an answer of %r with its place among the four" % question,
                      lambda u: re.search(r"\b[1-4] of 4\b", u) is not None)
        entered = reader.spoken()[mark:]
        check(any(question in u for u in entered),
              "entering the answers of %r Orca said %s" % (question, entered))
        check(any(a in u for u in entered for a in questions[question]),
              "entering the answers of %r Orca named none: %s" % (question, entered))
        if press == 1:
            log("into the answers: %r" % entered)
            # Within the group each answer has its own place, and the
            # question is not said again.
            place = int(re.search(r"\b([1-4]) of 4\b", answer).group(1))
            mark = len(reader.spoken())
            session.key("Up" if place > 1 else "Down")
            moved = "%d of 4" % (place - 1 if place > 1 else place + 1)
            said(mark, "the next answer as %s" % moved, lambda u: moved in u)
            within = reader.spoken()[mark:]
            check(not any(question in u for u in within),
                  "moving within the answers Orca said the question again: %s" % within)
            log("within the answers: %r" % within)
        session.key("space")   # picks the focused answer
        wait_until(lambda: any("checked" in tree.states(o) for o in controls.options), SPEECH_WAIT,
                   "an answer checked with Space")
        session.key("Tab")
        # Button1's own state: the keys pass through Orca first, so the focus
        # may be moving while the window's controls are read one by one.
        wait_until(lambda: "focused" in tree.states(controls.Button1), SPEECH_WAIT,
                   "Tab back to Button1")
    check(len(heard) == design.QUESTION_COUNT,
          "Orca said %d questions of %d" % (len(heard), design.QUESTION_COUNT))

    mark_result = mark   # before the 26th press
    result = said(mark_result, "the result",
                  lambda u: "Правильных ответов - %d" % CORRECT in u
                  and "Ваша Оценка - %d" % GRADE in u)
    log("at the result: %r" % result)
    # After the result Tab finds «Выход» alone, and Shift+Tab goes round to
    # it again: no answer of the last question takes the focus. One key at
    # a time, as a listening student types: Orca drops the focus it has
    # not yet spoken when the next key comes.
    session.key("Tab")
    said(mark_result, "«Выход» after Tab at the result", lambda u: "Выход" in u)
    session.key("shift+Tab")
    time.sleep(2)
    after = reader.spoken()[mark_result:]
    stale = [u for u in after for a in questions[heard[-1]] if a in u]
    check(not stale, "after the result Orca still reads answers: %s" % stale)
    log("after the result: %r" % after)


if __name__ == "__main__":
    run_checks(main)
