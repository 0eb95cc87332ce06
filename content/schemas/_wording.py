"""Texts as the game's windows show them: emphasis, named arguments, and how much room they need."""

import re
import unicodedata
from typing import NamedTuple

from schema import ContentError

BREAK = "<br>"
ARGUMENT = re.compile(r"\{(\w+)\}")
TAG = re.compile(r"<[^>]*>")
CLAUSE = re.compile(r".+?(?:[、。！？…]+|$)")

# What the code may hand to an event, each with the room to leave for it in half-width letters.
ARGUMENT_WIDTHS = {
    **dict.fromkeys("count icon level order semester years mark".split(), 3),
    **dict.fromkeys("amount increase score point first_name second_name".split(), 11),
    **dict.fromkeys("school manager captain student area item facility skill pitch".split(), 16),
    **dict.fromkeys("training activity opponent setting month".split(), 18),
    **dict.fromkeys("tournament previous next winner round".split(), 22),
    "time": 28,
}


class Box(NamedTuple):
    """The room in a window. Each field is a (Japanese, English) pair."""

    letters: tuple  # Half-width letters to a line.
    lines: tuple


TALK_BOX = Box((28, 32), (3, 3))  # The window has a fourth line, which is left for unusually long names.
MESSAGE_BOX = Box((30, 30), (3, 2))
HEADLINE_BOX = Box((30, 32), (1, 1))
HINT_BOX = Box((38, 38), (1, 1))
MANUAL_BOX = Box((24, 35), (7, 7))


def marked_up(text, arguments=()):
    """The game's mark-up for a text with [emphasis] and {arguments}."""

    def placeholder(match):
        if match[1] not in arguments:
            raise ContentError(f'"{match[0]}" is not an argument of this event')
        return f"<{arguments.index(match[1])}>"

    if text.count("[") != text.count("]"):
        raise ContentError("the [ and ] do not match")
    return ARGUMENT.sub(placeholder, text).replace("[", "<co=0064FF>").replace("]", "</co>")


def _shown(text):
    text = ARGUMENT.sub(lambda match: "x" * ARGUMENT_WIDTHS.get(match[1], 0), text)
    return TAG.sub(lambda tag: "xxx" * tag[0].startswith("<pic"), text).replace("[", "").replace("]", "")


def _width(text):
    return sum(2 if unicodedata.east_asian_width(letter) in "WFA" else 1 for letter in text)


def count_lines(text, letters, english):
    """English wraps between words and Japanese anywhere, but its commas and full stops may overhang."""
    lines = 0
    for paragraph in map(_shown, text.split(BREAK)):
        lines, used = lines + 1, 0
        for piece in re.findall(r"\S+ *" if english else r".[、。]?", paragraph):
            if used and used + _width(piece.rstrip(" 、。")) > letters:
                lines, used = lines + 1, 0
            used += _width(piece)
    return lines


def overflow(texts, box):
    """Why a (Japanese, English) pair does not fit a box, or nothing."""
    for english, text in enumerate(texts):
        lines = count_lines(text, box.letters[english], english)
        if lines > box.lines[english]:
            return f"the {('Japanese', 'English')[english]} takes {lines} lines, and {box.lines[english]} fit"
    return ""


def broken_at_clauses(japanese, box):
    """Japanese reads best when no clause straddles two lines; it stays as it is when that cannot fit."""

    def height(text):
        return count_lines(text, box.letters[0], english=False)

    broken = ""
    for clause in CLAUSE.findall(japanese):
        straddles = broken and height(broken + clause) > height(broken)
        broken += BREAK + clause if straddles else clause
    return broken if BREAK not in japanese and height(broken) <= box.lines[0] else japanese
