"""Reading the sources under content/: tab-separated files, numbers and Python modules."""

import difflib
import importlib.util
import re
import traceback
from pathlib import Path

from problems import ContentError, Where

TOOLS = Path(__file__).resolve().parent


class Row(dict):
    """The cells of one line by column name; a column that the line leaves out is empty."""

    def __init__(self, cells, where):
        super().__init__(cells)
        self.where = where

    def __missing__(self, column):
        return ""


def place(root, path, line=0):
    path = Path(path)
    return Where(str(path.relative_to(root) if path.is_relative_to(root) else path), line)


def read_lines(root, path):
    """The lines of a file with their places, less blank lines and # comments."""
    name = place(root, path).path
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if line.strip() and not line.startswith("#"):
            yield Where(name, number), line.rstrip("\r")


def read_tsv(root, path, problems, columns):
    """The rows below the header line, which may name any of `columns` in any order."""
    lines = read_lines(root, path)
    where, header = next(lines, (None, ""))
    header = header.split()
    for name in header:
        if name not in columns:
            problems.error(where, unknown("column", name, columns))
    rows = []
    for where, line in lines:
        cells = [cell.strip(" ") for cell in line.rstrip("\t").split("\t")]
        if len(cells) > len(header):
            problems.error(where, f"{len(cells)} cells, but the header names {len(header)}")
        rows.append(Row(zip(header, cells), where))
    return rows


def parse_int(text):
    if not re.fullmatch(r"[-+]?\d+|0x[0-9a-fA-F]+", text, re.ASCII):
        raise ContentError(f'"{text}" is not a whole number')
    value = int(text, 16 if text.startswith("0x") else 10)
    if not -(2**31) <= value < 2**31:
        raise ContentError(f"{text} does not fit 32 bits")
    return value


def unknown(what, name, known):
    close = difflib.get_close_matches(name, list(known), 1)
    return f'no {what} "{name}"' + (f' (did you mean "{close[0]}"?)' if close else "")


def load_module(path):
    loader = importlib.util.spec_from_file_location(f"{path.parent.name}_{path.stem}", path)
    module = importlib.util.module_from_spec(loader)
    loader.loader.exec_module(module)
    return module


def blame(root, path, error):
    """The place and reason to report for an exception out of the Python source at `path`."""
    if isinstance(error, SyntaxError):
        return place(root, error.filename, error.lineno), error.msg
    frames = traceback.extract_tb(error.__traceback__)
    authored = [f for f in frames if Path(f.filename).is_relative_to(root / "content")]
    where = place(root, authored[-1].filename, authored[-1].lineno) if authored else place(root, path)
    if isinstance(error, (ContentError, ValueError)):
        return where, str(error)
    raised_in = f"{Path(frames[-1].filename).name}:{frames[-1].lineno}"
    return where, f"{type(error).__name__}: {error} (raised in {raised_in})"
