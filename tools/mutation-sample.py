#!/usr/bin/env python3
"""Runs a sample of mutants of the product's sources against the tests that cover them.

Each mutant is one small change on one line of a product source or header: a
comparison flipped, an integer constant moved by one, a call removed (an empty
block in place of the body of an if or else without braces) or a condition
negated. The lines are drawn at random with a fixed seed, so a sample is the
same every time on the same tree. One mutant at a time is built in a build
folder of its own, built whole once first: only the test programs built from
the mutated source or from a source that includes the mutated header (read from
the build's own dependency graph and its log of included headers) are rebuilt,
and their tests run, those with a test of the source's own folder first, up to
the first failure, which is then run alone to confirm it. A test that fails on the unchanged tree too is left out and
the mutant tried again without it. The source is restored after each mutant,
also when the run is interrupted; a mutant left by a killed run is restored
when the next run starts.

    tools/mutation-sample.py [--count 40] [--seed 103] [--build build-mut]
                             [--jobs 4] [--results FILE] [--folder FOLDER ...]
                             [--mutant PATH:LINE:MUTATION ...]

--folder draws the sample from the sources below the given folders alone
(e.g. "drivers/common"); by default it is drawn from every product folder.

--mutant runs the named mutants instead of a sample (MUTATION as the table
names it, e.g. "== made !=" or "call removed").

The results go to FILE (default: <build>/mutation-results.md) as a table, one
row per mutant as soon as it is decided, and a row marked "-" per mutant that
did not build. A run with a results file that has rows already goes on from
there: the mutants in it are not run again, and those decided count towards
--count; of the mutants --mutant names, each one not in it is run. A change
made twice on one line names the second place "(#2)", e.g. "10 made 11 (#2)".
"""

import argparse
import json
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
    "fitting", "instrument", "interfaces", "noah", "platform", "ui", "tools/enrolla",
]
SOURCE_ENDINGS = (".cpp", ".h")

COMPARISONS = [("<=", ">"), (">=", "<"), ("==", "!="), ("!=", "=="), ("<", ">="), (">", "<=")]
# A comparison with blanks on both sides, so that templates, shifts, arrows and
# stream operators are left alone.
COMPARISON = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)")
INTEGER = re.compile(r"(?<![\w.])(\d+)(?![\w.'])")
CALL = re.compile(r"^(\s*)((?:[A-Za-z_][\w:]*(?:\.|->))*[A-Za-z_][\w:]*\(.*\);)\s*$")
CONDITION = re.compile(r"\b(if|while) \((.*)\)(\s*\{?)\s*$")
# The end of a line after which a statement is the body of an if, else, for or
# while without braces: a condition's closing parenthesis or a bare else.
UNBRACED_BODY_BEFORE = re.compile(r"(\)|\belse)\s*$")
SKIPPED_LINE = re.compile(r"^\s*(//|#|\*|/\*)|static_assert|\breturn\b.*\(.*\);|\bcase\b")


class Interrupted(Exception):
    pass


def on_signal(signum, frame):
    raise Interrupted()


def code_part(line):
    """The line without its comment and with its strings blanked."""
    line = re.sub(r'"(\\.|[^"\\])*"', lambda m: '"' + " " * (len(m.group(0)) - 2) + '"', line)
    return line.split("//", 1)[0]


def previous_code(lines, index):
    """The code of the nearest line before the index that has any, or ""."""
    for line in reversed(lines[:index]):
        code = code_part(line).strip()
        if code:
            return code
    return ""


