#!/usr/bin/python3
"""Turns content/ into the game's asset packs and C++ constants. See docs/content.md."""

import argparse
import json
import os
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
STAMP = "content.stamp"

# The rest of the build is imported where it is used, so a run with nothing to do ends at once.


def source_state(root):
    state = {}
    for top in (root / "content", Path(__file__).resolve().parent):
        for folder, subfolders, files in os.walk(top):
            subfolders[:] = [name for name in subfolders if name != "__pycache__"]
            for name in files:
                status = os.stat(f"{folder}/{name}")
                state[f"{folder}/{name}"] = [status.st_mtime_ns, status.st_size]
    return state


def read_stamp(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {"sources": None, "assets": None, "outputs": []}


def open_cache():
    from cache import Cache, default_folder

    return Cache(default_folder())


def compile_content(root):
    from content import Content

    cache = open_cache()
    content = Content(root, cache)
    content.build()
    cache.prune()
    return content


def report(lines):
    for line in lines:
        print(line, file=sys.stderr)
    return 1 if lines else 0


def write_changed(outputs):
    """Writes only the files whose bytes differ, so nothing is recompiled in vain; returns those."""
    from cache import write_atomically

    changed = [path for path, data in outputs.items() if not path.exists() or path.read_bytes() != data]
    for path in changed:
        write_atomically(path, outputs[path])
    return changed


def build(root, assets, generated):
    sources, stamp = source_state(root), read_stamp(generated / STAMP)
    if (stamp["sources"], stamp["assets"]) == (sources, str(assets)) and all(
        map(os.path.exists, stamp["outputs"])
    ):
        return 0
    content = compile_content(root)
    if content.problems.errors:
        return report(content.problems.errors)

    outputs = {assets / path: data for path, data in content.assets().items()}
    outputs.update({generated / path: data for path, data in content.headers.items()})
    changed = write_changed(outputs)
    for stale in set(map(Path, stamp["outputs"])) - set(outputs):
        if stale.is_relative_to(assets) or stale.is_relative_to(generated):
            stale.unlink(missing_ok=True)

    import contact_sheets

    packs = [path.stem for path in changed if path.suffix == ".dat"]
    contact_sheets.write_packs(content.resources, packs, assets.parent / "contact_sheets")
    stamp = {"sources": sources, "assets": str(assets), "outputs": list(map(str, outputs))}
    write_changed({generated / STAMP: json.dumps(stamp).encode()})
    return 0


def check(root, strict):
    content = compile_content(root)
    problems = content.problems
    if not problems.errors:
        import literals

        content.check()
        literals.check_code(root, problems)
    if problems.gaps and not strict:
        print(*problems.gaps, f"{len(problems.gaps)} still to make", sep="\n", flush=True)
    return report(problems.errors + problems.flaws + (problems.gaps if strict else []))


def look(root, source, output, only, zoom):
    import art
    import contact_sheets
    from problems import Problems

    problems = Problems()
    drawn = art.draw(root, [source.resolve()], open_cache(), problems)
    pieces = [piece for artwork in drawn for piece in artwork.pieces if only.upper() in piece.name]
    output = output or root / "build/look" / f"{source.stem}.png"
    for page in contact_sheets.write(pieces, output, zoom):
        print(page)
    return report(problems.errors)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, metavar="DIR", help="where the packs go")
    parser.add_argument("--generated", type=Path, metavar="DIR", help="where the headers go")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="check the sources and write nothing")
    mode.add_argument("--look", type=Path, metavar="SOURCE", help="render one art source to a PNG")
    mode.add_argument(
        "--untranslated",
        type=Path,
        nargs="+",
        metavar="PATH",
        help="list Japanese C++ literals without English",
    )
    parser.add_argument(
        "--strict", action="store_true", help="with --check: also fail on what is not made yet"
    )
    parser.add_argument("--output", type=Path, metavar="PNG", help="with --look")
    parser.add_argument(
        "--only", default="", metavar="TEXT", help="with --look: only names that contain TEXT"
    )
    parser.add_argument("--zoom", type=int, default=3, help="with --look")
    options = parser.parse_args()

    if options.check:
        return check(ROOT, options.strict)
    if options.look:
        return look(ROOT, options.look, options.output, options.only, options.zoom)
    if options.untranslated:
        import literals

        return report(literals.untranslated(ROOT, options.untranslated))
    if not (options.assets and options.generated):
        parser.error("a build needs --assets and --generated")
    return build(ROOT, options.assets.resolve(), options.generated.resolve())


if __name__ == "__main__":
    sys.exit(main())
