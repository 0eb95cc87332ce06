"""How the club comes by things. Each row says so itself, in an `Unlock` column, and the tables of
school-point levels and fame rewards gather their presents and shop lists from those cells."""

from typing import NamedTuple

from _links import rows_if_any
from _terms import COST_TYPES, POINTS
from schema import *

__all__ = ["Unlock", "ShopPrice"]

# The order of the principal's catalogue, with each table's word in a `present` command.
STOCKED_TABLES = {
    "tournament": "opponent",
    "sponsor": "sponsor",
    "facility": "facility",
    "activity": "activity",
    "item": "item",
    "training": "training",
}
GIFT_TABLES = STOCKED_TABLES | {"player": "student"}
WAYS = ["gift", "shop"]


class Source(NamedTuple):
    way: str
    point: str  # One of POINTS, or "" for a fame reward.
    step: object  # That point's level, or the key of the reward.


def Unlock():
    """The column `unlock`: "gift study 3" or "shop study 3" for a level, "gift KEY" or "shop KEY" for a
    fame reward; empty for a row that is had from the start or in some other way."""
    return Note("unlock", Custom(function=lambda text, row, content: read_source(text, content)))


def ShopPrice(default="money 0"):
    """The column `shop_price`, like "sports 20": what the principal asks for the row."""
    return Tuple("shop_price", [Enum(values=COST_TYPES), Int(low=0)], default=default)


def read_source(text, content):
    if not text:
        return None
    way, *place = text.split()
    if way in WAYS and len(place) == 1:
        return Source(way, "", content.tables.row("fame_reward", place[0])["key"])
    if way in WAYS and len(place) == 2 and place[0] in POINTS:
        top = len(content.tables.rows("school_level")) - 1
        return Source(
            way, place[0], Int(low=2 if way == "gift" else 1, high=top).parse(place[1], None, content)
        )
    raise ContentError('must read like "gift study 3", "shop play 2" or "shop KEY_OF_A_FAME_REWARD"')


def unlocked_by(source, table, content):
    """The rows of `table` whose `unlock` cell names `source`."""
    written = f"{source.way} {source.point} {source.step}".split()
    return [row for row in rows_if_any(table, content) if row["unlock"].split() == written]


def presents(point, step, content):
    """The commands that hand over the gifts of a level or a reward."""
    source = Source("gift", point, step)
    return [
        f"present {prize} {row['key']}"
        for table, prize in GIFT_TABLES.items()
        for row in unlocked_by(source, table, content)
    ]


def shelves(point, step, content):
    """The ids that a level or a reward adds to the principal's shop: one list for each stocked table."""
    source = Source("shop", point, step)
    return [[row.id for row in unlocked_by(source, table, content)] for table in STOCKED_TABLES]