def mutations(lines, index):
    """Every mutation of the line at the index, as (description, new line)."""
    line = lines[index]
    if SKIPPED_LINE.search(line):
        return []
    code = code_part(line)
    found = []
    seen = {}

    def described(text):
        """The second and later change of the same text on a line are told
        apart by their place among them."""
        seen[text] = seen.get(text, 0) + 1
        return text if seen[text] == 1 else f"{text} (#{seen[text]})"

    for m in COMPARISON.finditer(code):
        op = m.group(1)
        new = dict(COMPARISONS)[op]
        found.append((described(f"{op} made {new}"), line[: m.start()] + new + line[m.end():]))
    for m in INTEGER.finditer(code):
        value = int(m.group(1))
        new = str(value + 1)
        found.append((described(f"{value} made {new}"), line[: m.start()] + new + line[m.end():]))
    call = CALL.match(code)
    if call and not re.match(r"\s*(if|for|while|switch|else|return|delete)\b", code) and "=" not in code:
        # An empty body of an if or else is refused by the build's warnings;
        # an empty block is not.
        unbraced = UNBRACED_BODY_BEFORE.search(previous_code(lines, index))
        found.append(("call removed", call.group(1) + ("{}" if unbraced else ";") + "\n"))
    cond = CONDITION.search(code)
    if cond and cond.group(2).count("(") == cond.group(2).count(")"):
        start = cond.start(2)
        end = cond.end(2)
        found.append((f"{cond.group(1)} condition negated",
                       line[:start] + "!(" + line[start:end] + ")" + line[end:]))
    return found


def candidate_files(folders):
    files = []
    for folder in folders:
        for base, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in names:
                if name.endswith(SOURCE_ENDINGS):
                    files.append(os.path.relpath(os.path.join(base, name), ROOT))
    return sorted(files)


def run(command, log, timeout=None):
    with open(log, "a") as out:
        out.write("$ " + " ".join(command) + "\n")
        out.flush()
        return subprocess.run(command, cwd=ROOT, stdout=out, stderr=subprocess.STDOUT,
                              timeout=timeout).returncode


def output_of(command):
    return subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True, check=True).stdout


def included_by_objects(deps, build):
    """The sources and headers of the tree that each object was compiled from,
    read from the build's log of dependencies (ninja -t deps): the headers it
    included, and the sources that a test program's unity source includes."""
    included = {}
    current = set()
    for line in deps.splitlines():
        if not line.startswith(" "):
            if line.strip():
                current = included.setdefault(line.split(": #deps", 1)[0], set())
            continue
        path = os.path.abspath(os.path.join(build, line.strip()))
        if (path.endswith(SOURCE_ENDINGS) and path.startswith(ROOT + os.sep)
                and not path.startswith(build + os.sep)):
            current.add(path)
    return included


class Coverage:
    """Which test programs are built from a source, read from the build's own graph."""

    def __init__(self, build):
        self.build = build
        targets = output_of(["ninja", "-C", build, "-t", "targets", "all"])
        self.programs = sorted({line.split(":")[0] for line in targets.splitlines()
                                if "CXX_EXECUTABLE_LINKER__" in line
                                and not line.split(":")[0].endswith(".cmake")
                                and not line.startswith("/") and "/pch/" not in line})
        included = included_by_objects(
            output_of(["ninja", "-C", build, "-t", "deps"]), build)
        self.sources = {}
        for program in self.programs:
            found = set()
            for line in output_of(["ninja", "-C", build, "-t", "inputs", program]).splitlines():
                if line.endswith(SOURCE_ENDINGS):
                    found.add(os.path.abspath(os.path.join(build, line)))
                elif line.endswith(".o"):
                    found |= included.get(line, set())
            self.sources[program] = found

    def programs_of(self, path):
        """The programs built from the source: those with a test of the source's
        folder, and the others."""
        source = os.path.join(ROOT, path)
        near = os.path.join(ROOT, "tests", os.path.dirname(path)) + os.sep
        found = [p for p in self.programs if source in self.sources.get(p, ())]
        own = [p for p in found
               if any(s.startswith(near) and s.endswith(".cpp") for s in self.sources[p])]
        return own, [p for p in found if p not in own]


def build_targets(build, jobs, targets, log):
    """Builds the targets; a build stopped by a full disk is tried again once space is back."""
    for _ in range(20):
        start = os.path.getsize(log) if os.path.exists(log) else 0
        if run(["cmake", "--build", build, "--parallel", str(jobs), "--target"] + targets,
               log) == 0:
            return True
        with open(log) as f:
            f.seek(start)
            if "No space left on device" not in f.read():
                return False
        print("    the disk is full; the build is tried again in a minute", flush=True)
        time.sleep(60)
    return False


