#!/usr/bin/env python3
"""Plants each fault of tools/mutants/mutants.json in the code, one at a time, and runs the tests.

A fault is a small change a real edit could make (a line dropped, a number or a condition changed):
a file, the exact text to find in it, the text to put instead and a line saying what it breaks. For
each one the file is changed, the build brought up to date (only what the change touches is rebuilt),
and the tests run, the fastest first, until the first one fails; then the file is put back. A fault
no test catches is a hole in the tests: they are listed at the end, and the run fails.

    python3 tools/mutants/run_mutants.py [--build-dir build-mutants] [--jobs 4] [--only TEXT] [--list] [--tests FILTER] [--with-story]

A fault whose text is no longer in its file (the code has moved on) is reported as stale, not as
caught; one whose change does not build is reported as such. Only focused tests count: those that play
whole nights or the whole story are left out (--with-story takes them in). The tests run once on the code as it is
first (each must pass, and its time orders the later runs); the window tests start their own virtual
display. The build folder is the runner's own (make mutants uses build-mutants), so a fault's rebuild
touches nothing another build relies on and compiles only what the fault changed.
"""

import argparse
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LIST = ROOT / "tools" / "mutants" / "mutants.json"
FAST_SECONDS = 0.5  # tests quicker than this run first, all of them before any slower one
# The tests that play whole nights or the whole story (through the director, the autopilot or the
# program): a fault only they notice needs a focused test, so they do not count unless asked for.
WHOLE_STORY = ":".join(["*Story.*", "*StoryInBothLanguages.*", "StoryAudioCheck.*", "FirstNightAudioCheck.*",
                         "WindowAutopilot.*", "DesktopAutoplay.*", "CrashSafetyTest.*", "SoakProgramTest.*"])


def load_faults(path):
    faults = json.loads(path.read_text(encoding="utf-8"))
    for i, fault in enumerate(faults):
        for key in ("file", "find", "replace", "about"):
            if not isinstance(fault.get(key), str):
                sys.exit(f"{path}: entry {i + 1} needs a text '{key}'")
        if fault["find"] == fault["replace"]:
            sys.exit(f"{path}: entry {i + 1} ({fault['about']}) changes nothing")
    return faults


