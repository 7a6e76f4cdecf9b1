# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The Windows program draws the same on a Windows set up for Russian as on
a neutral one, for Wine only.

usage: russian_windows.py PROGRAM

Wine runs once in the neutral locale (code page 1252) and once in
ru_RU.UTF-8 (code page 1251, where "MS Sans Serif" is the raster face with
Cyrillic letters); the code page is read back from each Windows' registry.
Each time the start screen, the first question and the result are taken
from the window's client area, and each must be the same picture in both
locales: every colour channel of every pixel within STEPS of the other's.
(Once clicked, Button1's rounded corners come out a step apart from run to
run even in one locale; a letter drawn in another face moves hundreds of
pixels by far more.)
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from desktop import Session, check, log, run_checks
from quiz_run import file_bytes, same_record

# Every question alike, and its four answers too, so that the random order
# shows nothing: every letter of the alphabet, and the capitals that reach
# highest and lowest.
QUESTION = "Съешь же ещё этих мягких французских булок, да выпей чаю! Йод, Ёж, Щука, Царь?"
ANSWER = "-Ёж, щётка, «Юг», № 5, ъ; Йогурт и Дуб"

# The Unix locale Wine starts in (None: the harness's neutral one), and the
# code page that makes of Windows.
LOCALES = {None: 1252, "ru_RU.UTF-8": 1251}
SCREENS = ("start", "question", "result")
STEPS = 2


def screens(program, locale, code_page):
    """The client area's pixels at each of SCREENS, with Wine in locale."""
    questions = file_bytes(same_record(QUESTION, [ANSWER] * design.ANSWER_COUNT), "cp1251")
    with Session(program, questions, wine_locale=locale) as session:
        win = session.main_window_id()
        seen = session.windows_code_page()
        log("Wine in %s: code page %d" % (locale or "the neutral locale", seen))
        check(seen == code_page, "Wine in %s runs with code page %d, expected %d"
              % (locale or "the neutral locale", seen, code_page))
        client = session.geometry(win)
        session.rest_pointer(win, settle=0)
        shown = [session.settled_region(client)]
        session.click_control(win, "Button1")
        session.rest_pointer(win, settle=0)
        shown.append(session.settled_region(client, differing_from=shown[-1]))
        # Keys, not clicks: clicks in one place would make double-clicks.
        for _ in range(design.QUESTION_COUNT):
            session.key("space")
            time.sleep(0.15)
        shown.append(session.settled_region(client, differing_from=shown[-1]))
        check(session.app_running(), "the program ended during the test")
        return dict(zip(SCREENS, shown))


def differences(one, other):
    """The number of pixels that differ by more than STEPS in a channel, the
    rectangle that holds them, and the largest step of any pixel."""
    steps = [(x, y, max(abs(c - d) for c, d in zip(p, q)))
             for y, (a, b) in enumerate(zip(one, other))
             for x, (p, q) in enumerate(zip(a, b)) if p != q]
    largest = max((step for _, _, step in steps), default=0)
    places = [(x, y) for x, y, step in steps if step > STEPS]
    if not places:
        return 0, None, largest
    xs, ys = [x for x, _ in places], [y for _, y in places]
    return len(places), (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1), largest


def main(argv):
    taken = {locale: screens(argv[1], locale, code_page) for locale, code_page in LOCALES.items()}
    neutral, russian = taken[None], taken["ru_RU.UTF-8"]
    failures = []
    for screen in SCREENS:
        count, box, largest = differences(neutral[screen], russian[screen])
        log("%s: %s (largest step %d)" % (screen, "the same picture" if not count
                                          else "%d pixels differ, within x, y, w, h = %s"
                                          % (count, box), largest))
        if count:
            failures.append(screen)
    check(not failures, "in the Russian locale the %s differ from the neutral locale's"
          % ", ".join(failures))


if __name__ == "__main__":
    run_checks(main)
