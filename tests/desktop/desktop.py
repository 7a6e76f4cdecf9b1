# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""A desktop of its own for the program: the one way the tests, the
screenshot script and the benchmarks start one.

A Session starts, each as a process of its own whose id it keeps: Xvfb (it
picks a free display through -displayfd); a private D-Bus session bus, so
that nothing launches a bus of its own that would outlive the session, with
the accessibility bus on it where a check reads the accessibility tree;
openbox as the window manager, unless told otherwise; for the Windows
program a Wine prefix with a server of its own; and finally the program, in
a scratch folder that holds the Query.txt the caller gives it. On close it
stops all of them (and whatever they started in turn) by process id, and
removes the folder.

The checks read the program only from outside: the accessibility tree as a
screen reader sees it (pyatspi), the screen's pixels (ImageMagick's import),
window properties (xprop, xwininfo); and drive it with xdotool. Places in
the window come from the design (design.py).

DESKTOP_WINE=1 in the environment makes every session a Windows one: the
program is run through Wine, which has no accessibility bridge.
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import design

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "wine"))
import wine_registry  # noqa: E402

SCREEN_W, SCREEN_H = 1920, 1200
# Two clicks this close in time and place make a double-click: longer than
# Qt's 400 ms on X and Windows' 500 ms, wider than their 5 and 4 pixels.
DOUBLE_CLICK_TIME, DOUBLE_CLICK_DISTANCE = 0.6, 8
TITLE = "Тестирование"
# How long a check waits for a program to end before calling it stuck: long
# enough for any machine however busy, as a program that ends at all ends
# well within it.
STUCK = 30
_HERE = os.path.dirname(os.path.abspath(__file__))
_WINE_SETTINGS = os.path.join(_HERE, "..", "wine", "wine_prefix.sh")
_LOCALE_MAKER = os.path.join(_HERE, "..", "wine", "locale.sh")
# The sample test the program ships with.
SAMPLE = os.path.join(_HERE, "..", "..", "examples", "Query.txt")


def sample_bytes():
    with open(SAMPLE, "rb") as f:
        return f.read()


class CheckFailed(Exception):
    pass


def fail(message):
    raise CheckFailed(message)


def check(condition, message):
    if not condition:
        fail(message)


def log(message):
    print("[%s] %s" % (time.strftime("%H:%M:%S"), message), flush=True)


def wait_until(probe, timeout, what, interval=0.05, fail_on_timeout=True):
    """Returns the first true value probe() gives within timeout seconds; after
    that fails, or returns the last value for the caller to judge."""
    limit = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= limit:
            if fail_on_timeout:
                fail("%s: not within %.0f s" % (what, timeout))
            return value
        time.sleep(interval)


_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    """Run in each child before it starts: should this script be killed
    outright (a test timeout), the kernel ends the child too."""
    ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def _children_of(pid):
    """Ids of the processes whose parent is pid, read from /proc."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                stat = f.read()
        except OSError:
            continue
        fields = stat[stat.rindex(")") + 2 :].split()
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def _alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            stat = f.read()
    except OSError:
        return False
    return stat[stat.rindex(")") + 2] != "Z"


def _write_cookie(path):
    """An X authority file of one random cookie for any display of this
    host (family "wild", no display number): the server's -auth file and
    its clients' XAUTHORITY alike."""
    def field(data):
        return len(data).to_bytes(2, "big") + data
    entry = ((0xFFFF).to_bytes(2, "big") + field(b"") + field(b"")
             + field(b"MIT-MAGIC-COOKIE-1") + field(os.urandom(16)))
    with open(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600), "wb") as f:
        f.write(entry)


def wine_wanted():
    return os.environ.get("DESKTOP_WINE") == "1"


