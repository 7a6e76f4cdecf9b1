# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Orca, started from its own Python modules rather than through its
launcher script: the launcher refuses to start while another Orca of the
same user runs (other checks, or the person at the machine), and with
--replace kills every one of them. Everything else is what the launcher
does: the preferences from a folder of our own, and every utterance in the
debug file as a line SPEECH OUTPUT: '...'.

usage: orca_run.py PREFERENCES_FOLDER DEBUG_FILE
"""

import sys

from orca import debug

prefs, debug_file = sys.argv[1], sys.argv[2]
debug.debugLevel = debug.LEVEL_INFO
# Line by line, so that the checks read each utterance as it is made.
debug.debugFile = open(debug_file, "w", buffering=1)

from orca import orca   # noqa: E402 (after the debug file, as the launcher does)

manager = orca.getSettingsManager()
manager.activate(prefs, {
    # Nothing but speech: no braille display, no sounds.
    "enableBraille": False,
    "enableSound": False,
    # A student hears where an answer stands among the four.
    "enablePositionSpeaking": True,
})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
