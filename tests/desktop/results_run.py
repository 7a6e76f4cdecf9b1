# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""A class's results kept in a folder «Результаты» beside the question file.

usage: results_run.py PROGRAM CASE [SCREENSHOT_FOLDER]

keyboard   a whole test by keyboard with a name typed: Orca says each
           field's label as the focus comes to it; Return with no name
           does not start and says why; the name, Tab, the class, Return
           starts, Space to the result, and the result is one file in the
           folder named for the teacher, its text in UTF-8 with its mark
pointer    the same by pointer: a click in the name field, the name typed,
           a click on «Начать тест!», an answer clicked for each question
read_only  the folder on a read-only file system, full the folder on a full
full       one: the start screen says the results will not be saved and why,
           the test runs, and at the end the result stays with the words
           that it was not saved; nothing is left in the folder. Each needs
           a mount of its own (run in a mount namespace of its own, as
           tests/desktop/CMakeLists.txt does); where none can be made the
           check is skipped (status 77) and says why
removed    the folder removed during the test: the start screen says
           nothing, the end that the result was not saved

Under Wine (DESKTOP_WINE=1) there is no accessibility tree: keyboard and
pointer check the file the test leaves; read_only, full and removed that
none is left and the program still runs, and the words are seen in the
screenshots (the window suite reads them under Wine). With a
SCREENSHOT_FOLDER, the start screen with its fields and the end are saved
there as PNG files.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from desktop import Controls, Session, Tree, check, fail, log, run_checks, wait_until
from quiz_run import all_or_none_fixture, file_bytes, read_when_changed

# The name is typed in Latin letters: xdotool types a letter beyond the
# keyboard's map (a student's Russian keyboard has Cyrillic in its map) by
# changing the map for that one key, which a busy machine's program can read
# a key too late, losing the letter, and Wine takes the map only once, at its
# start. Cyrillic typed into the fields is the window suite's
# (tst_results_window), on both systems.
NAME, CLASS = "Ivanov Ivan", "8A"
FOLDER = "Результаты"
# Saving is tried again for a few seconds before the failure is said.
SAVE_WAIT = 60
SKIPPED = 77


class Skip(Exception):
    pass


# Long enough for Orca on a busy machine; each wait ends once it is met.
SPEECH_WAIT = 15


def said(reader, since, what, probe):
    """The first utterance after since that probe accepts, waited for."""
    found = wait_until(lambda: next((u for u in reader.spoken()[since:] if probe(u)), None),
                       SPEECH_WAIT, "Orca saying %s" % what, fail_on_timeout=False)
    check(found, "Orca did not say %s; it said %s" % (what, reader.spoken()[since:]))
    log("Orca: %r" % found)
    return found


def tree_note(tree, controls):
    return tree.name(controls.ResultsNote)


def mount_tmpfs(path, options):
    done = subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", path],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if done.returncode != 0:
        raise Skip("cannot mount a tmpfs on the results folder here (%s): run as root in a "
                   "mount namespace of its own" % done.stdout.decode(errors="replace").strip())


def prepare_folder(session, case):
    folder = os.path.join(session.workdir, FOLDER)
    os.mkdir(folder)
    if case == "read_only":
        mount_tmpfs(folder, "ro,size=64k")
    elif case == "full":
        mount_tmpfs(folder, "size=64k")
        # Filled as a class would fill it: up to the last byte.
        filler = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT, 0o644)
        try:
            while os.write(filler, b"f" * 4096) > 0:
                pass
        except OSError:
            pass
        finally:
            os.close(filler)
    return folder


