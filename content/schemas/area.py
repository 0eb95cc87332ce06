"""The regions of the country, and three rows that stand for all of it, the world, and the player's own."""

import math

from _matches import Rank, has_flag
from schema import *

FLAGS = {"all": 2, "world": 4, "home": 8, "selectable": 16}
MOST_AREAS = 12
FARTHEST = 15


def distances(row, content):
    def place(area):
        return List(length=2).parse(area["place"], area, content)

    return [min(round(math.dist(place(row), place(area))), FARTHEST) for area in content.tables.rows("area")]


def check(row, content):
    areas = content.tables.rows("area")
    if row.id >= MOST_AREAS:
        raise ContentError(f"the game keeps the fame of {MOST_AREAS} areas at most")
    if row.id > 0 and has_flag(row, "selectable") and not has_flag(areas[row.id - 1], "selectable"):
        raise ContentError("the areas that a player can choose must come first")
    for flag in ("all", "world", "home") if row.id == 0 else ():
        if sum(has_flag(area, flag) for area in areas) != 1:
            raise ContentError(f'the table needs exactly one area with the flag "{flag}"')


TABLE = Table(
    "areaData.txt",
    Id(),
    Text("name"),
    Note("place", List(length=2)),
    Derived("distances", distances),
    Rank("difficulty", default="F"),
    Text("comment", optional=True),
    Int("schools", default=0, low=0),
    Derived("band", lambda row, content: row.id),
    List("style", Int(low=1), length=3),
    Derived("english_name", lambda row, content: row["name_en"]),
    Flags("flags", FLAGS),
    check=check,
)
