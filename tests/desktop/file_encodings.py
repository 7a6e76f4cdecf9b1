# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The same Russian questions, saved in each encoding a question file may use,
read the same to a screen reader.

usage: file_encodings.py PROGRAM ENCODING   (ENCODING: a name from FILES)

The run goes through all 25 questions; every question and every option
caption must be the Unicode text the file was written from.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from quiz_run import file_bytes, take_test
from desktop import Session, Tree, check, log, run_checks

# Letters and signs from all over the Windows-1251 code page: ё and Ё,
# quotes, the dash and the numero sign, besides the whole alphabet.
WORDS = ["Съешь же ещё этих мягких французских булок", "ЁЖИК В ТУМАНЕ", "«Война и мир»",
         "Пушкин — поэт", "Дом № 5", "Щука и ёрш", "Юла, эхо, цифра", "Жёлтый шар"]


def russian_fixture():
    fixture = []
    for q in range(1, 26):
        word = WORDS[q % len(WORDS)]
        answers = ["+%s, ответ %d" % (word, q)] + [
            "-%s, ответ %d.%d" % (WORDS[(q + k) % len(WORDS)], q, k) for k in (1, 2, 3)]
        fixture.append(("Вопрос %d: что значит «%s»?" % (q, word), answers))
    return fixture


def with_byte_order_mark(fixture):
    """The mark is no part of the file's rules: it stays, unseen, at the head
    of the first question, and UTF-8 writes it as the file's first bytes."""
    (question, answers), rest = fixture[0], fixture[1:]
    return [("\ufeff" + question, answers)] + rest


# encoding: (how the fixture's text reads back, the file's line end)
FILES = {
    "windows-1251": (lambda f: f, "cp1251", "\r\n"),
    "utf-8": (lambda f: f, "utf-8", "\n"),
    "utf-8-with-bom": (with_byte_order_mark, "utf-8", "\r\n"),
}


def main(argv):
    program, encoding = argv[1], argv[2]
    adjust, codec, line_end = FILES[encoding]
    fixture = adjust(russian_fixture())
    with Session(program, file_bytes(fixture, codec, line_end)) as session:
        tree = Tree(session)
        # take_test checks each question and its four captions against the
        # fixture's Unicode text.
        seen, _ = take_test(session, tree, fixture, lambda press, question, captions: None)
        check(len(seen.captions) == 25, "only %d questions read" % len(seen.captions))
        log("all 25 questions and their captions read as written, from %s" % encoding)


if __name__ == "__main__":
    run_checks(main)
