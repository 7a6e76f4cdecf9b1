#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Runs the benchmarks built in BUILD_DIR and prints, for each figure, our
value, the baseline's value measured in the same run, and their ratio.

With --windows WINDOWS_BUILD_DIR it times only the start-up of the Windows
program and its start screen under Wine, and the program against itself.
With --linux-static STATIC_BUILD_DIR it times only the start-up of the
self-contained Linux program against the program of BUILD_DIR (the Debian
build), and tells what the self-contained program is made of.

usage: run_benchmarks.py BUILD_DIR SOURCE_DIR [--pairs N] [--same] [--rounds N] [--only startup]
       run_benchmarks.py BUILD_DIR SOURCE_DIR --windows WINDOWS_BUILD_DIR [--runs N]
       run_benchmarks.py BUILD_DIR SOURCE_DIR --linux-static STATIC_BUILD_DIR [--pairs N]
"""

import argparse
import csv
import itertools
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))
import desktop  # noqa: E402  (the tests' desktop harness)

MIB = 1024 * 1024


def first_frame(probe, workdir, program, env, args=(), managed=False):
    command = [probe] + (["--managed"] if managed else []) + [workdir, program] + list(args)
    out = subprocess.run(command, env=env, capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        sys.exit(f"{program}: {out.stderr.strip()}")
    fields = dict(part.split("=") for part in out.stdout.split())
    return float(fields["first_frame_ms"]), int(fields["max_rss_kib"])


def startup(build, source, pairs, same=False, against=None):
    """The program (A) against its start screen (B), or against itself when
    same, or against the program against names, in pairs taken A B, then
    B A, so that neither always starts right after the other's end. Returns
    each pair's ratio of first frames, A's and B's first frames in ms and
    their peak memory in KiB."""
    # The tests' own private desktop, without a window manager: the first
    # frame is the program's, not a frame's.
    with desktop.Session(window_manager=False, accessibility=False) as session:
        probe = os.path.join(build, "bench", "first_frame")
        examples = os.path.join(source, "examples")   # the start screen reads nothing there
        program = os.path.join(build, "src", "app", "testirovanie")
        programs = {"A": program, "B": program if same else os.path.join(build, "bench", "start_screen")}
        if against:
            programs = {"A": against, "B": program}
        for path in programs.values():   # one unmeasured start each, to warm the caches
            first_frame(probe, examples, path, session.env)
        ratios, times, memory = [], {"A": [], "B": []}, {"A": [], "B": []}
        for pair in range(pairs):
            got = {side: first_frame(probe, examples, programs[side], session.env)
                   for side in ("AB" if pair % 2 == 0 else "BA")}
            ratios.append(got["A"][0] / got["B"][0])
            for side, (ms, rss) in got.items():
                times[side].append(ms)
                memory[side].append(rss)
        return ratios, times, memory


WINDOWS_STARTUP_PROGRAMS = ("start screen", "the program", "the program again")


def wine_startup(build, windows_build, source, runs):
    """Medians of the Windows programs' start-up to their first frame, in ms:
    the start screen, the program, and the program once more as its own
    baseline (an A/A pair, for the noise)."""
    # One desktop with a window manager, as Windows always has one, and one
    # booted Wine prefix with its server running for all the starts.
    with desktop.Session(wine=True, window_manager=True, accessibility=False) as session:
        env = session.env
        probe = os.path.join(build, "bench", "first_frame")
        wine = shutil.which("wine", path=env.get("PATH"))
        examples = os.path.join(source, "examples")
        # All three in one folder of their own, as in the zip: Windows looks
        # for a program's DLLs in its folder first, and Wine reads the whole
        # folder to find them. The A/A pair: the same bytes under two names.
        folder = os.path.join(session.scratch, "programs")
        os.mkdir(folder)
        exes = {name: os.path.join(folder, file) for name, file in (
            ("start screen", "start_screen.exe"), ("the program", "testirovanie.exe"),
            ("the program again", "testirovanie-again.exe"))}
        shutil.copyfile(os.path.join(windows_build, "start_screen.exe"), exes["start screen"])
        for name in ("the program", "the program again"):
            shutil.copyfile(os.path.join(windows_build, "testirovanie.exe"), exes[name])
        names = list(WINDOWS_STARTUP_PROGRAMS)

        def start(name):
            # Both beside the sample, which the start screen does not read.
            return first_frame(probe, examples, wine, env, [exes[name]], managed=True)[0]

        for name in names:   # one unmeasured start each: Wine's own first start
            start(name)
        times = {name: [] for name in names}
        # Every order in turn, so that each program follows each other one
        # equally often: a start right after the same program's differs.
        orders = list(itertools.permutations(names))
        for run in range(runs):
            for name in orders[run % len(orders)]:
                # The killed one's end, which Wine's server sees to, is not
                # the next one's start.
                time.sleep(0.3)
                times[name].append(start(name))
        for name, values in times.items():
            quartiles = statistics.quantiles(values, n=4)
            print(f"  {name}: quartiles {quartiles[0]:.1f} / {quartiles[1]:.1f} / "
                  f"{quartiles[2]:.1f} ms, fastest {min(values):.1f} ms", flush=True)
        return {name: statistics.median(values) for name, values in times.items()}


def linux_static_main(args):
    """The self-contained program (A) against the Debian build's (B) on the
    same desktop, and its size by part."""
    static = os.path.join(args.linux_static, "src", "app", "testirovanie")
    print(f"machine: {os.cpu_count()} cores; load average before: {load_average()}", flush=True)
    print(f"self-contained start-up: {args.pairs} pairs, A B and B A in turn, under Xvfb ...",
          flush=True)
    ratios, times, memory = startup(args.build, args.source, args.pairs, against=static)
    quartiles = statistics.quantiles(ratios, n=4)
    print(f"  pairs' ratios: quartiles {quartiles[0]:.3f} / {quartiles[1]:.3f} / {quartiles[2]:.3f}",
          flush=True)
    ours, base = statistics.median(times["A"]), statistics.median(times["B"])
    ratio = statistics.median(ratios)
    table = Table()
    table.add("self-contained start-up to first frame (median of pairs' ratios)", f"{ours:.1f} ms",
              f"{base:.1f} ms Debian build", f"{ratio:.3f}", "<= 1.05", ratio <= 1.05)
    ours_m, base_m = (statistics.median(memory[side]) / 1024 for side in "AB")
    table.add("peak resident memory (median)", f"{ours_m:.2f} MiB", f"{base_m:.2f} MiB Debian build",
              f"{ours_m - base_m:+.2f} MiB")
    print()
    table.print()
    print("\nthe self-contained program by part (stripped, as packaged):", flush=True)
    stripped = os.path.join(tempfile.mkdtemp(prefix="testirovanie-bench."), "testirovanie")
    try:
        subprocess.run(["strip", "-o", stripped, static], check=True)
        qt = os.environ["TESTIROVANIE_LINUX_QT"]
        subprocess.run([sys.executable, os.path.join(args.source, "scripts", "exe_parts.py"),
                        static + ".map", stripped, "--build", args.linux_static, "--qt", qt,
                        "--compiler", "c++"], check=True)
    finally:
        shutil.rmtree(os.path.dirname(stripped), ignore_errors=True)
    print(f"\nload average after: {load_average()}")


def windows_main(args):
    print(f"machine: {os.cpu_count()} cores; load average before: "
          f"{load_average()}", flush=True)
    print(f"Windows start-up: {args.runs} alternated runs each under Wine ...", flush=True)
    times = wine_startup(args.build, args.windows, args.source, args.runs)
    ours, static, again = (times[n] for n in ("the program", "start screen", "the program again"))
    table = Table()
    table.add("Windows start-up to first frame (median)", f"{ours:.1f} ms",
              f"{static:.1f} ms start screen", f"{ours / static:.3f}", "<= 1.05", ours / static <= 1.05)
    table.add("Windows start-up to first frame (median)", f"{ours:.1f} ms",
              f"{again:.1f} ms the program again (A/A)", f"{ours / again:.3f}")
    print()
    table.print()
    print(f"\nload average after: {load_average()}")


class Table:
    def __init__(self):
        self.rows = []

    def add(self, figure, ours, baseline, ratio, target="", met=None):
        verdict = "" if met is None else ("met" if met else "MISSED")
        self.rows.append((figure, ours, baseline, ratio, target, verdict))

    def print(self):
        head = ("figure", "ours", "baseline", "ratio", "target", "")
        widths = [max(len(str(row[i])) for row in self.rows + [head]) for i in range(6)]
        for row in [head, tuple("-" * w for w in widths)] + self.rows:
            print("  ".join(str(cell).ljust(w) for cell, w in zip(row, widths)).rstrip())


def load_times(bench, fixtures, rounds):
    """Median milliseconds of each loading row, pooled over separate runs."""
    pooled = {}
    for _ in range(rounds):
        run = subprocess.run([bench, fixtures, "-o", "-,csv", "-minimumtotal", "300"],
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"{bench} failed:\n{run.stdout}{run.stderr}")
        for row in csv.reader(run.stdout.splitlines()):
            if len(row) == 6:
                pooled.setdefault(f"{row[0]}/{row[1]}", []).append(float(row[3]))
    return {name: statistics.median(values) for name, values in pooled.items()}


def load_peak(probe, path, runs, refused=False):
    """Median growth of a load's peak resident memory over what came before, in
    bytes; with refused=True also the loader's byte bound, as the probe says it."""
    peaks = []
    bound = None
    for _ in range(runs):
        out = subprocess.run([probe, path] + (["--refused"] if refused else []),
                             capture_output=True, text=True, timeout=120)
        if out.returncode != 0:
            sys.exit(f"{probe}: {out.stderr.strip()}")
        fields = dict(part.split("=") for part in out.stdout.split())
        peaks.append((int(fields["peak_kib"]) - int(fields["before_kib"])) * 1024)
        bound = int(fields["bound_kib"]) * 1024
    return (statistics.median(peaks), bound) if refused else statistics.median(peaks)


