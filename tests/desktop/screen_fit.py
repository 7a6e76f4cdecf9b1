# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The whole window on a screen of a given size and scale, and a whole test
taken with the pointer alone.

usage: screen_fit.py PROGRAM WIDTHxHEIGHT SCALE designed|fitted [no-wm]

SCALE is the desktop's (Qt's scale factor; for the Windows program, the
resolution Windows reports, 96 pixels per inch times SCALE). designed: the
screen has room, and the window is its design size times SCALE in device
pixels, give or take one. fitted: at SCALE the framed window would not fit,
and it is as large as fits: inside the screen, touching two of its opposite
edges within two pixels, with the design's proportions. Either way the
framed window is centred on the screen (but under Wine), and a whole test is taken by
clicks at the places the window's own scale gives the controls: the first
12 questions have every answer marked "+", the first option is picked each
time, and the result comes out in navy (grade 4), which nothing else in
the window is, its lines centred on the window; then «Выход» ends the program with status 0. Under Wine the
borders that the window manager draws beside and below the window may lie
off the screen, as Wine does not tell Windows of them. no-wm: no
window manager, as in a kiosk. With DESKTOP_SCREENSHOTS naming a folder,
the screen at the result is saved there.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from quiz_run import NAVY, all_or_none_fixture, file_bytes, pointer_run_to_navy
from desktop import Session, check, log, run_checks, wine_wanted



def framed(session, win):
    """x, y, w, h of the window as the user sees it, its frame included."""
    if not session.window_manager:
        return session.geometry(win)
    return session.geometry(session.frame_of(win))


def main(argv):
    check(len(argv) in (5, 6) and argv[4] in ("designed", "fitted") and argv[5:] in ([], ["no-wm"]),
          "usage: screen_fit.py PROGRAM WIDTHxHEIGHT SCALE designed|fitted [no-wm]")
    program, screen, factor, expect = argv[1], argv[2], float(argv[3]), argv[4]
    screen_w, screen_h = (int(v) for v in screen.split("x"))
    window_manager = argv[5:] != ["no-wm"]
    scaled_by = {"wine_dpi": round(96 * factor)} if wine_wanted() else {"scale": argv[3]}
    what = "%s at %s%s" % (screen, argv[3], "" if window_manager else " without a window manager")
    with Session(program, file_bytes(all_or_none_fixture(12), "cp1251"), accessibility=False,
                 window_manager=window_manager, screen=(screen_w, screen_h), **scaled_by) as session:
        win = session.main_window_id()
        _, _, w, h = session.geometry(win)
        fx, fy, fw, fh = framed(session, win)
        log("on %s the window is %dx%d device pixels, framed %dx%d at %d,%d"
            % (what, w, h, fw, fh, fx, fy))
        # Under Wine the window manager draws the frame, and Windows, which
        # tells the program of a frame of its own, is not told of its
        # borders: the window may reach that far beyond the screen's edges
        # (the window manager keeps the left one on the screen, and so
        # pushes the right one off by both).
        across = down = 0
        if wine_wanted():
            extents = re.findall(r"\d+", session.xprop(win, "_NET_FRAME_EXTENTS").partition("=")[2])
            check(len(extents) == 4, "the window manager tells no frame of the Wine window")
            left, right, _, bottom = (int(e) for e in extents)
            across, down = left + right, bottom
        check(fx >= -across and fy >= 0 and fx + fw <= screen_w + across and fy + fh <= screen_h + down,
              "on %s the framed window %dx%d at %d,%d is not inside the screen"
              % (what, fw, fh, fx, fy))
        # Twice the offset from the centre, to stay in whole pixels.
        off = (2 * fx + fw - screen_w, 2 * fy + fh - screen_h)
        # (Under Wine, Windows centres the window in a frame of its own
        # reckoning, not the window manager's: not judged there.)
        check(wine_wanted() or max(abs(off[0]), abs(off[1])) <= 2,
              "on %s the framed window is off the centre by %s half pixels" % (what, off))
        if expect == "designed":
            want = (round(design.CLIENT_W * factor), round(design.CLIENT_H * factor))
            check(abs(w - want[0]) <= 1 and abs(h - want[1]) <= 1,
                  "on %s the window is %dx%d device pixels, designed %dx%d" % (what, w, h, *want))
        else:
            check(w < design.CLIENT_W * factor - 1,
                  "on %s the window is %dx%d device pixels: not made smaller" % (what, w, h))
            check(fw >= screen_w - 2 - across or fh >= screen_h - 2 - down,
                  "on %s the framed window %dx%d is smaller than fits" % (what, fw, fh))
            check(abs(w / design.CLIENT_W - h / design.CLIENT_H) * design.CLIENT_W <= 2,
                  "on %s the window %dx%d lost the design's proportions" % (what, w, h))
        # The places of the controls at the window's own scale.
        session.scale_factor = w / design.CLIENT_W
        count = pointer_run_to_navy(session, win)
        # Two lines of 26-point text in navy take thousands of pixels at
        # the design's size, and their share of that at a smaller scale.
        least = 500 * session.scale_factor ** 2
        check(count >= least, "on %s the result is not drawn in navy (%d pixels, %d expected);"
              " not 12 right answers" % (what, count, least))
        # Drawn at the window's scale: the result's lines centred on the
        # window, as Label1 centres them.
        shot = session.screenshot()
        x0, y0, aw, ah = session.area(win, design.RESULT_AREA)
        columns = [x for x in range(x0, x0 + aw)
                   if any(shot.pixel(x, y) == NAVY for y in range(y0, y0 + ah, 2))]
        middle = (columns[0] + columns[-1]) / 2 - session.geometry(win)[0]
        check(abs(middle - w / 2) <= w / 50,
              "on %s the result's lines are centred at %.0f in a window %d wide" % (what, middle, w))
        shots = os.environ.get("DESKTOP_SCREENSHOTS")
        if shots:
            path = os.path.join(shots, "screen-%s-%s%s%s.png" % (
                screen, argv[3], "-wine" if wine_wanted() else "", "" if window_manager else "-no-wm"))
            session.save_screenshot(path)
            log("screen saved as %s" % path)
        session.click_control(win, "Button2")
        status = session.wait_exit(5)
        check(status == 0, "exit status %d after Выход on %s, expected 0" % (status, what))


if __name__ == "__main__":
    run_checks(main)
