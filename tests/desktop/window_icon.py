# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The window shows the program's own icon (the answer sheet with its green
tick), not the system's default one. (On Linux the desktop takes the icon
from the menu entry, which the install tests check.)

usage: window_icon.py PROGRAM
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Session, check, log, run_checks, sample_bytes

# The tick's colour in packaging/testirovanie.svg, fully opaque, as the
# window property holds it (ARGB).
TICK = 0xFF2E9E3E


def main(argv):
    with Session(argv[1], sample_bytes()) as session:
        win = session.main_window_id()
        icon = session.run(["xprop", "-id", str(win), "-notype", "-f", "_NET_WM_ICON", "32c",
                            "_NET_WM_ICON"])
        check("= " in icon, "the window has no icon: %s" % icon.strip())
        ticks = sum(1 for v in icon.split("= ", 1)[1].split(",") if int(v) == TICK)
        log("the window's icon has %d pixels of the tick's green" % ticks)
        check(ticks > 0, "the window's icon is not the program's")


if __name__ == "__main__":
    run_checks(main)
