# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The window in a desktop theme of the user's, read from the screen's pixels:
every text readable, and the result's grade colour too.

usage: themes.py PROGRAM THEME CORRECT
  THEME: dark  - on Linux Adwaita-dark through Qt's GTK platform theme, for
                 the Windows program under Wine a dark high-contrast colour set
                 in the registry
         light - the desktop's own light colours
  CORRECT: how many answers score (9, 12 or 15 give grades 3, 4 and 5)

The first CORRECT questions have every answer marked "+", the others none,
and the first option is picked every time. In a dark theme every text of
the window, at the start, with a question and in the result, reads at
4.5:1 or more against what is behind it (WCAG 2's contrast), and the
result keeps its grade's hue; in a light theme the result is drawn in
exactly the design's lime, navy or red.
"""

import colorsys
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design
from quiz_run import all_or_none_fixture, file_bytes
from desktop import Session, check, hex_colour, log, run_checks, wait_until, wine_wanted

READABLE = 4.5
DESIGN_COLOURS = {3: (0, 255, 0), 4: (0, 0, 128), 5: (255, 0, 0)}

# Windows' own "High Contrast Black" colours, as Control Panel writes them.
HIGH_CONTRAST_BLACK = {
    "ActiveBorder": "255 255 255", "ActiveTitle": "128 0 128", "AppWorkspace": "0 0 0",
    "Background": "0 0 0", "ButtonAlternateFace": "0 0 0", "ButtonDkShadow": "128 128 128",
    "ButtonFace": "0 0 0", "ButtonHilight": "255 255 255", "ButtonLight": "192 192 192",
    "ButtonShadow": "128 128 128", "ButtonText": "255 255 255", "GradientActiveTitle": "0 0 0",
    "GradientInactiveTitle": "0 0 0", "GrayText": "0 255 0", "Hilight": "128 0 128",
    "HilightText": "255 255 255", "HotTrackingColor": "128 128 255", "InactiveBorder": "255 255 255",
    "InactiveTitle": "0 128 0", "InactiveTitleText": "255 255 255", "InfoText": "255 255 255",
    "InfoWindow": "0 0 0", "Menu": "0 0 0", "MenuBar": "0 0 0", "MenuHilight": "128 0 128",
    "MenuText": "255 255 255", "Scrollbar": "0 0 0", "TitleText": "255 255 255",
    "Window": "0 0 0", "WindowFrame": "255 255 255", "WindowText": "255 255 255",
}


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def text_and_background(shot, rect):
    """The background of rect, its most common colour, and the text's: the
    colour most pixels far from the background have, the full colour of the
    strokes where their edges blend into the background."""
    counts = shot.colours(*rect)
    background = max(counts, key=counts.get)
    ink = {c: n for c, n in counts.items()
           if sum(abs(c[i] - background[i]) for i in range(3)) > 96}
    check(ink, "nothing but background in %s" % (rect,))
    return max(ink, key=ink.get), background


def readable(session, win, name, rect, texts):
    """Checks that the text in rect (design pixels) reads at 4.5:1 at least."""
    text, background = text_and_background(session.screenshot(), session.area(win, rect))
    ratio = contrast(text, background)
    log("%s: %s on %s, %.2f:1" % (name, hex_colour(text), hex_colour(background), ratio))
    texts.append((name, ratio))
    check(ratio >= READABLE, "%s reads at %.2f:1 (%s on %s), below %.1f:1"
          % (name, ratio, hex_colour(text), hex_colour(background), READABLE))
    return text, background


def inner(rect, margin):
    x, y, w, h = rect
    return x + margin, y + margin, w - 2 * margin, h - 2 * margin


def dark_registry():
    """The colour set for the session's Windows registry, which Windows
    reads at log-on, Wine when a program starts. A high-contrast theme
    draws the controls in its own colours: Wine's own visual style, which
    paints light buttons whatever the colours, is switched off, as Windows
    draws them plain in the classic style."""
    return {r"HKCU\Control Panel\Colors": dict(HIGH_CONTRAST_BLACK),
            r"HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager": {"ThemeActive": "0"}}


def main(argv):
    check(len(argv) == 4 and argv[2] in ("dark", "light") and argv[3].isdigit(),
          "usage: themes.py PROGRAM dark|light CORRECT")
    program, theme, correct = argv[1], argv[2], int(argv[3])
    grade = correct // 3
    check(grade in DESIGN_COLOURS, "%d right answers give no coloured grade" % correct)
    questions = file_bytes(all_or_none_fixture(correct), "cp1251")
    dark_windows = theme == "dark" and wine_wanted()
    with Session(program, questions, accessibility=False, start=False,
                 wine_registry=dark_registry() if dark_windows else None) as session:
        env = {}
        if dark_windows:
            log("Windows colours: High Contrast Black, no visual style")
        elif theme == "dark":
            # As GNOME and Xfce users have it: Qt asks GTK, and GTK's theme is
            # dark (GTK_THEME as the desktop's setting would say).
            env = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
        session.start_app(env=env)
        win = session.main_window_id()
        session.rest_pointer(win, settle=0)
        session.settled_region(session.area(win, design.RESULT_AREA))
        texts = []
        if theme == "dark":
            for name in ("Label2", "Label3"):
                x, y = design.HINT_PLACE[name]
                readable(session, win, name, (x, y, 400, 33), texts)
            for name in ("Button1", "Button2"):
                readable(session, win, name, inner(design.GEOMETRY[name], 4), texts)

        session.click_control(win, "Button1")
        session.rest_pointer(win, settle=0.5)
        if theme == "dark":
            readable(session, win, "question", (0, 0, design.CLIENT_W, design.GEOMETRY["RadioButton1"][1]),
                     texts)
            for name in design.OPTIONS:
                x, y, w, h = design.GEOMETRY[name]
                readable(session, win, name, (x + design.OPTION_TEXT_INDENT, y, 200, h), texts)
        for _ in range(2, 27):
            session.click_at(*session.in_window(win, *design.option_mark("RadioButton1")))
            time.sleep(0.1)
            session.click_control(win, "Button1")
            time.sleep(0.15)
        session.rest_pointer(win, settle=0)
        result_area = session.area(win, design.RESULT_AREA)
        wanted = DESIGN_COLOURS[grade]

        def coloured():
            text, _ = text_and_background(session.screenshot(), result_area)
            return text != tuple(session.screenshot().pixel(*session.in_window(win, *design.OPEN_AREA)))
        wait_until(coloured, 5, "", interval=0.2, fail_on_timeout=False)
        time.sleep(0.3)
        if theme == "light":
            text, background = text_and_background(session.screenshot(), result_area)
            log("result: %s on %s" % (hex_colour(text), hex_colour(background)))
            check(text == wanted, "the result of grade %d is drawn in %s, expected %s"
                  % (grade, hex_colour(text), hex_colour(wanted)))
            return
        text, background = readable(session, win, "result", design.RESULT_AREA, texts)
        # The locked options and Button1 are greyed out as the theme has it;
        # WCAG 2 asks no contrast of controls that take no input.
        for name in ("RadioButton1", "Button1"):
            x, y, w, h = design.GEOMETRY[name]
            rect = ((x + design.OPTION_TEXT_INDENT, y, 200, h) if name.startswith("Radio")
                    else inner(design.GEOMETRY[name], 4))
            grey, behind = text_and_background(session.screenshot(), session.area(win, rect))
            log("%s, disabled: %s on %s, %.2f:1" % (name, hex_colour(grey), hex_colour(behind),
                                                  contrast(grey, behind)))
        hue = colorsys.rgb_to_hls(*(c / 255 for c in text))[0] * 360
        wanted_hue = colorsys.rgb_to_hls(*(c / 255 for c in wanted))[0] * 360
        log("grade %d: %s (hue %.0f) for %s (hue %.0f), %.2f:1 on %s"
            % (grade, hex_colour(text), hue, hex_colour(wanted), wanted_hue,
               contrast(text, background), hex_colour(background)))
        check(min(abs(hue - wanted_hue), 360 - abs(hue - wanted_hue)) <= 3,
              "grade %d is drawn in %s, not in the hue of %s" % (grade, hex_colour(text), hex_colour(wanted)))
        check(session.app_running(), "the program ended during the test")


if __name__ == "__main__":
    run_checks(main)
