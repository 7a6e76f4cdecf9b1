# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The question file given on the command line, as a teacher gives it by
typing its name, by "Open with", or by dropping it onto the program (which
hands the program the file's whole path).

usage: given_file.py PROGRAM CASE [--screenshot OUTPUT.png]
  file            a file beside Query.txt, by its bare name
  cyrillic        a file with Cyrillic letters and spaces in its name and its
                  folder's, by its whole path, as a drop hands it
  missing         a file that is not there
  folder          a folder
  document        a Word document
  two_files       two files
  docx_beside     none, and Query.txt saved from Word as Query.txt.docx
  unknown_option  an option the program does not know
  markup_name     a second file whose name reads as markup, «<i>Тест &lt;8А&gt;.txt»
  --screenshot    the box, frame and all, to this file (for a box's case)

Query.txt in the program's folder is a Word document here (but for
docx_beside), so a program that read it in place of the given file would
show a box and no window.
A file that is read shows the window and its questions, and «Выход» ends the
program with status 0. Every other case shows one box and nothing else,
ever, and ends with status 1 when it is dismissed. Where the accessibility
tree is there (not under Wine) it shows which question came, and what the
box says, line by line.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from desktop import Controls, Session, Tree, check, log, run_checks, wait_until
from exit_button import show_question
from missing_file import application_title, read_box
from quiz_run import file_bytes, same_record

HERE = os.path.dirname(os.path.abspath(__file__))
DOCX = os.path.join(HERE, "..", "documents", "document.docx")
FOLDER = "Тесты 2026"
MARKUP_NAME = "<i>Тест &lt;8А&gt;.txt"
QUESTION = "Вопрос из данного файла"
USAGE = ["Использование: testirovanie [ФАЙЛ]",
         "Вопросы читаются из ФАЙЛА, а без него — из «Query.txt» в текущей папке. "
         "Имя файла, которое начинается с «-», пишите после «--»."]


def questions():
    return file_bytes(same_record(QUESTION, ["+да"] + ["-нет"] * (design.ANSWER_COUNT - 1)))


def missing(name, folder):
    """The box's first two lines for a file not there, the second with its end."""
    return [design.said("NoQuestionFile"), design.said("SearchedIn", name, folder) + "."]


def read_docx():
    with open(DOCX, "rb") as f:
        return f.read()


def arrange(case, session):
    """Lays out the folder; returns the arguments and, for a box, the lines
    it says (the folder as the program names it, native on Windows)."""
    work = session.workdir
    folder = os.path.join(work, FOLDER)
    os.mkdir(folder)
    shown = session.windows_path
    if case == "docx_beside":
        with open(os.path.join(work, "Query.txt.docx"), "wb") as f:
            f.write(read_docx())
        return [], (missing("Query.txt", shown(work))
                    + ["Файл «Query.txt.docx» — " + design.said("WordDocument")] + design.save_as_text("Query.txt"))
    with open(os.path.join(work, "Query.txt"), "wb") as f:
        f.write(read_docx())
    if case == "file":
        with open(os.path.join(work, "test.txt"), "wb") as f:
            f.write(questions())
        return ["test.txt"], None
    if case == "cyrillic":
        path = os.path.join(folder, "Мой тест.txt")
        with open(path, "wb") as f:
            f.write(questions())
        return [shown(path)], None
    if case == "missing":
        return [shown(os.path.join(folder, "Мой тест.txt"))], missing("Мой тест.txt", shown(folder))
    if case == "folder":
        return [FOLDER], missing(FOLDER, shown(work))
    if case == "document":
        path = os.path.join(folder, "Мой тест.docx")
        with open(path, "wb") as f:
            f.write(read_docx())
        return [shown(path)], ([design.said("NotPlainText"),
                                design.said("NotTextFile", "Мой тест.docx", shown(folder)) + design.said("WordDocument")]
                               + design.save_as_text("Мой тест.txt"))
    if case == "two_files":
        return ["test.txt", "Query.txt"], [
            "Лишний аргумент «Query.txt»: программа читает один файл с вопросами."] + USAGE
    if case == "markup_name":
        # On the box's first line, where Qt would guess the text is markup.
        return ["test.txt", MARKUP_NAME], [
            "Лишний аргумент «%s»: программа читает один файл с вопросами." % MARKUP_NAME] + USAGE
    if case == "unknown_option":
        return ["--list"], ["Неизвестный параметр «--list»."] + USAGE
    check(False, "unknown case %r" % case)


def runs_the_test(session):
    win = session.main_window_id()
    log("the window came up")
    if session.accessibility:
        tree = Tree(session)
        controls = Controls(tree, tree.window())
        session.click_control(win, "Button1")
        shown = wait_until(lambda: tree.name(controls.Label1) or None, 5, "a question in Label1")
        check(shown == QUESTION, "the window asks %r, not the given file's question" % shown)
    else:
        show_question(session, win)
    session.click_control(win, "Button2")
    status = session.wait_exit()
    check(status == 0, "exit status %d, expected 0" % status)


def shows_a_box(session, lines, screenshot):
    title = application_title(session.program)
    box = session.lone_window(title)
    log("the box is window %#x" % box)
    if screenshot:
        frame = session.geometry(session.frame_of(box))
        session.save_screenshot(screenshot, frame)
        log("wrote %s (%dx%d)" % (screenshot, frame[2], frame[3]))
    if session.accessibility:
        session.click_at(*read_box(Tree(session), title, lines))
    else:
        session.press_return_in(box)
    status = session.wait_exit()
    check(status == 1, "exit status %d, expected 1" % status)
    frames = session.mapped_frames()
    check(len(frames) == 1, "windows mapped during the run: %s (only the box expected)"
          % ["%#x" % f for f in frames])


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("case")
    parser.add_argument("--screenshot")
    options = parser.parse_args(argv[1:])
    with Session(options.program, None, watch_screen=True, start=False) as session:
        args, lines = arrange(options.case, session)
        log("the program is given %s" % args)
        session.start_app(args=args)
        if lines is None:
            runs_the_test(session)
        else:
            shows_a_box(session, lines, options.screenshot and os.path.abspath(options.screenshot))


if __name__ == "__main__":
    run_checks(main)
