# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""A whole test, from start to «Выход», under strace: the program writes no
file.

usage: writes_nothing.py PROGRAM

The program opens no file for writing and creates, renames, removes or
changes the attributes of none outside Qt's own runtime and cache folders
(which the session names, so that the trace can tell them apart); it opens
the question file for reading only, and leaves it as it was. It runs, as
on any desktop, with a session bus: without one, libdbus would launch a bus
of its own, which writes under ~/.dbus.
"""

import hashlib
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Session, check, log, run_checks, sample_bytes
from exit_button import press_on_to_result, show_question

CALLS = ("open,openat,openat2,creat,truncate,rename,renameat,renameat2,unlink,unlinkat,mkdir,"
         "mkdirat,rmdir,link,linkat,symlink,symlinkat,mknod,mknodat,chmod,fchmodat,chown,lchown,"
         "fchownat,utime,utimes,utimensat,setxattr,lsetxattr,removexattr,lremovexattr")
WRITING = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND")


def fingerprint(path):
    info = os.stat(path)
    with open(path, "rb") as f:
        return info.st_size, info.st_mtime_ns, info.st_ino, hashlib.sha256(f.read()).hexdigest()


def writes(trace, workdir, allowed, question_file):
    """The traced calls that wrote outside the allowed folders, and how often
    the question file was opened."""
    bad, question_opens = [], 0
    for line in trace.splitlines():
        # A call that another thread interrupted is split in two; its first
        # half has the arguments, and it counts as having succeeded.
        found = re.match(r"^\d+ +(\w+)\((.*) <unfinished \.\.\.>$", line)
        if found:
            call, args, result = found.group(1), found.group(2), 0
        else:
            found = re.match(r"^\d+ +(\w+)\((.*)\) += (-?\d+)", line)
            if not found:
                continue
            call, args, result = found.group(1), found.group(2), int(found.group(3))
        # Paths are as the program passed them; relative ones are relative
        # to its folder.
        paths = [os.path.join(workdir, p) for p in re.findall(r'"((?:[^"\\]|\\.)*)"', args)]
        if not paths:
            continue
        if call in ("open", "openat", "openat2"):
            if paths[0] == question_file:
                question_opens += 1
                if "O_RDONLY" not in args or WRITING.search(args):
                    bad.append("the question file opened for more than reading: " + line)
                continue
            if not WRITING.search(args) or result < 0:
                continue
            # Devices are no files: /dev/null, the terminal; shared memory is.
            if paths[0].startswith("/dev/") and not paths[0].startswith("/dev/shm/"):
                continue
        elif result < 0:
            continue   # a call that failed changed nothing
        if not all(p.startswith(allowed) for p in paths):
            bad.append(line)
    return bad, question_opens


def main(argv):
    with Session(argv[1], None, accessibility=False, start=False) as session:
        question_file = os.path.join(session.workdir, "Query.txt")
        with open(question_file, "wb") as f:
            f.write(sample_bytes())
        # Writable, so that nothing but the program's own care keeps it unchanged.
        os.chmod(question_file, 0o644)
        before = fingerprint(question_file)
        trace_file = os.path.join(session.scratch, "trace")
        session.launcher = ["strace", "-f", "-qq", "-o", trace_file, "-e", "trace=" + CALLS]
        # LeakSanitizer cannot work under ptrace; in a sanitizer build the
        # other runs of the program check for leaks.
        asan = os.environ.get("ASAN_OPTIONS")
        session.start_app(env={"ASAN_OPTIONS": (asan + ":" if asan else "") + "detect_leaks=0"})

        win = session.main_window_id(20)
        show_question(session, win)
        press_on_to_result(session, win)
        session.click_control(win, "Button2")
        status = session.wait_exit(10)
        check(status == 0, "exit status %d, expected 0" % status)

        with open(trace_file, errors="replace") as f:
            trace = f.read()
        check(trace, "strace wrote no trace")
        allowed = tuple(session.env[k] + "/" for k in ("XDG_RUNTIME_DIR", "XDG_CACHE_HOME"))
        bad, question_opens = writes(trace, session.workdir, allowed, question_file)
        log("%d traced calls, the question file opened %d time(s)"
            % (len(trace.splitlines()), question_opens))
        check(question_opens >= 1, "the trace shows no opening of Query.txt")
        for line in bad:
            print("written outside Qt's folders: " + line, file=sys.stderr)
        check(not bad, "%d call(s) wrote outside Qt's runtime and cache folders" % len(bad))
        check(fingerprint(question_file) == before, "Query.txt changed during the run")


if __name__ == "__main__":
    run_checks(main)
