#!/usr/bin/env python3
"""Runs a sample of mutants of the product's sources against the test suite.

Each mutant is one small change on one line of a product source: a comparison
flipped, an integer constant moved by one, a call removed or a condition
negated. The lines are drawn at random with a fixed seed, so a sample is the
same every time. One mutant at a time is built in its own build folder and the
tests run: first the tests of the mutated folder, then the whole suite, each
stopping at the first failure, which is then run alone to confirm it. The
source is restored after each mutant, also when the run is interrupted; a
mutant left by a killed run is restored when the next run starts.

    tools/mutation-sample.py [--count 40] [--seed 103] [--build build-mut]
                             [--jobs 4] [--results FILE] [--exclude REGEX]
                             [--start N]

--exclude leaves out tests (a ctest -E regular expression) that fail on the
unchanged tree, so that their failure is not taken for the mutant's; --start
goes on from mutant N of the same sample.

The results go to FILE (default: <build>/mutation-results.md) as a table, one
row per mutant as soon as it is decided.
"""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
PRODUCT_FOLDERS = [
    "app", "bridge", "catalogue", "chipcore", "cloud", "database", "drivers", "files",
    "fitting", "instrument", "interfaces", "noah", "ui", "tools/enrolla",
]

COMPARISONS = [("<=", ">"), (">=", "<"), ("==", "!="), ("!=", "=="), ("<", ">="), (">", "<=")]
# A comparison with blanks on both sides, so that templates, shifts, arrows and
# stream operators are left alone.
COMPARISON = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)")
INTEGER = re.compile(r"(?<![\w.])(\d+)(?![\w.'])")
CALL = re.compile(r"^(\s*)((?:[A-Za-z_][\w:]*(?:\.|->))*[A-Za-z_][\w:]*\(.*\);)\s*$")
CONDITION = re.compile(r"\b(if|while) \((.*)\)(\s*\{?)\s*$")
SKIPPED_LINE = re.compile(r"^\s*(//|#|\*|/\*)|static_assert|\breturn\b.*\(.*\);|\bcase\b")


class Interrupted(Exception):
    pass


def on_signal(signum, frame):
    raise Interrupted()


def code_part(line):
    """The line without its comment and with its strings blanked."""
    line = re.sub(r'"(\\.|[^"\\])*"', lambda m: '"' + " " * (len(m.group(0)) - 2) + '"', line)
    return line.split("//", 1)[0]


def mutations(line):
    """Every mutation of the line, as (description, new line)."""
    if SKIPPED_LINE.search(line):
        return []
    code = code_part(line)
    found = []
    for m in COMPARISON.finditer(code):
        op = m.group(1)
        new = dict(COMPARISONS)[op]
        found.append((f"{op} made {new}", line[: m.start()] + new + line[m.end():]))
    for m in INTEGER.finditer(code):
        value = int(m.group(1))
        new = str(value + 1)
        found.append((f"{value} made {new}", line[: m.start()] + new + line[m.end():]))
    call = CALL.match(code)
    if call and not re.match(r"\s*(if|for|while|switch|else|return|delete)\b", code) and "=" not in code:
        found.append(("call removed", call.group(1) + ";" + "\n"))
    cond = CONDITION.search(code)
    if cond and cond.group(2).count("(") == cond.group(2).count(")"):
        start = cond.start(2)
        end = cond.end(2)
        found.append((f"{cond.group(1)} condition negated",
                       line[:start] + "!(" + line[start:end] + ")" + line[end:]))
    return found


def candidate_files():
    files = []
    for folder in PRODUCT_FOLDERS:
        for base, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in names:
                if name.endswith(".cpp"):
                    files.append(os.path.relpath(os.path.join(base, name), ROOT))
    return sorted(files)


def run(command, log, timeout=None):
    with open(log, "a") as out:
        out.write("$ " + " ".join(command) + "\n")
        out.flush()
        return subprocess.run(command, cwd=ROOT, stdout=out, stderr=subprocess.STDOUT,
                              timeout=timeout).returncode


def build_tree(build, jobs, log):
    """Builds; a build stopped by a full disk is tried again once space is back."""
    for _ in range(20):
        start = os.path.getsize(log) if os.path.exists(log) else 0
        if run(["cmake", "--build", build, "--parallel", str(jobs)], log) == 0:
            return True
        with open(log) as f:
            f.seek(start)
            if "No space left on device" not in f.read():
                return False
        print("    the disk is full; the build is tried again in a minute", flush=True)
        time.sleep(60)
    return False


def first_failure(ctest_output):
    m = re.search(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.+\s*\*+(Failed|Timeout|Exception|Not Run)",
                  ctest_output, re.M)
    if m:
        return m.group(1)
    m = re.search(r"The following tests FAILED:\s*\n\s*\d+ - (\S+)", ctest_output)
    return m.group(1) if m else None


