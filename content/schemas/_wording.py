"""Texts as the game's windows show them: emphasis, named arguments, and how much room they need."""

import itertools
import re
from typing import NamedTuple

from schema import ContentError

import _japanese_words as japanese_words

BREAK = "<br>"
ARGUMENT = re.compile(r"\{(\w+)\}")
TAG = re.compile(r"<[^>]*>")
# A clause ends with its marks and the space that parts a "!" or a "?" from the next sentence.
CLAUSE = re.compile(r".+?(?:[、。！？!…]+ ?|$)")
# What must not start a line of Japanese.
CLOSING = "、。！？!…」』）"
# Nor a small kana or a long vowel mark, which belong to the letter before. The game keeps them off the
# start of a line itself, knowing how wide the arguments really are, so only a text without arguments is
# broken for them here.
SMALL_KANA = "ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー"

# What the code may hand to an event, each with the room to leave for it in half-width letters.
ARGUMENT_WIDTHS = {
    **dict.fromkeys("count icon level order semester years mark".split(), 3),
    **dict.fromkeys("honorific first_honorific second_honorific".split(), 4),
    **dict.fromkeys("amount increase score best point first_name second_name".split(), 11),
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
    """In half-width letters, counted as the game counts them when a wrap carries a word down: the letters
    before U+1100 and the half-width forms take half the room of a kanji. The Japanese face draws "×", "°",
    "±", "§" and Greek narrower than a kanji, like the Latin letters, though some fonts draw them full."""
    return sum(1 if ord(letter) < 0x1100 or 0xFF61 <= ord(letter) <= 0xFFDC else 2 for letter in text)


def japanese_lines(text, letters):
    """The lines of a Japanese text as the game lays it out: it breaks before any letter that does not fit,
    a closing mark too, and in place of a space."""
    lines = []
    for paragraph in map(_shown, text.split(BREAK)):
        line, used = "", 0
        for letter in paragraph:
            if line and used + _width(letter) > letters:
                lines.append(line)
                line, used = "", 0
                if letter == " ":
                    continue
            line, used = line + letter, used + _width(letter)
        lines.append(line)
    return lines


def count_lines(text, letters, english):
    """English wraps between words, Japanese anywhere."""
    if not english:
        return len(japanese_lines(text, letters))
    lines = 0
    for paragraph in map(_shown, text.split(BREAK)):
        lines, used = lines + 1, 0
        for piece in re.findall(r"\S+ *", paragraph):
            if used and used + _width(piece.rstrip(" ")) > letters:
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


def badly_broken(text, letters):
    """Whether a line of the Japanese starts with a closing mark (or a small kana, in a text without
    arguments), ends a paragraph with a single letter and its marks, as "す。" would, or wraps between two
    Latin letters or figures, as "LV / UP" would (in a text without arguments, which are measured as letters)."""
    arguments = bool(ARGUMENT.search(text))
    never_start = CLOSING + ("" if arguments else SMALL_KANA)
    first = True
    for paragraph in text.split(BREAK):
        lines = japanese_lines(paragraph, letters)
        for number, line in enumerate(lines):
            ends_paragraph = number == len(lines) - 1
            if not first and (line[:1] in never_start or (ends_paragraph and len(line.rstrip(CLOSING)) <= 1)):
                return True
            if number and not arguments and _latin(lines[number - 1][-1:]) and _latin(line[:1]):
                return True
            first = False
    return False


def _latin(letter):
    return letter.isascii() and letter.isalnum()


def broken_at_clauses(japanese, box):
    """Japanese reads best when each line is filled up to the last phrase start that fits, as the game wraps
    it, no line starts with a closing mark and no letter is left alone on the last line; it stays as it is
    when that cannot fit. A text with arguments is left to the game, which knows how long each argument
    really is: a break chosen for the longest name would end the line early for a short one
    ("ｷｬﾌﾟﾃﾝの / 大空球児です。")."""
    letters, most = box.letters[0], box.lines[0]

    def height(text):
        return count_lines(text, letters, english=False)

    if BREAK in japanese or ARGUMENT.search(japanese):
        return japanese
    broken = _filled(japanese, letters)
    if badly_broken(broken, letters) or height(broken) > most:
        broken = _rebroken(japanese, letters, most) or broken
    return broken if height(broken) <= most else japanese


def _filled(japanese, letters):
    """The text with a break wherever a line runs out of room, at the last phrase start that fits on it; a
    phrase that follows "の" starts the line only where no other does. Where no phrase starts on the line,
    the game's own wrap is left to it."""
    clause_ends = {match.end() for match in CLAUSE.finditer(japanese)}
    places = sorted(at for at in clause_ends | _word_starts(japanese) if 0 < at < len(japanese))
    starts, line_start, used = [0], 0, 0
    for at, letter in enumerate(japanese):
        width = 0 if letter in "[]" else _width(letter)
        if used + width > letters and at > line_start:
            fitting = [p for p in places if line_start < p <= at and japanese[p] not in CLOSING + SMALL_KANA]
            chosen = [p for p in fitting if japanese[p - 1] != "の"] or fitting
            line_start = chosen[-1] if chosen else at
            if chosen:
                starts.append(line_start)
            used = sum(0 if c in "[]" else _width(c) for c in japanese[line_start:at])
        used += width
    return _joined(japanese[start:end] for start, end in zip(starts, (*starts[1:], len(japanese))))


def _joined(pieces):
    """The pieces on lines of their own: a break takes the place of the space between two sentences."""
    return BREAK.join(piece.strip(" ") for piece in pieces)


# What the dictionary reads in place of an argument: a name, as most of them are.
ARGUMENT_READ_AS = "山田"


def _word_starts(japanese):
    """Where a phrase begins inside a clause, by the dictionary: before "[" when the emphasis opens one, and
    never inside a word or a compound ("間に合わず", "向き不向き")."""
    plain, source, at = "", [], 0
    while at < len(japanese):
        if argument := ARGUMENT.match(japanese, at):
            plain += ARGUMENT_READ_AS
            source += [at] * len(ARGUMENT_READ_AS)
            at = argument.end()
            continue
        if japanese[at] not in "[]":
            plain += japanese[at]
            source.append(at)
        at += 1
    places = set()
    for start in japanese_words.phrase_starts(plain):
        place = source[start]
        places.add(place - 1 if place > 0 and japanese[place - 1] == "[" else place)
    return places


def _rebroken(japanese, letters, most):
    """The text with one or two breaks where it wraps well, or nothing when no such breaks are found. The
    best has no break between a noun and the の before it ("最初の / 分は") when it can, then the fewest
    lines, then the fewest lines that wrap by themselves, then breaks at clauses rather than between words,
    then the fewest breaks, then the latest."""
    clause_ends = {match.end() for match in CLAUSE.finditer(japanese)}
    places = sorted(clause_ends | _word_starts(japanese))
    places = [at for at in places if 0 < at < len(japanese)]
    best = None
    for count in (1, 2):
        for chosen in itertools.combinations(places, count):
            pieces = [japanese[start:end] for start, end in zip((0, *chosen), (*chosen, len(japanese)))]
            broken = _joined(pieces)
            lines = count_lines(broken, letters, False)
            if lines > most or badly_broken(broken, letters):
                continue
            between_words = sum(at not in clause_ends for at in chosen)
            after_no = sum(japanese[at - 1] == "の" for at in chosen)
            rank = after_no, lines, lines - len(pieces), between_words, count, [-at for at in chosen]
            if not best or rank < best[0]:
                best = rank, broken
    return best[1] if best else None