class Session:
    """One desktop, with the program on it unless program is None. Use as a
    context manager."""

    def __init__(self, program=None, questions=None, accessibility=None, scale=None,
                 watch_screen=False, window_manager=True, wine=None, wine_dpi=None,
                 wine_locale=None, wine_registry=None, launcher=(), workdir=None, start=True,
                 screen=None):
        """questions: the bytes of Query.txt, or None for no such file.
        accessibility: the accessibility bus, and the program on it (by
        default where the program can be: not under Wine).
        watch_screen: log what happens to the top-level windows from before
        the program starts, for frame_places() and mapped_frames().
        wine: run the program under Wine (by default as DESKTOP_WINE says);
        wine_dpi: the resolution Windows reports to programs (96 unless set).
        wine_locale: the Unix locale Wine runs in, e.g. ru_RU.UTF-8 for a
        Windows set up for Russian (made by tests/wine/locale.sh); by default
        the neutral C.UTF-8.
        wine_registry: values for the session's Windows registry, as
        tests/wine/wine_registry.py takes them, written before Wine starts.
        launcher: words put before the program's own, e.g. strace and its options.
        workdir: the program's folder, when it is not a scratch one made here.
        start: start the program with the desktop; else start_app() does.
        screen: the screen's size in pixels, (width, height); by default
        SCREEN_W by SCREEN_H."""
        self.wine = wine_wanted() if wine is None else wine
        if accessibility is None:
            accessibility = not self.wine
        check(not (accessibility and self.wine), "the Windows program has no accessibility bridge")
        self.program = os.path.realpath(program) if program else None
        if self.program:
            check(os.access(self.program, os.R_OK if self.wine else os.X_OK),
                  "%s is not a program" % program)
        self.questions = questions
        self.accessibility = accessibility
        self.scale = scale
        self.scale_factor = 1.0
        self.watch_screen = watch_screen
        self.window_manager = window_manager
        self.wine_dpi = wine_dpi
        self.wine_locale = wine_locale
        check(not wine_locale or self.wine, "a locale of its own is for the Windows program")
        self.wine_registry = dict(wine_registry or {})
        if self.wine:
            # A helper of Wine's own has now and then crashed at a prefix's
            # first start on a busy machine ("Unhandled page fault"), and
            # Wine's crash dialog then stood on the screen beside the
            # program's windows. No dialog: what the program does shows
            # whatever becomes of Wine's helpers.
            self.wine_registry.setdefault(r"HKCU\Software\Wine\WineDbg", {})["ShowCrashDialog"] = 0
        if wine_dpi:
            self.wine_registry.setdefault(r"HKCU\Control Panel\Desktop", {})["LogPixels"] = wine_dpi
        check(not self.wine_registry or self.wine, "a registry is for the Windows program")
        self.launcher = list(launcher)
        self.given_workdir = workdir
        self.start_with_desktop = start
        self.screen_w, self.screen_h = screen or (SCREEN_W, SCREEN_H)
        self._syncs = 0
        self._last_click = None   # (monotonic time, x, y)
        self._started = []   # Popen objects, in the order started
        self._wineserver = None
        self._app = None
        self.app_started = None   # time.monotonic() when the program was started
        self.exit_status = None
        self.scratch = None

    # ----- start and stop -------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _start(self):
        self.scratch = tempfile.mkdtemp(prefix="desktop.")
        self.workdir = self.given_workdir or os.path.join(self.scratch, "work")
        runtime = os.path.join(self.scratch, "runtime")
        if not self.given_workdir:
            os.mkdir(self.workdir)
        os.mkdir(runtime, 0o700)

        env = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_", "DISPLAY", "WAYLAND_"))
        }
        env.update(
            LC_ALL="C.UTF-8",
            HOME=os.path.join(self.scratch, "home"),
            XDG_RUNTIME_DIR=runtime,
            XDG_CONFIG_HOME=os.path.join(self.scratch, "config"),
            XDG_CACHE_HOME=os.path.join(self.scratch, "cache"),
        )
        os.mkdir(env["HOME"])
        self.env = env

        # Only the session's own clients on its screen: a client from
        # anywhere else that names the same display (a program of an ended
        # session, Wine's helpers left behind in a prefix of their own)
        # lacks the cookie and is refused, so no stray window shows here.
        env["XAUTHORITY"] = os.path.join(self.scratch, "xauthority")
        _write_cookie(env["XAUTHORITY"])
        self.display = ":" + self._read_from_fd(
            ["Xvfb", "-displayfd", "{fd}", "-auth", env["XAUTHORITY"], "-nolisten", "tcp",
             "-noreset", "-dpi", "96", "-screen", "0", "%dx%dx24" % (self.screen_w, self.screen_h)],
            "Xvfb", "xvfb.log")
        env["DISPLAY"] = self.display
        if not self.wine:
            # The Windows program has the one platform Windows has.
            env["QT_QPA_PLATFORM"] = "xcb"
        log("Xvfb serves %s" % self.display)

        # A desktop session has its own bus. Without one, libdbus in the
        # program would launch a bus daemon of its own (where dbus-x11 is
        # installed), which outlives the program and is not ours to stop.
        address = self._read_from_fd(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"],
            "dbus-daemon", "dbus.log")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        if self.accessibility:
            self._spawn(["/usr/libexec/at-spi-bus-launcher"], "at-spi.log")

        if self.window_manager:
            self._spawn(["openbox", "--sm-disable"], "openbox.log")
            wait_until(self._wm_running, 10, "openbox taking charge of the screen")

        if self.wine:
            self._start_wine()

        if self.watch_screen:
            self._spawn(["xev", "-root", "-event", "substructure", "-event", "property"],
                        "screen.log")
            self._sync_screen_log()

        if self.questions is not None:
            with open(os.path.join(self.workdir, "Query.txt"), "wb") as f:
                f.write(self.questions)
        if self.program and self.start_with_desktop:
            self.start_app(scale=self.scale)

    def _start_wine(self):
        """A Wine prefix of the session's own (made by tests/wine/wine_prefix.sh,
        which also holds Wine's settings for the program), and its server, in
        the foreground so that it is a child of ours to stop by its id."""
        prefix = os.path.join(self.scratch, "wineprefix")
        # The locale before anything of Wine's runs: the prefix is set up for it.
        in_locale = ('source "$2" && with_locale "$3" "$4" >&2 && ' if self.wine_locale else "")
        made = subprocess.run(
            ["bash", "-c", in_locale + 'source "$0" && new_wine_prefix "$1" >&2 && env -0',
             _WINE_SETTINGS, prefix, _LOCALE_MAKER, os.path.join(self.scratch, "locale"),
             str(self.wine_locale)],
            env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
        check(made.returncode == 0, "cannot make a Wine prefix%s: %s"
              % (" in %s" % self.wine_locale if self.wine_locale else "",
                 made.stderr.decode(errors="replace").strip()))
        for pair in made.stdout.decode().split("\0"):
            key, _, value = pair.partition("=")
            if key.startswith("WINE") or key in ("FONTCONFIG_FILE", "LOCPATH", "LANG", "LC_ALL"):
                self.env[key] = value
        self.env["WINEPREFIX"] = prefix
        # Into the registry's files while no server has them: a Wine program
        # run to set them (reg) has failed now and then on a busy machine.
        wine_registry.set_values(prefix, self.wine_registry)
        for key, named in self.wine_registry.items():
            log("registry: %s: %s" % (key, ", ".join("%s=%s" % item for item in named.items())))
        self._wineserver = self._spawn(["wineserver", "--foreground", "--persistent"],
                                       "wineserver.log")
        log("wineserver (pid %d) for %s" % (self._wineserver.pid, prefix))

    def windows_code_page(self):
        """The ANSI code page of the session's Windows, as its registry holds it."""
        check(self.wine, "the session has no Windows")
        # Asked of the running Windows, which sets it from the locale as it
        # starts (the prefix's files may hold another). reg, a Wine program,
        # has now and then ended in an error of Wine's own on a busy machine
        # ("ShellExecuteEx failed") having done its work: a reading is
        # taken from its output, tried again while there is none.
        for attempt in range(1, 4):
            logname = "code_page.%d.log" % attempt
            # Its output to a file: Wine's helpers would hold a pipe open.
            query = self._spawn(["wine", "reg", "query",
                                 r"HKLM\System\CurrentControlSet\Control\Nls\CodePage",
                                 "/v", "ACP"], logname)
            try:
                query.wait(60)
            except subprocess.TimeoutExpired:
                query.kill()
                query.wait()
            found = re.search(r"\bACP\s+REG_SZ\s+(\d+)", self.log_of(logname))
            if found:
                return int(found.group(1))
            log("no code page read (status %s): %s" % (query.returncode, self.log_of(logname).strip()))
        fail("cannot read the code page: %s" % self.log_of(logname))

    def start_app(self, questions=None, scale=None, env=None, args=()):
        """Starts the program in the session's folder, with Query.txt holding
        questions (None: as the folder has it), and args on its command line;
        env: variables of its own, None leaving one out (the session's own
        too: DISPLAY for a program on Wayland). One program at a time; once
        one has ended, another may start."""
        check(self._app is None or self._app.poll() is not None, "the program is still running")
        if questions is not None:
            with open(os.path.join(self.workdir, "Query.txt"), "wb") as f:
                f.write(questions)
        # Windows scales by the resolution it reports, Qt by its factor.
        self.scale_factor = float(scale) if scale else (self.wine_dpi or 96) / 96
        settings = {}
        if self.accessibility:
            settings["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        if scale:
            settings["QT_SCALE_FACTOR"] = str(scale)
        settings.update(env or {})
        left_out = {k for k, v in settings.items() if v is None}
        settings = {k: v for k, v in settings.items() if v is not None}
        argv = self.launcher + [self.program] + list(args)
        if self.wine:
            # Under Wine a Qt variable reaches the program only with a WINE prefix.
            settings = {("WINE" + k if k.startswith("QT_") else k): v for k, v in settings.items()}
            argv = self.launcher + ["wine", self.program] + list(args)
        base = {k: v for k, v in self.env.items() if k not in left_out}
        self._app = self._spawn(argv, "app.log", env=dict(base, **settings), cwd=self.workdir)
        self.app_started = time.monotonic()
        self.exit_status = None
        log("program started (pid %d)%s" % (self._app.pid, " at scale %s" % scale if scale else ""))
        return self._app

    def spawn(self, argv, logname, env=None):
        """Starts a helper of the session's own, stopped with the session;
        its output goes to logname in the session's folder."""
        return self._spawn(argv, logname, env=env)

    def _spawn(self, argv, logname, env=None, cwd=None, pass_fds=()):
        out = open(os.path.join(self.scratch, logname), "ab")
        try:
            process = subprocess.Popen(argv, env=env or self.env, cwd=cwd, stdout=out,
                                       stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                       pass_fds=pass_fds, preexec_fn=_die_with_parent)
        except FileNotFoundError:
            fail("%s is not installed (scripts/setup.sh test installs it)" % argv[0])
        finally:
            out.close()
        self._started.append(process)
        return process

    def _read_from_fd(self, argv, what, logname):
        """Starts argv with {fd} replaced by a pipe; returns the first line it writes there."""
        read_end, write_end = os.pipe()
        try:
            argv = [a.replace("{fd}", str(write_end)) for a in argv]
            process = self._spawn(argv, logname, pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            data = b""
            limit = time.monotonic() + 10
            os.set_blocking(read_end, False)
            while b"\n" not in data:
                check(process.poll() is None, "%s ended at start: %s" % (what, self.log_of(logname)))
                check(time.monotonic() < limit, "%s did not start within 10 s" % what)
                try:
                    chunk = os.read(read_end, 256)
                except BlockingIOError:
                    chunk = None
                if chunk == b"":
                    fail("%s closed its pipe without a word" % what)
                if chunk:
                    data += chunk
                else:
                    time.sleep(0.01)
            return data.decode().split("\n")[0].strip()
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def _sync_screen_log(self):
        """Returns once the screen log holds everything that happened before
        this call: the server reports in order, so once a change made to the
        root window now is logged, so is all that came before it."""
        self._syncs += 1
        name = "_DESKTOP_SYNC_%d" % self._syncs

        def logged():
            # Until xev has selected the events, a change goes unseen: make it again.
            self.run(["xprop", "-root", "-f", name, "32c", "-set", name, str(self._syncs)])
            return "(%s)" % name in self.log_of("screen.log")
        wait_until(logged, 10, "xev logging the screen", interval=0.1)

    def mapped_frames(self):
        """Ids of the top-level windows (the window manager's frames, under
        one) mapped since the session started watching, in order."""
        check(self.watch_screen, "the session does not watch the screen")
        self._sync_screen_log()
        found = []
        for event in self.log_of("screen.log").split("\n\n"):
            hit = re.match(r"\s*MapNotify event.*?\bwindow (0x[0-9a-f]+), override", event, re.S)
            if hit and int(hit.group(1), 16) not in found:
                found.append(int(hit.group(1), 16))
        return found

    def frame_of(self, window):
        """The top-level window that holds window: its frame under a window manager."""
        frame = "%#x" % window
        while True:   # up to the child of the root window
            tree = self.run(["xwininfo", "-tree", "-id", frame])
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)( \(the root window\))?", tree)
            check(parent, "cannot find the parent of window %s" % frame)
            if parent.group(2):
                return int(frame, 16)
            frame = parent.group(1)

    def frame_places(self, window):
        """The places (x, y) of the window manager's frame of window, in the
        order the screen log saw them from its mapping on: one place means the
        frame never moved while on the screen."""
        check(self.watch_screen, "the session does not watch the screen")
        self._sync_screen_log()
        frame = "%#x" % self.frame_of(window)
        places, place, mapped = [], None, False
        for event in self.log_of("screen.log").split("\n\n"):
            event = event.strip()
            if not re.search(r"\bwindow %s\b" % frame, event.split("\n", 1)[-1]):
                continue
            found = re.search(r"\((-?\d+),(-?\d+)\), width", event)
            if event.startswith("ConfigureNotify") and found:
                place = (int(found.group(1)), int(found.group(2)))
            elif event.startswith("MapNotify"):
                mapped = True
            else:
                continue
            if mapped and place is not None and (not places or places[-1] != place):
                places.append(place)
        check(mapped, "the screen log never saw the frame %s mapped" % frame)
        return places

    def viewable_windows(self):
        """Ids of the program windows on the screen now: those the window
        manager manages that are viewable."""
        check(self.window_manager, "the session has no window manager to list the windows")
        ids = re.findall(r"0x[0-9a-f]+", self.run(["xprop", "-root", "_NET_CLIENT_LIST"],
                                                  check_status=False))
        return [int(i, 16) for i in ids
                if "Map State: IsViewable" in self.run(["xwininfo", "-id", i], check_status=False)]

    def _wm_running(self):
        result = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check_status=False)
        return "window id" in result

    def log_of(self, name):
        try:
            with open(os.path.join(self.scratch, name), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def close(self):
        """Stops every process started here, and whatever they started, by id."""
        if self._wineserver is not None:
            # What still runs in the prefix (Wine's own helpers, which are
            # not our children) ends with its server, ours or one that came
            # before it (the prefix's making starts one): then the server is
            # waited for.
            for word in ("--kill", "--wait"):
                try:
                    subprocess.run(["wineserver", word], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, timeout=30)
                except subprocess.TimeoutExpired:
                    print("wineserver %s took longer than 30 s" % word, file=sys.stderr)
        for process in reversed(self._started):
            self._stop_tree(process)
        self._started = []
        if self.scratch:
            if sys.exc_info()[0] is not None:
                output = self.log_of("app.log")
                if output:
                    print("--- program output ---\n" + output, file=sys.stderr)
            shutil.rmtree(self.scratch, ignore_errors=True)
            self.scratch = None

    def _stop_tree(self, process):
        descendants = []
        stack = [process.pid]
        while stack:
            for child in _children_of(stack.pop()):
                descendants.append(child)
                stack.append(child)
        for pid in descendants:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(2)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        limit = time.monotonic() + 2
        while any(_alive(pid) for pid in descendants) and time.monotonic() < limit:
            time.sleep(0.02)
        for pid in descendants:
            if _alive(pid):
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass

    # ----- the program as a process ----------------------------------------

    def windows_path(self, path):
        """The path as the Windows program is handed it, by Explorer say: on
        drive Z:, which Wine gives the whole Unix tree."""
        return "Z:" + os.path.abspath(path).replace("/", "\\") if self.wine else path

    @property
    def pid(self):
        return self._app.pid

    def app_running(self):
        return self._app.poll() is None

    def wait_exit(self, timeout=STUCK):
        """Waits for the program to end; returns its exit status."""
        try:
            self.exit_status = self._app.wait(timeout)
        except subprocess.TimeoutExpired:
            fail("the program still runs %.0f s later" % timeout)
        return self.exit_status

    # ----- X tools ----------------------------------------------------------

    def run(self, argv, check_status=True, binary=False, timeout=30):
        try:
            result = subprocess.run(argv, env=self.env, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, timeout=timeout)
        except subprocess.TimeoutExpired:
            fail("%s did not end within %d s" % (" ".join(argv), timeout))
        if check_status and result.returncode != 0:
            fail("%s failed (%d): %s" % (" ".join(argv), result.returncode,
                                         result.stderr.decode(errors="replace").strip()))
        return result.stdout if binary else result.stdout.decode(errors="replace")

    def run_status(self, argv):
        """Runs an X tool; returns its exit status and what it printed."""
        result = subprocess.run(argv, env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, timeout=30)
        return result.returncode, result.stdout.decode(errors="replace").strip()

    def xdotool(self, *args):
        self.run(["xdotool"] + [str(a) for a in args])

    def pointer_to(self, x, y):
        """Moves the pointer to (x, y) on the screen, in device pixels."""
        self.xdotool("mousemove", int(x), int(y))

    def click_at(self, x, y, clicks=1):
        """Clicks at (x, y); clicks=2 is a double-click, its clicks as far
        apart as a quick hand's. A click where the last one was is held back
        until it cannot join that one in a double-click."""
        if self._last_click:
            since, last_x, last_y = self._last_click
            if max(abs(x - last_x), abs(y - last_y)) <= DOUBLE_CLICK_DISTANCE:
                time.sleep(max(0.0, since + DOUBLE_CLICK_TIME - time.monotonic()))
        self.pointer_to(x, y)
        self.xdotool("click", "--repeat", clicks, "--delay", 60, "1")
        self._last_click = (time.monotonic(), x, y)

    def key(self, name):
        self.xdotool("key", name)

    def window_named(self, name, timeout=10):
        """The X id of the first visible window named exactly name. (xdotool
        matches without regard to case, so the name is compared again.)"""
        def probe():
            out = self.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(name)],
                           check_status=False)
            for window in out.split():
                if self.window_name(int(window)) == name:
                    return int(window)
            return None
        return wait_until(probe, timeout, "a window named %r showing" % name)

    def main_window_id(self, timeout=None):
        """The X id of the program's visible window titled TITLE."""
        # The first program in a fresh Wine prefix waits for Wine's own start-up.
        return self.window_named(TITLE, timeout or (60 if self.wine else 10))

    def window_name(self, window):
        """The window's name as UTF-8, exactly as the program set it."""
        line = self.run(["xprop", "-id", str(window), "_NET_WM_NAME"], check_status=False).strip()
        found = re.match(r'^_NET_WM_NAME\(UTF8_STRING\) = "(.*)"$', line)
        return found.group(1) if found else None

    def geometry(self, window):
        """Absolute place and size of a window's client area: x, y, w, h."""
        info = self.run(["xwininfo", "-id", str(window)])
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return tuple(int(values[k]) for k in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def xprop(self, window, prop):
        return self.run(["xprop", "-id", str(window), prop], check_status=False).strip()

    def in_window(self, window, x, y):
        """Screen place of (x, y) given in design pixels of the window."""
        wx, wy, _, _ = self.geometry(window)
        f = self.scale_factor
        return wx + round(x * f), wy + round(y * f)

    def area(self, window, rect):
        """Screen rectangle of a rectangle given in design pixels of the window."""
        x, y, w, h = rect
        f = self.scale_factor
        wx, wy = self.in_window(window, x, y)
        return wx, wy, round(w * f), round(h * f)

    def click_control(self, window, name, clicks=1):
        """Clicks the middle of a control of the design (Button1, Button2...)."""
        self.click_at(*self.in_window(window, *design.centre(name)), clicks=clicks)

    def settled_region(self, rect, differing_from=None, timeout=10):
        """The screen's pixels in rect (x, y, w, h on the screen) once two
        looks a moment apart agree; with differing_from, once they differ
        from those pixels too."""
        looks = []

        def settled():
            time.sleep(0.1)
            looks.append(self.screenshot().region(*rect))
            return (len(looks) >= 2 and looks[-1] == looks[-2]
                    and (differing_from is None or looks[-1] != differing_from))
        wait_until(settled, timeout, "the window's picture holding still%s"
                   % (" in a new state" if differing_from is not None else ""), interval=0)
        return looks[-1]

    def first_question(self, window, rect):
        """Presses «Начать тест!» and returns the pixels of rect (design
        pixels of the window) once the first question has replaced the
        start screen's picture there and holds still."""
        area = self.area(window, rect)
        self.rest_pointer(window, settle=0)
        idle = self.settled_region(area)
        self.click_control(window, "Button1")
        self.rest_pointer(window, settle=0)
        return self.settled_region(area, differing_from=idle)

    def lone_window(self, name, timeout=None):
        """Waits for a window named exactly name and watches the screen for a
        while: it must stay the only window on it. Returns its id."""
        window = self.window_named(name, timeout or (60 if self.wine else 10))
        for _ in range(10):
            shown = self.viewable_windows()
            check(shown == [window], "with %r up, the windows on the screen are %s"
                  % (name, ["%#x" % s for s in shown]))
            time.sleep(0.05)
        return window

    def press_return_in(self, window):
        """Dismisses a message box by its default button."""
        self.run(["xdotool", "windowfocus", "--sync", str(window)], timeout=5)
        self.key("Return")

    def rest_pointer(self, window, settle=0.3):
        """Rests the pointer on the open window, away from every control."""
        self.pointer_to(*self.in_window(window, *design.OPEN_AREA))
        time.sleep(settle)

    def screenshot(self):
        return Screenshot(self.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                                   binary=True), self.screen_w, self.screen_h)

    def save_screenshot(self, path, rect=None):
        """Writes the screen, or the rectangle x, y, w, h of it, to a PNG file."""
        crop = ["-crop", "%dx%d+%d+%d" % (rect[2], rect[3], rect[0], rect[1]), "+repage"] if rect else []
        self.run(["import", "-window", "root"] + crop + ["-strip", path])


