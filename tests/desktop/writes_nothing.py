# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The program under strace: it writes no file, and of the files in its
folder it opens only the question file, or, with none, the look-alikes'
first bytes.

usage: writes_nothing.py PROGRAM [whole_run | look_alikes]
  whole_run    (the default) a whole test, from start to «Выход», with
               Query.txt and, beside it, files it must not touch: a DOCX
               named like it and a file of notes
  look_alikes  no Query.txt, but a DOCX, a shortcut and a text named like
               it, and the notes: the missing-file box, dismissed

The program opens no file for writing and creates, renames, removes or
changes the attributes of none outside Qt's own runtime and cache folders
(which the session names, so that the trace can tell them apart); it opens
the question file for reading only, and leaves it as it was. In its folder
it opens nothing else but the folder itself, to list it, and the
look-alikes, each for reading only and no more than their first 20 bytes
read. It runs, as on any desktop, with a session bus: without one, libdbus
would launch a bus of its own, which writes under ~/.dbus.
"""

import hashlib
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Session, check, log, run_checks, sample_bytes
from exit_button import press_on_to_result, show_question
from missing_file import application_title

CALLS = ("open,openat,openat2,creat,truncate,rename,renameat,renameat2,unlink,unlinkat,mkdir,"
         "mkdirat,rmdir,link,linkat,symlink,symlinkat,mknod,mknodat,chmod,fchmodat,chown,lchown,"
         "fchownat,utime,utimes,utimensat,setxattr,lsetxattr,removexattr,lremovexattr,"
         "read,pread64,readv,close")
WRITING = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND")
# As much of a look-alike as tells what it is.
FIRST_BYTES = 20
HERE = os.path.dirname(os.path.abspath(__file__))
DOCX = os.path.join(HERE, "..", "documents", "document.docx")
LNK = os.path.join(HERE, "..", "documents", "shortcut.lnk")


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
        if call in ("read", "pread64", "readv", "close"):
            continue   # no paths: what they read is for folder_reads()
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


def folder_reads(trace, workdir):
    """What the program did with the files in its folder: for each path
    there, the opens (their flags and results) and the bytes read from it."""
    opened, fds = {}, {}
    for line in trace.splitlines():
        found = re.match(r"^\d+ +(\w+)\((.*)\) += (-?\d+)", line)
        if not found:
            continue
        call, args, result = found.group(1), found.group(2), int(found.group(3))
        if call in ("open", "openat", "openat2"):
            names = re.findall(r'"((?:[^"\\]|\\.)*)"', args)
            if not names:
                continue
            path = os.path.normpath(os.path.join(workdir, names[0]))
            if os.path.dirname(path) == workdir or path == workdir:
                entry = opened.setdefault(path, {"opens": [], "read": 0})
                entry["opens"].append((args, result))
                if result >= 0:
                    fds[result] = path
            elif result >= 0:
                fds.pop(result, None)
        elif call == "close":
            fds.pop(int(args.split(",")[0]), None)
        elif call in ("read", "pread64", "readv") and result > 0:
            path = fds.get(int(args.split(",")[0]))
            if path:
                opened[path]["read"] += result
    return opened


def check_folder(opened, workdir, allowed):
    """Of the folder's files only those allowed were opened, for reading
    only; allowed maps each to the most bytes that may be read of it (None:
    any number)."""
    for path, entry in sorted(opened.items()):
        name = os.path.relpath(path, workdir)
        log("%s: opened %d time(s), %d bytes read" % (name, len(entry["opens"]), entry["read"]))
        if path == workdir:
            continue   # the folder, listed
        check(path in allowed, "%s was opened: %s" % (name, entry["opens"]))
        for args, _ in entry["opens"]:
            check("O_RDONLY" in args and not WRITING.search(args),
                  "%s opened for more than reading: %s" % (name, args))
        limit = allowed[path]
        check(limit is None or entry["read"] <= limit,
              "%d bytes of %s were read, more than its first %d" % (entry["read"], name, limit or 0))


def start_traced(session):
    """Starts the program under strace; returns the trace's file."""
    trace_file = os.path.join(session.scratch, "trace")
    session.launcher = ["strace", "-f", "-qq", "-o", trace_file, "-e", "trace=" + CALLS]
    # LeakSanitizer cannot work under ptrace; in a sanitizer build the
    # other runs of the program check for leaks.
    asan = os.environ.get("ASAN_OPTIONS")
    session.start_app(env={"ASAN_OPTIONS": (asan + ":" if asan else "") + "detect_leaks=0"})
    return trace_file


