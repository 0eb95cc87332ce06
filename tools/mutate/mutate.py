#!/usr/bin/env python3
"""Makes one small change at a time to a source file of rules, rebuilds the test programs that cover it and runs them,
and lists the changes that no test noticed.

    tools/mutate/mutate.py game/state/facilities/dormitory.cpp game_state_facilities_tests \
        [--filter 'Visit.*'] [--lines 120-200] [--kinds flip,assign,drop,number,swap]

The swap kind changes a row of a table without changing its shape: a named constant becomes the one
declared after it in the same set (BATTERRESULT_HIT1 -> BATTERRESULT_HIT2, Rank::E -> Rank::F), and a
field read off a value becomes another field that the file reads off the same value (row.price ->
row.upkeep).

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
# A constant that bounds a set sizes an array or ends a loop; swapping one in is not a changed row.
BOUNDS = re.compile(r"_(MAX|NUM|COUNT|LAST|END)$|^(MAX|NUM|COUNT)_")
# A brace alone is skipped, but not a row of a table, which opens with one.
SKIPPED = re.compile(r"^\s*(#|//|/\*|\*|namespace|using|template|}|{\s*$|$)")


def constant_sets(roots, source):
    """Maps each named constant to the constant declared after it in its set, and the last to the one before.

    A set is a run of declarations in one file that share a family: the enumerators of one enum, or the
    constants whose names share the part before the first underscore (BASE_1, BASE_2, BASE_HOME)."""
    runs = []
    files = [source]
    for root in roots:
        for folder, _, names in os.walk(root):
            files += [os.path.join(folder, n) for n in sorted(names) if n.endswith(".h")]
    for path in files:
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        except OSError:
            continue
        text = re.sub(r"//[^\n]*", "", text)
        for m in re.finditer(r"\benum\s+(class\s+)?(\w*)\s*(:\s*[\w:]+)?\s*\{([^}]*)\}", text):
            names = re.findall(r"(?:^|,)\s*([A-Za-z_]\w*)", m.group(4))
            # All the enumerators of one enum are a set, whatever their names: a file's own steps
            # (AT_HOME_PLATE, SWEEPING, AT_SCOREBOARD) share no family.
            runs.append([f"{m.group(2)}::{n}" for n in names] if m.group(1) else names)
        declared = re.findall(r"\bconstexpr\s+(?:static\s+)?(?:inline\s+)?[\w:<>]+\s+([A-Z][A-Z0-9_]*)\s*[=({]", text)
        runs += group_by_family(declared)
    following = {}
    for run in runs:
        run = [n for n in dict.fromkeys(run) if not BOUNDS.search(n.split("::")[-1])]
        for i, name in enumerate(run):
            if name in following or len(run) < 2:
                continue
            following[name] = run[i + 1] if i + 1 < len(run) else run[i - 1]
    return following


def group_by_family(names):
    runs, last = [], None
    for name in names:
        family = name.split("_")[0] if "_" in name else None
        if family is None:
            last = None
            continue
        if family != last:
            runs.append([])
            last = family
        runs[-1].append(name)
    return runs


def fields_read(lines):
    """For each value in the file, the fields that the file reads off it: {"row": {"price", "upkeep"}}."""
    read = {}
    for line in lines:
        for m in re.finditer(r"\b([a-z_]\w*)(\.|->)([a-z]\w*[a-z0-9])\b(?!\s*\()", line.split("//")[0]):
            read.setdefault(m.group(1), set()).add(m.group(3))
    return read


def mutants(lines, numbers, kinds, following=None):
    """Yields (line number, description, new line or None to drop it)."""
    read = fields_read(lines) if "swap" in kinds else {}
    for number in numbers:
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
        if "swap" in kinds:
            # A name being declared would only clash with its neighbour and not build.
            declaring = re.match(r"^\s*enum\b", code)
            declared = set(re.findall(r"\bconstexpr\s+(?:static\s+)?(?:inline\s+)?[\w:<>]+\s+([A-Z][A-Z0-9_]*)\s*[=({]", code))
            for m in re.finditer(r"(?<![\w.>])((?:[A-Z]\w*::)*)([A-Z]\w*)\b", code):
                name, scope = m.group(2), m.group(1)
                if declaring or name in declared:
                    continue
                whole = (scope.split("::")[-2] + "::" + name) if scope else name
                new = following.get(whole) or following.get(name)
                if not new:
                    continue
                new = new.split("::")[-1]
                changed = line[: m.start(2)] + new + line[m.end(2):]
                if changed not in seen:
                    seen.add(changed)
                    yield number, f"{name} -> {new}", changed
            # Members that end in an underscore belong to classes, whose fields seldom share a type.
            for m in re.finditer(r"\b([a-z_]\w*)(\.|->)([a-z]\w*[a-z0-9])\b(?!\s*\()", code):
                others = sorted(read.get(m.group(1), set()) - {m.group(3)})
                if not others:
                    continue
                # The next field by name, so that each field is swapped once and a rerun makes the same mutants.
                new = next((o for o in others if o > m.group(3)), others[0])
                changed = line[: m.start(3)] + new + line[m.end(3):]
                if changed not in seen:
                    seen.add(changed)
                    yield number, f"{m.group(1)}{m.group(2)}{m.group(3)} -> {new}", changed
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
    parser.add_argument("target", help="the test program to rebuild and run; several, joined with commas, "
                        "are all run, and a change is caught when any of them fails")
    parser.add_argument("--filter", default="*", help="gtest filter of the tests to run")
    parser.add_argument("--lines", help="FIRST-LAST, the lines to change (all by default); several ranges or "
                        "single lines are joined with commas: 19-49,53,62")
    parser.add_argument("--kinds", default="flip,assign,drop")
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--roots", default="game,online,framework",
                        help="folders whose headers declare the constants that swap draws on")
    parser.add_argument("--list", action="store_true", help="only list the mutants")
    parser.add_argument("--timeout", type=int, default=120, help="seconds a test run may take")
    parser.add_argument("--jobs", type=int, default=3,
                        help="compile jobs of each rebuild, fewer when other builds share the machine")
    args = parser.parse_args()

    with open(args.source, encoding="utf-8") as f:
        original = f.read()
    lines = original.split("\n")
    numbers = range(1, len(lines) + 1)
    if args.lines:
        numbers = []
        for part in args.lines.split(","):
            first, _, last = part.partition("-")
            numbers += [n for n in range(int(first), int(last or first) + 1) if n not in numbers]
    kinds = set(args.kinds.split(","))
    following = constant_sets(args.roots.split(","), args.source) if "swap" in kinds else {}
    if args.list:
        for number, what, _ in mutants(lines, numbers, kinds, following):
            print(f"{args.source}:{number}: {what}")
        return
    targets = args.target.split(",")
    build = ["ninja", "-C", args.build, f"-j{args.jobs}", *targets]
    tests = [[os.path.join(args.build, "tests", t), f"--gtest_filter={args.filter}", "--gtest_brief=1"]
             for t in targets]

    def run_tests():
        """0 when every program passes, else the first failure's code; the others are not run."""
        for test in tests:
            result = run(test, args.timeout)
            if result != 0:
                return result
        return 0

    if subprocess.run(build, stdout=subprocess.DEVNULL).returncode != 0 or run_tests() != 0:
        sys.exit("The unchanged source must build and pass its tests first.")

    survivors, caught, broken = [], 0, 0
    try:
        for number, what, changed in mutants(lines, numbers, kinds, following):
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
            result = run_tests()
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
