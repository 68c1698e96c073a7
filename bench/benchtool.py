#!/usr/bin/env python3
"""The benchmark programs' runner.

  benchtool.py table [--dir build/bench] [filter]   the ratio table (scripts/bench)
  benchtool.py smoke PROGRAM                         one run on a tiny file (ctest -L bench-smoke)
  benchtool.py guard PROGRAM                         a killed program leaves no folder behind

A benchmark's name says what it measures: BM_<work>[_<variant>]_Engine[<variant>]
is the engine's side, BM_<work>_Raw raw SQLite doing the same work. An engine
figure's partner is the raw figure whose work is the longest beginning of its
own (BM_Walk200k_Dynaset_Engine and BM_Walk200k_Raw). A name with neither ending
is a figure of its own (the engine's share of a work, a check of a plan); the
table shows those of a program that has no pairs (window_bench: the windows'
openings, with the first opening of each after the logon).
"""

import glob
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

REPETITIONS = 5
SMOKE_SCALE = "0.002"
SMOKE_MIN_TIME = "0.001"
SMOKE_TIMEOUT = 150
FOLDER_PREFIX = "tavmir-bench-"


# ---------------------------------------------------------------- names and pairs


def base_name(run_name):
    """BM_X/iterations:3/manual_time -> BM_X"""
    return run_name.split("/")[0]


def role(name):
    """("engine", work, variant), ("raw", work, "") or None for a figure of its own."""
    parts = base_name(name).split("_")
    last = parts[-1]
    work = "_".join(parts[:-1])
    if len(parts) < 2:
        return None
    if last == "Raw":
        return ("raw", work, "")
    if last.startswith("Engine"):
        return ("engine", work, last[len("Engine"):])
    return None


def partner(work, raw_works):
    """The raw work whose name is the longest beginning of the engine's work."""
    parts = work.split("_")
    for n in range(len(parts), 1, -1):
        candidate = "_".join(parts[:n])
        if candidate in raw_works:
            return candidate
    return None


def pairs(names):
    """[(engine name, raw name or None)] in the programs' order, and the raw names with no engine."""
    raws = {}
    for n in names:
        r = role(n)
        if r and r[0] == "raw":
            raws[r[1]] = n
    found = []
    used = set()
    for n in names:
        r = role(n)
        if r and r[0] == "engine":
            w = partner(r[1], raws)
            found.append((n, raws.get(w) if w else None))
            if w:
                used.add(w)
    lonely = [raws[w] for w in raws if w not in used]
    return found, lonely


def shown_work(engine_name):
    _, work, variant = role(engine_name)
    work = work[3:] if work.startswith("BM_") else work
    return work + (" (" + variant + ")" if variant else "")


# ---------------------------------------------------------------- running


def run_json(program, args, env=None, timeout=None):
    """Runs the program with its results written as JSON; (exit code, results or None, output)."""
    handle, out = tempfile.mkstemp(prefix="benchtool-", suffix=".json")
    os.close(handle)
    try:
        done = subprocess.run([program, "--benchmark_out=" + out, "--benchmark_out_format=json"] + args,
                              env=env, timeout=timeout, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True, errors="replace")
        results = None
        if os.path.getsize(out) > 0:
            with open(out, encoding="utf-8") as f:
                results = json.load(f)
        return done.returncode, results, done.stdout
    finally:
        os.remove(out)


