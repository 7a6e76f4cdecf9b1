#!/usr/bin/env python3
"""Runs the benchmarks built in BUILD_DIR and prints, for each figure, our
value, the baseline's value measured in the same run, and their ratio.

usage: run_benchmarks.py BUILD_DIR SOURCE_DIR [--runs N] [--quick]
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MIB = 1024 * 1024


def start_xvfb(scratch):
    read_end, write_end = os.pipe()
    log = open(os.path.join(scratch, "xvfb.log"), "w")
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
         "-dpi", "96", "-screen", "0", "1920x1200x24"],
        pass_fds=[write_end], stdout=log, stderr=log)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 10
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip().isdigit():
        stop(xvfb)
        sys.exit("Xvfb did not come up; see " + log.name)
    return xvfb, ":" + number.decode().strip()


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def x11_environment(display, scratch):
    env = dict(os.environ)
    for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                 "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI", "QT_QPA_PLATFORMTHEME",
                 "QT_STYLE_OVERRIDE", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    runtime = os.path.join(scratch, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")
    return env


def first_frame(probe, workdir, program, env):
    out = subprocess.run([probe, workdir, program], env=env, capture_output=True, text=True,
                         timeout=60)
    if out.returncode != 0:
        sys.exit(f"{program}: {out.stderr.strip()}")
    fields = dict(part.split("=") for part in out.stdout.split())
    return float(fields["first_frame_ms"]), int(fields["max_rss_kib"])


def startup(build, source, runs, scratch):
    xvfb, display = start_xvfb(scratch)
    try:
        env = x11_environment(display, scratch)
        probe = os.path.join(build, "bench", "first_frame")
        programs = {
            "bare window": (os.path.join(build, "bench", "bare_window"), scratch),
            "window with one label": (os.path.join(build, "bench", "text_window"), scratch),
            "the program": (os.path.join(build, "src", "app", "testirovanie"),
                            os.path.join(source, "examples")),
        }
        names = list(programs)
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
    finally:
        stop(xvfb)


def google_benchmark(binary, scratch, repetitions, extra_env=None):
    out = os.path.join(scratch, os.path.basename(binary) + ".json")
    env = dict(os.environ, **(extra_env or {}))
    run = subprocess.run([binary, f"--benchmark_out={out}", "--benchmark_out_format=json",
                          f"--benchmark_repetitions={repetitions}",
                          "--benchmark_enable_random_interleaving=true",
                          "--benchmark_report_aggregates_only=true"],
                         env=env, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{binary} failed:\n{run.stdout}{run.stderr}")
    with open(out) as f:
        results = json.load(f)["benchmarks"]
    medians = {}
    for r in results:
        if r.get("aggregate_name") == "median":
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[r["time_unit"]]
            medians[r["run_name"]] = {"real": r["real_time"] * scale, "cpu": r["cpu_time"] * scale,
                                      "bytes_per_second": r.get("bytes_per_second")}
    return medians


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("source")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--repetitions", type=int, default=7)
    args = parser.parse_args()
    if args.runs < 10:
        sys.exit("at least 10 start-up runs each")

    scratch = tempfile.mkdtemp(prefix="testirovanie-bench.")
    try:
        print(f"machine: {os.cpu_count()} cores; load average before: "
              f"{' '.join(f'{x:.2f}' for x in os.getloadavg())}", flush=True)
        table = Table()

        print(f"start-up: {args.runs} alternated runs each under Xvfb ...", flush=True)
        times, memory = startup(args.build, args.source, args.runs, scratch)
        ours, bare, text = times["the program"], times["bare window"], times["window with one label"]
        table.add("start-up to first frame (median)", f"{ours:.1f} ms", f"{bare:.1f} ms bare",
                  f"{ours / bare:.2f}", "<= 1.10", ours / bare <= 1.10)
        table.add("start-up to first frame (median)", f"{ours:.1f} ms", f"{text:.1f} ms one label",
                  f"{ours / text:.2f}")
        ours_m, bare_m, text_m = (memory[n] / 1024 for n in
                                  ("the program", "bare window", "window with one label"))
        table.add("peak resident memory (median)", f"{ours_m:.1f} MiB", f"{bare_m:.1f} MiB bare",
                  f"{ours_m / bare_m:.2f} (+{ours_m - bare_m:.1f} MiB)", "<= bare + 2 MiB",
                  ours_m - bare_m <= 2)
        table.add("peak resident memory (median)", f"{ours_m:.1f} MiB",
                  f"{text_m:.1f} MiB one label",
                  f"{ours_m / text_m:.2f} (+{ours_m - text_m:.1f} MiB)")

        print("loading ...", flush=True)
        load = google_benchmark(os.path.join(args.build, "bench", "bench_loading"), scratch,
                                args.repetitions)
        fixtures = [("a", "sample"), ("b", "sample_then_1GiB"), ("c", "first_line_100MB"),
                    ("c, UTF-8", "first_line_100MB_utf8")]
        for label, name in fixtures:
            t = {kind: load[f"{kind}/{name}"]["real"]
                 for kind in ("parse", "split", "memchr", "load", "read", "keep")}
            table.add(f"({label}) pure loader, in memory", us(t["parse"]),
                      us(t["memchr"]) + " memchr", f"{t['parse'] / t['memchr']:.2f}")
            table.add(f"({label}) line splitting alone", us(t["split"]),
                      us(t["read"]) + " read+memchr", f"{t['split'] / t['read']:.2f}",
                      *(("<= 1.5", t["split"] / t["read"] <= 1.5) if label.startswith("c") else ()))
            if label.startswith("c"):
                table.add(f"({label}) read+memchr, keeping the bytes", us(t["keep"]),
                          us(t["read"]) + " read+memchr", f"{t['keep'] / t['read']:.2f}",
                          "(floor for splitting)")
            table.add(f"({label}) real file path", us(t["load"]),
                      us(t["read"]) + " read+memchr", f"{t['load'] / t['read']:.2f}")
        for kind, what in (("parse", "pure loader"), ("load", "real file path")):
            a, b = load[f"{kind}/sample"]["real"], load[f"{kind}/sample_then_1GiB"]["real"]
            table.add(f"(b) against (a), {what}", us(b), us(a) + " (a)", f"{b / a:.2f}", "<= 1.05",
                      b / a <= 1.05)
        ours_d, library_d = (load[f"{kind}/first_line_100MB"]["real"]
                             for kind in ("decode", "decode_library"))
        table.add("(c) Windows-1251 decoding alone", us(ours_d), us(library_d) + " library decoder",
                  f"{ours_d / library_d:.2f}")
        for label, name in fixtures[2:]:
            rate = load[f"load/{name}"]["bytes_per_second"] / 1e9
            base = load[f"read/{name}"]["bytes_per_second"] / 1e9
            table.add(f"({label}) whole load, decoding included", f"{rate:.2f} GB/s",
                      f"{base:.2f} GB/s read+memchr", f"{base / rate:.2f}", ">= 1 GB/s",
                      rate >= 1.0)

        print("one press of Button1 (offscreen) ...", flush=True)
        press = google_benchmark(os.path.join(args.build, "bench", "bench_press"), scratch,
                                 args.repetitions, {"QT_QPA_PLATFORM": "offscreen"})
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