def tests_of(build, programs, left_out):
    """The CTest numbers of the tests that run one of the programs."""
    listing = json.loads(output_of(["ctest", "--test-dir", build, "--show-only=json-v1"]))
    paths = {os.path.join(build, p) for p in programs}
    numbers = []
    for number, test in enumerate(listing["tests"], start=1):
        # The second run of a GUI test on a virtual X server runs the same
        # cases again on another platform; it is left out to halve the time.
        if test["name"] in left_out or test["name"].endswith("_xvfb"):
            continue
        if paths & set(test.get("command") or []):
            numbers.append(number)
    return numbers


def first_failure(ctest_output):
    m = re.search(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.+\s*\*+(Failed|Timeout|Exception|Not Run)",
                  ctest_output, re.M)
    if m:
        return m.group(1)
    m = re.search(r"The following tests FAILED:\s*\n\s*\d+ - (\S+)", ctest_output)
    return m.group(1) if m else None


def ctest(build, numbers, jobs, log):
    """Runs the tests of the given numbers up to the first failure; its name or None."""
    numbers = [n for n in numbers if n is not None]
    if not numbers:
        return None
    command = ["ctest", "--test-dir", build, "--stop-on-failure", "--parallel", str(jobs),
               "--timeout", "300", "-I", "0,0,0," + ",".join(str(n) for n in numbers)]
    with open(log, "a") as out:
        out.write("$ " + " ".join(command) + "\n")
    result = subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True)
    with open(log, "a") as out:
        out.write(result.stdout)
    return first_failure(result.stdout)


def bare_name(name):
    """The test's name without the parameter CTest shows after it: a case of a
    parameterised test is listed as "Suite.Case/Name  # GetParam() = ...", and
    its failure is read up to the first blank."""
    return name.split("  # ", 1)[0]


def test_number(build, name):
    listing = json.loads(output_of(["ctest", "--test-dir", build, "--show-only=json-v1"]))
    for number, test in enumerate(listing["tests"], start=1):
        if bare_name(test["name"]) == name:
            return number
    return None


def program_of(build, name):
    """The program a test runs, relative to the build folder."""
    listing = json.loads(output_of(["ctest", "--test-dir", build, "--show-only=json-v1"]))
    for test in listing["tests"]:
        if bare_name(test["name"]) == name:
            for part in test.get("command") or []:
                if part.startswith(build + os.sep):
                    return os.path.relpath(part, build)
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


def test_mutant(build, jobs, programs, left_out, log):
    """Builds the programs with the mutant, those of the source's own folder first, and
    runs their tests; the first failing test (seen failing again alone), "flaky:<test>",
    None if none fails, or False if it does not build."""
    failed = None
    for group in programs:
        if not group:
            continue
        if not build_targets(build, jobs, group, log):
            return False
        failed = ctest(build, tests_of(build, group, left_out), jobs, log)
        if failed:
            break
    if failed and not ctest(build, [test_number(build, failed)], 1, log):
        return "flaky:" + failed
    return failed


def fails_unchanged(build, jobs, name, log):
    """Whether the test fails on the unchanged tree too (its program rebuilt)."""
    program = program_of(build, name)
    if program and not build_targets(build, jobs, [program], log):
        return True
    return ctest(build, [test_number(build, name)], 1, log) is not None


def draws(seed, folders):
    """The sample's mutants, in the order of the fixed seed: (path, line index, what, new line)."""
    rng = random.Random(seed)
    files = candidate_files(folders)
    tried = set()
    while True:
        path = rng.choice(files)
        with open(os.path.join(ROOT, path)) as f:
            lines = f.readlines()
        index = rng.randrange(len(lines))
        choices = mutations(lines, index)
        if not choices or (path, index) in tried:
            continue
        tried.add((path, index))
        what, new_line = rng.choice(choices)
        yield path, index, what, new_line


def given(mutant):
    """A mutant named as path:line:what, what as this script describes its mutations."""
    path, line, what = mutant.split(":", 2)
    with open(os.path.join(ROOT, path)) as f:
        lines = f.readlines()
    for description, new_line in mutations(lines, int(line) - 1):
        if description == what:
            return path, int(line) - 1, what, new_line
    sys.exit(f"{path}:{line} has no mutation '{what}': "
             + ", ".join(d for d, _ in mutations(lines, int(line) - 1)))