class Screenshot:
    """The screen's pixels as (red, green, blue)."""

    def __init__(self, data, width, height):
        check(len(data) == width * height * 3,
              "import gave %d bytes for a %dx%d screen" % (len(data), width, height))
        self.data, self.width, self.height = data, width, height

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i : i + 3])

    def region(self, x, y, w, h):
        """Pixels of a rectangle, row by row."""
        return [[self.pixel(x + i, y + j) for i in range(w)] for j in range(h)]

    def colours(self, x, y, w, h):
        """How often each colour occurs in a rectangle."""
        counts = {}
        for j in range(y, y + h):
            row = self.data[(j * self.width + x) * 3 : (j * self.width + x + w) * 3]
            for i in range(0, len(row), 3):
                colour = tuple(row[i : i + 3])
                counts[colour] = counts.get(colour, 0) + 1
        return counts

    def ink_rows(self, x, y, w, h, background, tolerance=48):
        """Rows (screen y) of a rectangle holding a pixel far from the background."""
        rows = []
        for j in range(y, y + h):
            row = self.data[(j * self.width + x) * 3 : (j * self.width + x + w) * 3]
            for i in range(0, len(row), 3):
                if sum(abs(row[i + c] - background[c]) for c in range(3)) > tolerance:
                    rows.append(j)
                    break
        return rows


