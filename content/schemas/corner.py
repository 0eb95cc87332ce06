"""Special corners: two or three facilities that gain from standing side by side."""

from _terms import POINTS
from schema import *

SLOTS, MOST_CORNERS = 3, 160


def members(text, row, content):
    ids = List(of=Ref(table="facility")).parse(text, row, content)
    if not 2 <= len(ids) <= SLOTS:
        raise ContentError(f"needs two or three facilities, has {len(ids)}")
    return ids + [-1] * (SLOTS - len(ids))


def check(row, content):
    if row.id >= MOST_CORNERS:
        raise ContentError(f"the game holds at most {MOST_CORNERS} corners")
    for key in row["members"].split():
        if content.tables.row("facility", key)["kind"] == "road":
            raise ContentError(f'"{key}" is a road, and roads never form corners')
    for other in content.tables.rows("corner")[: row.id]:
        if sorted(other.values["members"]) == sorted(row.values["members"]):
            raise ContentError(f'has the same members as "{other["key"]}"')


TABLE = Table(
    "specialConnerData.txt",
    [Note(name, Int(default=0, low=0)) for name in ["fee", *POINTS]],
    Id(),
    Text("name"),
    Custom("members", members),
    Derived("bonus", lambda row, content: [row.values["fee"], 0, *(row.values[point] for point in POINTS)]),
    Flags("flags", "start unused"),
    check=check,
)