def press_times(bench, rounds):
    pooled = {}
    for _ in range(rounds):
        out = subprocess.run([bench], capture_output=True, text=True, timeout=600)
        if out.returncode != 0:
            sys.exit(f"{bench}: {out.stderr.strip()}")
        for part in out.stdout.split():
            name, value = part.split("=")
            pooled.setdefault(name, []).append(float(value))
    return {name: statistics.median(values) for name, values in pooled.items()}


def load_average():
    return " ".join(f"{x:.2f}" for x in os.getloadavg())


LONG_LINE = 100_000_000   # the first line of the long-line files, in bytes


def oversized(scratch, kind):
    """A file the loader refuses at the byte bound: a link to /dev/zero, a
    sparse file of 2 GB, or a gigabyte of letters without a line end."""
    path = os.path.join(scratch, f"oversized_{kind}.txt")
    if kind == "zero":
        os.symlink("/dev/zero", path)
    elif kind == "sparse":
        with open(path, "wb") as f:
            f.truncate(2_000_000_000)
    else:
        block = b"x" * MIB
        with open(path, "wb") as f:
            for _ in range(1024):
                f.write(block)
    return path


def startup_rows(table, build, source, pairs, same):
    print(f"start-up: {pairs} pairs, A B and B A in turn, under Xvfb"
          f"{', the program against itself' if same else ''} ...", flush=True)
    ratios, times, memory = startup(build, source, pairs, same)
    quartiles = statistics.quantiles(ratios, n=4)
    print(f"  pairs' ratios: quartiles {quartiles[0]:.3f} / {quartiles[1]:.3f} / {quartiles[2]:.3f}",
          flush=True)
    ours, base = statistics.median(times["A"]), statistics.median(times["B"])
    baseline = "the program again (A/A)" if same else "start screen"
    table.add("start-up to first frame (median of pairs' ratios)", f"{ours:.1f} ms",
              f"{base:.1f} ms {baseline}", f"{statistics.median(ratios):.3f}",
              "" if same else "<= 1.02", None if same else statistics.median(ratios) <= 1.02)
    if not same:
        ours_m, base_m = (statistics.median(memory[side]) / 1024 for side in "AB")
        table.add("peak resident memory (median)", f"{ours_m:.2f} MiB", f"{base_m:.2f} MiB {baseline}",
                  f"+{ours_m - base_m:.2f} MiB", "<= +0.3 MiB", ours_m - base_m <= 0.3)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("source")
    parser.add_argument("--pairs", type=int, default=80)
    parser.add_argument("--same", action="store_true",
                        help="also time the program against itself, an A/A run for the noise")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--only", choices=("startup",))
    parser.add_argument("--windows", metavar="WINDOWS_BUILD_DIR")
    parser.add_argument("--runs", type=int, default=15, help="with --windows: runs each")
    parser.add_argument("--linux-static", metavar="STATIC_BUILD_DIR")
    args = parser.parse_args()
    if args.linux_static:
        if args.pairs < 10:
            sys.exit("at least 10 start-up pairs")
        linux_static_main(args)
        return
    if args.windows:
        if args.runs < 10:
            sys.exit("at least 10 start-up runs each")
        windows_main(args)
        return
    if args.pairs < 10:
        sys.exit("at least 10 start-up pairs")

    print(f"machine: {os.cpu_count()} cores; load average before: {load_average()}", flush=True)
    table = Table()
    startup_rows(table, args.build, args.source, args.pairs, False)
    if args.same:
        startup_rows(table, args.build, args.source, args.pairs, True)
    if args.only != "startup":
        bench = os.path.join(args.build, "bench")
        scratch = tempfile.mkdtemp(prefix="testirovanie-bench.")
        try:
            print(f"loading: {args.rounds} runs ...", flush=True)
            t = load_times(os.path.join(bench, "bench_loading"), scratch, args.rounds)
            a, b = t["load/sample"], t["load/sample_then_1GiB"]
            table.add("(b) 1 GiB after line 125", f"{b * 1e3:.1f} us", f"{a * 1e3:.1f} us (a) the sample",
                      f"{b / a:.3f}", "<= 1.05", b / a <= 1.05)
            for label, name in (("(c) 100 MB first line, Windows-1251", "first_line_100MB"),
                                ("(c) 100 MB first line, UTF-8", "first_line_100MB_utf8")):
                ours, floor = t[f"load/{name}"], t[f"read/{name}"]
                table.add(label, f"{ours:.0f} ms", f"{floor:.1f} ms read+memchr", f"{ours / floor:.1f}",
                          "< 1 s", ours < 1000)
            print(f"peak memory of one load: {args.rounds} runs each ...", flush=True)
            for label, name in (("(c) Windows-1251, peak memory of the load", "first_line_100MB"),
                                ("(c) UTF-8, peak memory of the load", "first_line_100MB_utf8")):
                peak = load_peak(os.path.join(bench, "load_memory"),
                                 os.path.join(scratch, name + ".txt"), args.rounds)
                table.add(label, f"{peak / MIB:.1f} MiB", f"{LONG_LINE / MIB:.1f} MiB the line",
                          f"{peak / LONG_LINE:.2f}", "< 4", peak / LONG_LINE < 4)
            # Files refused at the byte bound, which the loader reads up to it
            # and no further: the peak against the bound itself.
            for label, path in (("refused: /dev/zero", oversized(scratch, "zero")),
                                ("refused: 2 GB sparse file", oversized(scratch, "sparse")),
                                ("refused: 1 GB without a line end", oversized(scratch, "one_line"))):
                peak, bound = load_peak(os.path.join(bench, "load_memory"), path, args.rounds, refused=True)
                table.add(label, f"{peak / MIB:.1f} MiB", f"{bound / MIB:.0f} MiB the bound",
                          f"{peak / bound:.2f}", "<= 2", peak / bound <= 2)
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
        print(f"one press of Button1 (offscreen): {args.rounds} runs ...", flush=True)
        p = press_times(os.path.join(bench, "bench_press"), args.rounds)
        for name, label in (("ordinary", "ordinary lines"), ("2000_chars", "2,000-character lines")):
            press, repaint = p[f"press_{name}_us"], p[f"repaint_{name}_us"]
            table.add(f"press, {label} (CPU)", f"{press:.0f} us", f"{repaint:.0f} us repaint only",
                      f"{press / repaint:.2f}", "<= 2 ms", press <= 2000)
    print()
    table.print()
    print(f"\nload average after: {load_average()}")


if __name__ == "__main__":
    main()