def unmount(folder):
    subprocess.run(["umount", folder], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def shown_folder(session, folder):
    return session.windows_path(folder) if session.wine else folder


def type_text(session, text):
    # Slowly: each letter beyond the keyboard's map is a keymap change,
    # which the program is to have taken in before the next key or click.
    session.xdotool("type", "--delay", 120, text)
    time.sleep(0.5)


def files_in(folder):
    return sorted(os.listdir(folder))


def saved_files(folder):
    """The folder's files once the program has saved, or None while it writes.

    The program writes a result under a hidden name of its own first (".",
    then ".tmp" at the end) and gives it its name once it is whole: on a busy
    machine the folder is seen holding that name alone.
    """
    files = files_in(folder)
    writing = any(name.startswith(".") and name.endswith(".tmp") for name in files)
    return files if files and not writing else None


def check_result_file(folder, correct):
    grade = correct // design.GRADE_DIVISOR
    files = wait_until(lambda: saved_files(folder), SAVE_WAIT, "the result's file in %s" % folder)
    check(len(files) == 1, "the folder holds %s, expected one result" % files)
    name = files[0]
    start = "%s, %s — оценка %d (%d из %d) — " % (NAME, CLASS, grade, correct, design.QUESTION_COUNT)
    check(name.startswith(start) and name.endswith(".txt"),
          "the result's file is named %r, expected %r…" % (name, start))
    with open(os.path.join(folder, name), "rb") as f:
        data = f.read()
    check(data.startswith(b"\xef\xbb\xbf"), "the result's file does not begin with UTF-8's mark")
    text = data[3:].decode("utf-8")
    check(NAME in text and CLASS in text, "the result's file does not name %s, %s" % (NAME, CLASS))
    log("saved %r, %d bytes" % (name, len(data)))


def shoot(session, window, folder_for_shots, name):
    if folder_for_shots:
        path = os.path.join(folder_for_shots, name)
        session.save_screenshot(path, session.geometry(session.frame_of(window)))
        log("screenshot %s" % path)


def keyboard_or_pointer(session, case, shots, reader=None):
    folder = prepare_folder(session, case)
    session.start_app(env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": None} if reader else None)
    window = session.main_window_id()
    tree = controls = None
    if not session.wine:
        tree = Tree(session)
        controls = Controls(tree, tree.window(), results=True)
        wait_until(lambda: controls.focused(tree.window()) == "NameEdit", 10,
                   "the focus in the name field at the start")
    if reader:
        said(reader, 0, "the name field's label", lambda u: "Фамилия и имя" in u)
    time.sleep(0.5)
    if case == "keyboard":
        if controls:
            session.key("Return")
            wait_until(lambda: "Впишите фамилию и имя" in tree_note(tree, controls) or None, 10,
                       "the note asking for a name after Return without one")
            check(tree.name(controls.Button1) == design.START_CAPTION, "Return without a name started the test")
        type_text(session, NAME)
        mark = len(reader.spoken()) if reader else 0
        session.key("Tab")
        if reader:
            said(reader, mark, "the class field's label", lambda u: "Класс" in u)
        type_text(session, CLASS)
        shoot(session, window, shots, "start-with-fields.png")
        session.key("Return")
    else:
        session.click_control(window, "NameEdit")
        type_text(session, NAME)
        session.click_control(window, "ClassEdit")
        if controls:
            wait_until(lambda: controls.focused(tree.window()) == "ClassEdit", 10,
                       "the focus in the class field after a click on it")
        type_text(session, CLASS)
        shoot(session, window, shots, "start-with-fields.png")
        session.click_control(window, "Button1")
    if controls:
        wait_until(lambda: tree.name(controls.Button1) == design.NEXT_CAPTION or None, 10,
                   "the test starting")
        check(controls.focused(tree.window()) == "Button1",
              "after the start the focus is on %s, not on Button1" % controls.focused(tree.window()))
    else:
        time.sleep(2)
    # Every answer scores: the count is known whatever is picked.
    correct = design.QUESTION_COUNT if case == "pointer" else 0
    label = tree.name(controls.Label1) if controls else None
    for press in range(2, design.QUESTION_COUNT + 2):
        if case == "pointer":
            option = "RadioButton%d" % (press % 4 + 1)
            session.click_at(*session.in_window(window, *design.option_mark(option)))
            if controls:
                wait_until(lambda: "checked" in tree.states(getattr(controls, option)), 10,
                           "%s checked after a click on it" % option)
            session.click_control(window, "Button1")
        else:
            session.key("space")
        if controls:
            label = read_when_changed(tree, controls.Label1, label, "Label1 after press %d" % press)
        else:
            time.sleep(0.4)
    check_result_file(folder, correct)
    if controls:
        wait_until(lambda: tree_note(tree, controls) == "Результат сохранён." or None, SAVE_WAIT,
                   "«Результат сохранён.» under the result")
    shoot(session, window, shots, "result-saved.png")


def refused(session, case, shots):
    folder = os.path.join(session.workdir, FOLDER)
    try:
        prepare_folder(session, case)
        session.start_app()
        window = session.main_window_id()
        shown = shown_folder(session, folder)
        reasons = {
            "read_only": "папка «%s» только для чтения" % shown,
            "full": "на диске с папкой «%s» нет места" % shown,
            "removed": "папки «%s» нет" % shown,
        }
        tree = controls = None
        if not session.wine:
            tree = Tree(session)
            controls = Controls(tree, tree.window(), results=True)
            if case == "removed":
                time.sleep(0.5)
                check(tree_note(tree, controls) == "", "the start screen says %r of a folder that takes results"
                      % tree_note(tree, controls))
            else:
                words = "Результаты не сохранятся: %s." % reasons[case]
                wait_until(lambda: tree_note(tree, controls) == words or None, 10,
                           "%r on the start screen (it says %r)" % (words, tree_note(tree, controls)))
                log("start screen: %r" % words)
        time.sleep(0.5)
        type_text(session, NAME)
        shoot(session, window, shots, "start-%s.png" % case.replace("_", "-"))
        session.key("Return")
        time.sleep(1)
        if case == "removed":
            os.rmdir(folder)
        for press in range(2, design.QUESTION_COUNT + 2):
            session.key("space")
            time.sleep(0.1 if controls else 0.4)
        words = "Результат не сохранён: %s. Покажите этот экран учителю." % reasons[case]
        if controls:
            wait_until(lambda: tree_note(tree, controls) == words or None, SAVE_WAIT,
                       "%r under the result (it says %r)" % (words, tree_note(tree, controls)))
            check(tree.name(controls.Label1).startswith("Тест завершен!"), "the result is gone from the screen")
            log("at the end: %r" % words)
        else:
            time.sleep(15)
        check(session.app_running(), "the program ended after failing to save")
        shoot(session, window, shots, "result-%s.png" % case.replace("_", "-"))
        left = files_in(folder) if os.path.isdir(folder) else []
        check(left in ([], ["filler"]), "the folder holds %s after the failure" % left)
    finally:
        if case in ("read_only", "full"):
            unmount(folder)


def main(argv):
    program, case = argv[1], argv[2]
    shots = os.path.abspath(argv[3]) if len(argv) > 3 else None
    fixture = all_or_none_fixture(design.QUESTION_COUNT)
    try:
        if case == "keyboard" and not os.environ.get("DESKTOP_WINE"):
            from screen_reader import ScreenReader
            with Session(program, file_bytes(fixture), start=False) as session:
                reader = ScreenReader(session)
                try:
                    keyboard_or_pointer(session, case, shots, reader)
                except BaseException:
                    print("--- Orca said ---\n%s" % "\n".join(repr(u) for u in reader.spoken()),
                          file=sys.stderr)
                    raise
        elif case in ("keyboard", "pointer"):
            with Session(program, file_bytes(fixture), start=False) as session:
                keyboard_or_pointer(session, case, shots)
        elif case in ("read_only", "full", "removed"):
            with Session(program, file_bytes(fixture), start=False) as session:
                refused(session, case, shots)
        else:
            fail("no case %r" % case)
    except Skip as skip:
        print("SKIP: %s" % skip, flush=True)
        sys.exit(SKIPPED)


if __name__ == "__main__":
    run_checks(main)
