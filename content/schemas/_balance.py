"""The arithmetic that turns a row's design values, on a scale of 0 to 1000, into playable numbers."""

import math

from _terms import LEVEL_KINDS, POINTS, STATS
from schema import *

TOP_GRADE = 1000
NONE, SOME, STRONG = range(3)
MARK_WEIGHTS = {NONE: 0, SOME: 4, STRONG: 10}
MOST_RAISES = 10


def scale(grade, low, high):
    return low + (high - low) * min(max(grade, 0), TOP_GRADE) // TOP_GRADE


def round_down(value, unit):
    return value // unit * unit


def share_out(total, weights):
    return [total * weight // sum(weights) if weight else 0 for weight in weights]


def ease_out(low, high, length, position):
    """From `low` to `high`, fast at first and coming to rest at `length`."""
    t = min(position / length, 1)
    return min(int(low + (high - low) * (t + math.sin(t * math.pi) / math.pi)), high)


def Grade(name, default=None):
    return Note(name, Int(low=0, high=TOP_GRADE, default=default))


def Marks(names):
    """The columns `strong` and `some`, which list what a row works on."""
    return [Note(column, List(of=Enum(values=names))) for column in ("strong", "some")]


def marks(row, names):
    strong, some = row["strong"].split(), row["some"].split()
    return [STRONG if name in strong else SOME if name in some else NONE for name in names]


def student_marks(row, content):
    return marks(row, LEVEL_KINDS + STATS)


def student_raises(row, content):
    """Experience for each strongly marked level, then the stat points shared among the marked stats."""
    strength = row.values["strength"]
    if SOME in marks(row, LEVEL_KINDS):
        raise ContentError('experience is all or nothing: list it under "strong"')
    experience = round_down(scale(strength, 30, 200), 10)
    raises = [experience if mark else 0 for mark in marks(row, LEVEL_KINDS)]
    raises += share_out(scale(strength, 5, 20), [MARK_WEIGHTS[mark] for mark in marks(row, STATS)])
    if sum(map(bool, raises)) > MOST_RAISES:
        raise ContentError(f"the game holds at most {MOST_RAISES} raises")
    return raises


def facility_raises(row, content):
    weights = [MARK_WEIGHTS[mark] for mark in marks(row, POINTS)]
    return share_out(scale(row.values["strength"], 5, 31), weights)