def listed(program):
    done = subprocess.run([program, "--benchmark_list_tests=true"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True, check=True)
    return [line.strip() for line in done.stdout.splitlines() if line.strip()]


# ---------------------------------------------------------------- the table

UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def seconds(entry, key):
    return entry[key] * UNITS[entry.get("time_unit", "ns")]


def time_text(s):
    for unit, size in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
        if s >= size:
            return "%.3g %s" % (s / size, unit)
    return "%.3g ns" % (s / 1e-9)


def medians(results):
    """{base name: (wall s, CPU s)} of the median of the repetitions."""
    got = {}
    runs = {}
    for b in results.get("benchmarks", []):
        name = base_name(b.get("run_name", b["name"]))
        if b.get("error_occurred"):
            got[name] = None
        elif b.get("run_type") == "aggregate" and b.get("aggregate_name") == "median":
            got[name] = (seconds(b, "real_time"), seconds(b, "cpu_time"))
        elif b.get("run_type", "iteration") == "iteration":
            runs.setdefault(name, []).append((seconds(b, "real_time"), seconds(b, "cpu_time")))
    for name, values in runs.items():  # a single repetition reports no aggregates
        if name not in got:
            got[name] = (statistics.median(v[0] for v in values), statistics.median(v[1] for v in values))
    return got


def firsts(results):
    """{base name: seconds} of the first_ms counter (the first time a window opened in the run)."""
    got = {}
    for b in results.get("benchmarks", []):
        if "first_ms" in b and not b.get("error_occurred"):
            got.setdefault(base_name(b.get("run_name", b["name"])), b["first_ms"] / 1000)
    return got


def load():
    with open("/proc/loadavg", encoding="ascii") as f:
        return " ".join(f.read().split()[:3])


def table(argv):
    folder = "build/bench"
    if argv[:1] == ["--dir"]:
        folder, argv = argv[1], argv[2:]
    pattern = re.compile(argv[0] if argv else "")
    programs = sorted(p for p in glob.glob(os.path.join(folder, "*")) if os.access(p, os.X_OK) and os.path.isfile(p))
    print("load average %s; medians of %d, engine and raw interleaved in one run; scale %s" %
          (load(), REPETITIONS, os.environ.get("TAVMIR_BENCH_SCALE", "1")))
    head = "%-22s %-40s %10s %10s %7s %10s %10s %7s" % ("program", "work", "engine", "raw", "ratio", "engine CPU",
                                                         "raw CPU", "ratio")
    print(head)
    print("-" * len(head))
    failed = False
    for program in programs:
        prog = os.path.basename(program)
        listing = listed(program)
        names = [base_name(n) for n in listing]
        manual = {base_name(n) for n in listing if "/manual_time" in n}
        found, _ = pairs(names)
        chosen = [(e, r) for e, r in found
                  if pattern.search(prog + "/" + e) or (r and pattern.search(prog + "/" + r))]
        # A program of figures of their own (the windows' openings) shows them alone.
        own = [n for n in names if role(n) is None and pattern.search(prog + "/" + n)] if not found else []
        if not chosen and not own:
            continue
        wanted = sorted({n for e, r in chosen for n in (e, r) if n} | set(own))
        code, results, output = run_json(program, [
            "--benchmark_filter=^(" + "|".join(wanted) + ")(/.*)?$",
            "--benchmark_repetitions=%d" % REPETITIONS,
            "--benchmark_enable_random_interleaving=true",
            "--benchmark_report_aggregates_only=true",
            "--benchmark_display_aggregates_only=true",
        ])
        if code != 0 or results is None:
            print("%-22s failed (exit %d):\n%s" % (prog, code, output[-2000:]))
            failed = True
            continue
        got = medians(results)
        for name in own:
            figure = got.get(name)
            if figure is None:
                print("%-22s %-40s %s" % (prog, name[3:], "no figure"))
                failed = True
                continue
            first = firsts(results).get(name)
            # A figure of a time the program took itself (the openings) has no CPU time of its own.
            cpu = "" if name in manual else time_text(figure[1])
            print("%-22s %-40s %10s %10s %7s %10s %10s %7s%s" %
                  (prog, name[3:], time_text(figure[0]), "", "", cpu, "", "",
                   "   first %s" % time_text(first) if first is not None else ""))
        for engine, raw in chosen:
            e, r = got.get(engine), got.get(raw) if raw else None
            if e is None or r is None:
                print("%-22s %-40s %s" % (prog, shown_work(engine), "no figure" if raw else "no raw partner"))
                failed = True
                continue
            print("%-22s %-40s %10s %10s %6.2f× %10s %10s %6.2f×" %
                  (prog, shown_work(engine), time_text(e[0]), time_text(r[0]), e[0] / r[0], time_text(e[1]),
                   time_text(r[1]), e[1] / r[1]))
        sys.stdout.flush()
    print("load average %s" % load())
    return 1 if failed else 0


# ---------------------------------------------------------------- the smoke test


def folders(path):
    return sorted(os.path.basename(p) for p in glob.glob(os.path.join(path, FOLDER_PREFIX + "*")))


def smoke(argv):
    program = argv[0]
    scratch = tempfile.mkdtemp(prefix="bench-smoke-")
    try:
        # A folder a killed run left two days ago goes; one of a run going on now stays.
        stale = os.path.join(scratch, FOLDER_PREFIX + "stale")
        live = os.path.join(scratch, FOLDER_PREFIX + "live")
        for f in (stale, live):
            os.makedirs(os.path.join(f, "data"))
        old = time.time() - 2 * 86400
        os.utime(stale, (old, old))
        env = dict(os.environ, TMPDIR=scratch, TAVMIR_BENCH_SCALE=SMOKE_SCALE)
        started = time.time()
        try:
            code, results, output = run_json(program, ["--benchmark_min_time=" + SMOKE_MIN_TIME], env=env,
                                              timeout=SMOKE_TIMEOUT)
        except subprocess.TimeoutExpired:
            print("%s did not finish within %d s" % (program, SMOKE_TIMEOUT))
            return 1
        problems = []
        if code != 0:
            problems.append("exit code %d" % code)
        if results is None:
            problems.append("no results")
            results = {}
        names = [base_name(b["name"]) for b in results.get("benchmarks", [])
                 if b.get("run_type", "iteration") == "iteration"]
        if results and not names:
            problems.append("no benchmark ran")
        for b in results.get("benchmarks", []):
            if b.get("error_occurred"):
                problems.append("%s: %s" % (b["name"], b.get("error_message", "error")))
        found, lonely = pairs(names)
        problems += ["%s has no raw partner" % e for e, r in found if r is None]
        problems += ["%s has no engine partner" % r for r in lonely]
        left = folders(scratch)
        if FOLDER_PREFIX + "stale" in left:
            problems.append("the stale folder was not removed")
        if FOLDER_PREFIX + "live" not in left:
            problems.append("a recent folder was removed")
        left = [f for f in left if f not in (FOLDER_PREFIX + "stale", FOLDER_PREFIX + "live")]
        if left:
            problems.append("left behind: " + ", ".join(left))
        print("%s: %d figures, %d pairs, %.1f s" % (os.path.basename(program), len(names), len(found),
                                                   time.time() - started))
        if problems:
            print(output[-4000:])
            print("\n".join("FAILED: " + p for p in problems))
            return 1
        return 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def guard(argv):
    """Kills a program while it fills its file; its folder must be gone within seconds."""
    program = argv[0]
    scratch = tempfile.mkdtemp(prefix="bench-guard-")
    try:
        env = dict(os.environ, TMPDIR=scratch, TAVMIR_BENCH_SCALE="0.2")
        p = subprocess.Popen([program, "--benchmark_min_time=60"], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        deadline = time.time() + 60
        while time.time() < deadline and not glob.glob(os.path.join(scratch, FOLDER_PREFIX + "*", "data-*")):
            time.sleep(0.05)
        made = folders(scratch)
        p.send_signal(signal.SIGKILL)
        p.wait()
        if not made:
            print("the program made no folder")
            return 1
        deadline = time.time() + 20
        while time.time() < deadline and folders(scratch):
            time.sleep(0.05)
        left = folders(scratch)
        print("made %s; left after the kill: %s" % (", ".join(made), ", ".join(left) or "nothing"))
        return 1 if left else 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    commands = {"table": table, "smoke": smoke, "guard": guard}
    if len(sys.argv) < 2 or sys.argv[1] not in commands:
        print(__doc__)
        return 2
    return commands[sys.argv[1]](sys.argv[2:])


if __name__ == "__main__":
    sys.exit(main())
