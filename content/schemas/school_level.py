"""The levels of the four school points. A row's position is its level."""

from _script import Commands
from _terms import POINTS
from _unlocks import presents, shelves
from schema import *


class LevelScript(Commands):
    """The level's gifts for one point, and then whatever the point's own cell says."""

    def read(self, row, content):
        return self.parse(";".join([*presents(self.name, row.id, content), row[self.name]]), row, content)


def shop(point):
    def lists(row, content):
        return "|".join("&".join(map(str, ids)) for ids in shelves(point, row.id, content))

    return Derived(f"{point}_shop", lists)


def check(row, content):
    if row.id > 1 and row.values["points"] <= content.tables.rows("school_level")[row.id - 1].values["points"]:
        raise ContentError("needs more points than the level before")


TABLE = Table(
    "schoolPointLvUpData.txt",
    Id(),
    Derived("name", lambda row, content: f"Lv{row.id}"),
    Int("points"),
    [LevelScript(point) for point in POINTS],
    [shop(point) for point in POINTS],
    Flags("flags", {"from_start": 16}),
    check=check,
)