def recorded_mutants(results):
    """The mutants that the results file holds already, as (file:line, mutation),
    and how many of them are decided; the others did not build."""
    with open(results) as f:
        rows = [line.split("|") for line in f if re.match(r"\|\s*(\d+|-)\s*\|", line)]
    decided = sum(1 for row in rows if row[1].strip() != "-")
    return {(row[2].strip(), row[3].strip()) for row in rows}, decided


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--count", type=int, default=40)
    parser.add_argument("--seed", type=int, default=103)
    parser.add_argument("--build", default="build-mut")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--results")
    parser.add_argument("--folder", action="append", default=[])
    parser.add_argument("--mutant", action="append", default=[])
    args = parser.parse_args()
    folders = [f.rstrip("/") for f in args.folder] or PRODUCT_FOLDERS
    for folder in folders:
        if not os.path.isdir(os.path.join(ROOT, folder)):
            sys.exit(f"{folder} is not a folder of the tree")
    build = os.path.join(ROOT, args.build)
    results = args.results or os.path.join(build, "mutation-results.md")
    log = os.path.join(build, "mutation-log.txt")
    os.makedirs(build, exist_ok=True)

    restorer = Restorer(build)
    signal.signal(signal.SIGINT, on_signal)
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGHUP, on_signal)
    restorer.restore_left_over()

    # The objects are those of an ordinary build (the compiler cache has them);
    # the programs are linked by the faster linker and without their debug
    # information, which would otherwise fill gigabytes with one copy of the
    # libraries per test program.
    if run(["cmake", "-S", ".", "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
            "-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -Wl,--strip-debug"], log) != 0:
        sys.exit("cmake failed; see " + log)
    # Which objects include a header the build's log of dependencies knows only
    # of objects built before: the whole folder is built first.
    print("building the whole folder once", flush=True)
    if not build_targets(build, args.jobs, ["all"], log):
        sys.exit("the unchanged tree does not build; see " + log)
    coverage = Coverage(build)

    if not os.path.exists(results):
        with open(results, "w") as out:
            out.write(f"Seed {args.seed}, drawn from {', '.join(folders)}.\n\n"
                      "| # | file:line | mutation | result | test |\n|---|---|---|---|---|\n")
    recorded, done = recorded_mutants(results)
    mutants = (given(m) for m in args.mutant) if args.mutant else draws(args.seed, folders)
    left_out = set()
    # The rows of an earlier run count towards a sample's count; named mutants
    # are each run, whatever the file holds already.
    count = done + len(args.mutant) if args.mutant else args.count
    try:
        for path, index, what, new_line in mutants:
            if not args.mutant and done >= count:
                break
            where = f"{path}:{index + 1}"
            if (where, what) in recorded:
                continue
            programs = coverage.programs_of(path)
            covering = len(programs[0] + programs[1])
            if not covering:
                print(f"    {where}: no test program is built from it; another is drawn")
                continue
            print(f"[{done + 1}/{count}] {where}: {what} ({covering} programs)", flush=True)
            started = time.time()
            with open(os.path.join(ROOT, path)) as f:
                lines = f.readlines()
            while True:
                restorer.mutate(path, lines, index, new_line)
                try:
                    failed = test_mutant(build, args.jobs, programs, left_out, log)
                finally:
                    restorer.restore()
                if not failed or failed.startswith("flaky:"):
                    break
                if not fails_unchanged(build, args.jobs, failed, log):
                    break
                print(f"    {failed} fails without the mutant too; it is left out", flush=True)
                left_out.add(failed)
            if failed is False:
                print("    does not build; another line is drawn", flush=True)
                # Kept, so that a later run does not build it again; it counts
                # towards no count.
                with open(results, "a") as out:
                    out.write(f"| - | {where} | {what} | does not build | |\n")
                continue
            done += 1
            if failed is None:
                result = "survived"
            elif failed.startswith("flaky:"):
                result, failed = "flaky", failed[len("flaky:"):]
            else:
                result = "caught"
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
