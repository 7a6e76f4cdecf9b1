#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Runs the benchmarks built in BUILD_DIR and prints, for each figure, our
value, the baseline's value measured in the same run, and their ratio. Where
BUILD_DIR holds the loading benchmarks built against an earlier version's
loader too, the two take turns and are compared.

With --windows WINDOWS_BUILD_DIR it times only the start-up of the Windows
program and its start screen under Wine, and the program against itself.

usage: run_benchmarks.py BUILD_DIR SOURCE_DIR [--runs N] [--repetitions N] [--rounds N]
                         [--memory-runs N]
       run_benchmarks.py BUILD_DIR SOURCE_DIR --windows WINDOWS_BUILD_DIR [--runs N]
"""

import argparse
import itertools
import json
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


STARTUP_PROGRAMS = ("bare window", "window with one label", "start screen", "the program")


def startup(build, source, runs, scratch):
    # The tests' own private desktop, without a window manager: the first
    # frame is the program's, not a frame's.
    with desktop.Session(window_manager=False, accessibility=False) as session:
        env = session.env
        probe = os.path.join(build, "bench", "first_frame")
        examples = os.path.join(source, "examples")
        programs = {
            "bare window": (os.path.join(build, "bench", "bare_window"), scratch),
            "window with one label": (os.path.join(build, "bench", "text_window"), scratch),
            # Started beside the sample too, though it reads nothing.
            "start screen": (os.path.join(build, "bench", "start_screen"), examples),
            "the program": (os.path.join(build, "src", "app", "testirovanie"), examples),
        }
        names = list(STARTUP_PROGRAMS)
        for name in names:   # one unmeasured start each, to warm the caches
            first_frame(probe, programs[name][1], programs[name][0], env)
        times = {name: [] for name in names}
        memory = {name: [] for name in names}
        for run in range(runs):
            # Alternate, and rotate who goes first, so that a drift in the
            # machine's load falls on all alike.
            for name in names[run % len(names):] + names[:run % len(names)]:
                ms, rss = first_frame(probe, programs[name][1], programs[name][0], env)
                times[name].append(ms)
                memory[name].append(rss)
        return ({n: statistics.median(v) for n, v in times.items()},
                {n: statistics.median(v) for n, v in memory.items()})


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


def windows_main(args):
    print(f"machine: {os.cpu_count()} cores; load average before: "
          f"{' '.join(f'{x:.2f}' for x in os.getloadavg())}", flush=True)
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
    print(f"\nload average after: {' '.join(f'{x:.2f}' for x in os.getloadavg())}")


def google_benchmark(command, scratch, repetitions, extra_env=None):
    """Every repetition's real and CPU time in seconds, by benchmark name."""
    out = os.path.join(scratch, os.path.basename(command[0]) + ".json")
    env = dict(os.environ, **(extra_env or {}))
    run = subprocess.run(command + [f"--benchmark_out={out}", "--benchmark_out_format=json",
                                    f"--benchmark_repetitions={repetitions}",
                                    "--benchmark_enable_random_interleaving=true"],
                         env=env, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{command[0]} failed:\n{run.stdout}{run.stderr}")
    with open(out) as f:
        results = json.load(f)["benchmarks"]
    times = {}
    for r in results:
        if r.get("run_type") == "iteration":
            if r.get("error_occurred"):
                sys.exit(f"{command[0]}: {r['run_name']}: {r.get('error_message')}")
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[r["time_unit"]]
            times.setdefault(r["run_name"], []).append((r["real_time"] * scale, r["cpu_time"] * scale))
    return times


def medians(times):
    return {name: {"real": statistics.median(t[0] for t in ts),
                   "cpu": statistics.median(t[1] for t in ts)} for name, ts in times.items()}


def alternated(commands, rounds, run):
    """Runs each of `commands` `rounds` times, taking turns, and pools what
    each run gives: a drift in the machine's load falls on all alike."""
    pooled = {key: {} for key in commands}
    for i in range(rounds):
        keys = list(commands)
        for key in keys[i % len(keys):] + keys[:i % len(keys)]:
            for name, values in run(commands[key]).items():
                pooled[key].setdefault(name, []).extend(values)
    return pooled


def peak_memory(command, path):
    out = subprocess.run(command + [path], capture_output=True, text=True, timeout=120)
    if out.returncode != 0:
        sys.exit(f"{command[0]}: {out.stderr.strip()}")
    fields = dict(part.split("=") for part in out.stdout.split())
    return {"peak": [(int(fields["peak_kib"]) - int(fields["before_kib"])) * 1024]}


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


def ms(seconds):
    return f"{seconds * 1e3:.3f} ms"


def us(seconds):
    return f"{seconds * 1e6:.1f} us"


def mib(size):
    return f"{size / MIB:.1f} MiB"


LONG_LINE = 100_000_000   # the first line of fixtures (c), in bytes


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("source")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--memory-runs", type=int, default=10)
    parser.add_argument("--windows", metavar="WINDOWS_BUILD_DIR")
    args = parser.parse_args()
    if args.runs < 10:
        sys.exit("at least 10 start-up runs each")
    if args.windows:
        windows_main(args)
        return

    scratch = tempfile.mkdtemp(prefix="testirovanie-bench.")
    try:
        print(f"machine: {os.cpu_count()} cores; load average before: "
              f"{' '.join(f'{x:.2f}' for x in os.getloadavg())}", flush=True)
        table = Table()

        print(f"start-up: {args.runs} alternated runs each under Xvfb ...", flush=True)
        times, memory = startup(args.build, args.source, args.runs, scratch)
        ours, static = times["the program"], times["start screen"]
        bare, text = times["bare window"], times["window with one label"]
        table.add("start-up to first frame (median)", f"{ours:.1f} ms",
                  f"{static:.1f} ms start screen", f"{ours / static:.3f}", "<= 1.02",
                  ours / static <= 1.02)
        table.add("start-up to first frame (median)", f"{ours:.1f} ms", f"{bare:.1f} ms bare",
                  f"{ours / bare:.2f}", "<= 1.10", ours / bare <= 1.10)
        table.add("start-up to first frame (median)", f"{ours:.1f} ms", f"{text:.1f} ms one label",
                  f"{ours / text:.2f}")
        ours_m, static_m, bare_m, text_m = (memory[n] / 1024 for n in
                                            ("the program", "start screen", "bare window",
                                             "window with one label"))
        table.add("peak resident memory (median)", f"{ours_m:.2f} MiB",
                  f"{static_m:.2f} MiB start screen", f"+{ours_m - static_m:.2f} MiB",
                  "<= start screen + 0.3 MiB", ours_m - static_m <= 0.3)
        table.add("peak resident memory (median)", f"{ours_m:.1f} MiB", f"{bare_m:.1f} MiB bare",
                  f"+{ours_m - bare_m:.1f} MiB", "<= bare + 2 MiB", ours_m - bare_m <= 2)
        table.add("peak resident memory (median)", f"{ours_m:.1f} MiB",
                  f"{text_m:.1f} MiB one label", f"+{ours_m - text_m:.1f} MiB")

        bench = os.path.join(args.build, "bench")
        fixtures_dir = os.path.join(scratch, "fixtures")
        os.mkdir(fixtures_dir)
        loaders = {"ours": os.path.join(bench, "bench_loading")}
        memory_probes = {"ours": [os.path.join(bench, "load_memory")]}
        if os.path.exists(os.path.join(bench, "bench_loading_baseline")):
            loaders["earlier"] = os.path.join(bench, "bench_loading_baseline")
            memory_probes["earlier"] = [os.path.join(bench, "load_memory_baseline")]
        print(f"loading: {args.rounds} alternated rounds of {args.repetitions} repetitions, "
              f"loaders: {', '.join(loaders)} ...", flush=True)
        # The first run writes the question files, which all later ones read.
        google_benchmark([loaders["ours"], fixtures_dir, "--benchmark_filter=read/sample$"],
                         scratch, 1)
        # The sample's figures are taken apart from the 100 MB loads, whose
        # hundreds of megabytes of fresh memory would fall on their neighbours.
        # Their times are tens of microseconds and the machine is shared: many
        # short repetitions give a median that a burst of load cannot move.
        def both_sizes(command):
            return {**google_benchmark(command + ["--benchmark_filter=/sample",
                                                  "--benchmark_min_time=0.05"], scratch,
                                       10 * args.repetitions),
                    **google_benchmark(command + ["--benchmark_filter=/first_line"], scratch,
                                       args.repetitions)}
        load = {key: medians(values) for key, values in alternated(
            {key: [binary, fixtures_dir] for key, binary in loaders.items()}, args.rounds,
            both_sizes).items()}
        t = {name: v["real"] for name, v in load["ours"].items()}
        if "earlier" in load:
            e = {name: v["real"] for name, v in load["earlier"].items()}
            table.add("(a) sample, real file path", us(t["load/sample"]),
                      us(e["load/sample"]) + " earlier loader",
                      f"{t['load/sample'] / e['load/sample']:.2f}", "<= 2.00",
                      t["load/sample"] / e["load/sample"] <= 2)
            table.add("(a) sample, in memory", us(t["parse/sample"]),
                      us(e["parse/sample"]) + " earlier loader",
                      f"{t['parse/sample'] / e['parse/sample']:.2f}")
        table.add("(a) sample, real file path", us(t["load/sample"]),
                  us(t["read/sample"]) + " read+memchr",
                  f"{t['load/sample'] / t['read/sample']:.2f}")
        for kind, what in (("load", "real file path"), ("parse", "in memory")):
            a, b = t[f"{kind}/sample"], t[f"{kind}/sample_then_1GiB"]
            table.add(f"(b) 1 GiB after line 125, {what}", us(b), us(a) + " (a) alone",
                      f"{b / a:.2f}", "<= 1.05", b / a <= 1.05)
        for label, name in (("(c) 100 MB first line, Windows-1251", "first_line_100MB"),
                            ("(c) 100 MB first line, UTF-8", "first_line_100MB_utf8")):
            ours_t = t[f"load/{name}"]
            table.add(f"{label}, real file path", ms(ours_t), ms(t[f"read/{name}"]) + " read+memchr",
                      f"{ours_t / t[f'read/{name}']:.2f}", "< 1 s", ours_t < 1.0)
            if "earlier" in load:
                table.add(f"{label}, real file path", ms(ours_t),
                          ms(e[f"load/{name}"]) + " earlier loader",
                          f"{ours_t / e[f'load/{name}']:.2f}")

        print(f"peak memory of one load: {args.memory_runs} alternated runs each ...", flush=True)
        for label, name in (("(c) Windows-1251", "first_line_100MB"),
                            ("(c) UTF-8", "first_line_100MB_utf8")):
            path = os.path.join(fixtures_dir, name + ".txt")
            peaks = alternated(memory_probes, args.memory_runs,
                               lambda command: peak_memory(command, path))
            peak = {key: statistics.median(values["peak"]) for key, values in peaks.items()}
            table.add(f"{label}, peak memory of the load (median)", mib(peak["ours"]),
                      mib(LONG_LINE) + " the line", f"{peak['ours'] / LONG_LINE:.2f}", "< 4",
                      peak["ours"] / LONG_LINE < 4)
            if "earlier" in peak:
                table.add(f"{label}, peak memory of the load (median)", mib(peak["ours"]),
                          mib(peak["earlier"]) + " earlier loader",
                          f"{peak['ours'] / peak['earlier']:.2f}")

        print("one press of Button1 (offscreen) ...", flush=True)
        press = medians(google_benchmark([os.path.join(bench, "bench_press")], scratch,
                                         args.repetitions, {"QT_QPA_PLATFORM": "offscreen"}))
        for name, label in (("ordinary", "ordinary lines"), ("2000_chars", "2,000-character lines")):
            p, r = press[f"press/{name}"]["cpu"], press[f"repaint/{name}"]["cpu"]
            table.add(f"press, {label} (CPU)", us(p), us(r) + " repaint only", f"{p / r:.2f}",
                      "<= 2 ms", p <= 2e-3)

        print()
        table.print()
        print(f"\nload average after: {' '.join(f'{x:.2f}' for x in os.getloadavg())}")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