def hex_colour(rgb):
    return "#%02x%02x%02x" % tuple(rgb)


def parse_colour(text):
    text = text.strip().lstrip("#")
    return tuple(int(text[i : i + 2], 16) for i in (0, 2, 4))


# ----- the accessibility tree ----------------------------------------------

class Tree:
    """The program's accessibility tree, read afresh at every look."""

    def __init__(self, session):
        # The client finds the accessibility bus through these.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = session.display
        import pyatspi   # only now: it connects to the bus when imported

        self.pyatspi = pyatspi
        self.session = session
        self.app = wait_until(self._find_app, 15, "the program in the accessibility tree")

    def _find_app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.session.pid:
                    # No caching: every look asks the program itself.
                    app.set_cache_mask(0)
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        self.app.clear_cache()
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def window(self, name=TITLE, timeout=10):
        def probe():
            for w in self.windows():
                if w is not None and w.name == name:
                    return w
            return None
        return wait_until(probe, timeout, "a window named %r in the accessibility tree" % name)

    def children(self, node):
        node.clear_cache()
        return [node.getChildAtIndex(i) for i in range(node.childCount)]

    def descendants(self, node):
        found = []
        for child in self.children(node):
            found.append(child)
            found.extend(self.descendants(child))
        return found

    @staticmethod
    def role(node):
        return node.getRoleName()

    def states(self, node):
        node.clear_cache()
        return {self.pyatspi.stateToString(s) for s in node.getState().getStates()}

    def extents(self, node):
        e = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def name(self, node):
        node.clear_cache()
        return node.name

    def focused(self, window):
        """The one control of the window that has the keyboard focus, or None."""
        hits = [c for c in self.descendants(window) if "focused" in self.states(c)]
        check(len(hits) <= 1, "%d controls claim the focus at once" % len(hits))
        return hits[0] if hits else None


