# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The window as it first comes up on a desktop with a window manager.

usage: start.py PROGRAM

One top-level window titled "Тестирование", its client area of the design's size,
framed by the window manager, centred on the screen frame and all from the
moment it shows, of fixed size; every control readable in the
accessibility tree with its role and caption; Button1 reads "Начать тест!"
and has the focus; the options are not showing; both hints show their
captions at their design places; background and text in the system's
workspace and window-text colours, read from the screen's pixels.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from quiz_run import distinct_fixture, file_bytes
from desktop import (SCREEN_H, SCREEN_W, TITLE, Controls, Session, Tree, check,
                     fail, hex_colour, log, run_checks, wait_until)
from whole_run import system_colours, text_colour

HINTS = [("Label2", 'Для начала теста нажмите "Начать тест"  '),
         ("Label3", 'Для завершения теста нажмите "Выход"  ')]

# Bits of the functions word of _MOTIF_WM_HINTS for the caption-bar buttons
# the window has none of. (Resizing is barred by the size hints instead.)
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 8, 16, 32


def main(argv):
    with Session(argv[1], file_bytes(distinct_fixture()), watch_screen=True) as session:
        tree = Tree(session)
        window = tree.window()
        win = session.main_window_id()

        # One top-level window: in the tree and in the window manager's list.
        names = [(tree.role(w), tree.name(w)) for w in tree.windows()]
        check(names == [("dialog", TITLE)],
              "the program's top-level windows are %s, expected one dialog %r" % (names, TITLE))
        clients = re.findall(r"0x[0-9a-f]+", session.run(["xprop", "-root", "_NET_CLIENT_LIST"]))
        check([int(c, 16) for c in clients] == [win],
              "the window manager manages %s, expected only the main window %#x" % (clients, win))
        states = tree.states(window)
        check({"active", "showing", "visible"} <= states,
              "the main window is not the active window on the screen: %s" % sorted(states))

        x, y, w, h = session.geometry(win)
        log("client area at %d,%d size %dx%d" % (x, y, w, h))
        size = (design.CLIENT_W, design.CLIENT_H)
        check((w, h) == size, "the client area is %dx%d, expected %dx%d" % (w, h, *size))
        frame = [int(v) for v in re.findall(r"\d+", session.xprop(win, "_NET_FRAME_EXTENTS"))]
        check(len(frame) == 4, "the window manager gave the window no frame")
        left, right, top, bottom = frame
        # The window as the user sees it, frame and all, is what is centred.
        fx, fy, fw, fh = x - left, y - top, w + left + right, h + top + bottom
        log("framed window at %d,%d size %dx%d" % (fx, fy, fw, fh))
        off = (2 * fx + fw - SCREEN_W, 2 * fy + fh - SCREEN_H)   # twice the offset from centre
        check(all(abs(d) <= 2 for d in off),
              "the framed window's centre is %.1f, %.1f off the screen's" % (off[0] / 2, off[1] / 2))
        check(fx >= 0 and fy >= 0 and fx + fw <= SCREEN_W and fy + fh <= SCREEN_H,
              "the framed window does not fit on the screen")
        # It came up there: it did not show elsewhere first and jump.
        places = session.frame_places(win)
        check(places == [(fx, fy)],
              "the frame took the places %s on the screen, ending at %d,%d" % (places, fx, fy))

        hints = session.xprop(win, "WM_NORMAL_HINTS")
        for bound in ("minimum", "maximum"):
            check("program specified %s size: %d by %d" % (bound, *size) in hints,
                  "the window does not fix its %s size at %d x %d: %s" % (bound, *size, hints))
        actions = session.xprop(win, "_NET_WM_ALLOWED_ACTIONS")
        for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                       "_NET_WM_ACTION_MAXIMIZE_VERT"):
            check(action not in actions, "the window manager allows %s" % action)
        mwm = [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", session.xprop(win, "_MOTIF_WM_HINTS"))]
        check(len(mwm) == 5 and mwm[0] & 1,
              "the window asks nothing of the frame's functions: %s" % mwm)
        asked = mwm[1] & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE | MWM_FUNC_CLOSE)
        check(asked == 0, "the window asks its frame for functions %#x" % asked)

        # Every control has its role (Controls checks them) and caption.
        controls = Controls(tree, window)
        check(tree.name(controls.Button1) == design.START_CAPTION,
              "Button1 reads %r" % tree.name(controls.Button1))
        check(tree.name(controls.Button2) == "Выход", "Button2 reads %r" % tree.name(controls.Button2))
        # The window manager activates the window a moment after it maps.
        if not wait_until(lambda: controls.focused(window) == "Button1", 5, "", fail_on_timeout=False):
            fail("the focus is on %s, expected Button1" % controls.focused(window))
        for k, option in enumerate(controls.options, 1):
            states = tree.states(option)
            check(not {"showing", "visible"} & states, "RadioButton%d shows: %s" % (k, sorted(states)))
        for button in (controls.Button1, controls.Button2):
            states = tree.states(button)
            check({"showing", "enabled", "focusable"} <= states,
                  "%s is %s" % (tree.name(button), sorted(states)))
        for name, caption in HINTS:
            left_at, top_at = design.HINT_PLACE[name]
            hint = getattr(controls, name)
            check(tree.name(hint) == caption, "%s reads %r, expected %r" % (name, tree.name(hint), caption))
            check("showing" in tree.states(hint), "%s is not showing" % name)
            hx, hy, hw, hh = tree.extents(hint)
            check((hx - x, hy - y) == (left_at, top_at),
                  "%s lies at %d,%d, expected %d,%d" % (name, hx - x, hy - y, left_at, top_at))

        workspace, window_text = system_colours(session)
        session.rest_pointer(win, settle=0)
        # The tree may come up a moment before the first paint.
        wait_until(lambda: session.screenshot().pixel(*session.in_window(win, *design.OPEN_AREA))
                   == workspace, 5, "", fail_on_timeout=False)
        shot = session.screenshot()
        background = shot.pixel(*session.in_window(win, *design.OPEN_AREA))
        log("background %s, system workspace %s" % (hex_colour(background), hex_colour(workspace)))
        check(background == workspace, "the window's background is %s, expected the workspace's %s"
              % (hex_colour(background), hex_colour(workspace)))
        corners = [shot.pixel(x + 1, y + h - 2), shot.pixel(x + w - 2, y + 1)]
        check(all(c == workspace for c in corners),
              "the background is not workspace colour to its corners: %s" % corners)
        for name, _ in HINTS:
            colour = text_colour(shot, tree.extents(getattr(controls, name)), workspace)
            check(colour == window_text, "%s is drawn in %s, expected window text %s"
                  % (name, hex_colour(colour), hex_colour(window_text)))


if __name__ == "__main__":
    run_checks(main)