def checked_trace(session, trace_file, question_file):
    """The trace, checked for writes outside Qt's runtime and cache folders;
    returns it with how often the question file was opened."""
    with open(trace_file, errors="replace") as f:
        trace = f.read()
    check(trace, "strace wrote no trace")
    allowed = tuple(session.env[k] + "/" for k in ("XDG_RUNTIME_DIR", "XDG_CACHE_HOME"))
    bad, question_opens = writes(trace, session.workdir, allowed, question_file)
    for line in bad:
        print("written outside Qt's folders: " + line, file=sys.stderr)
    check(not bad, "%d call(s) wrote outside Qt's runtime and cache folders" % len(bad))
    return trace, question_opens


def look_alikes(session):
    """The missing-file box, with look-alikes to look at beside the notes."""
    work = session.workdir
    with open(DOCX, "rb") as f:
        files = {"Query.txt.docx": f.read()}
    with open(LNK, "rb") as f:
        files["Query.txt.lnk"] = f.read()
    files["Query.txt.txt"] = sample_bytes()
    files["notes.txt"] = sample_bytes()
    for name, data in files.items():
        with open(os.path.join(work, name), "wb") as f:
            f.write(data)
    before = {name: fingerprint(os.path.join(work, name)) for name in files}
    trace_file = start_traced(session)
    box = session.window_named(application_title(session.program), 20)
    session.press_return_in(box)
    status = session.wait_exit()
    check(status == 1, "exit status %d, expected 1" % status)

    trace, _ = checked_trace(session, trace_file, os.path.join(work, "Query.txt"))
    opened = folder_reads(trace, work)
    look = {os.path.join(work, n): FIRST_BYTES for n in ("Query.txt.docx", "Query.txt.lnk", "Query.txt.txt")}
    check_folder(opened, work, dict(look, **{os.path.join(work, "Query.txt"): 0}))
    for path in look:
        check(path in opened and opened[path]["read"] > 0, "%s was not looked at" % os.path.basename(path))
    for name in files:
        check(fingerprint(os.path.join(work, name)) == before[name], "%s changed during the run" % name)


def main(argv):
    mode = argv[2] if len(argv) > 2 else "whole_run"
    check(mode in ("whole_run", "look_alikes"), "unknown mode %r" % mode)
    with Session(argv[1], None, accessibility=False, start=False) as session:
        if mode == "look_alikes":
            look_alikes(session)
            return
        question_file = os.path.join(session.workdir, "Query.txt")
        with open(question_file, "wb") as f:
            f.write(sample_bytes())
        # Writable, so that nothing but the program's own care keeps it unchanged.
        os.chmod(question_file, 0o644)
        before = fingerprint(question_file)
        # Beside it, files that are not the program's business while it is there.
        for name, source in (("Query.txt.docx", DOCX), ("notes.txt", None)):
            with open(os.path.join(session.workdir, name), "wb") as f:
                if source:
                    with open(source, "rb") as s:
                        f.write(s.read())
                else:
                    f.write(sample_bytes())
        trace_file = start_traced(session)

        win = session.main_window_id(20)
        show_question(session, win)
        press_on_to_result(session, win)
        session.click_control(win, "Button2")
        status = session.wait_exit()
        check(status == 0, "exit status %d, expected 0" % status)

        trace, question_opens = checked_trace(session, trace_file, question_file)
        log("%d traced calls, the question file opened %d time(s)"
            % (len(trace.splitlines()), question_opens))
        check(question_opens >= 1, "the trace shows no opening of Query.txt")
        check(fingerprint(question_file) == before, "Query.txt changed during the run")
        check_folder(folder_reads(trace, session.workdir), session.workdir, {question_file: None})


if __name__ == "__main__":
    run_checks(main)
