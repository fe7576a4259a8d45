#!/usr/bin/env python3
"""Runs every test program of a build whole, once: all its cases in one process.

CTest runs each GoogleTest case in a process of its own, so a case that passes
only after, or fails only after, another case of its program goes unseen there.
Here every test program the build registers with CTest runs with no case
filter, in a fresh home and a fresh working folder, with the environment CTest
gives its cases. The programs run side by side; each one's output is kept and
shown when it fails.

    tools/test-whole.py [--build build] [--jobs N] [--timeout 600] [NAME ...]

--build is the build folder, built already (tools/test.sh builds build/).
--jobs is how many programs run at once (default: KRT_JOBS, else one a core).
NAME runs only the programs of those names (e.g. test_database).
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
# The lines of a failed program's output shown; the whole output is in its log.
SHOWN_LINES = 80


def test_programs(build):
    """Every test program of the build, as (path, environment of its cases),
    in the order CTest lists them: the programs below <build>/tests that CTest
    runs, once each, whatever arguments CTest gives them."""
    listing = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True,
                             capture_output=True, text=True).stdout
    tests_folder = os.path.join(build, "tests") + os.sep
    programs = {}
    for test in json.loads(listing)["tests"]:
        command = test.get("command") or []
        if not command or not command[0].startswith(tests_folder) or command[0].endswith(".sh"):
            continue
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        environment = dict(item.split("=", 1) for item in properties.get("ENVIRONMENT", []))
        programs.setdefault(command[0], environment)
    return list(programs.items())


def fresh_environment(environment, scratch):
    """The inherited environment with the program's own on top, in a new home."""
    env = dict(os.environ)
    for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
        env.pop(name, None)
    env.update(environment)
    env["HOME"] = os.path.join(scratch, "home")
    env["XDG_RUNTIME_DIR"] = os.path.join(scratch, "runtime")
    os.makedirs(env["HOME"])
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    return env


def run_program(path, environment, timeout, logs):
    """Runs the program whole; answers (passed, seconds, log path, last lines)."""
    name = os.path.basename(path)
    log = os.path.join(logs, name + ".log")
    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix=name + "-") as scratch:
        work = os.path.join(scratch, "work")
        os.makedirs(work)
        env = fresh_environment(environment, scratch)
        with open(log, "w") as out:
            try:
                passed = subprocess.run([path], cwd=work, env=env, stdout=out,
                                        stderr=subprocess.STDOUT, timeout=timeout).returncode == 0
            except subprocess.TimeoutExpired:
                out.write("\n*** ended after %d s\n" % timeout)
                passed = False
    with open(log, errors="replace") as out:
        tail = out.readlines()[-SHOWN_LINES:]
    return passed, time.monotonic() - start, log, tail


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("KRT_JOBS", os.cpu_count())))
    parser.add_argument("--timeout", type=int, default=600)
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    build = os.path.abspath(os.path.join(ROOT, args.build))
    programs = test_programs(build)
    if args.names:
        programs = [p for p in programs if os.path.basename(p[0]) in args.names]
    if not programs:
        print("no test program found in %s" % build, file=sys.stderr)
        return 2
    logs = os.path.join(build, "tests", "whole")
    os.makedirs(logs, exist_ok=True)
    start = time.monotonic()
    failed = []
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        runs = [(path, pool.submit(run_program, path, env, args.timeout, logs))
                for path, env in programs]
        for path, run in runs:
            passed, seconds, log, tail = run.result()
            name = os.path.basename(path)
            print("%-6s %-40s %7.1f s" % ("ok" if passed else "FAILED", name, seconds), flush=True)
            if not passed:
                failed.append(name)
                sys.stdout.write("".join("    " + line for line in tail))
                print("    (whole output: %s)" % log, flush=True)
    print("%d of %d test programs passed run whole, in %.0f s"
          % (len(programs) - len(failed), len(programs), time.monotonic() - start))
    for name in failed:
        print("  failed: %s" % name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
