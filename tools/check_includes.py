#!/usr/bin/env python3
"""Fails when a C++ file includes a project header from a layer above its own.

The layers run platform <- framework <- game <- online <- app, with the tools on top. The old
routines under game/legacy sit above online and nothing in the running game includes them; the local
services stand apart on framework. A test may include what its subject may, the test fixtures, and
the local services that it plays against.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

BASE = ("platform/", "framework/", "resources/")
GAME = BASE + ("game/",)
ONLINE = GAME + ("online/", "protocol/")
APP = ONLINE + ("app/",)
LEGACY = ONLINE + ("game/legacy/",)
DRIVE = APP + LEGACY + ("tools/drive/",)

# Longest folder first, so that game/legacy is matched before game.
LAYERS = [
    ("game/legacy/", LEGACY),
    ("platform/", ("platform/",)),
    ("framework/", BASE),
    ("game/", GAME),
    ("online/", ONLINE),
    ("app/", APP),
    ("services/", BASE + ("services/", "protocol/")),
    ("tools/drive/", DRIVE),
    ("tools/bench/", DRIVE + ("tools/bench/",)),
]
TEST_EXTRAS = ("tests/", "services/")


def layer_of(path):
    """The layer's folder and what it may include; None for tests of no library (journeys, fuzz)."""
    name = path.as_posix()
    test = name.startswith("tests/")
    subject = name[len("tests/") :] if test else name
    # The fixtures of support/LIBRARY/ serve that library's tests.
    subject = subject[len("support/") :] if subject.startswith("support/") else subject
    for folder, allowed in LAYERS:
        if subject.startswith(folder):
            return folder.rstrip("/"), allowed + TEST_EXTRAS if test else allowed
    return None


def forbidden(include, allowed):
    if not include.startswith(("platform/", "framework/", "game/", "online/", "app/", "tools/", "services/")):
        return False
    if include.startswith("game/legacy/") and "game/legacy/" not in allowed:
        return True
    return not include.startswith(allowed)


def main():
    problems = []
    for top in ("platform", "framework", "game", "online", "app", "services", "tools", "tests"):
        for path in sorted((ROOT / top).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = path.relative_to(ROOT)
            layer = layer_of(relative)
            if layer is None:
                continue
            folder_name, allowed = layer
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and forbidden(match.group(1), allowed):
                    problems.append(
                        f"{relative}:{number}: includes {match.group(1)}, which lies above "
                        f"{folder_name}; move the shared part down, or reach it through an interface"
                    )
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
