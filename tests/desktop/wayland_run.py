# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The program on a Wayland desktop: Weston with its headless backend, the
program on it natively or as an X client of XWayland.

usage: wayland_run.py PROGRAM native|xwayland

A whole test taken through the accessibility tree (Wayland leaves a client
nothing to drive another one's pointer with): each press of Button1 shows
the next question, the first option picked each time, and the last press
the result; the first 12 questions have every answer marked "+", so
it reads 12. «Выход» then ends the program with status 0, and the program says nothing about window opacity, which a Wayland
window cannot be given. With DESKTOP_SCREENSHOTS naming a folder, Weston's
screen is saved there at the result and during the fade.
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from quiz_run import all_or_none_fixture, file_bytes, read_when_changed
from desktop import Controls, Session, Tree, check, log, run_checks, wait_until

SOCKET = "wayland-testirovanie"


def start_weston(session, xwayland):
    """Weston on its headless backend, drawing in memory so that its screen
    can be taken; returns the X display of its XWayland, if asked for."""
    argv = ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=1920",
            "--height=1200", "--socket=" + SOCKET, "--idle-time=0", "--debug"]
    if xwayland:
        argv.append("--xwayland")
    env = {k: v for k, v in session.env.items() if k not in ("DISPLAY",)}
    session.spawn(argv, "weston.log", env=env)
    socket = os.path.join(session.env["XDG_RUNTIME_DIR"], SOCKET)
    wait_until(lambda: os.path.exists(socket), 20, "Weston's socket")
    if not xwayland:
        return None
    found = wait_until(lambda: re.search(r"xserver listening on display (:\d+)",
                                         session.log_of("weston.log")),
                       20, "XWayland's display")
    return found.group(1)


def press(tree, node):
    """Presses a control as a screen reader's user does, through its action."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(names, "%r offers no action" % tree.name(node))
    action.doAction(0)


def screenshot(session, name):
    folder = os.environ.get("DESKTOP_SCREENSHOTS")
    if not folder:
        return
    shots = os.path.join(session.scratch, "shots")
    os.makedirs(shots, exist_ok=True)
    env = dict(session.env, WAYLAND_DISPLAY=SOCKET)
    env.pop("DISPLAY", None)
    subprocess.run(["weston-screenshooter"], env=env, cwd=shots, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=30)
    taken = sorted(glob.glob(os.path.join(shots, "*.png")), key=os.path.getmtime)
    check(taken, "weston-screenshooter saved nothing")
    path = os.path.join(folder, name)
    shutil.move(taken[-1], path)
    log("Weston's screen saved as %s" % path)


def main(argv):
    check(argv[2:] in (["native"], ["xwayland"]), "usage: wayland_run.py PROGRAM native|xwayland")
    xwayland = argv[2] == "xwayland"
    with Session(argv[1], file_bytes(all_or_none_fixture(12)), window_manager=False,
                 start=False) as session:
        display = start_weston(session, xwayland)
        if xwayland:
            env = {"QT_QPA_PLATFORM": "xcb", "DISPLAY": display, "WAYLAND_DISPLAY": None}
        else:
            env = {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": SOCKET, "DISPLAY": None}
        session.start_app(env=env)
        tree = Tree(session)
        window = tree.window(timeout=20)
        controls = Controls(tree, window)
        label = tree.name(controls.Label1)
        for step in range(1, design.QUESTION_COUNT + 2):
            if step > 1:
                first = controls.options[0]
                press(tree, first)
                wait_until(lambda: "checked" in tree.states(first), 5,
                           "RadioButton1 checked on question %d" % (step - 1))
            press(tree, controls.Button1)
            label = read_when_changed(tree, controls.Label1, label,
                                      "Label1 changing after press %d" % step)
        log("result: %r" % label)
        check(label.split("\n")[1:] == ["Правильных ответов - 12", "Ваша Оценка - 4"],
              "the result reads %r, expected 12 right answers" % label)
        screenshot(session, "wayland-%s-result.png" % argv[2])

        clicked = time.monotonic()
        press(tree, controls.Button2)
        time.sleep(design.exit_fade() / 2)
        if session.app_running():
            screenshot(session, "wayland-%s-fading.png" % argv[2])
        status = session.wait_exit(10)
        took = time.monotonic() - clicked
        log("ended %.2f s after Выход, status %d" % (took, status))
        check(status == 0, "exit status %d after Выход, expected 0" % status)
        said = session.log_of("app.log")
        check("opacity" not in said, "the program said: %s" % said.strip())


if __name__ == "__main__":
    run_checks(main)
