#!/usr/bin/env python3
"""Makes one small change at a time to a source file of rules, rebuilds one test program and runs it,
and lists the changes that no test noticed.

    tools/mutate/mutate.py game/state/facilities/dormitory.cpp game_state_facilities_tests \
        [--filter 'Visit.*'] [--lines 120-200] [--kinds flip,assign,drop,number]

A change that does not compile is skipped. The file is put back as it was after every change, and on
an interrupt or a kill. It builds in build/release, so configure that first; it is a way to look for holes in
the tests, not part of the check.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

FLIPS = [("<=", ">"), (">=", "<"), ("==", "!="), ("!=", "=="), ("&&", "||"), ("||", "&&")]
BARE = [("<", ">="), (">", "<=")]
ASSIGNS = [("+=", "="), ("-=", "="), ("+=", "-="), ("-=", "+=")]
WORDS = [("true", "false"), ("false", "true"), ("std::max", "std::min"), ("std::min", "std::max")]
SKIPPED = re.compile(r"^\s*(#|//|/\*|\*|namespace|using|template|}|{|$)")


def mutants(lines, first, last, kinds):
    """Yields (line number, description, new line or None to drop it)."""
    for number in range(first, last + 1):
        line = lines[number - 1]
        if SKIPPED.match(line):
            continue
        code = line.split("//")[0]
        seen = set()
        if "flip" in kinds:
            for old, new in FLIPS + WORDS:
                pattern = r"\b%s\b" % re.escape(old) if old[0].isalpha() else re.escape(old)
                for m in re.finditer(pattern, code):
                    changed = line[: m.start()] + new + line[m.end():]
                    if changed not in seen:
                        seen.add(changed)
                        yield number, f"'{old}' -> '{new}'", changed
            # A lone < or > that is not part of a template, a shift, an arrow or a two-character operator.
            for old, new in BARE:
                for m in re.finditer(r"(?<=\s)%s(?=\s)" % re.escape(old), code):
                    changed = line[: m.start()] + new + line[m.end():]
                    if changed not in seen:
                        seen.add(changed)
                        yield number, f"'{old}' -> '{new}'", changed
        if "number" in kinds:
            for m in re.finditer(r"(?<![\w.])(\d+)(?![\w.])", code):
                value = int(m.group(1))
                changed = line[: m.start()] + str(value + 1) + line[m.end():]
                if changed not in seen:
                    seen.add(changed)
                    yield number, f"{value} -> {value + 1}", changed
        if "assign" in kinds:
            for old, new in ASSIGNS:
                for m in re.finditer(re.escape(old), code):
                    changed = line[: m.start()] + new + line[m.end():]
                    if changed not in seen:
                        seen.add(changed)
                        yield number, f"'{old}' -> '{new}'", changed
        if "drop" in kinds and code.rstrip().endswith(";") and not re.match(r"^\s*(return|const |constexpr |int |auto |bool |float |static )", code):
            yield number, "line dropped", None


def run(command, timeout):
    try:
        return subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout).returncode
    except subprocess.TimeoutExpired:
        return "timeout"


def stop(signum, frame):
    raise KeyboardInterrupt


def main():
    # A run in the background ignores Ctrl-C, so a plain kill must also put the file back.
    signal.signal(signal.SIGTERM, stop)
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source")
    parser.add_argument("target", help="the test program to rebuild and run")
    parser.add_argument("--filter", default="*", help="gtest filter of the tests to run")
    parser.add_argument("--lines", help="FIRST-LAST, the lines to change (all by default)")
    parser.add_argument("--kinds", default="flip,assign,drop")
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--timeout", type=int, default=120, help="seconds a test run may take")
    args = parser.parse_args()

    with open(args.source, encoding="utf-8") as f:
        original = f.read()
    lines = original.split("\n")
    first, last = 1, len(lines)
    if args.lines:
        first, last = (int(n) for n in args.lines.split("-"))
    build = ["ninja", "-C", args.build, "-j3", args.target]
    test = [os.path.join(args.build, "tests", args.target), f"--gtest_filter={args.filter}", "--gtest_brief=1"]
    if subprocess.run(build, stdout=subprocess.DEVNULL).returncode != 0 or run(test, args.timeout) != 0:
        sys.exit("The unchanged source must build and pass its tests first.")

    survivors, caught, broken = [], 0, 0
    try:
        for number, what, changed in mutants(lines, first, last, set(args.kinds.split(","))):
            mutant = lines[:]
            if changed is None:
                del mutant[number - 1]
            else:
                mutant[number - 1] = changed
            with open(args.source, "w", encoding="utf-8") as f:
                f.write("\n".join(mutant))
            started = time.time()
            if run(build, 600) != 0:
                broken += 1
                continue
            result = run(test, args.timeout)
            if result == 0:
                survivors.append((number, what))
                print(f"{args.source}:{number}: {what} survived  | {lines[number - 1].strip()}", flush=True)
            else:
                caught += 1
                print(f"{args.source}:{number}: {what} caught ({time.time() - started:.0f} s)", flush=True)
    finally:
        with open(args.source, "w", encoding="utf-8") as f:
            f.write(original)
        subprocess.run(build, stdout=subprocess.DEVNULL)
    print(f"{caught} caught, {len(survivors)} survived, {broken} did not build")


if __name__ == "__main__":
    main()
