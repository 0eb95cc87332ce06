"""Finds the art sources, runs those that changed, and gathers what they drew."""

import multiprocessing
import os
import re
import sys

from cache import digest
from packs import PACKS
from sources import TOOLS, blame, load_module

IMPORT = re.compile(r"^\s*(?:from\s+([\w.]+)\s+import\s+(\([^)]*\)|.*)|import\s+(.*))", re.MULTILINE)


def find_sources(root):
    """content/art/<pack>/*.py. Files that begin with _ and folders that are no pack hold helpers."""
    found = sorted((root / "content/art").glob("*/[!_]*.py"))
    return [path for path in found if path.parent.name in PACKS]


def imported_files(path, folders):
    files = set()
    for module, members, plain in IMPORT.findall(path.read_text(encoding="utf-8")):
        names = re.findall(r"[\w.]+", plain) + [f"{module}.{m}" for m in re.findall(r"\w+|\*", members)]
        for name in names:
            parts = name.split(".")
            for stem in ("/".join(parts[:n]) for n in range(1, len(parts) + 1)):
                files.update(folder / (stem + end) for folder in folders for end in (".py", "/__init__.py"))
    return [file for file in files if file.is_file()]


def dependencies(root, path, imports):
    """The source and every file of ours that it imports, however indirectly; `imports` is a memo."""
    found, waiting = set(), [path]
    while waiting:
        file = waiting.pop()
        if file not in found:
            found.add(file)
            if file not in imports:
                imports[file] = imported_files(file, (root / "content/art", TOOLS))
            waiting += imports[file]
    return found


def run_source(root, path):
    """(artwork, None), or (None, (where, reason)) when the source fails."""
    sys.path.insert(0, str(root / "content/art"))
    from kit import output

    try:
        with output.collecting(root, path) as artwork:
            load_module(path)
        return artwork, None
    except Exception as error:
        return None, blame(root, path, error)


def draw(root, paths, cache, problems):
    """The artwork of each source that runs without error, in the order of `paths`."""
    imports, digests, keys = {}, {}, {}
    for path in paths:
        files = dependencies(root, path, imports)
        digests.update({file: digest([file]) for file in files if file not in digests})
        keys[path] = digest([path.parent.name, path.name, *sorted(digests[file] for file in files)])
    drawn = {path: cache.get(keys[path]) for path in paths}
    stale = [path for path in paths if drawn[path] is None]
    if stale:
        import kit  # noqa: F401  (loaded once here, so that every worker inherits it)

        # A process per source keeps one source's state out of another's cached result.
        workers = min(len(stale), os.cpu_count() or 1)
        with multiprocessing.get_context("fork").Pool(workers, maxtasksperchild=1) as pool:
            results = pool.starmap(run_source, [(root, path) for path in stale], chunksize=1)
        for path, (artwork, failure) in zip(stale, results):
            if failure:
                problems.error(*failure)
            else:
                drawn[path] = artwork
                cache.put(keys[path], artwork)
    return [artwork for artwork in drawn.values() if artwork]
