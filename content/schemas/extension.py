"""Site extensions: rectangles of the school map that can be bought, placed from one of two wall tiles.

`north` is the tile of greatest x in the wall behind the grounds (greatest y); `west` is the tile of least
y in the wall to their left (least x). `offset` leads from there to the rectangle's greatest x, least y.
"""

from _balance import ease_out, round_down
from _script import Conditions
from schema import *

DEAREST_DISTANCE = 20


def cost(row, content):
    per_tile = sum(ease_out(100, 2000, DEAREST_DISTANCE, abs(distance)) for distance in row.values["offset"])
    return round_down(row.values["width"] * row.values["height"] * per_tile, 100)


def check(row, content):
    for other in content.tables.rows("extension")[: row.id]:
        if other["base"] == row["base"] and tiles(other) & tiles(row):
            raise ContentError(f'overlaps "{other["key"]}"')


def tiles(row):
    x, y = row.values["offset"]
    return {(x - i, y + j) for i in range(row.values["width"]) for j in range(row.values["height"])}


TABLE = Table(
    "extendData.txt",
    Id(),
    Text("name"),
    Derived("order", lambda row, content: row.id),
    Enum("base", "north west"),
    List("offset", length=2),
    Repeat(Int, "width height", low=1),
    Derived("cost", cost),
    Conditions("when"),
    Int("gate_row", default=0),
    Flags("flags", {"moves_gate": 2}),
    check=check,
)
