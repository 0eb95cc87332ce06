"""Finds Japanese string literals in C++ sources that have no English.

English comes from content/text/ and from the code's own tables of {"Japanese", "English"} pairs; a
literal followed by its English (`japanese ? "日本語" : "Japanese"`) carries its own. What players never
see is exempt: developer pages (folders named debug), log lines and exceptions, and a literal with a
comment that says "untranslated" in its statement or on the line above it.
"""

import re

from problems import Problems
from sources import place
from texts import JAPANESE, lookup_form, read_texts

STRING = r'"(?:[^"\\\n]|\\.)*"'
STRINGS = rf"{STRING}(?:\s*{STRING})*"
# Comments and character literals are matched too, so that quotes inside them start no string.
TOKEN = re.compile(rf"//[^\n]*|/\*.*?\*/|'(?:[^'\\\n]|\\.)'|({STRINGS})", re.DOTALL)
POSITION_TAG = re.compile(r"^<po=[^>]*>")
PAIR = re.compile(rf"\{{\s*({STRINGS})\s*,\s*({STRINGS})")
ITS_ENGLISH = re.compile(rf"\s*:\s*({STRINGS})")
FOR_DEVELOPERS = re.compile(
    r"\b(?:Log::\w+|throw|\w*Exception|PRINT\w*|DebugLog|LogLap|LoadInto|WarnOnce|std::cerr)\b"
)
STATEMENT_START = re.compile(r"[;{}]")
EXEMPT = re.compile(r"//.*\buntranslated\b")
CODE_FOLDERS = ("app", "framework", "game", "online")


def joined(strings):
    return "".join(part[1:-1] for part in re.findall(STRING, strings)).replace('\\"', '"')


def literal_tokens(code):
    """(match, line, text) of each literal, adjacent literals joined."""
    for token in TOKEN.finditer(code):
        if token[1]:
            yield token, code.count("\n", 0, token.start()) + 1, joined(token[1])


def string_literals(code):
    """(line, text) of each literal, adjacent literals joined."""
    return [(line, text) for _, line, text in literal_tokens(code)]


def shown_literals(code):
    """(line, text) of each literal that a player may see: those of log lines and exceptions are left out."""
    for token, line, text in literal_tokens(code):
        if not _for_developers(code, _statement_start(code, token), token):
            yield line, text


def code_pairs(code):
    """The Japanese of each {"Japanese", "English"} pair."""
    for pair in PAIR.finditer(code):
        japanese, english = joined(pair[1]), joined(pair[2])
        if JAPANESE.search(japanese) and english and not JAPANESE.search(english):
            yield japanese


def untranslated(root, paths):
    """One line per literal without English, in files or whole folders."""
    files = [file for path in paths for file in (sorted(path.rglob("*")) if path.is_dir() else [path])]
    sources = {file: file.read_text(encoding="utf-8") for file in files if file.suffix in (".cpp", ".h")}
    known = {_key(text) for table in read_texts(root, Problems()).values() for text in table}
    known |= {_key(text) for code in sources.values() for text in code_pairs(code)}
    missing = {}
    for file, code in sources.items():
        if "debug" in place(root, file.resolve()).path.split("/"):
            continue
        lines = code.split("\n")
        for token, line, text in literal_tokens(code):
            if not JAPANESE.search(text) or _translated(text, known) or _carries_english(code, token):
                continue
            start = _statement_start(code, token)
            first = code.count("\n", 0, start)
            exempt = any(EXEMPT.search(source) for source in lines[max(0, first - 1) : line])
            if exempt or _for_developers(code, start, token):
                continue
            missing.setdefault(text, place(root, file.resolve(), line))
    return [f"{where}: {text}" for text, where in missing.items()]


def check_code(root, problems):
    """A flaw for each player-visible Japanese literal of the game's code that has no English."""
    for line in untranslated(root, [root / folder for folder in CODE_FOLDERS if (root / folder).is_dir()]):
        where, _, text = line.partition(": ")
        problems.flaw(where, f'"{text}" has no English')


def _translated(text, known):
    pieces = [piece.strip() for piece in text.split("\\t") if JAPANESE.search(piece)]
    return _key(text) in known or all(_key(piece) in known for piece in pieces)


def _carries_english(code, token):
    english = ITS_ENGLISH.match(code, token.end())
    return bool(english) and not JAPANESE.search(joined(english[1])) and bool(joined(english[1]))


def _statement_start(code, token):
    before = STATEMENT_START.finditer(code, max(0, token.start() - 2000), token.start())
    starts = [match.end() for match in before]
    return starts[-1] if starts else 0


def _for_developers(code, start, token):
    return bool(FOR_DEVELOPERS.search(code, start, token.start()))


def _key(text):
    return POSITION_TAG.sub("", lookup_form(text))
