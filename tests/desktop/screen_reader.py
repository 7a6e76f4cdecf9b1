# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""A screen reader on a session's desktop: Orca, speaking through
speech-dispatcher's dummy output module (no sound device needed), with
every utterance read back from Orca's debug file.

Start it before the program, as a student does: Orca switches the desktop's
accessibility on, and the program finds it on by itself (nothing forces it).
"""

import os
import re
import sys

from desktop import wait_until

_HERE = os.path.dirname(os.path.abspath(__file__))
_ORCA_RUN = os.path.join(_HERE, "orca_run.py")
# An entry of the debug file: the time, the utterance, the voice it used. An
# utterance of several lines goes on in lines indented under the time.
_SPOKEN = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)'\s?(?:\{[^{}\n]*\})?\s*$",
                     re.M | re.S)
_GOES_ON = re.compile(r"\n {18}")


class ScreenReader:
    """speech-dispatcher and Orca, started in a session as helpers of its own
    (stopped with it); call before the program starts."""

    def __init__(self, session):
        self.session = session
        folder = os.path.join(session.scratch, "screen-reader")
        os.mkdir(folder)
        config = os.path.join(folder, "speechd")
        os.mkdir(config)
        # The dummy module opens a sound device before it says a word: libao's
        # null device, chosen in a home of speech-dispatcher's own.
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                    'AudioOutputMethod "libao"\n')
        home = os.path.join(folder, "home")
        os.mkdir(home)
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        socket = os.path.join(folder, "speechd.sock")
        session.spawn(["speech-dispatcher", "--run-single", "--timeout", "0",
                       "--communication-method", "unix_socket", "--socket-path", socket,
                       "--config-dir", config, "--log-dir", folder], "speechd.log",
                      env=dict(session.env, HOME=home))
        wait_until(lambda: os.path.exists(socket), 10, "speech-dispatcher's socket")

        self.debug_file = os.path.join(folder, "orca-debug.out")
        env = dict(session.env, SPEECHD_ADDRESS="unix_socket:" + socket,
                   # Orca's settings in memory, not in a settings service.
                   GSETTINGS_BACKEND="memory")
        session.spawn([sys.executable, _ORCA_RUN, os.path.join(folder, "orca"), self.debug_file],
                      "orca.log", env=env)
        wait_until(lambda: "ORCA: Starting ATSPI registry" in self._debug(), 30,
                   "Orca starting (its output: %s)" % session.log_of("orca.log"))

    def _debug(self):
        try:
            with open(self.debug_file, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def spoken(self):
        """Every utterance so far, in order."""
        return [_GOES_ON.sub("\n", u) for u in _SPOKEN.findall(self._debug())]