def build(build_dir, jobs):
    """Brings the test program up to date; returns the build's output when it fails."""
    result = subprocess.run(["cmake", "--build", str(build_dir), "-j", str(jobs), "--target", "velmora_tests"],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return None if result.returncode == 0 else result.stdout


def test_names(binary, pattern=None):
    command = [str(binary), "--gtest_list_tests"] + ([f"--gtest_filter={pattern}"] if pattern else [])
    listing = subprocess.run(command, stdout=subprocess.PIPE, text=True, check=True).stdout
    names, suite = [], ""
    for line in listing.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split()[0]
        else:
            names.append(suite + line.split()[0])
    return names


def batches(names, costs):
    """The tests in two batches, quick ones first, each by its time in the run of the code as it is."""
    quick = sorted((n for n in names if costs.get(n, FAST_SECONDS) < FAST_SECONDS), key=lambda n: costs[n])
    slow = sorted((n for n in names if costs.get(n, FAST_SECONDS) >= FAST_SECONDS),
                  key=lambda n: costs.get(n, FAST_SECONDS))
    return [b for b in (quick, slow) if b]


def run_batch(binary, names, jobs, timeout, times=None):
    """Runs the tests over `jobs` processes, each stopping at its first failure; returns the name of a
    failed test (or a timeout's description), None when all pass. With `times` (a dict), every test's
    time in seconds is written into it (gtest's own report), for the order of the later runs."""
    shares = [names[i::jobs] for i in range(jobs) if names[i::jobs]]
    env = dict(os.environ, GTEST_COLOR="no")
    with tempfile.TemporaryDirectory(prefix="velmora-mutants-") as scratch:
        runs = []
        for k, share in enumerate(shares):
            # The output goes to a file: a pipe nobody reads until the end fills up and stops the test.
            log = open(Path(scratch) / f"{k}.log", "w+", encoding="utf-8", errors="replace")
            command = [str(binary), "--gtest_fail_fast", "--gtest_filter=" + ":".join(share)]
            if times is not None:
                command.append(f"--gtest_output=json:{scratch}/{k}.json")
            runs.append((subprocess.Popen(command, cwd=binary.parent, stdout=log, stderr=subprocess.STDOUT,
                                          env=env, start_new_session=True), log, k))
        deadline = time.monotonic() + timeout
        failure = None
        try:
            while failure is None and any(run.poll() is None for run, _, _ in runs):
                failure = first_failed_run(runs)
                if failure is None and time.monotonic() > deadline:
                    failure = f"no result within {timeout:.0f} s"
                time.sleep(0.05)
            if failure is None:
                failure = first_failed_run(runs)
        finally:
            for run, log, _ in runs:
                if run.poll() is None:
                    os.killpg(run.pid, signal.SIGKILL)
                run.wait()
                log.close()
        if times is not None:
            for _, _, k in runs:
                report = Path(scratch) / f"{k}.json"
                if report.exists():
                    for suite in json.loads(report.read_text(encoding="utf-8")).get("testsuites", []):
                        for case in suite.get("testsuite", []):
                            times[f"{suite['name']}.{case['name']}"] = float(case.get("time", "0s").rstrip("s"))
    return failure


def first_failed_run(runs):
    for run, log, _ in runs:
        if run.poll() is not None and run.returncode != 0:
            log.seek(0)
            return first_failure(log.read(), run.returncode)
    return None


def first_failure(output, status):
    """The failed test's name; for a run that died (a crash, an abort), the test it was in."""
    running = None
    for line in output.splitlines():
        if line.startswith("[  FAILED  ]"):
            return line[len("[  FAILED  ]"):].strip().split(", where GetParam()")[0].split(" (")[0]
        if line.startswith("[ RUN      ]"):
            running = line[len("[ RUN      ]"):].strip()
    how = f"signal {-status}" if status < 0 else f"exit status {status}"
    return f"{running} ({how})" if running else how


class Planted:
    """The fault in its file while the block runs; the file as it was afterwards, whatever happens."""

    def __init__(self, file, text):
        self.file, self.text = file, text
        self.original = file.read_bytes()

    def __enter__(self):
        self.file.write_bytes(self.text.encode("utf-8"))

    def __exit__(self, *exc):
        self.file.write_bytes(self.original)
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default="build-mutants")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--only", action="append",
                        help="only the faults whose description or file contains this text (may be repeated)")
    parser.add_argument("--list", action="store_true", help="list the faults and stop")
    parser.add_argument("--tests", help="run only the tests matching this gtest filter (which of them catch "
                                        "a fault); the default is every test but the whole-story ones")
    parser.add_argument("--with-story", action="store_true",
                        help="let the tests that play whole nights or the story catch faults too")
    args = parser.parse_args()
    build_dir = (ROOT / args.build_dir).resolve()
    binary = build_dir / "velmora_tests"

    faults = load_faults(LIST)
    if args.only:
        faults = [f for f in faults if any(text in f["about"] or text in f["file"] for text in args.only)]
    if args.list:
        for i, fault in enumerate(faults, 1):
            file = ROOT / fault["file"]
            found = file.read_text(encoding="utf-8").count(fault["find"]) if file.exists() else 0
            mark = "" if found == 1 else "  (stale)" if found == 0 else f"  (found {found} times)"
            print(f"{i:3}. {fault['file']}: {fault['about']}{mark}")
        return 0

    # A signal must not leave a fault in the code: SIGTERM ends the run through the same clean-up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(130))

    if (problem := build(build_dir, args.jobs)) is not None:
        print(problem)
        sys.exit("mutants: the code as it is does not build")
    names = test_names(binary, args.tests or ("*" if args.with_story else "*-" + WHOLE_STORY))

    # The code as it is first: a test that fails without a fault would "catch" every one of them.
    started = time.monotonic()
    costs = {}
    failure = run_batch(binary, names, args.jobs, 3600.0, times=costs)
    if failure:
        sys.exit(f"mutants: {failure} fails on the code as it is; mend it first")
    order = batches(names, costs)
    timeout = max(120.0, 4 * sum(costs.values()))
    print(f"the code as it is passes its {len(names)} tests ({time.monotonic() - started:.0f} s)", flush=True)

    survived, stale, unbuilt, caught = [], [], [], 0
    for i, fault in enumerate(faults, 1):
        label = f"[{i}/{len(faults)}] {fault['file']}: {fault['about']}"
        file = ROOT / fault["file"]
        text = file.read_text(encoding="utf-8") if file.exists() else ""
        found = text.count(fault["find"])
        if found != 1:
            why = "its text is no longer in the file" if found == 0 else f"its text is there {found} times"
            stale.append((fault, why))
            print(f"{label}\n    stale: {why}", flush=True)
            continue
        t0 = time.monotonic()
        with Planted(file, text.replace(fault["find"], fault["replace"])):
            problem = build(build_dir, args.jobs)
            if problem is not None:
                unbuilt.append(fault)
                print(f"{label}\n    does not build", flush=True)
                continue
            failure = None
            for batch in order:
                failure = run_batch(binary, batch, args.jobs, timeout)
                if failure:
                    break
        seconds = time.monotonic() - t0
        if failure:
            caught += 1
            print(f"{label}\n    caught by {failure} ({seconds:.0f} s)", flush=True)
        else:
            survived.append(fault)
            print(f"{label}\n    SURVIVED: every test passed ({seconds:.0f} s)", flush=True)

    # The program as it is, for whoever builds next.
    build(build_dir, args.jobs)
    minutes = (time.monotonic() - started) / 60
    print(f"\nmutants: {caught} caught, {len(survived)} survived, {len(stale)} stale, "
          f"{len(unbuilt)} do not build, of {len(faults)} in {minutes:.1f} min")
    for fault in survived:
        print(f"  survived: {fault['file']}: {fault['about']}")
    for fault, why in stale:
        print(f"  stale:    {fault['file']}: {fault['about']} ({why})")
    for fault in unbuilt:
        print(f"  no build: {fault['file']}: {fault['about']}")
    return 1 if survived or stale or unbuilt else 0


if __name__ == "__main__":
    sys.exit(main())
