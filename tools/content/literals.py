"""Finds Japanese string literals in C++ sources that content/text/ has no English for."""

import re

from problems import Problems
from sources import place
from texts import JAPANESE, lookup_form, read_texts

STRING = r'"(?:[^"\\\n]|\\.)*"'
# Comments and character literals are matched too, so that quotes inside them start no string.
TOKEN = re.compile(rf"//[^\n]*|/\*.*?\*/|'(?:[^'\\\n]|\\.)'|({STRING}(?:\s*{STRING})*)", re.DOTALL)
POSITION_TAG = re.compile(r"^<po=[^>]*>")


def string_literals(code):
    """(line, text) of each literal, adjacent literals joined."""
    for token in TOKEN.finditer(code):
        if token[1]:
            text = "".join(part[1:-1] for part in re.findall(STRING, token[1]))
            yield code.count("\n", 0, token.start()) + 1, text.replace('\\"', '"')


def japanese_literals(code):
    return [(line, text) for line, text in string_literals(code) if JAPANESE.search(text)]


def untranslated(root, paths):
    """One line per literal without English, in files or whole folders."""
    known = {_key(text) for table in read_texts(root, Problems()).values() for text in table}
    files = [file for path in paths for file in (sorted(path.rglob("*")) if path.is_dir() else [path])]
    missing = {}
    for file in files:
        if file.suffix in (".cpp", ".h"):
            for line, text in japanese_literals(file.read_text(encoding="utf-8")):
                pieces = [piece.strip() for piece in text.split("\\t") if JAPANESE.search(piece)]
                if _key(text) not in known and not all(_key(piece) in known for piece in pieces):
                    missing.setdefault(text, place(root, file.resolve(), line))
    return [f"{where}: {text}" for text, where in missing.items()]


def _key(text):
    return POSITION_TAG.sub("", lookup_form(text))