class Controls:
    """The controls of the main window as the tree shows them, named as in the design.

    The tree lists a window's children in the order they were created, which
    is the design's order: Label1, Label2, Label3, the group of the answer
    options (RadioButton1..4, in that order, as its children), Button1,
    Button2. The roles are checked, so a wrong order fails here rather than
    later. A program from before the options had a group of their own lists
    them in the window itself; that is read too, so that a check of what the
    group is for fails on such a program for that reason, not here.

    Each control is looked up afresh whenever it is asked for: the program
    gives Button1 a new accessible object whenever a question appears, so
    that a screen reader presents it anew.
    """

    OPTIONS = [("RadioButton%d" % k, "radio button") for k in range(1, 5)]
    LABELS = [("Label1", "label"), ("Label2", "label"), ("Label3", "label")]
    BUTTONS = [("Button1", "push button"), ("Button2", "push button")]
    WINDOW = LABELS + [("Answers", "panel")] + BUTTONS
    WITHOUT_GROUP = LABELS + OPTIONS + BUTTONS
    DESIGN = WITHOUT_GROUP
    # Where results are kept, created after the design's controls.
    RESULTS = [("NameEdit", "text"), ("NameLabel", "label"), ("ClassEdit", "text"),
               ("ClassLabel", "label"), ("ResultsNote", "label")]

    def __init__(self, tree, window, results=False):
        """results: the window keeps results, and after the design's controls
        it has the student's fields and the note on saving (RESULTS)."""
        self.tree = tree
        self.window = window
        self.extra = self.RESULTS if results else []
        children = tree.children(window)
        got = [tree.role(c) for c in children]
        self.grouped = got != [role for _, role in self.WITHOUT_GROUP + self.extra]
        want = [role for _, role in self.WINDOW + self.extra]
        check(not self.grouped or got == want,
              "the window's controls have the roles %s, expected %s" % (got, want))
        if self.grouped:
            got = [tree.role(c) for c in tree.children(children[3])]
            want = [role for _, role in self.OPTIONS]
            check(got == want, "the answer group holds %s, expected %s" % (got, want))

    def __getattr__(self, name):
        names = [n for n, _ in (self.WINDOW if self.grouped else self.WITHOUT_GROUP) + self.extra]
        if name in names:
            self.window.clear_cache()
            return self.window.getChildAtIndex(names.index(name))
        if name in [n for n, _ in self.OPTIONS]:
            group = self.Answers
            group.clear_cache()
            return group.getChildAtIndex(int(name[-1]) - 1)
        raise AttributeError(name)

    @property
    def options(self):
        return [getattr(self, name) for name, _ in self.OPTIONS]

    def by_node(self, node):
        for name, _ in self.DESIGN + self.extra:
            if getattr(self, name) == node:
                return name
        return None

    def focused(self, window):
        """The name of the control that has the focus in the window, or None."""
        node = self.tree.focused(window)
        return self.by_node(node) if node is not None else None


def _terminated(signum, frame):
    raise SystemExit("interrupted by signal %d" % signum)


def run_checks(main):
    """Runs main(argv) and turns a failed check into exit status 1. A TERM
    or INT unwinds through the sessions, so they still stop what they started."""
    signal.signal(signal.SIGTERM, _terminated)
    signal.signal(signal.SIGINT, _terminated)
    try:
        main(sys.argv)
    except CheckFailed as failure:
        print("FAIL: %s" % failure, file=sys.stderr, flush=True)
        sys.exit(1)
    log("PASS")