def ctest(build, directory, jobs, extra, log):
    command = ["ctest", "--test-dir", directory, "--stop-on-failure", "--parallel", str(jobs),
               "--timeout", "300"] + extra
    with open(log, "a") as out:
        out.write("$ " + " ".join(command) + "\n")
    result = subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True)
    with open(log, "a") as out:
        out.write(result.stdout)
    return result.returncode, first_failure(result.stdout)


def test_folder(build, path):
    """The build folder of the tests beside the mutated source, the nearest that exists."""
    parts = os.path.dirname(path).split(os.sep)
    while parts:
        folder = os.path.join(build, "tests", *parts)
        if os.path.isdir(folder):
            return folder
        parts.pop()
    return None


def put_back(saved, original):
    """Restores the original with a new time stamp, so that the next build
    compiles it again instead of keeping the mutant's objects."""
    shutil.copyfile(saved, original)
    os.utime(original, None)


class Restorer:
    """Keeps the original of the file being mutated, on disk as well, until it is back."""

    def __init__(self, build):
        self.backup_dir = os.path.join(build, "mutation-backup")
        self.path = None

    def restore_left_over(self):
        if not os.path.isdir(self.backup_dir):
            return
        for base, _, names in os.walk(self.backup_dir):
            for name in names:
                saved = os.path.join(base, name)
                original = os.path.join(ROOT, os.path.relpath(saved, self.backup_dir))
                put_back(saved, original)
                print("restored a mutant left by an earlier run:", original)
        shutil.rmtree(self.backup_dir)

    def mutate(self, path, lines, index, new_line):
        saved = os.path.join(self.backup_dir, path)
        os.makedirs(os.path.dirname(saved), exist_ok=True)
        shutil.copy2(os.path.join(ROOT, path), saved)
        self.path = path
        mutated = list(lines)
        mutated[index] = new_line
        with open(os.path.join(ROOT, path), "w") as out:
            out.writelines(mutated)

    def restore(self):
        if self.path is None:
            return
        saved = os.path.join(self.backup_dir, self.path)
        put_back(saved, os.path.join(ROOT, self.path))
        os.remove(saved)
        self.path = None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--count", type=int, default=40)
    parser.add_argument("--seed", type=int, default=103)
    parser.add_argument("--build", default="build-mut")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--results")
    parser.add_argument("--exclude")
    parser.add_argument("--start", type=int, default=1)
    args = parser.parse_args()
    build = os.path.join(ROOT, args.build)
    results = args.results or os.path.join(build, "mutation-results.md")
    log = os.path.join(build, "mutation-log.txt")
    os.makedirs(build, exist_ok=True)

    restorer = Restorer(build)
    signal.signal(signal.SIGINT, on_signal)
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGHUP, on_signal)
    restorer.restore_left_over()

    if run(["cmake", "-S", ".", "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
           log) != 0:
        sys.exit("cmake failed; see " + log)
    if not build_tree(build, args.jobs, log):
        sys.exit("the unchanged tree does not build; see " + log)

    rng = random.Random(args.seed)
    files = candidate_files()
    if not os.path.exists(results):
        with open(results, "w") as out:
            out.write(f"Seed {args.seed}.\n\n| # | file:line | mutation | result | test |\n"
                      "|---|---|---|---|---|\n")
    done = 0
    tried = set()
    try:
        while done < args.count:
            path = rng.choice(files)
            with open(os.path.join(ROOT, path)) as f:
                lines = f.readlines()
            index = rng.randrange(len(lines))
            choices = mutations(lines[index])
            if not choices or (path, index) in tried:
                continue
            tried.add((path, index))
            what, new_line = rng.choice(choices)
            where = f"{path}:{index + 1}"
            if done + 1 < args.start:
                done += 1
                continue
            print(f"[{done + 1}/{args.count}] {where}: {what}", flush=True)
            started = time.time()
            restorer.mutate(path, lines, index, new_line)
            try:
                if not build_tree(build, args.jobs, log):
                    print("    does not build; another line is drawn", flush=True)
                    continue
                failed = None
                left_out = ["-E", args.exclude] if args.exclude else []
                folder = test_folder(build, path)
                if folder:
                    _, failed = ctest(build, folder, args.jobs, left_out, log)
                if not failed:
                    _, failed = ctest(build, build, args.jobs, left_out, log)
                if failed:
                    code, again = ctest(build, build, 1, ["-R", "^" + re.escape(failed) + "$"], log)
                    result = "caught" if again else "flaky"
                else:
                    result = "survived"
            finally:
                restorer.restore()
            done += 1
            minutes = (time.time() - started) / 60
            print(f"    {result} {failed or ''} ({minutes:.1f} min)", flush=True)
            with open(results, "a") as out:
                out.write(f"| {done} | {where} | {what} | {result} | {failed or ''} |\n")
    except Interrupted:
        print("interrupted; the source is restored")
    finally:
        restorer.restore()


if __name__ == "__main__":
    main()
